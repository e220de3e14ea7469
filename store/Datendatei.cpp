#include "Datendatei.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "Dateizugriff.h"
#include "Eintrag.h"
#include "Eintragsvorrat.h"
#include "Fehlernummern.h"
#include "Kette.h"
#include "SichereDatei.h"

namespace {
// Offsets of the entry record.
constexpr std::size_t kId = 0;
constexpr std::size_t kTyp = 4;
constexpr std::size_t kFirst = 8;
constexpr std::size_t kStunde = 196;
constexpr std::size_t kMinute = 200;
constexpr std::size_t kTag = 204;
constexpr std::size_t kMonat = 208;
constexpr std::size_t kJahr = 212;
constexpr std::size_t kKategorie = 216;
constexpr std::size_t kSecond = 220;
constexpr std::size_t kThird = 720;
constexpr std::size_t kFourth = 726;

constexpr std::size_t kSaetzeJePuffer = 256;

void intSchreiben(unsigned char* p, int wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    p[0] = static_cast<unsigned char>(u >> 24);
    p[1] = static_cast<unsigned char>(u >> 16);
    p[2] = static_cast<unsigned char>(u >> 8);
    p[3] = static_cast<unsigned char>(u);
}

int intLesen(const unsigned char* p)
{
    const std::uint32_t u = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                            (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
    return static_cast<std::int32_t>(u);
}

void textSchreiben(unsigned char* p, const char* text)
{
    std::memcpy(p, text, std::strlen(text));
}

// Reads up to anzahl bytes; fewer only at the end of the file.
std::size_t vollLesen(int fd, unsigned char* ziel, std::size_t anzahl)
{
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(fd, ziel + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Fehler::kDateiLesen;
        if (n == 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    return gelesen;
}

struct Schliesser
{
    int fd;
    ~Schliesser() { ::close(fd); }
};

void blockSchreiben(const tKategorie& kategorien, unsigned char* ziel)
{
    std::memset(ziel, 0, Datendatei::kBlockGroesse);
    for (int i = 0; i < kKategorieAnzahl; ++i) {
        // The file always holds a NUL in every slot, whatever the table holds.
        const char* name = kategorien.slot[i];
        std::memcpy(ziel + i * kKategorieLaenge, name, strnlen(name, kKategorieLaenge - 1));
    }
}

void blockLesen(const unsigned char* quelle, tKategorie& kategorien)
{
    std::memset(&kategorien, 0, sizeof kategorien);
    for (int i = 0; i < kKategorieAnzahl; ++i) {
        const char* slot = reinterpret_cast<const char*>(quelle + i * kKategorieLaenge);
        std::memcpy(kategorien.slot[i], slot, strnlen(slot, kKategorieLaenge - 1));
    }
}

void satzSchreiben(const Eintrag& e, unsigned char* ziel)
{
    std::memset(ziel, 0, Datendatei::kSatzGroesse);
    const tZeitpunkt z = e.getZeitpunkt();
    const Eintrag::Texte t = e.getTexte();
    intSchreiben(ziel + kId, e.getId());
    intSchreiben(ziel + kTyp, e.getTyp());
    textSchreiben(ziel + kFirst, t.first);
    intSchreiben(ziel + kStunde, z.stunde);
    intSchreiben(ziel + kMinute, z.minute);
    intSchreiben(ziel + kTag, z.tag);
    intSchreiben(ziel + kMonat, z.monat);
    intSchreiben(ziel + kJahr, z.jahr);
    intSchreiben(ziel + kKategorie, e.getKategorie());
    textSchreiben(ziel + kSecond, t.second);
    textSchreiben(ziel + kThird, t.third);
    textSchreiben(ziel + kFourth, t.fourth);
}

// Takes one record into the chain unless it is skipped; vorherigeId is the
// number of the record before.
void satzLesen(const unsigned char* satz, Kette& kette, int& vorherigeId)
{
    const int id = intLesen(satz + kId);
    if (id == vorherigeId)
        return;
    vorherigeId = id;
    const int typ = intLesen(satz + kTyp);
    if (typ != Typ::kNotiz && typ != Typ::kAdresse)
        return;
    tZeitpunkt z;
    z.stunde = intLesen(satz + kStunde);
    z.minute = intLesen(satz + kMinute);
    z.tag = intLesen(satz + kTag);
    z.monat = intLesen(satz + kMonat);
    z.jahr = intLesen(satz + kJahr);
    const int kategorie = intLesen(satz + kKategorie);
    // The chain's checks read at most limit + 1 bytes of a text, which is
    // within its field, so a field without NUL is refused, never over-read.
    const auto text = [satz](std::size_t offset) {
        return reinterpret_cast<const char*>(satz + offset);
    };
    if (typ == Typ::kNotiz)
        kette.einfuegen(text(kFirst), text(kSecond), kategorie, z);
    else
        kette.einfuegen(text(kFirst), text(kSecond), text(kThird), text(kFourth), kategorie, z);
}
} // namespace

void Datendatei::anlegen(const char* pfad)
{
    const Dateizugriff& z = Dateizugriff::aktuell();
    // Non-blocking, so that a FIFO without a reader fails instead of hanging.
    const int fd =
        z.oeffnen(pfad, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0)
        throw Fehler::kDateiAnlegen;
    // Nothing has been written, so a failing close loses nothing.
    static_cast<void>(z.schliessen(fd));
}

void Datendatei::schreiben(const char* pfad, const tKategorie& kategorien, const Kette& kette)
{
    SichereDatei datei(Fehler::kDateiSpeichern);
    datei.oeffnen(pfad);
    blockSchreiben(kategorien, datei.platz(kBlockGroesse));
    for (const Eintrag& e : kette)
        satzSchreiben(e, datei.platz(kSatzGroesse));
    datei.abschliessen();
}

void Datendatei::lesen(const char* pfad, tKategorie& kategorien, Kette& kette)
{
    // Non-blocking, so that opening a FIFO cannot hang; only a regular file
    // is read, since a device could deliver bytes for ever.
    const int fd = ::open(pfad, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw Fehler::kDateiLesen;
    Schliesser schliesser{fd};
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw Fehler::kDateiLesen;

    // No bigger than the file needs: a large buffer is fresh memory, and
    // touching it costs more than reading a small file.
    const std::size_t satzPlatz =
        info.st_size > 0 ? static_cast<std::size_t>(info.st_size) / kSatzGroesse + 1 : 1;
    const std::size_t jePuffer = satzPlatz < kSaetzeJePuffer ? satzPlatz : kSaetzeJePuffer;
    std::unique_ptr<unsigned char[]> puffer;
    try {
        puffer.reset(new unsigned char[jePuffer * kSatzGroesse]);
    } catch (const std::bad_alloc&) {
        throw Fehler::kSpeicher;
    }
    if (vollLesen(fd, puffer.get(), kBlockGroesse) < kBlockGroesse)
        throw Fehler::kDateiInhalt;
    blockLesen(puffer.get(), kategorien);

    Eintragsvorrat vorrat(satzPlatz);
    int vorherigeId = 0;
    for (;;) {
        const std::size_t n = vollLesen(fd, puffer.get(), jePuffer * kSatzGroesse);
        // A trailing part of a record is ignored.
        const std::size_t saetze = n / kSatzGroesse;
        for (std::size_t i = 0; i < saetze; ++i)
            satzLesen(puffer.get() + i * kSatzGroesse, kette, vorherigeId);
        if (n < jePuffer * kSatzGroesse)
            break;
    }
}
