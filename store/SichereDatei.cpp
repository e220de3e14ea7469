#include "SichereDatei.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "Dateizugriff.h"

namespace {
constexpr int kMaxVerweise = 40;

// The file a path finally names: symbolic links of the last component are
// followed (also a dangling one), so that the link's target gets replaced.
bool zielAufloesen(std::string& pfad, struct stat& info, bool& vorhanden)
{
    for (int i = 0; i < kMaxVerweise; ++i) {
        if (::lstat(pfad.c_str(), &info) != 0) {
            vorhanden = false;
            return errno == ENOENT;
        }
        if (!S_ISLNK(info.st_mode)) {
            vorhanden = true;
            return true;
        }
        std::string verweis(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096,
                            '\0');
        const ssize_t n = ::readlink(pfad.c_str(), &verweis[0], verweis.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= verweis.size())
            return false;
        verweis.resize(static_cast<std::size_t>(n));
        if (verweis[0] == '/') {
            pfad = verweis;
        } else {
            const std::size_t schnitt = pfad.rfind('/');
            pfad = schnitt == std::string::npos ? verweis : pfad.substr(0, schnitt + 1) + verweis;
        }
    }
    return false;
}

// Only root may give a file away, but anyone may set a group of their own:
// a file shared through a group stays in it when another member saves it,
// so that its owner, a member too, can still save it. What cannot be set
// stays as the new file got it; the save goes on.
void eigentuemerUebernehmen(const Dateizugriff& z, int fd, const struct stat& frisch,
                            const struct stat& alt)
{
    if (frisch.st_uid != alt.st_uid && z.eigentuemerSetzen(fd, alt.st_uid, alt.st_gid) == 0)
        return;
    if (frisch.st_gid != alt.st_gid)
        z.eigentuemerSetzen(fd, static_cast<uid_t>(-1), alt.st_gid);
}

std::string zufallsTeil()
{
    static unsigned long zaehler = 0;
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned long long x = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    x ^= static_cast<unsigned long long>(::getpid()) << 32;
    x += ++zaehler * 0x9E3779B97F4A7C15ull;
    std::string s;
    for (int i = 0; i < 8; ++i) {
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9ull;
        s += zeichen[x % (sizeof zeichen - 1)];
    }
    return s;
}
} // namespace

SichereDatei::SichereDatei(int fehlerNummer) : fehler(fehlerNummer) {}

SichereDatei::~SichereDatei()
{
    verwerfen();
}

void SichereDatei::oeffnen(const char* pfad)
{
    try {
        puffer.reset(new unsigned char[kStartPuffer]);
        groesse = kStartPuffer;
        ziel = pfad;
    } catch (const std::bad_alloc&) {
        throw fehler;
    }
    if (ziel.empty())
        throw fehler;
    struct stat info = {};
    bool vorhanden = false;
    if (!zielAufloesen(ziel, info, vorhanden))
        throw fehler;
    const Dateizugriff& z = Dateizugriff::aktuell();
    // The rename asks only the directory, so it would replace a file that the
    // caller may not write; such a file is refused before anything is written.
    if (vorhanden && z.schreibbar(ziel.c_str()) != 0)
        throw fehler;
    if (vorhanden && !S_ISREG(info.st_mode)) {
        // Renaming over a device node or a FIFO would destroy it. Non-blocking
        // open, so that a FIFO without a reader fails instead of hanging.
        fd = z.oeffnen(ziel.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0);
        if (fd < 0)
            throw fehler;
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return;
    }
    ersetzen = true;
    const std::size_t schnitt = ziel.rfind('/');
    const std::string name = schnitt == std::string::npos ? ziel : ziel.substr(schnitt + 1);
    ordner = schnitt == std::string::npos ? "." : (schnitt == 0 ? "/" : ziel.substr(0, schnitt));
    const std::string vorne = schnitt == std::string::npos ? "" : ziel.substr(0, schnitt + 1);
    // Beside the target, so that the rename stays within one file system; the
    // name is shortened so that it stays a valid file name.
    const std::string stamm = vorne + "." + name.substr(0, 200) + ".";
    for (int versuch = 0; versuch < 100; ++versuch) {
        temp = stamm + zufallsTeil();
        fd = z.oeffnen(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw fehler;
    tempDa = true;
    if (vorhanden) {
        // The new file takes the old one's owner and group, as far as we may
        // set them, and then its mode (a change of owner may clear bits).
        struct stat frisch = {};
        if (z.abfragen(fd, &frisch) != 0)
            scheitern();
        eigentuemerUebernehmen(z, fd, frisch, info);
        if (z.rechteSetzen(fd, info.st_mode & 07777) != 0)
            scheitern();
    }
}

void SichereDatei::schreiben(const void* daten, std::size_t anzahl)
{
    const auto* p = static_cast<const unsigned char*>(daten);
    if (anzahl > groesse - belegt) {
        raumSchaffen(anzahl);
        if (anzahl > groesse - belegt) {
            alleSchreiben(p, anzahl);
            return;
        }
    }
    std::memcpy(puffer.get() + belegt, p, anzahl);
    belegt += anzahl;
}

void SichereDatei::schreiben(const char* text)
{
    schreiben(text, std::strlen(text));
}

unsigned char* SichereDatei::platz(std::size_t anzahl)
{
    if (anzahl > groesse - belegt)
        raumSchaffen(anzahl);
    unsigned char* p = puffer.get() + belegt;
    belegt += anzahl;
    return p;
}

void SichereDatei::raumSchaffen(std::size_t anzahl)
{
    std::size_t neu = groesse;
    while (neu < kPuffer && anzahl > neu - belegt)
        neu *= 2;
    if (neu > groesse) {
        std::unique_ptr<unsigned char[]> groesser(new (std::nothrow) unsigned char[neu]);
        if (groesser) {
            std::memcpy(groesser.get(), puffer.get(), belegt);
            puffer = std::move(groesser);
            groesse = neu;
            if (anzahl <= groesse - belegt)
                return;
        }
    }
    leeren();
}

void SichereDatei::leeren()
{
    alleSchreiben(puffer.get(), belegt);
    belegt = 0;
}

void SichereDatei::alleSchreiben(const unsigned char* daten, std::size_t anzahl)
{
    const Dateizugriff& z = Dateizugriff::aktuell();
    while (anzahl > 0) {
        const ssize_t n = z.schreiben(fd, daten, anzahl);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress would loop for ever: a failure too.
        if (n <= 0)
            scheitern();
        daten += n;
        anzahl -= static_cast<std::size_t>(n);
    }
}

void SichereDatei::abschliessen()
{
    leeren();
    const Dateizugriff& z = Dateizugriff::aktuell();
    if (z.synchronisieren(fd) != 0) {
        // A device cannot be synced; for one written in place that is no failure.
        if (ersetzen || (errno != EINVAL && errno != EROFS && errno != ENOTSUP))
            scheitern();
    }
    const int alt = fd;
    fd = -1;
    if (z.schliessen(alt) != 0)
        scheitern();
    if (!ersetzen)
        return;
    if (z.umbenennen(temp.c_str(), ziel.c_str()) != 0)
        scheitern();
    tempDa = false;
    z.ordnerSynchronisieren(ordner.c_str());
}

void SichereDatei::scheitern()
{
    verwerfen();
    throw fehler;
}

void SichereDatei::verwerfen()
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (tempDa) {
        ::unlink(temp.c_str());
        tempDa = false;
    }
}
