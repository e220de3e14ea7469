/*
 * Checks how the Kolibrax images are decoded and served. Each built-in image is looked up by name
 * and must have its listed size, ARGB32 format and only fully transparent or fully opaque pixels.
 * The factory and the registry must decode a name once and then reuse the result, and wrong or
 * null names must decode nothing. Init and cleanup must add and remove the factory in the
 * registry. bildDekodieren must turn a qCompress-packed buffer of 4-byte pixels into an image, or
 * give a null image for damaged input. The counters bildDekodierungen and uic_findImageScans are
 * read before and after each call, so every test compares differences and does not depend on what
 * earlier tests decoded.
 */
#include "MimeSourceFactory_Kolibrax.h"
#include "MimeSourceRegistry.h"

#include <QByteArray>
#include <QTest>
#include <set>

#include "Bildtabelle.h"

namespace {

// Packs raw pixel bytes with qCompress at level 9. That puts the uncompressed length as four
// big-endian bytes in front of the zlib stream, and the damaged-data rows below edit exactly those
// bytes.
QByteArray blob(const QByteArray& roh)
{
    return qCompress(roh, 9);
}

// Hands over the buffer with its own size, so the tests can feed any byte string, including empty
// and truncated ones.
QImage dekodieren(const QByteArray& gespeichert, int w, int h)
{
    return bildDekodieren(reinterpret_cast<const unsigned char*>(gespeichert.constData()),
                          gespeichert.size(), w, h);
}

} // namespace

class tst_MimeSourceFactory_Kolibrax : public QObject
{
    Q_OBJECT

private slots:
    void jedesBild_data() { bildtabelleZeilen(); }

    void jedesBild()
    {
        QFETCH(QString, name);
        QFETCH(QSize, groesse);
        const QImage bild = uic_findImage(name);
        QCOMPARE(bild.width(), groesse.width());
        QCOMPARE(bild.height(), groesse.height());
        // Every image comes out as 32-bit ARGB with alpha, whatever its size on disk.
        QCOMPARE(bild.depth(), 32);
        QCOMPARE(bild.format(), QImage::Format_ARGB32);
        QVERIFY(bild.hasAlphaChannel());

        // Only fully transparent and fully opaque pixels, and both of them;
        // the top-left corner lies outside every picture, so a picture read
        // with the wrong byte order would show up here.
        std::set<int> alphas;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                alphas.insert(qAlpha(bild.pixel(x, y)));
        QCOMPARE(alphas, (std::set<int>{0, 255}));
        QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
    }

    void zweiteAnfrageDekodiertNichts()
    {
        MimeSourceFactory_Kolibrax fabrik;
        const int dekodiert = bildDekodierungen();
        // The first request for a name decodes exactly once.
        const QImage* erstes = fabrik.data("plus-k.png");
        QVERIFY(erstes && !erstes->isNull());
        QCOMPARE(bildDekodierungen(), dekodiert + 1);

        // The second request must return the very same pointer, without scanning the image list
        // and without decoding again.
        const int scans = uic_findImageScans();
        QCOMPARE(fabrik.data("plus-k.png"), erstes);
        QCOMPARE(uic_findImageScans(), scans);
        QCOMPARE(bildDekodierungen(), dekodiert + 1);
    }

    void registryFragtDieFabrikEinmal()
    {
        // Earlier tests may already have decoded this name, so only the second call is checked to
        // decode nothing.
        const QPixmap erstes = MimeSourceRegistry::fromMimeSource("eject-k.png");
        QCOMPARE(erstes.size(), QSize(35, 35));
        const int dekodiert = bildDekodierungen();
        QCOMPARE(MimeSourceRegistry::fromMimeSource("eject-k.png").size(), QSize(35, 35));
        QCOMPARE(bildDekodierungen(), dekodiert);
    }

    void falscheNamenFindenNichts_data()
    {
        QTest::addColumn<QString>("name");
        // Lookups are exact: case, the extension and surrounding blanks all matter. The last row
        // is an empty string, which is not a null string.
        QTest::newRow("grossgeschrieben") << "PLUS-K.PNG";
        QTest::newRow("erster gross") << "Plus-k.png";
        QTest::newRow("ohne Endung") << "plus-k";
        QTest::newRow("Leerzeichen hinten") << "plus-k.png ";
        QTest::newRow("Leerzeichen vorn") << " plus-k.png";
        QTest::newRow("leer") << "";
    }

    void falscheNamenFindenNichts()
    {
        QFETCH(QString, name);
        // Makes sure the empty row is really empty and not null, because a null name takes the
        // path tested in nullNameSuchtNicht.
        QVERIFY(!name.isNull());
        MimeSourceFactory_Kolibrax fabrik;
        const int scans = uic_findImageScans();
        const int dekodiert = bildDekodierungen();
        QVERIFY(!fabrik.data(name));
        // A wrong name is looked up once in the image list, but nothing is decoded.
        QCOMPARE(uic_findImageScans(), scans + 1);
        QCOMPARE(bildDekodierungen(), dekodiert);
        QVERIFY(uic_findImage(name).isNull());
        QVERIFY(MimeSourceRegistry::fromMimeSource(name).isNull());
    }

