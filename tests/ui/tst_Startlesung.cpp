// The program start's reading of the last data file on a thread of its own:
// a window that takes that read's result starts exactly as one that reads
// the files itself, whatever the pointer file and the data file hold.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

#include "Arbeitsordner.h"
#include "BoxBeantworter.h"
#include "PruefFenster.h"
#include "Startlesung.h"
#include "Testdatei.h"
#include "VorgabeRueckfrage.h"
#include "Wachhund.h"
#include "Widgetbilanz.h"

namespace {

// Everything of a freshly started window that the two ways of reading
// could change: state, file name, caption, controls, rows, categories.
QStringList zustand(PruefFenster& w)
{
    QStringList z;
    z << QString::number(w.dateiStatus)
      << (w.datendatei.isNull() ? QStringLiteral("<null>") : w.datendatei) << w.windowTitle();
    for (QObject* o : std::initializer_list<QObject*>{
             w.ActionDateiSpeichern, w.ActionBearbeitenNeu, w.ActionBearbeitenLoeschen,
             w.comboAnzeigen, w.comboTyp, w.lineSuche, w.toolNeu, w.toolAendern, w.tableHaupt}) {
        const bool an = qobject_cast<QAction*>(o) ? qobject_cast<QAction*>(o)->isEnabled()
                                                  : qobject_cast<QWidget*>(o)->isEnabled();
        z << o->objectName() + (an ? QStringLiteral(" an") : QStringLiteral(" aus"));
    }
    const QAbstractItemModel* m = w.tableHaupt->model();
    for (int zeile = 0; zeile < m->rowCount(); ++zeile)
        for (int spalte = 0; spalte < m->columnCount(); ++spalte)
            z << m->index(zeile, spalte).data().toString();
    for (int i = 0; i < w.comboAnzeigen->count(); ++i)
        z << w.comboAnzeigen->itemText(i);
    return z;
}

QStringList starten(bool vorab)
{
    if (vorab)
        Startlesung::starten();
    BoxBeantworter boxen;
    PruefFenster w;
    w.show();
    QTest::qWait(20);
    if (boxen.unerwartet() != 0)
        return {QStringLiteral("a box was shown")};
    return zustand(w);
}

} // namespace

class tst_Startlesung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        bilanz = std::make_unique<Widgetbilanz>();
        ordner = std::make_unique<Arbeitsordner>();
    }
    void cleanup()
    {
        ordner.reset();
        QVERIFY2(bilanz->uebrig().isEmpty(), qPrintable(bilanz->uebrig().join(", ")));
    }

    void wieOhne_data();
    void wieOhne();
    void einmal();
    void stempelVorDemLesen();

private:
    std::unique_ptr<Widgetbilanz> bilanz;
    std::unique_ptr<Arbeitsordner> ordner;
};

void tst_Startlesung::wieOhne_data()
{
    QTest::addColumn<QByteArray>("zeiger");
    QTest::addColumn<int>("status");

    // "gut.kbx" holds three entries and a category of its own, "leer.kbx" is
    // a 0-byte file (121), "kaputt.kbx" has a record of an unknown kind at
    // a category out of range.
    QTest::newRow("gute Datei") << QByteArray("gut.kbx") << 2;
    QTest::newRow("keine Zeigerdatei") << QByteArray() << 0;
    QTest::newRow("Zeigerdatei ist ein Ordner") << QByteArray("<ordner>") << 0;
    QTest::newRow("Zeigerdatei ist ein FIFO") << QByteArray("<fifo>") << 0;
    QTest::newRow("leere Zeigerdatei") << QByteArray("") << 0;
    QTest::newRow("fehlende Datendatei") << QByteArray("fehlt.kbx") << 0;
    QTest::newRow("0-Byte-Datendatei") << QByteArray("leer.kbx") << 0;
    QTest::newRow("falsche Daten") << QByteArray("kaputt.kbx") << 0;
    QTest::newRow("letzte Zeile zaehlt") << QByteArray("leer.kbx\ngut.kbx") << 2;
}

