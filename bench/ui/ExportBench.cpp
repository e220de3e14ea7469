// Exporting all 32000 entries through the window's export call-backs, the
// way the export dialog's OK runs them, against the floor: the same bytes
// written to a file in the same directory with one fwrite of the whole file,
// which stdio hands to the kernel in one write. Plain buffered stdio writes
// line by line, about a thousand write calls, are shown beside it.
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
#include <cstring>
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
    QByteArray bytes[2]; // what each export wrote, for the floor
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

// The floor: the same bytes through a stdio stream with its own buffer,
// line by line as a plain exporter would write them.
bool zeilenweiseSchreiben(const QByteArray& ziel, const QByteArray& bytes)
{
    std::FILE* f = std::fopen(ziel.constData(), "wb");
    if (!f)
        return false;
    bool gut = true;
    const char* lauf = bytes.constData();
    const char* ende = lauf + bytes.size();
    while (gut && lauf < ende) {
        const void* zeilenende = std::memchr(lauf, '\n', size_t(ende - lauf));
        const char* naechste = zeilenende ? static_cast<const char*>(zeilenende) + 1 : ende;
        gut = std::fwrite(lauf, 1, size_t(naechste - lauf), f) == size_t(naechste - lauf);
        lauf = naechste;
    }
    return std::fclose(f) == 0 && gut;
}

// For comparison: the whole file in one call, which stdio hands to the
// kernel in one write.
bool einmalSchreiben(const QByteArray& ziel, const QByteArray& bytes)
{
    std::FILE* f = std::fopen(ziel.constData(), "wb");
    const bool gut =
        f && std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
    return f && std::fclose(f) == 0 && gut;
}

// Each iteration times the export through the window's call-back, the two
// plain writes and the store's own export call back to back, so a slow
// stretch of the disk hits them all. What a write costs depends on what ran
// just before it (the page cache frees the pages of the file it replaces),
// so each iteration starts one step further on. The iteration's time is the
// call-back's; the others go into counters.
void BM_Export(benchmark::State& state, int index)
{
    const Art& art = kArten[index];
    const QString ziel = pfad(art.datei);
    const QByteArray& bytes = umgebung->bytes[index];
    const QByteArray zeilenZiel = QFile::encodeName(pfad("zeilen.bin"));
    const QByteArray einmalZiel = QFile::encodeName(pfad("einmal.bin"));
    const QByteArray storeZiel = QFile::encodeName(pfad("store.bin"));
    enum
    {
        kFenster,
        kZeilen,
        kEinmal,
        kStore,
        kSchritte
    };
    double summe[kSchritte] = {};
    int erster = 0;
    for (auto _ : state) {
        double dauer[kSchritte] = {};
        bool gut = true;
        for (int n = 0; n < kSchritte && gut; ++n) {
            const int schritt = (erster + n) % kSchritte;
            const double anfang = jetzt();
            try {
                if (schritt == kFenster)
                    (umgebung->fenster.get()->*(art.exportieren))(ziel);
                else if (schritt == kZeilen)
                    gut = zeilenweiseSchreiben(zeilenZiel, bytes);
                else if (schritt == kEinmal)
                    gut = einmalSchreiben(einmalZiel, bytes);
                else
                    (umgebung->block.*(art.storeExport))(storeZiel.constData());
            } catch (int fehler) {
                state.SkipWithError(("the store threw " + std::to_string(fehler)).c_str());
                return;
            }
            dauer[schritt] = jetzt() - anfang;
        }
        if (!gut) {
            state.SkipWithError("plain write failed");
            return;
        }
        erster = (erster + 1) % kSchritte;
        state.SetIterationTime(dauer[kFenster]);
        for (int i = 0; i < kSchritte; ++i)
            summe[i] += dauer[i];
    }
    using benchmark::Counter;
    state.counters["zeilen_ms"] = Counter(summe[kZeilen] * 1e3, Counter::kAvgIterations);
    state.counters["einmal_ms"] = Counter(summe[kEinmal] * 1e3, Counter::kAvgIterations);
    state.counters["store_ms"] = Counter(summe[kStore] * 1e3, Counter::kAvgIterations);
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
        const std::string name = benchName(art);
        const double fenster = bericht.sekunden(name) * 1e3;
        const double zeilen = bericht.zaehler(name, "zeilen_ms");
        const double einmal = bericht.zaehler(name, "einmal_ms");
        if (fenster < 0 || zeilen <= 0 || einmal <= 0) {
            std::printf("  %s: startExport%s / one fwrite of the whole file <= 2  not measured\n",
                        art.name, art.name);
            continue;
        }
        const bool erfuellt = fenster <= 2.0 * einmal;
        if (!erfuellt)
            ++verfehlt;
        std::printf("  %s: startExport%s %7.2f ms / one fwrite of the whole file %7.2f ms"
                    " = %5.2f  <= 2  %s\n",
                    art.name, art.name, fenster, einmal, fenster / einmal,
                    erfuellt ? "met" : "MISSED");
        std::printf("       (against plain buffered fwrite by line, %.2f ms: %.2f; the store's"
                    " export call alone: %.2f ms)\n",
                    zeilen, fenster / zeilen, bericht.zaehler(name, "store_ms"));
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
            ->Iterations(8)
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
