// Exporting all 32000 entries through the window's export call-backs, the
// way the export dialog's OK runs them, against the floor: the same bytes
// written to a file in the same directory with plain buffered stdio writes.
//
// Both sides run without fsync. The store's safe write flushes the file and
// its directory to the disk; that wait depends on the device alone and would
// drown what the program itself does, so the store's two sync calls are
// replaced by no-ops for the run (through Dateizugriff, the seam the store
// keeps for this) and the floor syncs nothing either. Everything else of the
// safe write stays: the temporary file, its permissions, the rename.
//
// Figures are medians of repeated runs in this one process. A missed target
// is reported, never turned into a failure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "Dateizugriff.h"
#include "MedianBericht.h"
#include "Schreibblock.h"
#include "Testdaten.h"
#include "WidgetMain.h"

namespace {

int keinSync(int)
{
    return 0;
}

void keinOrdnerSync(const char*) {}

struct Art
{
    const char* name;
    const char* datei;
    void (WidgetMain::*exportieren)(QString);
    void (Schreibblock::*storeExport)(const char*);
};
const Art kArten[] = {
    {"CSV", "export.CSV", &WidgetMain::startExportCsv, &Schreibblock::exportToCsv},
    {"XML", "export.xml", &WidgetMain::startExportXml, &Schreibblock::exportToXml}};

struct Umgebung
{
    QTemporaryDir ordner;
    std::unique_ptr<WidgetMain> fenster;
    Schreibblock block;  // the same notebook, for the store's own call
    QByteArray bytes[2];  // what each export wrote, for the floor
};
Umgebung* umgebung = nullptr;

std::string benchName(const Art& art)
{
    return std::string("Export/") + art.name + "/startExport" + art.name;
}

QString pfad(const char* name)
{
    return umgebung->ordner.filePath(QString::fromLatin1(name));
}

double jetzt()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool bodenSchreiben(const QByteArray& ziel, const QByteArray& bytes)
{
    std::FILE* f = std::fopen(ziel.constData(), "wb");
    const bool gut =
        f && std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
    return f && std::fclose(f) == 0 && gut;
}

// Each iteration times the export, then the floor right after it, so a slow
// stretch of the disk hits both, and then the store's own export call, to
// show how much of the time is the window's. The iteration's time is the
// export's; the others go into the counters "boden_ms" and "store_ms".
void BM_Export(benchmark::State& state, int index)
{
    const Art& art = kArten[index];
    const QString ziel = pfad(art.datei);
    const QByteArray& bytes = umgebung->bytes[index];
    const QByteArray boden = QFile::encodeName(pfad("boden.bin"));
    const QByteArray storeZiel = QFile::encodeName(pfad("store.bin"));
    double bodenSumme = 0;
    double storeSumme = 0;
    for (auto _ : state) {
        const double anfang = jetzt();
        (umgebung->fenster.get()->*(art.exportieren))(ziel);
        const double mitte = jetzt();
        if (!bodenSchreiben(boden, bytes)) {
            state.SkipWithError("plain write failed");
            break;
        }
        const double store = jetzt();
        bodenSumme += store - mitte;
        try {
            (umgebung->block.*(art.storeExport))(storeZiel.constData());
        } catch (int fehler) {
            state.SkipWithError(("the store threw " + std::to_string(fehler)).c_str());
            break;
        }
        storeSumme += jetzt() - store;
        state.SetIterationTime(mitte - anfang);
    }
    using benchmark::Counter;
    state.counters["boden_ms"] = Counter(bodenSumme * 1e3, Counter::kAvgIterations);
    state.counters["store_ms"] = Counter(storeSumme * 1e3, Counter::kAvgIterations);
}

// The window opens the sample notebook as at a program start: through the
// pointer file in its working directory.
bool vorbereiten()
{
    if (!umgebung->ordner.isValid())
        return false;
    const QString daten = pfad("eintraege.kbx");
    if (!Testdaten().dateiSchreiben(QFile::encodeName(daten).toStdString()))
        return false;
    try {
        umgebung->block.dateiEinlesen(QFile::encodeName(daten).constData());
    } catch (int fehler) {
        std::fprintf(stderr, "the store threw %d reading %s\n", fehler, qPrintable(daten));
        return false;
    }
    QFile zeiger(pfad("Kolibrax.dat"));
    if (!zeiger.open(QIODevice::WriteOnly) || zeiger.write(QFile::encodeName(daten)) < 0)
        return false;
    zeiger.close();
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(umgebung->ordner.path());
    umgebung->fenster = std::make_unique<WidgetMain>(nullptr, nullptr, Qt::Window);
    QDir::setCurrent(vorher);
    if (!umgebung->fenster->windowTitle().contains(daten)) {
        std::fprintf(stderr, "the window did not open %s\n", qPrintable(daten));
        return false;
    }

    // One export of each kind gives the floor its bytes. A failing export
    // would open the error box and wait for a click, so the directory is
    // checked by a plain write first.
    QFile probe(pfad("probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    for (int i = 0; i < 2; ++i) {
        (umgebung->fenster.get()->*(kArten[i].exportieren))(pfad(kArten[i].datei));
        QFile datei(pfad(kArten[i].datei));
        if (!datei.open(QIODevice::ReadOnly))
            return false;
        umgebung->bytes[i] = datei.readAll();
        std::printf("%s export of %d entries: %lld bytes\n", kArten[i].name, Testdaten::kAnzahl,
                    static_cast<long long>(umgebung->bytes[i].size()));
    }
    return true;
}

int zusammenfassen(const MedianBericht& bericht)
{
    int verfehlt = 0;
    std::printf("\n== Export of %d entries, without fsync on both sides (medians)\n",
                Testdaten::kAnzahl);
    for (const Art& art : kArten) {
        const double fenster = bericht.sekunden(benchName(art));
        const double boden = bericht.zaehler(benchName(art), "boden_ms") * 1e-3;
        if (fenster < 0 || boden <= 0) {
            std::printf("  %s: not measured\n", art.name);
            continue;
        }
        const double verhaeltnis = fenster / boden;
        const bool erfuellt = verhaeltnis <= 2.0;
        if (!erfuellt)
            ++verfehlt;
        std::printf("  %s: startExport%s %8.2f ms / plain fwrite %8.2f ms = %5.2f  <= 2  %s\n",
                    art.name, art.name, fenster * 1e3, boden * 1e3, verhaeltnis,
                    erfuellt ? "met" : "MISSED");
        std::printf("       (the store's export call alone: %.2f ms)\n",
                    bericht.zaehler(benchName(art), "store_ms"));
    }
    std::printf("== %d target(s) missed\n", verfehlt);
    return verfehlt;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    Umgebung u;
    umgebung = &u;

    Dateizugriff ohneSync = Dateizugriff::aktuell();
    ohneSync.synchronisieren = keinSync;
    ohneSync.ordnerSynchronisieren = keinOrdnerSync;
    const Dateizugriff vorher = Dateizugriff::setzen(ohneSync);

    if (!vorbereiten()) {
        std::fprintf(stderr, "cannot prepare the export benchmark\n");
        return 1;
    }
    for (int i = 0; i < 2; ++i)
        benchmark::RegisterBenchmark(benchName(kArten[i]).c_str(), BM_Export, i)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    MedianBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    zusammenfassen(bericht);
    benchmark::Shutdown();

    Dateizugriff::setzen(vorher);
    u.fenster.reset();
    umgebung = nullptr;
    return 0;
}
