#pragma once

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include "BoxBeantworter.h"

// Working the window and its boxes as a user would.

inline QAction* aktion(QObject* fenster, const char* name)
{
    return fenster->findChild<QAction*>(QString::fromLatin1(name));
}

inline void ausloesen(QObject* fenster, const char* name)
{
    QAction* a = aktion(fenster, name);
    QVERIFY2(a, name);
    QVERIFY2(a->isEnabled(), name);
    a->trigger();
}

// Expects the error box with this message and closes it with its one button.
inline BoxBeantworter::Handler fehlerbox(const QString& meldung)
{
    return [meldung](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Fehler"));
        QCOMPARE(box->text(), QStringLiteral("Folgender Fehler ist aufgetreten:\n\n ") + meldung);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(BoxBeantworter::knopfTexte(box), QStringList({"OK"}));
        BoxBeantworter::klicken(box, QStringLiteral("OK"));
    };
}

// Chooses a file in Qt's own file dialog as a user would type it. The
// dialog's selectFile() leaves the name field alone while it has the focus.
inline void dateiWaehlen(QFileDialog* dialog, const QString& pfad)
{
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(pfad);
    QMetaObject::invokeMethod(dialog, "accept");
}
