// Speed and memory of the main window's entry table with 32000 entries.
//
// Every figure is a median of timed iterations taken in this one run. The
// table's share of a rebuild is the whole rebuild (keystroke or resize until
// the table is painted) less the store's own call for the same rows, timed on
// a second store that read the same data file. The side-by-side is a plain
// QTableWidget filled item by item from the same result list. The window's
// construction is timed here and, as at a program start, in fresh child
// processes; the peak memory is a child's too, so that nothing of this
// process counts. Missed targets are reported, never turned into a failure.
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

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BefehleBench.h"
#include "Testdaten.h"
#include "MalMelder.h"
#include "Schreibblock.h"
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

// Builds the window in the current working directory, shows it at the
// benchmark size and returns once its table has been painted.
std::unique_ptr<WidgetMain> fensterZeigen()
{
    auto fenster = std::make_unique<WidgetMain>();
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
    std::unique_ptr<WidgetMain> fenster;
    std::unique_ptr<Vergleichstabelle> vergleich;
    long speicherKb = -1;
};
Umgebung* umgebung = nullptr;

// Seconds of every timed iteration, by figure name.
std::map<std::string, std::vector<double>> messwerte;

double sekunden(const QElapsedTimer& uhr) { return double(uhr.nsecsElapsed()) * 1e-9; }

void merken(const std::string& name, double s) { messwerte[name].push_back(s); }

