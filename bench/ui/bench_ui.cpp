// Speed and memory of the main window's entry table with 32000 entries.
//
// Every figure is a median of timed iterations taken in this one run. The
// table's share of a rebuild is the whole rebuild (keystroke or resize until
// the table is painted) less the window's own store call inside that same
// rebuild. The side-by-side is a plain QTableWidget filled item by item from
// the same result list. The program start is the real binary's, from its
// fork to its first painted window in a virtual X server, against a lean
// floor program on the same file, by median and 90th percentile; every peak
// memory is a child's own high-water mark, so that nothing of this process
// counts. Missed targets are reported, never turned into a failure.
//
// KOLIBRAX_START_RUNDEN sets the number of start rounds (100 by default),
// KOLIBRAX_START_VERGLEICH names another build of kolibrax to start beside
// this one in every round, and KOLIBRAX_BENCH_FAKTOR multiplies the timed
// iterations of the window's figures.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BefehleBench.h"
#include "MalMelder.h"
#include "Programmstart.h"
#include "Schreibblock.h"
#include "Testdaten.h"
#include "Vergleichstabelle.h"
#include "WidgetMain.h"

namespace {

constexpr int kEintraege = Testdaten::kAnzahl;
constexpr int kBreite = 660;
constexpr int kHoehe = 400;
constexpr double kSpeicherGrenzeMb = 150.0;

// Two searches: one more letter that keeps nearly every entry, and one that
// completes the sample data's search word and keeps a few thousand.
struct Suche
{
    const char* name;
    const char* vorher;
    char zeichen;
};
constexpr Suche kSuchen[] = {{"breit", "", 'e'}, {"eng", "Birn", 'e'}};

void zeigerdateiSchreiben(const QString& verzeichnis, const QString& datendatei)
{
    QFile zeiger(verzeichnis + "/Kolibrax.dat");
    if (!zeiger.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the pointer file in %s", qPrintable(verzeichnis));
    zeiger.write(datendatei.toLatin1());
}

QTableView* tabelle(WidgetMain* fenster)
{
    auto* t = fenster->findChild<QTableView*>("tableHaupt");
    if (!t)
        qFatal("the main window has no table view named tableHaupt");
    return t;
}

QLineEdit* suchfeld(WidgetMain* fenster)
{
    auto* feld = fenster->findChild<QLineEdit*>("lineSuche");
    if (!feld)
        qFatal("the main window has no line edit named lineSuche");
    return feld;
}

// The main window with its own store call timed inside every rebuild: from
// the start of eintraegeDarstellen to the model's reset, which the window
// begins as soon as the store has handed back its list.
class MessFenster : public WidgetMain
{
public:
    MessFenster()
    {
        connect(::tabelle(this)->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            if (imAufbau && storeZeit < 0)
                storeZeit = double(uhr.nsecsElapsed()) * 1e-9;
        });
    }

    // Seconds of the store call in the last rebuild; negative when there
    // was none.
    double storeSekunden() const { return storeZeit; }

protected:
    void eintraegeDarstellen() override
    {
        storeZeit = -1;
        imAufbau = true;
        uhr.start();
        WidgetMain::eintraegeDarstellen();
        imAufbau = false;
    }

private:
    QElapsedTimer uhr;
    double storeZeit = -1;
    bool imAufbau = false;
};

// Builds the window in the current working directory, shows it at the
// benchmark size and returns once its table has been painted.
std::unique_ptr<MessFenster> fensterZeigen()
{
    auto fenster = std::make_unique<MessFenster>();
    MalMelder melder;
    tabelle(fenster.get())->viewport()->installEventFilter(&melder);
    fenster->resize(kBreite, kHoehe);
    fenster->show();
    QElapsedTimer frist;
    frist.start();
    while (!melder.gemalt) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (frist.elapsed() > 20000)
            qFatal("the main window's table was not painted within 20 s");
    }
    tabelle(fenster.get())->viewport()->removeEventFilter(&melder);
    return fenster;
}

