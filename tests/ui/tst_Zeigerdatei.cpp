// The pointer file "Kolibrax.dat" as a save writes it: never through a
// symbolic link, and never with a path that would read back as another line.
#include <QFile>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "Arbeitsordner.h"
#include "Dateien.h"
#include "Fensterbedienung.h"
#include "PruefFenster.h"
#include "Testdatei.h"
#include "VorgabeRueckfrage.h"
#include "Widgetbilanz.h"
#include "Zeigerdatei.h"

namespace {

const char* const kZeiger = "Kolibrax.dat";

QByteArray verweisZiel(const char* name)
{
    char ziel[4096];
    const ssize_t n = ::readlink(name, ziel, sizeof ziel);
    return n < 0 ? QByteArray("<kein Verweis>") : QByteArray(ziel, int(n));
}

} // namespace

class tst_Zeigerdatei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void verweisBleibtUnberuehrt_data();
    void verweisBleibtUnberuehrt();
    void lesenFolgtEinemVerweis();
    void speichernUeberVerweis();
    void zeilenendeImPfad_data();
    void zeilenendeImPfad();
    void speichernUnterMitZeilenvorschub();

private:
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
};

void tst_Zeigerdatei::init()
{
    bilanz = std::make_unique<Widgetbilanz>();
    ordner = std::make_unique<Arbeitsordner>();
}

void tst_Zeigerdatei::cleanup()
{
    ordner.reset();
    QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
}

void tst_Zeigerdatei::verweisBleibtUnberuehrt_data()
{
    QTest::addColumn<QByteArray>("ziel");
    QTest::addColumn<bool>("zielDa");

    // "anderes" is a file of the user's that the link points to.
    QTest::newRow("Verweis auf eine Datei") << QByteArray("anderes") << true;
    QTest::newRow("Verweis auf einen Verweis") << QByteArray("zwischen") << true;
    QTest::newRow("haengender Verweis") << QByteArray("fehlt") << false;
}

// A link in place of the pointer file is left alone like a FIFO: neither the
// file it points to nor the link changes, and nothing is created.
void tst_Zeigerdatei::verweisBleibtUnberuehrt()
{
    QFETCH(QByteArray, ziel);
    QFETCH(bool, zielDa);

    const QByteArray wichtig("wichtige Daten, die bleiben");
    {
        QFile anderes(QStringLiteral("anderes"));
        QVERIFY(anderes.open(QIODevice::WriteOnly));
        QCOMPARE(anderes.write(wichtig), wichtig.size());
    }
    QCOMPARE(::symlink("anderes", "zwischen"), 0);
    QCOMPARE(::symlink(ziel.constData(), kZeiger), 0);

    Zeigerdatei::schreiben(ordner->pfad(QStringLiteral("daten.kbx")));

    QCOMPARE(inhalt(QStringLiteral("anderes")), wichtig);
    QCOMPARE(verweisZiel(kZeiger), ziel);
    QCOMPARE(verweisZiel("zwischen"), QByteArray("anderes"));
    QCOMPARE(QFile::exists(QString::fromLatin1(ziel)), zielDa);
    struct stat info = {};
    QCOMPARE(::stat("anderes", &info), 0);
    QCOMPARE(int(info.st_size), int(wichtig.size()));
}

// Reading harms nothing, so a pointer file that the user made a link to a
// regular file is still read at start, as any program reads a file by name.
void tst_Zeigerdatei::lesenFolgtEinemVerweis()
{
    zeigerdatei("alt.kbx");
    QVERIFY(QFile::rename(QStringLiteral("Kolibrax.dat"), QStringLiteral("echt.dat")));
    QCOMPARE(::symlink("echt.dat", kZeiger), 0);
    QString pfad;
    QVERIFY(Zeigerdatei::lesen(pfad));
    QCOMPARE(pfad, QStringLiteral("alt.kbx"));
}

