// libFuzzer target for Schreibblock::dateiEinlesen.
//
// Each input is written to a file and read into a store that holds a known
// notebook. The outcome is compared with what the file format calls for: the
// expected error number, and then the store must still hold the old notebook
// field for field; or the expected categories and taken records, and then a
// save must give exactly their image, and reading that image into a second
// store and saving again must give the same bytes. Any difference aborts, so
// the fuzzer keeps the input as a finding.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Dateizugriff.h"
#include "Schreibblock.h"

namespace {

constexpr size_t kBlockGroesse = 600;
constexpr size_t kSatzGroesse = 912;
constexpr size_t kHoechstzahl = 32000;

// Offsets inside an entry record.
constexpr size_t kId = 0, kTyp = 4, kFirst = 8, kZeit = 196, kKategorie = 216;
constexpr size_t kSecond = 220, kThird = 720, kFourth = 726;

std::string verzeichnis;
std::string eingabePfad, basisPfad, rundPfad, rund2Pfad;
int eingabeFd = -1;

// Kept across inputs: large allocations are costly under ASan, and a store
// that must survive many failed reads in a row is the harder test.
Schreibblock* block = nullptr;
tKategorie basisTabelle;
std::vector<ResultatBig> basisSaetze;

[[noreturn]] void befund(const char* was)
{
    std::fprintf(stderr, "fuzz_dateiEinlesen: %s\n", was);
    std::abort();
}

int32_t be32(const uint8_t* p)
{
    return static_cast<int32_t>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 |
                                uint32_t(p[3]));
}

void be32schreiben(uint8_t* p, int32_t wert)
{
    const uint32_t u = static_cast<uint32_t>(wert);
    p[0] = uint8_t(u >> 24);
    p[1] = uint8_t(u >> 16);
    p[2] = uint8_t(u >> 8);
    p[3] = uint8_t(u);
}

size_t textlaenge(const uint8_t* feld, size_t groesse)
{
    const void* nul = std::memchr(feld, 0, groesse);
    return nul ? size_t(static_cast<const uint8_t*>(nul) - feld) : groesse;
}

// Into a buffer kept across inputs: fresh memory for every large input
// would cost more page faults than the reader itself.
const std::vector<uint8_t>& lesen(const std::string& pfad, std::vector<uint8_t>& daten)
{
    const int fd = open(pfad.c_str(), O_RDONLY);
    struct stat info = {};
    if (fd < 0 || fstat(fd, &info) != 0)
        befund("cannot open a file the store wrote");
    daten.resize(size_t(info.st_size));
    size_t fertig = 0;
    while (fertig < daten.size()) {
        const ssize_t n = pread(fd, daten.data() + fertig, daten.size() - fertig, off_t(fertig));
        if (n <= 0)
            befund("reading a file the store wrote failed");
        fertig += size_t(n);
    }
    close(fd);
    return daten;
}

// Written over the old contents and then cut to size: emptying the file
// first would give every large input fresh pages.
void schreiben(int fd, const uint8_t* daten, size_t groesse)
{
    size_t fertig = 0;
    while (fertig < groesse) {
        const ssize_t n = pwrite(fd, daten + fertig, groesse - fertig, off_t(fertig));
        if (n <= 0)
            befund("writing the input file failed");
        fertig += size_t(n);
    }
    if (ftruncate(fd, off_t(groesse)) != 0)
        befund("ftruncate of the input file failed");
}

// What reading the file must give: an error number, or the category block
// and the image of every taken record, numbered from 1 in file order.
struct Erwartung
{
    int fehler = 0;
    std::vector<uint8_t> abbild;
};

// e is reused across inputs, like the buffers of lesen.
void erwarten(const uint8_t* d, size_t n, Erwartung& e)
{
    e.fehler = 0;
    e.abbild.clear();
    if (n < kBlockGroesse) {
        e.fehler = 121;
        return;
    }
    e.abbild.assign(kBlockGroesse, 0);
    for (size_t i = 0; i < 20; ++i)
        std::memcpy(&e.abbild[30 * i], d + 30 * i, textlaenge(d + 30 * i, 29));

    int32_t vorige = 0;
    size_t genommen = 0;
    for (size_t pos = kBlockGroesse; n - pos >= kSatzGroesse; pos += kSatzGroesse) {
        const uint8_t* s = d + pos;
        const int32_t id = be32(s + kId);
        const int32_t typ = be32(s + kTyp);
        const bool doppelt = id == vorige;
        vorige = id;
        if (doppelt || (typ != 1 && typ != 2))
            continue;
        if (uint32_t(be32(s + kKategorie)) > 19) {
            e.fehler = 301;
            return;
        }
        const size_t l1 = textlaenge(s + kFirst, 185), l2 = textlaenge(s + kSecond, 500);
        const size_t l3 = textlaenge(s + kThird, 6), l4 = textlaenge(s + kFourth, 185);
        if (typ == 1) {
            e.fehler = l1 > 59 ? 331 : l2 > 499 ? 332 : 0;
        } else {
            e.fehler = l1 > 184 ? 341 : l2 > 184 ? 342 : l3 > 5 ? 343 : l4 > 184 ? 344 : 0;
        }
        if (e.fehler)
            return;
        if (++genommen > kHoechstzahl) {
            e.fehler = 304;
            return;
        }
        uint8_t satz[kSatzGroesse] = {};
        be32schreiben(satz + kId, int32_t(genommen));
        std::memcpy(satz + kTyp, s + kTyp, 4);
        std::memcpy(satz + kFirst, s + kFirst, l1);
        std::memcpy(satz + kZeit, s + kZeit, 24); // time stamp and category
        std::memcpy(satz + kSecond, s + kSecond, l2);
        if (typ == 2) {
            std::memcpy(satz + kThird, s + kThird, l3);
            std::memcpy(satz + kFourth, s + kFourth, l4);
        }
        e.abbild.insert(e.abbild.end(), satz, satz + kSatzGroesse);
    }
}