using Ergebnisliste = std::unique_ptr<ResultatShort[]>;

struct Umgebung
{
    QTemporaryDir wurzel;
    QString datendatei;
    QString mitDatei;
    QString ohneDatei;
    Schreibblock vergleichsblock;
    std::unique_ptr<MessFenster> fenster;
    std::unique_ptr<Vergleichstabelle> vergleich;
    long speicherKb = -1;
};
Umgebung* umgebung = nullptr;

// Seconds of every timed iteration, by figure name.
std::map<std::string, std::vector<double>> messwerte;

double sekunden(const QElapsedTimer& uhr)
{
    return double(uhr.nsecsElapsed()) * 1e-9;
}

void merken(const std::string& name, double s)
{
    messwerte[name].push_back(s);
}

// The p-quantile (0..1) of a figure's values, interpolated between the two
// nearest ranks; -1 when there are none.
double quantil(const std::string& name, double p)
{
    auto it = messwerte.find(name);
    if (it == messwerte.end() || it->second.empty())
        return -1;
    std::vector<double> werte = it->second;
    std::sort(werte.begin(), werte.end());
    const double rang = p * double(werte.size() - 1);
    const size_t unten = size_t(rang);
    const size_t oben = std::min(unten + 1, werte.size() - 1);
    return werte[unten] + (werte[oben] - werte[unten]) * (rang - double(unten));
}

double median(const std::string& name)
{
    return quantil(name, 0.5);
}

MessFenster* hauptfenster()
{
    if (!umgebung->fenster) {
        QDir::setCurrent(umgebung->mitDatei);
        umgebung->fenster = fensterZeigen();
    }
    return umgebung->fenster.get();
}

Vergleichstabelle& vergleichstabelle()
{
    // The same sizes as the main window and its table.
    if (!umgebung->vergleich) {
        WidgetMain* fenster = hauptfenster();
        umgebung->vergleich =
            std::make_unique<Vergleichstabelle>(fenster->size(), tabelle(fenster)->size());
    }
    return *umgebung->vergleich;
}

// --- the benchmarks ---------------------------------------------------------
// The window's figures are taken in two halves, the event that rebuilds (it
// runs the rebuild synchronously) and the paint after it. The store call is
// the window's own inside that rebuild, so the share and the call come from
// the same keystroke on the same state of the machine.

void BM_SucheFenster(benchmark::State& state, Suche suche)
{
    const std::string name = std::string("suche_") + suche.name;
    MessFenster* fenster = hauptfenster();
    QLineEdit* feld = suchfeld(fenster);
    QTableView* ansicht = tabelle(fenster);
    for (auto _ : state) {
        feld->setText(QString::fromUtf8(suche.vorher));
        feld->end(false);
        MalMelder::einmalMalen(ansicht);

        QElapsedTimer uhr;
        uhr.start();
        QTest::keyClick(feld, suche.zeichen);
        const double aufbau = sekunden(uhr);
        const double store = fenster->storeSekunden();
        if (store < 0) {
            state.SkipWithError("the keystroke made no store call");
            break;
        }
        uhr.restart();
        MalMelder::einmalMalen(ansicht);
        const double gemalt = sekunden(uhr);
        merken(name + "_store", store);
        merken(name + "_mehr", aufbau - store);
        merken(name + "_malen", gemalt);
        merken(name + "_fenster", aufbau + gemalt);
        merken(name + "_anteil", aufbau + gemalt - store);
        state.SetIterationTime(aufbau + gemalt);
    }
    state.counters["zeilen"] = ansicht->model()->rowCount();
    state.counters["store_ms"] = median(name + "_store") * 1e3;
    feld->clear();
    MalMelder::einmalMalen(ansicht);
}

