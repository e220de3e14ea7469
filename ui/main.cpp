#include <QApplication>

#include "Uebersetzung.h"
#include "WidgetMain.h"

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    const Uebersetzung deutsch;
    WidgetMain w(nullptr, nullptr, Qt::Window);
    w.show();
    QObject::connect(&a, &QApplication::lastWindowClosed, &a, &QApplication::quit);
    return a.exec();
}