    void nullNameSuchtNicht()
    {
        MimeSourceFactory_Kolibrax fabrik;
        const int scans = uic_findImageScans();
        // A null name returns no data and does not scan the image list at all.
        QVERIFY(!fabrik.data(QString()));
        QCOMPARE(uic_findImageScans(), scans);
    }

    void initUndCleanup()
    {
        // Registered by the library before main(); a second init must not
        // add a second factory, or one cleanup would leave images behind.
        QVERIFY(MimeSourceRegistry::data("i-k.png"));
        qInitImages_Kolibrax();
        qCleanupImages_Kolibrax();
        QVERIFY(!MimeSourceRegistry::data("i-k.png"));

        // Nothing registered: cleanup does nothing.
        qCleanupImages_Kolibrax();
        QVERIFY(!MimeSourceRegistry::data("i-k.png"));

        // A new factory starts with an empty store.
        qInitImages_Kolibrax();
        // The counter is read after init, so the single decoding counted below comes from the
        // lookup itself.
        const int dekodiert = bildDekodierungen();
        QVERIFY(MimeSourceRegistry::data("i-k.png"));
        QCOMPARE(bildDekodierungen(), dekodiert + 1);
    }

    void pixelBeispiele()
    {
        // Each pixel is four bytes: alpha first, then red, green and blue, as the expected values
        // of pixels 1 and 2 show. Pixel 0 has alpha 0, so only its alpha is checked.
        const QByteArray roh("\x00\xf7\xf3\xf7"
                             "\xff\x00\x00\x00"
                             "\xff\x12\x34\x56",
                             12);
        const QImage bild = dekodieren(blob(roh), 3, 1);
        QCOMPARE(bild.size(), QSize(3, 1));
        QCOMPARE(bild.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
        QCOMPARE(bild.pixel(1, 0), qRgba(0, 0, 0, 255));
        QCOMPARE(bild.pixel(2, 0), qRgba(0x12, 0x34, 0x56, 255));
    }

    void zeilenVonObenNachUnten()
    {
        // In a 1x2 image the first four bytes become row 0 and the next four become row 1, so rows
        // are stored top to bottom.
        const QByteArray roh("\xff\xff\x00\x00"
                             "\xff\x00\x00\xff",
                             8);
        const QImage bild = dekodieren(blob(roh), 1, 2);
        QCOMPARE(bild.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(bild.pixel(0, 1), qRgb(0, 0, 255));
    }

    void beschaedigteDatenGebenNichts_data()
    {
        const QByteArray roh(8, '\xff'); // two opaque white pixels
        const QByteArray gut = blob(roh);
        QByteArray falscheLaenge = gut;
        falscheLaenge[3] = char(16); // announces four pixels
        QByteArray riesig = gut;
        riesig[0] = '\x7f'; // announces about 2 GB
        QByteArray kaputt = gut;
        // Bytes 0 to 3 are the length prefix and bytes 4 and 5 begin the zlib stream. Everything
        // after them is overwritten, so inflating fails.
        for (int i = 6; i < kaputt.size(); ++i)
            kaputt[i] = char(0x5a);
        QByteArray mehr = blob(QByteArray(12, '\xff'));
        mehr[3] = char(8); // inflates to more than announced

        QTest::addColumn<QByteArray>("gespeichert");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        // The 8 raw bytes fit only a 2x1 image. The last three rows feed intact data with sizes
        // whose byte count differs from 8: 1x1 needs 4 bytes, a negative width gives no valid
        // count, and 65536 by 65536 pixels at four bytes each exceeds an int.
        QTest::newRow("abgeschnitten") << gut.left(gut.size() / 2) << 2 << 1;
        QTest::newRow("nur Laenge") << gut.left(4) << 2 << 1;
        QTest::newRow("kuerzer als die Laenge") << gut.left(3) << 2 << 1;
        QTest::newRow("leer") << QByteArray() << 2 << 1;
        QTest::newRow("Laenge passt nicht") << falscheLaenge << 2 << 1;
        QTest::newRow("riesige Laenge") << riesig << 2 << 1;
        QTest::newRow("kein zlib") << kaputt << 2 << 1;
        QTest::newRow("mehr als angekuendigt") << mehr << 2 << 1;
        QTest::newRow("falsche Groesse") << gut << 1 << 1;
        QTest::newRow("negative Breite") << gut << -2 << -1;
        QTest::newRow("ueberlaufende Groesse") << gut << 65536 << 65536;
    }

    void beschaedigteDatenGebenNichts()
    {
        QFETCH(QByteArray, gespeichert);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QVERIFY(dekodieren(gespeichert, breite, hoehe).isNull());
    }

    // A null pointer gives a null image even when the size is non-zero.
    void nullZeigerGibtNichts() { QVERIFY(bildDekodieren(nullptr, 20, 2, 1).isNull()); }
};

QTEST_MAIN(tst_MimeSourceFactory_Kolibrax)
#include "tst_MimeSourceFactory_Kolibrax.moc"
