// Saving and exporting through the safe-write path: a failure at any system
// call, a file-size limit, a full device and a kill at a random moment each
// leave the file at the path byte for byte the old one or the complete new
// one, and the failing saves report their number.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Dateizugriff.h"
#include "Hilfen.h"

using namespace hilfen;

namespace {
// Counts the calls through the seam and fails the n-th one.
struct Stoerung
{
    static inline int zaehler = 0;
    static inline int fehlerBei = 0;
    static inline bool erreicht = false;
    static inline bool ohneFortschritt = false; // a failing write returns 0, not -1
    static inline std::size_t hoechstens = static_cast<std::size_t>(-1);
    static inline int schreibAufrufe = 0;
    static inline const char* getroffen = ""; // the call that failed

    static bool trifft(const char* aufruf)
    {
        if (++zaehler != fehlerBei)
            return false;
        erreicht = true;
        getroffen = aufruf;
        errno = EIO;
        return true;
    }
    static int schreibbar(const char* p)
    {
        return trifft("schreibbar") ? -1 : ::faccessat(AT_FDCWD, p, W_OK, AT_EACCESS);
    }
    static int oeffnen(const char* p, int f, mode_t m)
    {
        return trifft("oeffnen") ? -1 : ::open(p, f, m);
    }
    static ssize_t schreiben(int fd, const void* d, std::size_t n)
    {
        ++schreibAufrufe;
        if (trifft("schreiben"))
            return ohneFortschritt ? 0 : -1;
        return ::write(fd, d, std::min(n, hoechstens));
    }
    static int abfragen(int fd, struct stat* info)
    {
        return trifft("abfragen") ? -1 : ::fstat(fd, info);
    }
    static int eigentuemer(int fd, uid_t u, gid_t g)
    {
        return trifft("eigentuemerSetzen") ? -1 : ::fchown(fd, u, g);
    }
    static int rechte(int fd, mode_t m) { return trifft("rechteSetzen") ? -1 : ::fchmod(fd, m); }
    static int sync(int fd) { return trifft("synchronisieren") ? -1 : ::fsync(fd); }
    static int schliessen(int fd)
    {
        // A failing close still releases the descriptor, as on Linux.
        const int r = ::close(fd);
        return trifft("schliessen") ? -1 : r;
    }
    static int umbenennen(const char* a, const char* b)
    {
        return trifft("umbenennen") ? -1 : ::rename(a, b);
    }
};

class MitStoerung
{
public:
    explicit MitStoerung(int n, std::size_t hoechstens = static_cast<std::size_t>(-1))
    {
        Stoerung::zaehler = 0;
        Stoerung::fehlerBei = n;
        Stoerung::erreicht = false;
        Stoerung::hoechstens = hoechstens;
        Stoerung::schreibAufrufe = 0;
        Stoerung::getroffen = "";
        Dateizugriff z = Dateizugriff::system();
        z.schreibbar = Stoerung::schreibbar;
        z.oeffnen = Stoerung::oeffnen;
        z.schreiben = Stoerung::schreiben;
        z.abfragen = Stoerung::abfragen;
        z.eigentuemerSetzen = Stoerung::eigentuemer;
        z.rechteSetzen = Stoerung::rechte;
        z.synchronisieren = Stoerung::sync;
        z.schliessen = Stoerung::schliessen;
        z.umbenennen = Stoerung::umbenennen;
        alt = Dateizugriff::setzen(z);
    }
    ~MitStoerung() { Dateizugriff::setzen(alt); }

private:
    Dateizugriff alt;
};

void gross(Schreibblock& s, int anzahl, const char* wort)
{
    for (int i = 0; i < anzahl; ++i) {
        const std::string t = std::string(wort) + " " + std::to_string(i);
        if (i % 2)
            s.eintragEinfuegen(t.c_str(), std::string(400, 'a' + i % 26).c_str(), i % 20);
        else
            s.eintragEinfuegen(t.c_str(), "Weg 1", "12345", std::string(150, 'o').c_str(), i % 20);
    }
}

class Sicher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gross(alt, 3, "alt");
        gross(neu, 300, "neu"); // more than one buffer: several writes
        alt.dateiSpeichern(pfad.c_str());
        altBild = lesen(pfad);
        neu.dateiSpeichern((ordner / "neu.kbx").c_str());
        neuBild = lesen(ordner / "neu.kbx");
        ::unlink((ordner / "neu.kbx").c_str());
    }
    Ordner ordner;
    std::string pfad = ordner / "daten.kbx";
    Schreibblock alt, neu;
    std::string altBild, neuBild;
};