void speichern(Schreibblock& block, const std::string& pfad)
{
    try {
        block.dateiSpeichern(pfad.c_str());
    } catch (int fehler) {
        std::fprintf(stderr, "dateiSpeichern threw %d\n", fehler);
        befund("saving to a temporary directory failed");
    }
}

// The list the window would show must match the records of the image.
void listePruefen(Schreibblock& block, const std::vector<uint8_t>& abbild)
{
    const size_t anzahl = (abbild.size() - kBlockGroesse) / kSatzGroesse;
    const auto liste = block.eintraegeAusgeben(0, 0);
    for (size_t j = 0; j < anzahl; ++j) {
        const ResultatShort& r = liste[j];
        const uint8_t* s = &abbild[kBlockGroesse + j * kSatzGroesse];
        const tZeitpunkt& z = r.zeitpunkt;
        const int zeit[5] = {z.stunde, z.minute, z.tag, z.monat, z.jahr};
        bool gleich = r.getId() == int(j + 1) && r.getTyp() == be32(s + kTyp) &&
                      r.getKategorie() == be32(s + kKategorie) &&
                      std::strcmp(r.getFirst(), reinterpret_cast<const char*>(s + kFirst)) == 0;
        for (size_t k = 0; k < 5; ++k)
            gleich = gleich && zeit[k] == be32(s + kZeit + 4 * k);
        if (!gleich)
            befund("eintraegeAusgeben differs from the records read");
    }
    if (liste[anzahl].getId() != 0)
        befund("the list does not end after the records read");
}

bool gleicherSatz(const ResultatBig& a, const ResultatBig& b)
{
    const tZeitpunkt &za = a.zeitpunkt, &zb = b.zeitpunkt;
    return a.id == b.id && a.typ == b.typ && a.kategorie == b.kategorie && za.stunde == zb.stunde &&
           za.minute == zb.minute && za.tag == zb.tag && za.monat == zb.monat &&
           za.jahr == zb.jahr && std::memcmp(a.first, b.first, sizeof a.first) == 0 &&
           std::memcmp(a.second, b.second, sizeof a.second) == 0 &&
           std::memcmp(a.third, b.third, sizeof a.third) == 0 &&
           std::memcmp(a.fourth, b.fourth, sizeof a.fourth) == 0;
}

// Every byte of the table and every field of every entry as before the read.
void unveraendertPruefen()
{
    if (std::memcmp(block->getKategorie(), &basisTabelle, sizeof basisTabelle) != 0)
        befund("a failed read changed the category table");
    const auto liste = block->eintraegeAusgeben(0, 0);
    for (size_t j = 0; j < basisSaetze.size(); ++j) {
        const ResultatBig& b = basisSaetze[j];
        const ResultatShort& r = liste[j];
        if (r.id != b.id || r.typ != b.typ || r.kategorie != b.kategorie ||
            std::memcmp(r.first, b.first, sizeof r.first) != 0 ||
            !gleicherSatz(*block->eintragAusgeben(b.id), b))
            befund("a failed read changed the entries");
    }
    if (liste[basisSaetze.size()].id != 0)
        befund("a failed read changed the number of entries");
}

// Only the files of this target may stay: a save leaves no temporary file.
void verzeichnisPruefen()
{
    DIR* dir = opendir(verzeichnis.c_str());
    if (!dir)
        befund("cannot list the temporary directory");
    int andere = 0;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != ".." && name != "eingabe.kbx" && name != "basis.kbx" &&
            name != "rund.kbx" && name != "rund2.kbx")
            ++andere;
    }
    closedir(dir);
    if (andere)
        befund("a save left a stray file behind");
}

void einlesen(Schreibblock& ziel, const std::string& pfad, const char* sonst)
{
    try {
        ziel.dateiEinlesen(pfad.c_str());
    } catch (int fehler) {
        std::fprintf(stderr, "dateiEinlesen threw %d\n", fehler);
        befund(sonst);
    }
}

