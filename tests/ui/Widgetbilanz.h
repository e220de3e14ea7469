#pragma once

#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// Widgets that a test left behind. LeakSanitizer cannot see a lost widget:
// Qt keeps every widget in its own list until the program ends, so the
// memory counts as reachable. A test class takes the balance in init() and
// checks it in cleanup(), after its windows are gone, so that a widget
// without a parent that a command forgets to delete fails the test that
// opened it. A command's dialog is the window's child and would go with the
// window: for it a second balance is taken once the window stands and read
// before the window goes.
class Widgetbilanz
{
public:
    Widgetbilanz()
    {
        const QWidgetList alle = QApplication::allWidgets();
        vorher = QSet<QWidget*>(alle.begin(), alle.end());
    }

    // Class and object name of every widget born since and still alive.
    QStringList uebrig() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList namen;
        for (QWidget* w : QApplication::allWidgets()) {
            if (!vorher.contains(w))
                namen << QString::fromLatin1(w->metaObject()->className()) + '/' + w->objectName();
        }
        namen.sort();
        return namen;
    }

private:
    QSet<QWidget*> vorher;
};