// Through the real window: a start through the link opens the data file it
// names; the save then succeeds and leaves both the link and its file alone.
void tst_Zeigerdatei::speichernUeberVerweis()
{
    QVERIFY(Testdatei().notiz("Eins", "a", 1, 1, 2, 2003).schreiben(QStringLiteral("gut.kbx")));
    zeigerdatei("gut.kbx");
    QVERIFY(QFile::rename(QStringLiteral("Kolibrax.dat"), QStringLiteral("echt.dat")));
    QCOMPARE(::symlink("echt.dat", kZeiger), 0);

    PruefFenster w;
    QCOMPARE(w.dateiStatus, 2);
    QCOMPARE(w.datendatei, QStringLiteral("gut.kbx"));

    auto* frage = new VorgabeRueckfrage;
    w.setRueckfrage(frage);
    w.show();
    const QString kopie = ordner->pfad(QStringLiteral("kopie.kbx"));
    frage->speichernNamen << kopie;
    ausloesen(&w, "ActionDateiSpeichernUnter");
    QCOMPARE(w.dateiStatus, 2);
    QCOMPARE(w.datendatei, kopie);
    QVERIFY(QFile::exists(kopie));

    QCOMPARE(inhalt(QStringLiteral("echt.dat")), QByteArray("gut.kbx"));
    QCOMPARE(verweisZiel(kZeiger), QByteArray("echt.dat"));
}

void tst_Zeigerdatei::zeilenendeImPfad_data()
{
    QTest::addColumn<QString>("pfad");

    QTest::newRow("Zeilenvorschub") << QStringLiteral("neu\nandere.kbx");
    QTest::newRow("beide") << QStringLiteral("neu\r\nandere.kbx");
    QTest::newRow("am Ende") << QStringLiteral("neu.kbx\n");
}

// A path that would not read back as the one line it is stays out of the
// pointer file: the previous one stays, and none is made where none was.
void tst_Zeigerdatei::zeilenendeImPfad()
{
    QFETCH(QString, pfad);

    Zeigerdatei::schreiben(pfad);
    QVERIFY(!QFile::exists(QStringLiteral("Kolibrax.dat")));

    zeigerdatei("alt.kbx");
    Zeigerdatei::schreiben(pfad);
    QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), QByteArray("alt.kbx"));

    // An ordinary path after it is written as before, and so is one with a
    // carriage return alone, which reads back whole.
    Zeigerdatei::schreiben(QStringLiteral("neu.kbx"));
    QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), QByteArray("neu.kbx"));
    Zeigerdatei::schreiben(QStringLiteral("neu\randere.kbx"));
    QString gelesen;
    QVERIFY(Zeigerdatei::lesen(gelesen));
    QCOMPARE(gelesen, QStringLiteral("neu\randere.kbx"));
}

// "Speichern unter..." with a line feed in the name: the save succeeds under
// exactly that name, the pointer file keeps the previous data file, and the
// next start reopens that one, not the file named by the name's last line.
void tst_Zeigerdatei::speichernUnterMitZeilenvorschub()
{
    const QString beispiel = ordner->pfad(QStringLiteral("beispiel.kbx"));
    QVERIFY(Testdatei().notiz("Eins", "a", 1, 1, 2, 2003).schreiben(beispiel));
    QVERIFY(Testdatei()
                .notiz("Anders", "b", 1, 1, 2, 2003)
                .notiz("Noch eins", "c", 1, 1, 2, 2003)
                .schreiben(QStringLiteral("andere.kbx")));
    {
        PruefFenster w;
        auto* frage = new VorgabeRueckfrage;
        w.setRueckfrage(frage);
        w.show();
        frage->oeffnenNamen << beispiel;
        ausloesen(&w, "ActionDateiOeffnen");
        QCOMPARE(w.menueDateiSpeichern(), 1);
        QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), QFile::encodeName(beispiel));

        const QString name = ordner->pfad(QStringLiteral("neu\nandere.kbx"));
        frage->speichernNamen << name;
        ausloesen(&w, "ActionDateiSpeichernUnter");
        QCOMPARE(w.dateiStatus, 2);
        QCOMPARE(w.datendatei, name);
        QCOMPARE(inhalt(name), inhalt(beispiel));
        QCOMPARE(inhalt(QStringLiteral("Kolibrax.dat")), QFile::encodeName(beispiel));
    }
    PruefFenster neu;
    QCOMPARE(neu.dateiStatus, 2);
    QCOMPARE(neu.datendatei, beispiel);
}

QTEST_MAIN(tst_Zeigerdatei)
#include "tst_Zeigerdatei.moc"