void BM_SucheTableWidget(benchmark::State& state, Suche suche)
{
    Vergleichstabelle& vergleich = vergleichstabelle();
    Schreibblock& block = umgebung->vergleichsblock;
    const QString vorher = QString::fromUtf8(suche.vorher);
    const QByteArray text = (vorher + QChar(suche.zeichen)).toLatin1();
    const tKategorie& kategorien = *block.getKategorie();
    for (auto _ : state) {
        // The table first shows the rows before the keystroke, as the window does.
        Ergebnisliste alt = vorher.isEmpty()
                                ? block.eintraegeAusgeben(0, 0)
                                : block.eintraegeSuchen(vorher.toLatin1().constData(), 0, 0);
        vergleich.fuellen(alt.get(), kategorien);
        Ergebnisliste neu = block.eintraegeSuchen(text.constData(), 0, 0);
        QElapsedTimer uhr;
        uhr.start();
        vergleich.fuellen(neu.get(), kategorien);
        const double s = sekunden(uhr);
        merken(std::string("suche_") + suche.name + "_tablewidget", s);
        state.SetIterationTime(s);
    }
}

void BM_GroesseFenster(benchmark::State& state)
{
    MessFenster* fenster = hauptfenster();
    QTableView* ansicht = tabelle(fenster);
    int breite = kBreite;
    for (auto _ : state) {
        breite = breite == kBreite ? kBreite + 1 : kBreite;

        QElapsedTimer uhr;
        uhr.start();
        fenster->resize(breite, kHoehe);
        const double aufbau = sekunden(uhr);
        const double store = fenster->storeSekunden();
        if (store < 0) {
            state.SkipWithError("the resize made no store call");
            break;
        }
        uhr.restart();
        MalMelder::einmalMalen(ansicht);
        const double gemalt = sekunden(uhr);
        merken("groesse_store", store);
        merken("groesse_mehr", aufbau - store);
        merken("groesse_malen", gemalt);
        merken("groesse_fenster", aufbau + gemalt);
        merken("groesse_anteil", aufbau + gemalt - store);
        state.SetIterationTime(aufbau + gemalt);
    }
    fenster->resize(kBreite, kHoehe);
    MalMelder::einmalMalen(ansicht);
    state.counters["zeilen"] = ansicht->model()->rowCount();
    state.counters["store_ms"] = median("groesse_store") * 1e3;
}

void BM_GroesseTableWidget(benchmark::State& state)
{
    Vergleichstabelle& vergleich = vergleichstabelle();
    Schreibblock& block = umgebung->vergleichsblock;
    const tKategorie& kategorien = *block.getKategorie();
    vergleich.fuellen(block.eintraegeAusgeben(0, 0).get(), kategorien);
    for (auto _ : state) {
        Ergebnisliste liste = block.eintraegeAusgeben(0, 0);
        QElapsedTimer uhr;
        uhr.start();
        vergleich.fuellen(liste.get(), kategorien);
        const double s = sekunden(uhr);
        merken("groesse_tablewidget", s);
        state.SetIterationTime(s);
    }
}

// --- child processes: a fresh program start, and the peak memory ------------

// This process's own high-water mark: ru_maxrss would also count the
// parent's memory that a spawned child carried up to its exec.
long eigenerSpitzenspeicherKb()
{
    return Programmstart::spitzeKb(::getpid());
}

// The child opens the 32000 entries as a user would, types a letter and
// resizes once, then prints its peak resident size.
int speicherKind(const QString& verzeichnis)
{
    QDir::setCurrent(verzeichnis);
    std::unique_ptr<MessFenster> fenster = fensterZeigen();
    QTableView* ansicht = tabelle(fenster.get());
    QTest::keyClick(suchfeld(fenster.get()), 'e');
    MalMelder::einmalMalen(ansicht);
    fenster->resize(kBreite + 1, kHoehe);
    MalMelder::einmalMalen(ansicht);
    std::printf("spitzenspeicher_kb %ld\n", eigenerSpitzenspeicherKb());
    return 0;
}

long seitenfehler()
{
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return verbrauch.ru_minflt;
}

