// Speed and memory of the store against plain loops and SQLite, on the same
// 32000 entries in one run. Prints every figure (median of repetitions) and
// then a table of ratios against the targets, each marked met or missed. A
// missed target is reported, not failed: the exit code is 0 unless the
// benchmark cannot run at all.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Eintragsvorrat.h"
#include "MedianBericht.h"
#include "Schreibblock.h"
#include "SqliteVergleich.h"
#include "Testdaten.h"

// Saving without fsync: the store's fsync and fdatasync calls resolve to
// these definitions in the executable (before the C library's), which time
// the real system call. A save iteration then counts its wall time minus
// exactly the time it spent in fsync, measured on the same save, on the same
// file system as the plain write. Subtracting a separately timed fsync of a
// file of that size would mix two noisy figures; saving to tmpfs would hide
// what the real file system costs apart from the flush.
namespace {
double fsyncSekunden = 0;
long fsyncAnzahl = 0;

double jetzt()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int gezaehlt(long nummer, int fd)
{
    const double anfang = jetzt();
    const int rc = int(syscall(nummer, fd));
    fsyncSekunden += jetzt() - anfang;
    ++fsyncAnzahl;
    return rc;
}
} // namespace

extern "C" int fsync(int fd)
{
    return gezaehlt(SYS_fsync, fd);
}

extern "C" int fdatasync(int fd)
{
    return gezaehlt(SYS_fdatasync, fd);
}

namespace {

std::string verzeichnis, datenPfad, speicherPfad, schreibPfad;
size_t dateiGroesse = 0;
std::unique_ptr<Testdaten> daten;
std::unique_ptr<Schreibblock> block;
std::unique_ptr<SqliteVergleich> sqlite;
std::unique_ptr<ResultatShort[]> kurzZiel; // the floors' and SQLite's summary list

const char* const kSuche = "Suche/eintraegeSuchen";
const char* const kSucheBoden = "Suche/strstr_Boden_4KiB";
const char* const kSucheBodenGross = "Suche/strstr_Boden_2MiB";
const char* const kSucheSqlite = "Suche/SQLite_LIKE";
const char* const kListe = "Liste/eintraegeAusgeben";
const char* const kListeSqlite = "Liste/SQLite_Kurzsaetze";
const char* const kLesen = "Lesen/dateiEinlesen";
const char* const kLesenBoden = "Lesen/fread_Boden";
const char* const kLesenSqlite = "Lesen/SQLite_alleZeilen";
const char* const kSpeichern = "Speichern/dateiSpeichern_ohne_fsync";
const char* const kSpeichernBoden = "Speichern/fwrite_Boden";

size_t listenlaenge(const ResultatShort* liste)
{
    size_t n = 0;
    while (liste[n].id != 0)
        ++n;
    return n;
}

// The floor's records on the kind of memory the store's entries get from a
// large read: 2 MiB blocks on 2 MiB boundaries with the huge-page advice, as
// Eintragsvorrat maps them. The vector of Testdaten lies on the heap's 4 KiB
// pages. The search floor runs on both, so that its ratio compares the
// search and not the pages.
class Blockkopie
{
public:
    explicit Blockkopie(const std::vector<ResultatBig>& saetze) : anzahl(saetze.size())
    {
        constexpr size_t kBlock = size_t{2} << 20;
        laenge = (anzahl * sizeof(ResultatBig) + kBlock - 1) / kBlock * kBlock;
        roh = ::mmap(nullptr, laenge + kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                     -1, 0);
        if (roh == MAP_FAILED)
            throw std::bad_alloc();
        const auto adresse = reinterpret_cast<uintptr_t>(roh);
        anfang = reinterpret_cast<ResultatBig*>((adresse + kBlock - 1) / kBlock * kBlock);
        ::madvise(anfang, laenge, MADV_HUGEPAGE);
        std::memcpy(static_cast<void*>(anfang), saetze.data(), anzahl * sizeof(ResultatBig));
    }
    ~Blockkopie() { ::munmap(roh, laenge + (size_t{2} << 20)); }
    Blockkopie(const Blockkopie&) = delete;
    Blockkopie& operator=(const Blockkopie&) = delete;

    const ResultatBig* begin() const { return anfang; }
    const ResultatBig* end() const { return anfang + anzahl; }