void aufraeumen()
{
    delete block;
    block = nullptr;
    if (eingabeFd >= 0)
        close(eingabeFd);
    for (const std::string* p : {&eingabePfad, &basisPfad, &rundPfad, &rund2Pfad})
        unlink(p->c_str());
    rmdir(verzeichnis.c_str());
}

// The notebook the store holds before each input: two entries and a
// category table unlike the default one, so a half-done read shows.
std::vector<uint8_t> basisErzeugen()
{
    std::vector<uint8_t> d(kBlockGroesse + 2 * kSatzGroesse, 0);
    std::memcpy(&d[0], "Arbeit", 6);
    std::memcpy(&d[30], "Garten", 6);
    std::memcpy(&d[570], "letzte", 6);
    uint8_t* s = &d[kBlockGroesse];
    for (int j = 0; j < 2; ++j, s += kSatzGroesse) {
        be32schreiben(s + kId, j + 1);
        be32schreiben(s + kTyp, j + 1);
        std::memcpy(s + kFirst, j ? "Erika Muster" : "Vorher", j ? 12 : 6);
        const int32_t zeit[6] = {23, 59, 31, 12, 1999, j ? 0 : 3};
        for (int k = 0; k < 6; ++k)
            be32schreiben(s + kZeit + 4 * k, zeit[k]);
        std::memcpy(s + kSecond, j ? "Hauptweg 1" : "bleibt stehen", j ? 10 : 13);
        if (j) {
            std::memcpy(s + kThird, "99999", 5);
            std::memcpy(s + kFourth, "Irgendwo", 8);
        }
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::vector<std::string> wurzeln{"/dev/shm"};
    if (const char* tmp = std::getenv("TMPDIR"))
        wurzeln.push_back(tmp);
    wurzeln.push_back("/tmp");
    for (const std::string& w : wurzeln) {
        std::string muster = w + "/kolibrax-fuzz-XXXXXX";
        if (mkdtemp(&muster[0])) {
            verzeichnis = muster;
            break;
        }
    }
    if (verzeichnis.empty())
        befund("no temporary directory");
    // The saves only serve as an oracle here; their fsyncs would cap the run
    // at a few hundred inputs a second and test nothing about the reader.
    Dateizugriff ohneSync = Dateizugriff::system();
    ohneSync.synchronisieren = [](int) { return 0; };
    ohneSync.ordnerSynchronisieren = [](const char*) {};
    Dateizugriff::setzen(ohneSync);
    eingabePfad = verzeichnis + "/eingabe.kbx";
    basisPfad = verzeichnis + "/basis.kbx";
    rundPfad = verzeichnis + "/rund.kbx";
    rund2Pfad = verzeichnis + "/rund2.kbx";
    std::atexit(aufraeumen);

    const std::vector<uint8_t> basis = basisErzeugen();
    const int fd = open(basisPfad.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        befund("cannot create the base file");
    schreiben(fd, basis.data(), basis.size());
    close(fd);
    eingabeFd = open(eingabePfad.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (eingabeFd < 0)
        befund("cannot create the input file");

    block = new Schreibblock;
    einlesen(*block, basisPfad, "the base file does not read");
    speichern(*block, rundPfad);
    std::vector<uint8_t> gespeichert;
    if (lesen(rundPfad, gespeichert) != basis)
        befund("the base file does not save as it was read");
    std::memcpy(&basisTabelle, block->getKategorie(), sizeof basisTabelle);
    for (int id = 1; id <= 2; ++id)
        basisSaetze.push_back(*block->eintragAusgeben(id));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    schreiben(eingabeFd, daten, groesse);
    static Erwartung erwartet;
    static std::vector<uint8_t> abbild, abbild2;
    erwarten(daten, groesse, erwartet);

    const tKategorie* tabelle = block->getKategorie();
    int fehler = 0;
    try {
        block->dateiEinlesen(eingabePfad.c_str());
    } catch (int f) {
        fehler = f;
    }
    if (fehler != erwartet.fehler) {
        std::fprintf(stderr, "dateiEinlesen gave %d, the file calls for %d\n", fehler,
                     erwartet.fehler);
        befund("wrong outcome of dateiEinlesen");
    }
    if (block->getKategorie() != tabelle)
        befund("the category table moved");

    if (fehler) {
        unveraendertPruefen();
    } else {
        speichern(*block, rundPfad);
        lesen(rundPfad, abbild);
        if (abbild != erwartet.abbild)
            befund("the saved image differs from the records read");
        listePruefen(*block, abbild);

        Schreibblock zweiter;
        einlesen(zweiter, rundPfad, "a saved file does not read back");
        speichern(zweiter, rund2Pfad);
        if (lesen(rund2Pfad, abbild2) != abbild)
            befund("the round trip changed the data");
        einlesen(*block, basisPfad, "the base file does not read");
    }
    verzeichnisPruefen();
    return 0;
}