// The store alone in a fresh process: reading the file, then the first list.
int einlesenKind(const QString& datendatei)
{
    Schreibblock block;
    QElapsedTimer uhr;
    uhr.start();
    long fehler = seitenfehler();
    try {
        block.dateiEinlesen(QFile::encodeName(datendatei).constData());
        std::printf("einlesen_ms %.3f\n", double(uhr.nsecsElapsed()) * 1e-6);
        std::printf("einlesen_seitenfehler %ld\n", seitenfehler() - fehler);
        uhr.restart();
        fehler = seitenfehler();
        Ergebnisliste liste = block.eintraegeAusgeben(0, 0);
        std::printf("liste_ms %.3f\n", double(uhr.nsecsElapsed()) * 1e-6);
        std::printf("liste_seitenfehler %ld\n", seitenfehler() - fehler);
    } catch (int fehler) {
        std::fprintf(stderr, "the store reported error %d\n", fehler);
        return 1;
    }
    return 0;
}

// Runs this program as a child in that mode and returns the "key value"
// lines that it printed; nothing when it failed or took over two minutes.
std::map<QByteArray, double> kindFragen(const char* modus, const QString& argument)
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {modus, argument});
    if (!kind.waitForFinished(120000)) {
        kind.kill();
        kind.waitForFinished(5000);
        return {};
    }
    if (kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0)
        return {};
    std::map<QByteArray, double> werte;
    for (const QByteArray& zeile : kind.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> teile = zeile.trimmed().split(' ');
        if (teile.size() == 2)
            werte[teile[0]] = teile[1].toDouble();
    }
    return werte;
}

// --- whole program starts in a virtual X server -----------------------------
// From the fork of the real binary to its first painted window: Kolibrax with
// the file reopened and without a data file, and the lean floor with the same
// file and without one. They run by turns, in an order that flips every
// round, so that each round's ratio compares starts made on the same state
// of the machine. KOLIBRAX_START_VERGLEICH may name another build of the
// program, which then starts with the file in every round too, so that two
// builds are compared pair by pair.

struct StartArt
{
    std::string name;
    std::string titel;
    std::string programm;
    bool mitDatei;
};
std::vector<StartArt> startArten()
{
    std::vector<StartArt> arten = {
        {"start_mager", "lean floor: QTableView over the file's five texts", MAGER_PROGRAMM, true},
        {"start_mit", "Kolibrax with the 32000-entry file reopened", KOLIBRAX_PROGRAMM, true},
        {"start_ohne", "Kolibrax without a data file", KOLIBRAX_PROGRAMM, false},
        {"start_mager_ohne", "lean floor without a data file", MAGER_PROGRAMM, false},
    };
    const QByteArray anderes = qgetenv("KOLIBRAX_START_VERGLEICH");
    if (!anderes.isEmpty())
        arten.push_back({"start_vergleich",
                         "the other build with the file (" + anderes.toStdString() + ")",
                         anderes.toStdString(), true});
    return arten;
}
std::string startGrund;
int startRunden = 0;
int startRundenGeplant = 0;