    // What of the copy is resident, in KiB.
    long residentKb() const
    {
        const size_t seite = size_t(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> da((laenge + seite - 1) / seite);
        if (::mincore(anfang, laenge, da.data()) != 0)
            return 0;
        size_t n = 0;
        for (unsigned char d : da)
            n += d & 1;
        return long(n * seite / 1024);
    }

private:
    size_t anzahl;
    size_t laenge = 0;
    void* roh = nullptr;
    ResultatBig* anfang = nullptr;
};
std::unique_ptr<Blockkopie> blockkopie;

// The plain loop a search cannot beat by much: strstr over the four texts of
// each record, a hit copied into a summary list that already exists.
template <typename Saetze>
size_t strstrBoden(const Saetze& saetze, const char* wort, ResultatShort* ziel)
{
    size_t n = 0;
    for (const ResultatBig& r : saetze) {
        if (std::strstr(r.first, wort) || std::strstr(r.second, wort) ||
            std::strstr(r.third, wort) || std::strstr(r.fourth, wort)) {
            ResultatShort& z = ziel[n++];
            z.id = r.id;
            z.typ = r.typ;
            std::memcpy(z.first, r.first, std::strlen(r.first) + 1);
            z.zeitpunkt = r.zeitpunkt;
            z.kategorie = r.kategorie;
        }
    }
    ziel[n].id = 0;
    return n;
}

std::vector<char> dateiLesen(const std::string& pfad)
{
    std::vector<char> puffer(dateiGroesse);
    FILE* f = std::fopen(pfad.c_str(), "rb");
    const size_t n = f ? std::fread(puffer.data(), 1, puffer.size(), f) : 0;
    if (f)
        std::fclose(f);
    puffer.resize(n);
    return puffer;
}

void fehler(benchmark::State& st, int nummer)
{
    st.SkipWithError(("the store threw " + std::to_string(nummer)).c_str());
}

void suchen(benchmark::State& st)
{
    for (auto _ : st) {
        try {
            auto liste = block->eintraegeSuchen(Testdaten::suchwort(), 0, 0);
            benchmark::DoNotOptimize(liste.get());
        } catch (int n) {
            fehler(st, n);
            break;
        }
    }
}

void sucheBoden(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(
            strstrBoden(daten->saetze(), Testdaten::suchwort(), kurzZiel.get()));
}

void sucheBodenGross(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(strstrBoden(*blockkopie, Testdaten::suchwort(), kurzZiel.get()));
}

void sucheSqlite(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(sqlite->suchen(Testdaten::suchwort(), kurzZiel.get()));
}

void liste(benchmark::State& st)
{
    for (auto _ : st) {
        try {
            auto liste = block->eintraegeAusgeben(0, 0);
            benchmark::DoNotOptimize(liste.get());
        } catch (int n) {
            fehler(st, n);
            break;
        }
    }
}

void listeSqlite(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(sqlite->alleKurz(kurzZiel.get()));
}

void lesen(benchmark::State& st)
{
    for (auto _ : st) {
        try {
            block->dateiEinlesen(datenPfad.c_str());
        } catch (int n) {
            fehler(st, n);
            break;
        }
    }
}

void lesenBoden(benchmark::State& st)
{
    std::vector<char> puffer(dateiGroesse, 1);
    for (auto _ : st) {
        FILE* f = std::fopen(datenPfad.c_str(), "rb");
        const size_t n = f ? std::fread(puffer.data(), 1, puffer.size(), f) : 0;
        if (f)
            std::fclose(f);
        if (n != dateiGroesse) {
            st.SkipWithError("plain read failed");
            break;
        }
    }
}

void lesenSqlite(benchmark::State& st)
{
    std::unique_ptr<ResultatBig[]> ziel(new ResultatBig[Testdaten::kAnzahl + 1]());
    for (auto _ : st)
        benchmark::DoNotOptimize(sqlite->alleVoll(ziel.get()));
}

void speichern(benchmark::State& st)
{
    double gesamt = 0, gesamtFsync = 0;
    const long anzahlVorher = fsyncAnzahl;
    for (auto _ : st) {
        const double fsyncVorher = fsyncSekunden;
        const double anfang = jetzt();
        try {
            block->dateiSpeichern(speicherPfad.c_str());
        } catch (int n) {
            fehler(st, n);
            break;
        }
        const double dauer = jetzt() - anfang;
        const double imFsync = fsyncSekunden - fsyncVorher;
        st.SetIterationTime(dauer - imFsync);
        gesamt += dauer;
        gesamtFsync += imFsync;
    }
    using benchmark::Counter;
    st.counters["mit_fsync_ms"] = Counter(gesamt * 1e3, Counter::kAvgIterations);
    st.counters["fsync_ms"] = Counter(gesamtFsync * 1e3, Counter::kAvgIterations);
    st.counters["fsyncs"] = Counter(double(fsyncAnzahl - anzahlVorher), Counter::kAvgIterations);
}

void schreibenBoden(benchmark::State& st)
{
    const std::vector<char> bytes = dateiLesen(datenPfad);
    for (auto _ : st) {
        FILE* f = std::fopen(schreibPfad.c_str(), "wb");
        const bool gut = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (!f || std::fclose(f) != 0 || !gut) {
            st.SkipWithError("plain write failed");
            break;
        }
    }
}

void anmelden()
{
    using Lauf = std::pair<const char*, void (*)(benchmark::State&)>;
    // Fast ones run for a minimum time; the file jobs a fixed few times, so
    // one run stays short and the disk is not flooded.
    const Lauf schnell[] = {{kSuche, suchen},
                            {kSucheBoden, sucheBoden},
                            {kSucheBodenGross, sucheBodenGross},
                            {kSucheSqlite, sucheSqlite},
                            {kListe, liste},
                            {kListeSqlite, listeSqlite},
                            {kLesen, lesen},
                            {kLesenBoden, lesenBoden},
                            {kLesenSqlite, lesenSqlite}};
    for (const Lauf& l : schnell)
        benchmark::RegisterBenchmark(l.first, l.second)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(kSpeichern, speichern)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(kSpeichernBoden, schreibenBoden)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Chunk by chunk, so the check adds nothing to the peak memory.
bool gleicheDateien(const std::string& a, const std::string& b)
{
    FILE* fa = std::fopen(a.c_str(), "rb");
    FILE* fb = std::fopen(b.c_str(), "rb");
    bool gleich = fa && fb;
    static char pa[65536], pb[65536];
    while (gleich) {
        const size_t na = std::fread(pa, 1, sizeof pa, fa);
        const size_t nb = std::fread(pb, 1, sizeof pb, fb);
        gleich = na == nb && std::memcmp(pa, pb, na) == 0;
        if (na == 0)
            break;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return gleich;
}

void aufraeumen()
{
    for (const std::string* p : {&datenPfad, &speicherPfad, &schreibPfad})
        unlink(p->c_str());
    rmdir(verzeichnis.c_str());
}

bool vorbereiten()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/kolibrax-bench-XXXXXX";
    if (!mkdtemp(&muster[0])) {
        std::perror("mkdtemp");
        return false;
    }
    verzeichnis = muster;
    datenPfad = verzeichnis + "/daten.kbx";
    speicherPfad = verzeichnis + "/gespeichert.kbx";
    schreibPfad = verzeichnis + "/geschrieben.bin";
    std::atexit(aufraeumen);

    daten = std::make_unique<Testdaten>();
    // Made first, so that it is resident for every later peak and can be
    // told apart from the store's memory.
    blockkopie = std::make_unique<Blockkopie>(daten->saetze());
    if (!daten->dateiSchreiben(datenPfad)) {
        std::fprintf(stderr, "cannot write %s\n", datenPfad.c_str());
        return false;
    }
    dateiGroesse = 600 + size_t(Testdaten::kAnzahl) * 912;

    block = std::make_unique<Schreibblock>();
    size_t trefferStore = 0;
    try {
        block->dateiEinlesen(datenPfad.c_str()); // also warms the page cache
        block->dateiSpeichern(speicherPfad.c_str());
        trefferStore = listenlaenge(block->eintraegeSuchen(Testdaten::suchwort(), 0, 0).get());
    } catch (int n) {
        std::fprintf(stderr, "the store threw %d while setting up\n", n);
        return false;
    }
    kurzZiel.reset(new ResultatShort[Testdaten::kAnzahl + 1]());
    sqlite = std::make_unique<SqliteVergleich>(daten->saetze());
    const size_t trefferBoden = strstrBoden(daten->saetze(), Testdaten::suchwort(), kurzZiel.get());
    const size_t trefferGross = strstrBoden(*blockkopie, Testdaten::suchwort(), kurzZiel.get());
    const size_t trefferSqlite = sqlite->suchen(Testdaten::suchwort(), kurzZiel.get());

    std::printf("%d entries, data file %zu bytes in %s\n", Testdaten::kAnzahl, dateiGroesse,
                verzeichnis.c_str());
    std::printf("the store saves the file it read byte for byte: %s\n",
                gleicheDateien(datenPfad, speicherPfad) ? "yes" : "NO");
    std::printf("hits for \"%s\": store %zu, strstr %zu, SQLite %zu%s\n\n", Testdaten::suchwort(),
                trefferStore, trefferBoden, trefferSqlite,
                trefferStore == trefferBoden && trefferBoden == trefferSqlite &&
                        trefferGross == trefferBoden
                    ? ""
                    : "  (THEY DIFFER: the comparison is not fair)");
    return true;
}

int verfehlt = 0;

// A target line; without a verdict (urteil false) it ends with its ratio.
void zeile(const char* ziel, double a, double b, double grenze, bool strikt, bool urteil = true)
{
    if (a < 0 || b <= 0) {
        std::printf("  %-46s %28s   not measured\n", ziel, "");
        return;
    }
    const double verhaeltnis = a / b;
    const bool erfuellt = strikt ? verhaeltnis < grenze : verhaeltnis <= grenze;
    if (!urteil) {
        std::printf("  %-46s %9.2f ms /%9.2f ms  %6.2f\n", ziel, a * 1e3, b * 1e3, verhaeltnis);
        return;
    }
    verfehlt += erfuellt ? 0 : 1;
    std::printf("  %-46s %9.2f ms /%9.2f ms  %6.2f  %s %.0f  %s\n", ziel, a * 1e3, b * 1e3,
                verhaeltnis, strikt ? "< " : "<=", grenze, erfuellt ? "met" : "MISSED");
}

void tabelle(const MedianBericht& b)
{
    std::printf("\nTargets (medians; ratio = store / reference)\n");
    // The target's floor lies on the same kind of pages as the store's
    // entries; the other is shown beside it.
    const bool gross = Eintragsvorrat::kGrosseSeiten;
    const char* const gleich = gross ? kSucheBodenGross : kSucheBoden;
    const char* const anders = gross ? kSucheBoden : kSucheBodenGross;
    zeile(gross ? "search <= 2x strstr floor (2 MiB blocks, as store)"
                : "search <= 2x strstr floor (4 KiB pages, as store)",
          b.sekunden(kSuche), b.sekunden(gleich), 2, false);
    zeile(gross ? "  (search / floor on the heap's 4 KiB pages)"
                : "  (search / floor on 2 MiB huge-page blocks)",
          b.sekunden(kSuche), b.sekunden(anders), 2, false, false);
    zeile("search faster than SQLite LIKE", b.sekunden(kSuche), b.sekunden(kSucheSqlite), 1, true);
    zeile("full list no slower than SQLite summaries", b.sekunden(kListe), b.sekunden(kListeSqlite),
          1, false);
    zeile("read <= 4x plain fread", b.sekunden(kLesen), b.sekunden(kLesenBoden), 4, false);
    zeile("read faster than SQLite all rows", b.sekunden(kLesen), b.sekunden(kLesenSqlite), 1,
          true);
    zeile("save without fsync <= 4x plain fwrite", b.sekunden(kSpeichern),
          b.sekunden(kSpeichernBoden), 4, false);

    const double mitFsync = b.zaehler(kSpeichern, "mit_fsync_ms");
    const double fsyncMs = b.zaehler(kSpeichern, "fsync_ms");
    if (mitFsync >= 0)
        std::printf("  (save with fsync %.2f ms, of it in fsync %.2f ms, %.0f fsync calls)\n",
                    mitFsync, fsyncMs, b.zaehler(kSpeichern, "fsyncs"));

    // The floor's second copy of the records is not counted: it is no part
    // of what the store and the other floors need, and it was resident from
    // before any other peak.
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const double kopieMb = double(blockkopie ? blockkopie->residentKb() : 0) / 1024.0;
    const double mb = double(r.ru_maxrss) / 1024.0 - kopieMb; // Linux gives KiB
    std::printf("  (this process peaked at %.1f MB, %.1f MB of it the records' copy in 2 MiB"
                " blocks)\n",
                double(r.ru_maxrss) / 1024.0, kopieMb);
    std::printf("  %-46s %9.1f MB                  < 128    %s\n",
                "peak memory of this process, less that copy", mb, mb < 128 ? "met" : "MISSED");
    verfehlt += mb < 128 ? 0 : 1;
    std::printf("== %d target(s) missed\n", verfehlt);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        if (!vorbereiten())
            return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    anmelden();
    MedianBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    tabelle(bericht);
    benchmark::Shutdown();
    sqlite.reset();
    blockkopie.reset();
    block.reset();
    return 0;
}