struct Aktion
{
    const char* name;
    int fehler;
    std::function<void(Schreibblock&, const char*)> aufruf;
};

const Aktion kAktionen[] = {
    {"dateiSpeichern", 110, [](Schreibblock& s, const char* p) { s.dateiSpeichern(p); }},
    {"exportToCsv", 120, [](Schreibblock& s, const char* p) { s.exportToCsv(p); }},
    {"exportToXml", 120, [](Schreibblock& s, const char* p) { s.exportToXml(p); }},
};
} // namespace

TEST_F(Sicher, FehlerBeiJedemAufrufLaesstDieAlteDatei)
{
    for (const Aktion& a : kAktionen) {
        const std::string ziel = ordner / (std::string("ziel.") + a.name);
        a.aufruf(neu, ziel.c_str());
        const std::string erwartet = lesen(ziel);
        for (bool ohneFortschritt : {false, true}) {
            Stoerung::ohneFortschritt = ohneFortschritt;
            int n = 1;
            for (;; ++n) {
                ASSERT_LT(n, 100) << a.name;
                schreiben(ziel, "die alte Datei");
                ::chmod(ziel.c_str(), 0640);
                int fehler;
                bool erreicht;
                int schreibAufrufe;
                {
                    // Writes of at most 100000 bytes: the save needs several.
                    MitStoerung st(n, 100000);
                    fehler = fehlerVon([&] { a.aufruf(neu, ziel.c_str()); });
                    erreicht = Stoerung::erreicht;
                    schreibAufrufe = Stoerung::schreibAufrufe;
                }
                if (!erreicht) {
                    EXPECT_EQ(fehler, 0) << a.name;
                    EXPECT_TRUE(lesen(ziel) == erwartet) << a.name;
                    if (a.fehler == 110) {
                        EXPECT_GE(schreibAufrufe, 3);
                    }
                    break;
                }
                EXPECT_EQ(fehler, a.fehler) << a.name << " Aufruf " << n;
                EXPECT_EQ(lesen(ziel), "die alte Datei") << a.name << " Aufruf " << n;
                struct stat info = {};
                ::stat(ziel.c_str(), &info);
                EXPECT_EQ(info.st_mode & 07777, 0640u);
            }
            // The write check, open, fstat, fchmod, the writes, fsync, close
            // and rename were each hit.
            EXPECT_GE(n, 9) << a.name;
        }
        ::unlink(ziel.c_str());
    }
    EXPECT_EQ(ordner.inhalt(), "daten.kbx ");
}

TEST_F(Sicher, FehlerBeiNeuerDateiHinterlaesstNichts)
{
    const std::string ziel = ordner / "neu.kbx";
    for (int n = 1;; ++n) {
        MitStoerung st(n);
        const int fehler = fehlerVon([&] { neu.dateiSpeichern(ziel.c_str()); });
        if (!Stoerung::erreicht)
            break;
        EXPECT_EQ(fehler, 110);
        EXPECT_EQ(ordner.inhalt(), "daten.kbx ") << n;
    }
    EXPECT_TRUE(lesen(ziel) == neuBild);
}

TEST_F(Sicher, AnlegenScheitertAmOeffnen)
{
    const std::string vorher = zustand(neu);
    {
        MitStoerung st(1);
        EXPECT_EQ(fehlerVon([&] { neu.dateiAnlegen(pfad.c_str()); }), 111);
        EXPECT_TRUE(Stoerung::erreicht);
    }
    EXPECT_TRUE(lesen(pfad) == altBild);
    EXPECT_EQ(zustand(neu), vorher);
    EXPECT_EQ(ordner.inhalt(), "daten.kbx ");
}

TEST_F(Sicher, KurzeSchreibvorgaengeWerdenFortgesetzt)
{
    MitStoerung st(0, 777);
    neu.dateiSpeichern(pfad.c_str());
    EXPECT_TRUE(lesen(pfad) == neuBild);
    EXPECT_GT(Stoerung::schreibAufrufe, 300);
}

