#include <QApplication>

#include "Startlesung.h"
#include "Uebersetzung.h"
#include "WidgetMain.h"

int main(int argc, char** argv)
{
    // The last data file is read while the toolkit starts; the window's
    // init() waits for that read and takes its result.
    Startlesung::starten();
    QApplication a(argc, argv);
    const Uebersetzung deutsch;
    WidgetMain w(nullptr, nullptr, Qt::Window);
    w.show();
    QObject::connect(&a, &QApplication::lastWindowClosed, &a, &QApplication::quit);
    return a.exec();
}
