#pragma once

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "BoxBeantworter.h"

// Working the window and its boxes as a user would.

inline QAction* aktion(QObject* fenster, const char* name)
{
    return fenster->findChild<QAction*>(QString::fromLatin1(name));
}

// The menu entry or shortcut of an action, which must be on.
inline void ausloesen(QAction* a)
{
    QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    a->trigger();
}

inline void ausloesen(QObject* fenster, const char* name)
{
    QAction* a = aktion(fenster, name);
    QVERIFY2(a, name);
    ausloesen(a);
}

// Chooses a box's item as a user does: the program listens to activated().
inline void kastenWaehlen(QComboBox* kasten, int index)
{
    kasten->setCurrentIndex(index);
    emit kasten->activated(index);
}

// Chooses a row by a click on its title cell.
inline void zeileWaehlen(QTableView* tabelle, int zeile)
{
    const QRect feld = tabelle->visualRect(tabelle->model()->index(zeile, 2));
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, Qt::NoModifier, feld.center());
}

// Leaves a dialog without OK: "Abbrechen" clicks its buttonAbbrechen,
// "Escape" presses the key in the field given, "Rahmen" closes it as the
// window frame does.
inline void ohneOkSchliessen(QDialog* dialog, QWidget* feld, const QString& weg)
{
    if (weg == QLatin1String("Abbrechen"))
        dialog->findChild<QPushButton*>(QStringLiteral("buttonAbbrechen"))->click();
    else if (weg == QLatin1String("Escape"))
        QTest::keyClick(feld, Qt::Key_Escape);
    else
        dialog->close();
}

// Expects the error box with this message and closes it with its one button.
inline BoxBeantworter::Handler fehlerbox(const QString& meldung)
{
    return [meldung](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, "no message box");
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