TEST_F(Sicher, RechteBleibenNeueDateiNachUmask)
{
    ::chmod(pfad.c_str(), 0604);
    neu.dateiSpeichern(pfad.c_str());
    struct stat info = {};
    ::stat(pfad.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0604u);

    const mode_t maske = ::umask(027);
    const std::string frisch = ordner / "frisch.kbx";
    neu.dateiSpeichern(frisch.c_str());
    ::umask(maske);
    ::stat(frisch.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(Sicher, SymbolischerVerweisBleibtUndSeinZielWirdErsetzt)
{
    ::mkdir((ordner / "sub").c_str(), 0755);
    const std::string echt = ordner / "sub/echt.kbx";
    schreiben(echt, "alt");
    ASSERT_EQ(::symlink("sub/echt.kbx", (ordner / "verweis1").c_str()), 0);
    ASSERT_EQ(::symlink("verweis1", (ordner / "verweis2").c_str()), 0);
    neu.dateiSpeichern((ordner / "verweis2").c_str());
    EXPECT_TRUE(lesen(echt) == neuBild);
    struct stat info = {};
    ASSERT_EQ(::lstat((ordner / "verweis2").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // A dangling link gets its target created.
    ASSERT_EQ(::symlink("sub/spaeter.kbx", (ordner / "haengt").c_str()), 0);
    alt.dateiSpeichern((ordner / "haengt").c_str());
    EXPECT_TRUE(lesen(ordner / "sub/spaeter.kbx") == altBild);
    EXPECT_EQ(ordner.inhalt(), "daten.kbx haengt sub verweis1 verweis2 ");
    // A loop of links is refused.
    ASSERT_EQ(::symlink("kreis", (ordner / "kreis").c_str()), 0);
    EXPECT_EQ(fehlerVon([&] { alt.dateiSpeichern((ordner / "kreis").c_str()); }), 110);
}

TEST_F(Sicher, DateigroessengrenzeImKindprozess)
{
    for (const Aktion& a : kAktionen) {
        const std::string ziel = a.fehler == 110 ? pfad : ordner / "export";
        schreiben(ziel, altBild);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t grenze = 20000; // below every new image, above the old one
            const struct rlimit r = {grenze, grenze};
            ::setrlimit(RLIMIT_FSIZE, &r);
            ::_exit(fehlerVon([&] { a.aufruf(neu, ziel.c_str()); }));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status)) << a.name;
        EXPECT_EQ(WEXITSTATUS(status), a.fehler) << a.name;
        EXPECT_TRUE(lesen(ziel) == altBild) << a.name;
        ::unlink((ordner / "export").c_str());
    }
    EXPECT_EQ(ordner.inhalt(), "daten.kbx ");
}

namespace {
constexpr uid_t kNobody = 65534;
// Exit codes of the child that cannot be error numbers.
constexpr int kKeinWechsel = 2;
constexpr int kOrdnerFremd = 3;

struct Benutzer
{
    uid_t uid;
    gid_t gid;                  // the primary group, which a new file gets
    std::vector<gid_t> weitere; // supplementary groups
};

// Runs aufruf in a child, as benutzer when given (root only), and returns
// the child's exit code: the error number, 0, kKeinWechsel, kOrdnerFremd, or
// -1 when it did not exit.
int imKind(const Benutzer* benutzer, const std::string& ordner, const std::function<void()>& aufruf)
{
    const pid_t kind = ::fork();
    if (kind < 0)
        return -1;
    if (kind == 0) {
        if (benutzer) {
            if (::setgroups(benutzer->weitere.size(), benutzer->weitere.data()) != 0 ||
                ::setgid(benutzer->gid) != 0 || ::setuid(benutzer->uid) != 0 || ::setuid(0) == 0)
                ::_exit(kKeinWechsel);
        }
        if (::access(ordner.c_str(), W_OK | X_OK) != 0)
            ::_exit(kOrdnerFremd);
        ::_exit(fehlerVon(aufruf));
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct Schutzfall
{
    const char* name;
    mode_t modus;
    bool verweis; // saved through a symbolic link to the file
    bool fremd;   // the file belongs to root, not to the saving user
    bool erlaubt;
};

const Schutzfall kSchutzfaelle[] = {
    {"schreibgeschuetzt", 0444, false, false, false},
    {"nur lesbar fuer den Eigentuemer", 0400, false, false, false},
    {"Verweis auf schreibgeschuetzte Datei", 0444, true, false, false},
    {"fremde Datei", 0644, false, true, false},
    {"beschreibbar", 0644, false, false, true},
    {"Verweis auf beschreibbare Datei", 0604, true, false, true},
};
} // namespace

// The directory is writable for everyone, so the rename alone would replace
// the file; only the file's own permission may decide. Root may write any
// file, so the save runs in a child that has dropped to nobody.
TEST_F(Sicher, SchreibgeschuetzteDateiWirdNichtErsetzt)
{
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(ordner.pfad.c_str(), 0777), 0);
    const std::string ziel = ordner / "ziel";
    const std::string verweis = ordner / "verweis";
    for (const Aktion& a : kAktionen) {
        const std::string vergleich = ordner / "vergleich";
        a.aufruf(neu, vergleich.c_str());
        const std::string neuesBild = lesen(vergleich);
        ::unlink(vergleich.c_str());
        for (const Schutzfall& f : kSchutzfaelle) {
            SCOPED_TRACE(std::string(a.name) + ", " + f.name);
            if (f.fremd && !root)
                continue; // no one else's file to try
            schreiben(ziel, altBild);
            if (root && !f.fremd) {
                ASSERT_EQ(::chown(ziel.c_str(), kNobody, kNobody), 0);
            }
            ASSERT_EQ(::chmod(ziel.c_str(), f.modus), 0);
            if (f.verweis) {
                ASSERT_EQ(::symlink("ziel", verweis.c_str()), 0);
            }
            const std::string pfadDesAufrufs = f.verweis ? verweis : ziel;
            const Benutzer niemand{kNobody, kNobody, {}};
            const int ergebnis = imKind(root ? &niemand : nullptr, ordner.pfad,
                                        [&] { a.aufruf(neu, pfadDesAufrufs.c_str()); });
            ASSERT_NE(ergebnis, -1);
            if (ergebnis == kKeinWechsel)
                GTEST_SKIP() << "cannot switch to user nobody (65534) in a child process";
            if (ergebnis == kOrdnerFremd)
                GTEST_SKIP() << "user nobody cannot reach " << ordner.pfad;
            EXPECT_EQ(ergebnis, f.erlaubt ? 0 : a.fehler);
            EXPECT_TRUE(lesen(ziel) == (f.erlaubt ? neuesBild : altBild));
            struct stat info = {};
            ASSERT_EQ(::lstat(ziel.c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_mode & 07777, f.modus);
            // No temporary file left; the link stays a link.
            EXPECT_EQ(ordner.inhalt(), f.verweis ? "daten.kbx verweis ziel " : "daten.kbx ziel ");
            if (f.verweis) {
                ASSERT_EQ(::lstat(verweis.c_str(), &info), 0);
                EXPECT_TRUE(S_ISLNK(info.st_mode));
                ::unlink(verweis.c_str());
            }
            ::unlink(ziel.c_str());
        }
    }
}

namespace {
// Two users who share a group, and one outside it; each has a primary group
// of their own, which a new file would get.
constexpr gid_t kGeteilt = 64010;
const Benutzer kEigentuemer{64001, 64011, {kGeteilt}};
const Benutzer kMitglied{64002, 64012, {kGeteilt}};
const Benutzer kAussen{64003, 64013, {}};

struct Gruppenschritt
{
    const char* name;
    const Benutzer& wer;
    mode_t modusVorher; // 0: as the step before left it
    int fehler;
    uid_t eigentuemer; // of the file afterwards
    gid_t gruppe;
    mode_t modus;
};

const Gruppenschritt kGruppenschritte[] = {
    // Not her file: it becomes hers, but keeps its group and mode...
    {"Mitglied speichert", kMitglied, 0660, 0, 64002, kGeteilt, 0660},
    // ...so that the owner, a member too, can still save it.
    {"Eigentuemer speichert danach", kEigentuemer, 0, 0, 64001, kGeteilt, 0660},
    {"Aussenstehender ohne Recht", kAussen, 0, 110, 64001, kGeteilt, 0660},
    // A group that the saver may not set gives way to his own; the save stands.
    {"Aussenstehender, fuer alle beschreibbar", kAussen, 0666, 0, 64003, 64013, 0666},
};
} // namespace

// A data file shared through a group, in a folder that all of them may write.
TEST_F(Sicher, GeteilteDateiBehaeltGruppeUndRechte)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save as the users of a shared group";
    ASSERT_EQ(::chmod(ordner.pfad.c_str(), 0777), 0);
    ASSERT_EQ(::chown(pfad.c_str(), kEigentuemer.uid, kGeteilt), 0);
    bool mitNeu = true;
    for (const Gruppenschritt& g : kGruppenschritte) {
        SCOPED_TRACE(g.name);
        if (g.modusVorher != 0) {
            ASSERT_EQ(::chmod(pfad.c_str(), g.modusVorher), 0);
        }
        const std::string vorher = lesen(pfad);
        Schreibblock& s = mitNeu ? neu : alt;
        const int ergebnis = imKind(&g.wer, ordner.pfad, [&] { s.dateiSpeichern(pfad.c_str()); });
        ASSERT_NE(ergebnis, -1);
        if (ergebnis == kKeinWechsel)
            GTEST_SKIP() << "cannot switch users in a child process";
        if (ergebnis == kOrdnerFremd)
            GTEST_SKIP() << "the users cannot reach " << ordner.pfad;
        EXPECT_EQ(ergebnis, g.fehler);
        EXPECT_TRUE(lesen(pfad) == (g.fehler ? vorher : (mitNeu ? neuBild : altBild)));
        if (g.fehler == 0)
            mitNeu = !mitNeu;
        struct stat info = {};
        ASSERT_EQ(::lstat(pfad.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_uid, g.eigentuemer);
        EXPECT_EQ(info.st_gid, g.gruppe);
        EXPECT_EQ(info.st_mode & 07777, g.modus);
        EXPECT_EQ(ordner.inhalt(), "daten.kbx ");
    }
}

// Root saving another user's file gives it back: a failing fstat fails the
// save like any call, a failing chown does not; the file then has what could
// be set, the group alone.
TEST_F(Sicher, FehlerBeimEigentuemerwechsel)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    bool eigentuemerGetroffen = false;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 100);
        schreiben(pfad, altBild);
        ASSERT_EQ(::chown(pfad.c_str(), kEigentuemer.uid, kGeteilt), 0);
        ASSERT_EQ(::chmod(pfad.c_str(), 0660), 0);
        int fehler;
        std::string getroffen;
        {
            MitStoerung st(n);
            fehler = fehlerVon([&] { neu.dateiSpeichern(pfad.c_str()); });
            getroffen = Stoerung::erreicht ? Stoerung::getroffen : "";
        }
        SCOPED_TRACE("Aufruf " + std::to_string(n) + " " + getroffen);
        struct stat info = {};
        ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0660u);
        EXPECT_EQ(info.st_gid, kGeteilt);
        EXPECT_EQ(ordner.inhalt(), "daten.kbx ");
        if (getroffen == "eigentuemerSetzen") {
            eigentuemerGetroffen = true;
            EXPECT_EQ(fehler, 0);
            EXPECT_TRUE(lesen(pfad) == neuBild);
            EXPECT_EQ(info.st_uid, 0u);
            continue;
        }
        EXPECT_EQ(info.st_uid, kEigentuemer.uid);
        if (getroffen.empty()) {
            EXPECT_EQ(fehler, 0);
            EXPECT_TRUE(lesen(pfad) == neuBild);
            break;
        }
        EXPECT_EQ(fehler, 110);
        EXPECT_TRUE(lesen(pfad) == altBild);
    }
    EXPECT_TRUE(eigentuemerGetroffen);
}