void programmstartsMessen(int runden)
{
    startRundenGeplant = runden;
    Programmstart start;
    if (!start.bereit()) {
        startGrund = start.fehler();
        return;
    }
    const std::vector<StartArt> arten = startArten();
    const int artenAnzahl = int(arten.size());
    const std::string protokoll =
        QFile::encodeName(umgebung->wurzel.filePath("starts.log")).toStdString();
    const std::string mit = QFile::encodeName(umgebung->mitDatei).toStdString();
    const std::string ohne = QFile::encodeName(umgebung->ohneDatei).toStdString();
    // The first round fills the page cache with both binaries, Qt and the
    // file, and is not counted. A program that does not paint there is not
    // started again, and all rounds together stop after six minutes.
    QElapsedTimer gesamt;
    gesamt.start();
    for (int runde = -1; runde < runden && gesamt.elapsed() < 360000; ++runde) {
        std::map<std::string, double> sekundenJeArt;
        for (int k = 0; k < artenAnzahl; ++k) {
            const StartArt& art = arten[size_t(runde % 2 ? artenAnzahl - 1 - k : k)];
            const Programmstart::Ergebnis e =
                start.messen(art.programm, art.mitDatei ? mit : ohne, protokoll);
            if (runde < 0 && e.sekunden < 0) {
                startGrund = art.programm + " showed no painted window within 30 s";
                return;
            }
            if (runde < 0 || e.sekunden < 0)
                continue;
            const std::string& name = art.name;
            sekundenJeArt[name] = e.sekunden;
            merken(name, e.sekunden);
            if (e.seitenfehler >= 0) {
                merken(name + "_seitenfehler", double(e.seitenfehler));
                merken(name + "_cpu", e.cpuSekunden);
            }
            if (e.spitzenspeicherKb >= 0)
                merken(name + "_kb", double(e.spitzenspeicherKb));
        }
        const auto verhaeltnis = [&](const char* oben, const char* unten, const char* name) {
            if (sekundenJeArt.count(oben) && sekundenJeArt.count(unten))
                merken(name, sekundenJeArt[oben] / sekundenJeArt[unten]);
        };
        verhaeltnis("start_mit", "start_mager", "start_mit_je_mager");
        verhaeltnis("start_mit", "start_ohne", "start_mit_je_ohne");
        verhaeltnis("start_vergleich", "start_mager", "start_vergleich_je_mager");
        verhaeltnis("start_mit", "start_vergleich", "start_mit_je_vergleich");
        if (runde >= 0)
            ++startRunden;
    }
}

// What the store alone needs in a fresh process, for the diagnosis.
void storeStartsMessen()
{
    for (int i = 0; i < 5; ++i) {
        auto werte = kindFragen("--einlesen-kind", umgebung->datendatei);
        if (werte.count("einlesen_ms") && werte.count("liste_ms")) {
            merken("start_einlesen", werte["einlesen_ms"] * 1e-3);
            merken("start_liste", werte["liste_ms"] * 1e-3);
            merken("start_einlesen_seitenfehler", werte["einlesen_seitenfehler"]);
            merken("start_liste_seitenfehler", werte["liste_seitenfehler"]);
        }
    }
}

// --- the summary ------------------------------------------------------------

void zeile(const char* text, double sekunden, bool gemessen = true)
{
    if (!gemessen)
        std::printf("  %-58s  not measured\n", text);
    else
        std::printf("  %-58s %9.3f ms\n", text, sekunden * 1e3);
}

int verfehlt = 0;

void ziel(const char* text, bool gemessen, bool erfuellt, const char* wert)
{
    const char* urteil = !gemessen ? "not measured" : erfuellt ? "met" : "MISSED";
    if (gemessen && !erfuellt)
        ++verfehlt;
    std::printf("  %-58s %-22s %s\n", text, wert, urteil);
}

// Table's share of one rebuild against the store call and the item table.
// The share is the median of the differences within each iteration, whose
// two halves ran back to back.
void anteilAuswerten(const char* titel, const std::string& praefix, const char* storeName)
{
    const double fenster = median(praefix + "_fenster");
    const double store = median(praefix + "_store");
    const double anteil = median(praefix + "_anteil");
    const double widget = median(praefix + "_tablewidget");
    const bool gemessen = fenster >= 0 && store >= 0;
    std::printf("%s\n", titel);
    zeile("whole rebuild in the window (to the painted table)", fenster, fenster >= 0);
    zeile(storeName, store, store >= 0);
    zeile("table's share (whole rebuild - store call)", anteil, gemessen);
    zeile("  of it: the event's rebuild beyond the store call", median(praefix + "_mehr"),
          gemessen);
    zeile("  of it: the one paint after it", median(praefix + "_malen"), gemessen);
    zeile("plain QTableWidget rebuild, item by item, painted", widget, widget >= 0);
    char wert[64];
    std::snprintf(wert, sizeof wert, "%.2f", gemessen && store > 0 ? anteil / store : 0.0);
    ziel("table's share / store call <= 1", gemessen, anteil <= store, wert);
    std::snprintf(wert, sizeof wert, "%.3f", gemessen && widget > 0 ? anteil / widget : 0.0);
    ziel("table's share / QTableWidget rebuild <= 0.2", gemessen && widget >= 0,
         anteil <= widget / 5, wert);
}