double median(const std::string& name)
{
    auto it = messwerte.find(name);
    if (it == messwerte.end() || it->second.empty())
        return -1;
    std::vector<double> werte = it->second;
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

WidgetMain* hauptfenster()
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
// runs the rebuild synchronously) and the paint after it. The store call for
// the same rows is timed in the same iteration, on the second store, so both
// see the same state of the machine.

void BM_SucheFenster(benchmark::State& state, Suche suche)
{
    const std::string name = std::string("suche_") + suche.name;
    WidgetMain* fenster = hauptfenster();
    QLineEdit* feld = suchfeld(fenster);
    QTableView* ansicht = tabelle(fenster);
    const QByteArray text = (QString::fromUtf8(suche.vorher) + QChar(suche.zeichen)).toLatin1();
    for (auto _ : state) {
        feld->setText(QString::fromUtf8(suche.vorher));
        feld->end(false);
        MalMelder::einmalMalen(ansicht);

        QElapsedTimer uhr;
        uhr.start();
        Ergebnisliste liste = umgebung->vergleichsblock.eintraegeSuchen(text.constData(), 0, 0);
        const double store = sekunden(uhr);
        liste.reset();

        uhr.restart();
        QTest::keyClick(feld, suche.zeichen);
        const double aufbau = sekunden(uhr);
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
    WidgetMain* fenster = hauptfenster();
    QTableView* ansicht = tabelle(fenster);
    int breite = kBreite;
    for (auto _ : state) {
        breite = breite == kBreite ? kBreite + 1 : kBreite;

        QElapsedTimer uhr;
        uhr.start();
        Ergebnisliste liste = umgebung->vergleichsblock.eintraegeAusgeben(0, 0);
        const double store = sekunden(uhr);
        liste.reset();

        uhr.restart();
        fenster->resize(breite, kHoehe);
        const double aufbau = sekunden(uhr);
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

void BM_Aufbau(benchmark::State& state, bool mitDatei)
{
    // The window being measured is the only one: the shared window and the
    // item table would otherwise keep their 32000 rows alive beside it.
    umgebung->fenster.reset();
    umgebung->vergleich.reset();
    QDir::setCurrent(mitDatei ? umgebung->mitDatei : umgebung->ohneDatei);
    const QByteArray pfad = QFile::encodeName(umgebung->datendatei);
    int zeilen = 0;
    for (auto _ : state) {
        if (mitDatei) {
            // What the store alone needs to reopen the file, for the diagnosis.
            auto block = std::make_unique<Schreibblock>();
            QElapsedTimer uhr;
            uhr.start();
            block->dateiEinlesen(pfad.constData());
            merken("aufbau_einlesen", sekunden(uhr));
        }
        QElapsedTimer uhr;
        uhr.start();
        std::unique_ptr<WidgetMain> fenster = fensterZeigen();
        const double s = sekunden(uhr);
        zeilen = tabelle(fenster.get())->model()->rowCount();
        fenster.reset();
        QCoreApplication::processEvents();
        merken(mitDatei ? "aufbau_mit" : "aufbau_ohne", s);
        state.SetIterationTime(s);
    }
    state.counters["zeilen"] = zeilen;
}

// --- child processes: a fresh program start, and the peak memory ------------

long eigenerSpitzenspeicherKb()
{
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return verbrauch.ru_maxrss;
}

// The first window of a fresh process, as at program start: fonts, style
// and images are loaded on the way. Prints the milliseconds.
int aufbauKind(const QString& verzeichnis)
{
    QDir::setCurrent(verzeichnis);
    QElapsedTimer uhr;
    uhr.start();
    std::unique_ptr<WidgetMain> fenster = fensterZeigen();
    std::printf("aufbau_ms %.3f\n", double(uhr.nsecsElapsed()) * 1e-6);
    return 0;
}

// The child opens the 32000 entries as a user would, types a letter and
// resizes once, then prints its peak resident size.
int speicherKind(const QString& verzeichnis)
{
    QDir::setCurrent(verzeichnis);
    std::unique_ptr<WidgetMain> fenster = fensterZeigen();
    QTableView* ansicht = tabelle(fenster.get());
    QTest::keyClick(suchfeld(fenster.get()), 'e');
    MalMelder::einmalMalen(ansicht);
    fenster->resize(kBreite + 1, kHoehe);
    MalMelder::einmalMalen(ansicht);
    std::printf("spitzenspeicher_kb %ld\n", eigenerSpitzenspeicherKb());
    return 0;
}

// The store alone in a fresh process: reading the file, then the first list.
int einlesenKind(const QString& datendatei)
{
    Schreibblock block;
    QElapsedTimer uhr;
    uhr.start();
    try {
        block.dateiEinlesen(QFile::encodeName(datendatei).constData());
        std::printf("einlesen_ms %.3f\n", double(uhr.nsecsElapsed()) * 1e-6);
        uhr.restart();
        Ergebnisliste liste = block.eintraegeAusgeben(0, 0);
        std::printf("liste_ms %.3f\n", double(uhr.nsecsElapsed()) * 1e-6);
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

void programmstartsMessen()
{
    constexpr int kStarts = 5;
    for (int i = 0; i < kStarts; ++i) {
        for (bool mit : {false, true}) {
            auto werte = kindFragen("--aufbau-kind", mit ? umgebung->mitDatei : umgebung->ohneDatei);
            if (werte.count("aufbau_ms"))
                merken(mit ? "start_mit" : "start_ohne", werte["aufbau_ms"] * 1e-3);
        }
        auto werte = kindFragen("--einlesen-kind", umgebung->datendatei);
        if (werte.count("einlesen_ms") && werte.count("liste_ms")) {
            merken("start_einlesen", werte["einlesen_ms"] * 1e-3);
            merken("start_liste", werte["liste_ms"] * 1e-3);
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

void aufbauAuswerten(const char* titel, const char* mitName, const char* ohneName)
{
    const double mit = median(mitName);
    const double ohne = median(ohneName);
    std::printf("%s\n", titel);
    zeile("with the 32000-entry file reopened", mit, mit >= 0);
    zeile("without a data file", ohne, ohne >= 0);
    char wert[64];
    std::snprintf(wert, sizeof wert, "%.2f", mit >= 0 && ohne > 0 ? mit / ohne : 0.0);
    ziel("with file / without file <= 1.5", mit >= 0 && ohne > 0, mit <= 1.5 * ohne, wert);
}

void zusammenfassen()
{
    std::printf("\n== Entry table with %d entries, window %d x %d (medians)\n", kEintraege,
                kBreite, kHoehe);
    for (const Suche& suche : kSuchen) {
        char titel[128];
        std::snprintf(titel, sizeof titel,
                      "One more character in the search field (\"%s\" + '%c', %s):", suche.vorher,
                      suche.zeichen, suche.name);
        anteilAuswerten(titel, std::string("suche_") + suche.name,
                        "store search alone (eintraegeSuchen)");
    }
    anteilAuswerten("Resize by one pixel:", "groesse", "store list alone (eintraegeAusgeben(0,0))");

    aufbauAuswerten("Construction of WidgetMain to the first painted table (in this process):",
                    "aufbau_mit", "aufbau_ohne");
    const double einlesen = median("aufbau_einlesen");
    const double mit = median("aufbau_mit");
    zeile("  of it: the store reading the file alone (dateiEinlesen)", einlesen, einlesen >= 0);
    zeile("  of it: the window beyond the store's reading", mit - einlesen,
          einlesen >= 0 && mit >= 0);
    aufbauAuswerten("The same as the first window of a fresh process (program start):",
                    "start_mit", "start_ohne");
    const double einlesenFrisch = median("start_einlesen");
    const double listeFrisch = median("start_liste");
    zeile("  store alone in a fresh process: reading the file", einlesenFrisch,
          einlesenFrisch >= 0);
    zeile("  store alone in a fresh process: then the first list", listeFrisch, listeFrisch >= 0);

    std::printf("Peak memory with the 32000-entry file open (own process):\n");
    const long kb = umgebung->speicherKb;
    char wert[64];
    std::snprintf(wert, sizeof wert, "%.1f MB", kb / 1024.0);
    ziel("peak resident size < 150 MB", kb >= 0, kb / 1024.0 < kSpeicherGrenzeMb, wert);
    std::printf("  (this benchmark process itself peaked at %.1f MB)\n",
                eigenerSpitzenspeicherKb() / 1024.0);
    std::printf("== %d target(s) missed\n", verfehlt);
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
    eintragen(benchmark::RegisterBenchmark("Aufbau/ohneDatei", BM_Aufbau, false), 15 * faktor);
    eintragen(benchmark::RegisterBenchmark("Aufbau/mitDatei", BM_Aufbau, true), 15 * faktor);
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
    if (argc == 3 && std::strcmp(argv[1], "--aufbau-kind") == 0) {
        QApplication app(argc, argv);
        return aufbauKind(QString::fromLocal8Bit(argv[2]));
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
    programmstartsMessen();

    // One throw-away window pays for fonts and style before anything is timed.
    QDir::setCurrent(u.ohneDatei);
    fensterZeigen().reset();

    registrieren();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    u.fenster.reset();
    u.vergleich.reset();
    zusammenfassen();
    BefehleBench::messen(21);
    QDir::setCurrent(QDir::tempPath());
    umgebung = nullptr;
    return 0;
}