void tst_Startlesung::wieOhne()
{
    QFETCH(QByteArray, zeiger);
    QFETCH(int, status);

    QVERIFY(Testdatei()
                .kategorie(2, "Verein")
                .notiz("Eins", "a", 1, 1, 2, 2003)
                .adresse("Zwei", "Weg 1", "12345", "Ort", 3, 2, 3, 2004)
                .notiz("Drei", "c", 2, 3, 4, 2005)
                .schreiben(QStringLiteral("gut.kbx")));
    QFile(QStringLiteral("leer.kbx")).open(QIODevice::WriteOnly);
    QVERIFY(Testdatei().notiz("Eins", "a", 25, 1, 2, 2003).schreiben(QStringLiteral("kaputt.kbx")));
    if (zeiger == "<ordner>") {
        QVERIFY(QDir().mkdir(QStringLiteral("Kolibrax.dat")));
    } else if (zeiger == "<fifo>") {
        QCOMPARE(::mkfifo("Kolibrax.dat", 0600), 0);
    } else if (!zeiger.isNull()) {
        QFile datei(QStringLiteral("Kolibrax.dat"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(zeiger), zeiger.size());
    }

    Wachhund wache(20, "the start-up read hangs");
    const QStringList selbst = starten(false);
    const QStringList vorab = starten(true);
    QCOMPARE(selbst.value(0), QString::number(status));
    QCOMPARE(vorab, selbst);
}

// A started read serves the one window that follows; a later window reads
// the files again itself.
void tst_Startlesung::einmal()
{
    QVERIFY(Testdatei().notiz("Eins", "a", 1, 1, 2, 2003).schreiben(QStringLiteral("gut.kbx")));
    QVERIFY(Testdatei()
                .notiz("Eins", "a", 1, 1, 2, 2003)
                .notiz("Zwei", "b", 1, 1, 2, 2003)
                .schreiben(QStringLiteral("zwei.kbx")));
    QFile zeiger(QStringLiteral("Kolibrax.dat"));
    QVERIFY(zeiger.open(QIODevice::WriteOnly));
    zeiger.write("gut.kbx");
    zeiger.close();

    Startlesung::starten();
    {
        PruefFenster w;
        QCOMPARE(w.dateiStatus, 2);
        w.eintraegeDarstellen();
        QCOMPARE(w.tableHaupt->model()->rowCount(), 1);
    }
    QVERIFY(zeiger.open(QIODevice::WriteOnly | QIODevice::Truncate));
    zeiger.write("zwei.kbx");
    zeiger.close();
    PruefFenster w;
    QCOMPARE(w.datendatei, QStringLiteral("zwei.kbx"));
    w.eintraegeDarstellen();
    QCOMPARE(w.tableHaupt->model()->rowCount(), 2);
}

// The file's stamp comes from the moment of the thread's read, not from the
// later moment the window takes it: a change in between is asked about
// before a save would write over it.
void tst_Startlesung::stempelVorDemLesen()
{
    QVERIFY(Testdatei().notiz("Eins", "a", 1, 1, 2, 2003).schreiben(QStringLiteral("gut.kbx")));
    QFile zeiger(QStringLiteral("Kolibrax.dat"));
    QVERIFY(zeiger.open(QIODevice::WriteOnly));
    zeiger.write("gut.kbx");
    zeiger.close();

    Startlesung::starten();
    QTest::qWait(1000); // the thread has long read the small file by then
    QVERIFY(Testdatei()
                .notiz("Eins", "a", 1, 1, 2, 2003)
                .notiz("Zwei", "b", 1, 1, 2, 2003)
                .schreiben(QStringLiteral("gut.kbx")));
    const QByteArray fremd = [] {
        QFile f(QStringLiteral("gut.kbx"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    PruefFenster w;
    QCOMPARE(w.dateiStatus, 2);
    w.eintraegeDarstellen();
    QCOMPARE(w.tableHaupt->model()->rowCount(), 1); // as the thread read it
    auto* frage = new VorgabeRueckfrage;
    w.setRueckfrage(frage);
    QCOMPARE(w.menueDateiSpeichern(), 0);
    QCOMPARE(frage->fremdPfade, QStringList{QStringLiteral("gut.kbx")});
    QFile f(QStringLiteral("gut.kbx"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), fremd);
}

QTEST_MAIN(tst_Startlesung)
#include "tst_Startlesung.moc"