void startAuswerten()
{
    std::printf("Program start to the first painted window (own Xvfb, %d of %d rounds):\n",
                startRunden, startRundenGeplant);
    if (!startGrund.empty())
        std::printf("  (no program start measured: %s)\n", startGrund.c_str());
    std::printf("  %-58s %9s %9s\n", "", "median", "90th pct");
    for (const StartArt& art : startArten()) {
        const std::string& name = art.name;
        const double s = median(name);
        if (s < 0) {
            std::printf("  %-58s  not measured\n", art.titel.c_str());
            continue;
        }
        std::printf("  %-58s %6.1f ms %6.1f ms\n", art.titel.c_str(), s * 1e3,
                    quantil(name, 0.9) * 1e3);
        const double fehler = median(name + "_seitenfehler");
        const double kb = median(name + "_kb");
        if (fehler >= 0)
            std::printf("    %-56s %9.0f faults, %.0f ms CPU, %.1f MB own peak (VmHWM)\n",
                        "up to its kill: minor page faults", fehler, median(name + "_cpu") * 1e3,
                        kb >= 0 ? kb / 1024.0 : 0.0);
    }
    const double einlesen = median("start_einlesen");
    const double liste = median("start_liste");
    if (einlesen >= 0)
        std::printf("  %-58s %9.3f ms, %.0f faults\n",
                    "store alone, fresh process: reading the file", einlesen * 1e3,
                    median("start_einlesen_seitenfehler"));
    if (liste >= 0)
        std::printf("  %-58s %9.3f ms, %.0f faults\n",
                    "store alone, fresh process: then the first list", liste * 1e3,
                    median("start_liste_seitenfehler"));
    const double ohne = median("start_mit_je_ohne");
    if (ohne >= 0)
        std::printf("  %-58s %9.2f\n", "with file / without file (median of rounds)", ohne);
    const double mager = median("start_mager");
    const double mit = median("start_mit");
    if (mager > 0 && mit >= 0)
        std::printf("  %-58s %9.3f\n", "with file / lean floor, 90th percentiles",
                    quantil("start_mit", 0.9) / quantil("start_mager", 0.9));
    const double mitKb = median("start_mit_kb");
    const double magerKb = median("start_mager_kb");
    if (mitKb >= 0 && magerKb > 0)
        std::printf("  %-58s %6.1f MB / %.1f MB = %.2f\n",
                    "own peak memory, with file / lean floor (medians)", mitKb / 1024.0,
                    magerKb / 1024.0, mitKb / magerKb);
    if (median("start_vergleich") >= 0) {
        std::printf("  %-58s %9.3f\n", "the other build / lean floor (median of rounds)",
                    median("start_vergleich_je_mager"));
        std::printf("  %-58s %9.3f\n", "this build / the other build (median of rounds)",
                    median("start_mit_je_vergleich"));
    }
    const double verhaeltnis = median("start_mit_je_mager");
    char wert[64];
    std::snprintf(wert, sizeof wert, "%.3f", verhaeltnis >= 0 ? verhaeltnis : 0.0);
    ziel("with file / lean floor <= 1.15 (median of rounds)", verhaeltnis >= 0, verhaeltnis <= 1.15,
         wert);
}

void zusammenfassen()
{
    std::printf("\n== Entry table with %d entries, window %d x %d (medians)\n", kEintraege, kBreite,
                kHoehe);
    for (const Suche& suche : kSuchen) {
        char titel[128];
        std::snprintf(titel, sizeof titel,
                      "One more character in the search field (\"%s\" + '%c', %s):", suche.vorher,
                      suche.zeichen, suche.name);
        anteilAuswerten(titel, std::string("suche_") + suche.name,
                        "store search alone (eintraegeSuchen)");
    }
    anteilAuswerten("Resize by one pixel:", "groesse", "store list alone (eintraegeAusgeben(0,0))");

    startAuswerten();

    std::printf("Peak memory with the 32000-entry file open (the child's own VmHWM):\n");
    const long kb = umgebung->speicherKb;
    char wert[64];
    std::snprintf(wert, sizeof wert, "%.1f MB", kb / 1024.0);
    ziel("peak resident size < 150 MB", kb >= 0, kb / 1024.0 < kSpeicherGrenzeMb, wert);
    std::printf("  (this benchmark process itself peaked at %.1f MB)\n",
                eigenerSpitzenspeicherKb() / 1024.0);
}

