// Uses only the registry: no call reaches the factory's object file, so the
// images can only be there if the library registers them on its own.
#include "MimeSourceRegistry.h"

#include <QGuiApplication>
#include <QTest>

namespace {
bool vorMainDa = false;
}

class tst_MimeSourceRegistry : public QObject
{
    Q_OBJECT

private slots:
    void vorMainRegistriert() { QVERIFY(vorMainDa); }

    void pixmapsNachName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("delete") << "delete-k.png" << QSize(35, 34);
        QTest::newRow("eject") << "eject-k.png" << QSize(35, 35);
        QTest::newRow("i") << "i-k.png" << QSize(35, 35);
        QTest::newRow("plus") << "plus-k.png" << QSize(35, 35);
        QTest::newRow("logo") << "ombraco-k.png" << QSize(200, 100);
        QTest::newRow("maskottchen") << "kbx.png" << QSize(181, 225);
    }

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