// In a folder that hands its group to every new file, a file of another
// group that the saver may set keeps that group.
TEST_F(Sicher, GruppeBleibtImOrdnerMitGruppenvorgabe)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the folder a group of its own";
    ASSERT_EQ(::chown(ordner.pfad.c_str(), 0, kGeteilt), 0);
    ASSERT_EQ(::chmod(ordner.pfad.c_str(), 02770), 0);
    ASSERT_EQ(::chown(pfad.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);
    neu.dateiSpeichern(pfad.c_str());
    struct stat info = {};
    ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
    EXPECT_TRUE(lesen(pfad) == neuBild);
    EXPECT_EQ(info.st_gid, 0u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A file new to the folder takes the folder's group.
    alt.dateiSpeichern((ordner / "frisch.kbx").c_str());
    ASSERT_EQ(::stat((ordner / "frisch.kbx").c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, kGeteilt);
}

TEST_F(Sicher, SonderdateiWirdAnOrtUndStelleBeschrieben)
{
    struct stat vorher
    {
    }, nachher{};
    if (::stat("/dev/full", &vorher) != 0 || !S_ISCHR(vorher.st_mode))
        GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(::symlink("/dev/full", (ordner / "voll").c_str()), 0);
    for (const char* ziel : {"/dev/full", static_cast<const char*>(nullptr)}) {
        const std::string p = ziel ? ziel : ordner / "voll";
        EXPECT_EQ(fehlerVon([&] { neu.dateiSpeichern(p.c_str()); }), 110) << p;
        EXPECT_EQ(fehlerVon([&] { neu.exportToXml(p.c_str()); }), 120) << p;
    }
    ASSERT_EQ(::stat("/dev/full", &nachher), 0);
    EXPECT_TRUE(S_ISCHR(nachher.st_mode));
    EXPECT_EQ(nachher.st_rdev, vorher.st_rdev);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(ordner.inhalt(), "daten.kbx voll ");

    // A device that takes the bytes is no failure.
    EXPECT_EQ(fehlerVon([&] { neu.dateiSpeichern("/dev/null"); }), 0);
    // A FIFO without a reader fails at once instead of hanging, and stays a FIFO.
    const std::string fifo = ordner / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(fehlerVon([&] { neu.dateiSpeichern(fifo.c_str()); }), 110);
    ASSERT_EQ(::lstat(fifo.c_str(), &nachher), 0);
    EXPECT_TRUE(S_ISFIFO(nachher.st_mode));
    EXPECT_EQ(fehlerVon([&] { neu.dateiEinlesen(fifo.c_str()); }), 120);
    EXPECT_EQ(fehlerVon([&] { neu.dateiAnlegen(fifo.c_str()); }), 111);
}

TEST_F(Sicher, VerzeichnisAlsZiel)
{
    EXPECT_EQ(fehlerVon([&] { neu.dateiSpeichern(ordner.pfad.c_str()); }), 110);
    EXPECT_EQ(fehlerVon([&] { neu.dateiSpeichern((ordner / "fehlt/x.kbx").c_str()); }), 110);
    EXPECT_EQ(fehlerVon([&] { neu.dateiSpeichern(""); }), 110);
    EXPECT_EQ(ordner.inhalt(), "daten.kbx ");
}

TEST_F(Sicher, AbbruchDurchSigkillZuJederZeit)
{
    Schreibblock a, b;
    gross(a, 1500, "erster");
    gross(b, 2000, "zweiter");
    a.dateiSpeichern(pfad.c_str());
    const std::string bildA = lesen(pfad);
    b.dateiSpeichern(pfad.c_str());
    const std::string bildB = lesen(pfad);
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> warten(0, 12000);
    int neueGesehen = 0;
    for (int runde = 0; runde < 100; ++runde) {
        schreiben(pfad, bildA);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (;;) {
                b.dateiSpeichern(pfad.c_str());
                a.dateiSpeichern(pfad.c_str());
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(warten(zufall)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        const std::string jetzt = lesen(pfad);
        ASSERT_TRUE(jetzt == bildA || jetzt == bildB)
            << "Runde " << runde << ", " << jetzt.size() << " Bytes";
        neueGesehen += jetzt == bildB;
        // A killed save may leave its temporary file; it never is the data file.
        for (const auto& e : std::filesystem::directory_iterator(ordner.pfad))
            if (e.path().filename() != "daten.kbx")
                std::filesystem::remove(e.path());
    }
    RecordProperty("neue_Datei_gesehen", neueGesehen);
}