// KOLIBRAX_BENCH_FAKTOR multiplies the iterations, for a profiler's sake.
void registrieren()
{
    const int faktor = std::max(1, qEnvironmentVariableIntValue("KOLIBRAX_BENCH_FAKTOR"));
    const int runden = 41 * faktor;
    const int vergleichsRunden = 7 * faktor;
    auto eintragen = [](benchmark::internal::Benchmark* b, int n) {
        b->UseManualTime()->Iterations(n)->Unit(benchmark::kMillisecond);
    };
    for (const Suche& suche : kSuchen) {
        const std::string name = std::string("Suche/") + suche.name;
        eintragen(benchmark::RegisterBenchmark((name + "/Fenster").c_str(), BM_SucheFenster, suche),
                  runden);
        eintragen(benchmark::RegisterBenchmark((name + "/QTableWidget").c_str(),
                                               BM_SucheTableWidget, suche),
                  vergleichsRunden);
    }
    eintragen(benchmark::RegisterBenchmark("Groesse/Fenster", BM_GroesseFenster), runden);
    eintragen(benchmark::RegisterBenchmark("Groesse/QTableWidget", BM_GroesseTableWidget),
              vergleichsRunden);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--speicher-kind") == 0) {
        QApplication app(argc, argv);
        return speicherKind(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && std::strcmp(argv[1], "--einlesen-kind") == 0) {
        QApplication app(argc, argv);
        return einlesenKind(QString::fromLocal8Bit(argv[2]));
    }

    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    Umgebung u;
    umgebung = &u;
    if (!u.wurzel.isValid())
        qFatal("cannot make a temporary directory");
    u.datendatei = u.wurzel.filePath("eintraege.kbx");
    u.mitDatei = u.wurzel.filePath("mit");
    u.ohneDatei = u.wurzel.filePath("ohne");
    QDir().mkpath(u.mitDatei);
    QDir().mkpath(u.ohneDatei);
    try {
        if (!Testdaten().dateiSchreiben(QFile::encodeName(u.datendatei).toStdString()))
            qFatal("cannot write the data file");
        u.vergleichsblock.dateiEinlesen(QFile::encodeName(u.datendatei).constData());
    } catch (int fehler) {
        qFatal("the store reported error %d while preparing the data file", fehler);
    }
    zeigerdateiSchreiben(u.mitDatei, u.datendatei);

    // Children first, before this process has grown.
    auto speicher = kindFragen("--speicher-kind", u.mitDatei);
    if (speicher.count("spitzenspeicher_kb"))
        u.speicherKb = long(speicher["spitzenspeicher_kb"]);
    // 100 rounds by default; KOLIBRAX_START_RUNDEN sets another count.
    const int startRundenWunsch = qEnvironmentVariableIsSet("KOLIBRAX_START_RUNDEN")
                                      ? qEnvironmentVariableIntValue("KOLIBRAX_START_RUNDEN")
                                      : 100;
    programmstartsMessen(std::max(1, startRundenWunsch));
    storeStartsMessen();

    // One throw-away window pays for fonts and style before anything is timed.
    QDir::setCurrent(u.ohneDatei);
    fensterZeigen().reset();

    registrieren();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    u.fenster.reset();
    u.vergleich.reset();
    zusammenfassen();
    verfehlt += BefehleBench::messen(21);
    std::printf("== %d target(s) missed\n", verfehlt);
    QDir::setCurrent(QDir::tempPath());
    umgebung = nullptr;
    return 0;
}
