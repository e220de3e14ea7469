// Uses only the registry: no call reaches the factory's object file, so the
// images can only be there if the library registers them on its own.
#include "MimeSourceRegistry.h"

#include <QGuiApplication>
#include <QTest>

#include "Bildtabelle.h"

namespace {
bool vorMainDa = false;
}

class tst_MimeSourceRegistry : public QObject
{
    Q_OBJECT

private slots:
    void vorMainRegistriert() { QVERIFY(vorMainDa); }

    void pixmapsNachName_data() { bildtabelleZeilen(); }

    void pixmapsNachName()
    {
        QFETCH(QString, name);
        QFETCH(QSize, groesse);
        const QPixmap pixmap = MimeSourceRegistry::fromMimeSource(name);
        QCOMPARE(pixmap.size(), groesse);
        QVERIFY(pixmap.hasAlphaChannel());
    }

    void unbekannterNameGibtLeeresPixmap()
    {
        QVERIFY(MimeSourceRegistry::fromMimeSource("kbx.PNG").isNull());
        QVERIFY(MimeSourceRegistry::fromMimeSource(QString()).isNull());
        QVERIFY(!MimeSourceRegistry::data(""));
    }
};

int main(int argc, char** argv)
{
    // Asked before the application object exists, as the images must be
    // there from static initialisation on.
    vorMainDa = MimeSourceRegistry::data("kbx.png") != nullptr;
    QGuiApplication app(argc, argv);
    tst_MimeSourceRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MimeSourceRegistry.moc"
