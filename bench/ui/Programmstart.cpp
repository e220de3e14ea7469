/*
 * Runs a private Xvfb and times program starts inside it. The constructor makes a runtime
 * directory and calls serverStarten, which launches Xvfb, reads its display number from a pipe,
 * connects through xcb, checks for DAMAGE and subscribes to root substructure notifications. On
 * any failure it disconnects and stops the server, and grund keeps the first reason. messen spawns
 * a program with an adjusted environment, records top-level windows as they are created, attaches
 * damage to each, and stops at the first damage report, the child's exit or the deadline. It then
 * kills and reaps the child for its usage figures and waits for the windows' destroy
 * notifications.
 */
#include "Programmstart.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Monotonic seconds, so deadlines and durations ignore changes to the wall clock.
double jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Waits up to sekunden for fd to become readable.
bool lesbar(int fd, double sekunden)
{
    pollfd p{fd, POLLIN, 0};
    // A negative remainder becomes 0, which makes poll a non-blocking check; 0.0205 s truncates to
    // 20 ms.
    const int ms = std::max(0, int(sekunden * 1e3));
    int n;
    do
        n = ::poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    // A timeout (0) and an error (-1) both count as not readable.
    return n > 0;
}

// Reaps the child, waiting at most sekunden; false when it is still there.
bool ernten(pid_t pid, double sekunden, int& status, rusage& verbrauch)
{
    const double ende = jetzt() + sekunden;
    for (;;) {
        const pid_t r = ::wait4(pid, &status, WNOHANG, &verbrauch);
        // True once reaped; an error other than EINTR, such as ECHILD for a child already reaped,
        // returns false at once instead of polling until the deadline.
        if (r == pid || (r < 0 && errno != EINTR))
            return r == pid;
        if (jetzt() > ende)
            return false;
        ::usleep(2000);
    }
}

// Splits PATH at colons and drops empty parts, with /usr/bin:/bin when PATH is unset; "a::b:"
// gives a and b.
std::vector<std::string> suchpfad()
{
    std::vector<std::string> ordner;
    const char* pfad = std::getenv("PATH");
    std::string rest = pfad ? pfad : "/usr/bin:/bin";
    std::size_t anfang = 0;
    // The <= lets the segment after the last colon be taken; min turns npos into size, so anfang
    // passes the end and the loop stops.
    while (anfang <= rest.size()) {
        const std::size_t ende = std::min(rest.find(':', anfang), rest.size());
        if (ende > anfang)
            ordner.push_back(rest.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return ordner;
}

bool beginntMit(const char* text, const char* anfang)
{
    return std::strncmp(text, anfang, std::strlen(anfang)) == 0;
}

} // namespace

long Programmstart::spitzeKb(pid_t pid)
{
    const std::string name = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* f = std::fopen(name.c_str(), "r");
    if (!f)
        return -1;
    long kb = -1;
    char zeile[256];
    // Stops at the first VmHWM line; strtol skips the blanks before the number and stops at the
    // unit.
    while (kb < 0 && std::fgets(zeile, sizeof zeile, f)) {
        if (std::strncmp(zeile, "VmHWM:", 6) == 0)
            kb = std::strtol(zeile + 6, nullptr, 10);
    }
    std::fclose(f);
    return kb;
}

Programmstart::Programmstart()
{
    // mkdtemp replaces the X's in place; on failure laufzeitordner stays empty and messen sets no
    // XDG_RUNTIME_DIR.
    char muster[] = "/tmp/kolibrax-start.XXXXXX";
    if (::mkdtemp(muster))
        laufzeitordner = muster;
    if (serverStarten())
        return;
    // A failed start may leave a connection open or the server running; both are dropped, so
    // bereit() reports false.
    if (verbindung) {
        xcb_disconnect(verbindung);
        verbindung = nullptr;
    }
    serverBeenden();
}

Programmstart::~Programmstart()
{
    if (verbindung)
        xcb_disconnect(verbindung);
    serverBeenden();
    if (!laufzeitordner.empty())
        ::rmdir(laufzeitordner.c_str());
}

// Only the first reason is kept, so later consequences of a failure cannot hide its cause.
void Programmstart::scheitern(const std::string& text)
{
    if (grund.empty())
        grund = text;
}

bool Programmstart::serverStarten()
{
    // The server picks a free display itself and writes its number to fd 3.
    int rohr[2];
    // O_CLOEXEC keeps both ends out of the exec'd Xvfb; dup2 onto fd 3 makes a copy without that
    // flag, so only fd 3 survives the exec.
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        scheitern("no pipe for the X server");
        return false;
    }
    std::string programm;
    // The first executable Xvfb on PATH is used.
    for (const std::string& ordner : suchpfad()) {
        const std::string kandidat = ordner + "/Xvfb";
        if (::access(kandidat.c_str(), X_OK) == 0) {
            programm = kandidat;
            break;
        }
    }
    if (programm.empty()) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        scheitern("Xvfb is not installed (tools/deps.sh installs it)");
        return false;
    }
    // -displayfd 3 names the descriptor the child sets up; -nolisten tcp limits the server to
    // local connections; -noreset stops it from resetting when its last client disconnects.
    const char* argumente[] = {programm.c_str(), "-displayfd", "3",   "-screen",  "0",
                               "1280x1024x24",   "-nolisten",  "tcp", "-noreset", nullptr};
    // Read before the fork so the child can tell whether its parent died before prctl took effect.
    const pid_t eltern = ::getpid();
    server = ::fork();
    if (server == 0) {
        // The server ends with this process, even when it is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent has already gone, the death signal would never come, so the child exits
        // instead of starting an orphaned server.
        if (::getppid() != eltern)
            ::_exit(127);
        // Xvfb's own output is discarded; only fd 3 carries data back.
        const int leer = ::open("/dev/null", O_RDWR);
        ::dup2(leer, 0);
        ::dup2(leer, 1);
        ::dup2(leer, 2);
        ::dup2(rohr[1], 3);
        ::execv(programm.c_str(), const_cast<char**>(argumente));
        ::_exit(127);
    }
    ::close(rohr[1]);
    // server is set back to -1 so that serverBeenden does nothing.
    if (server < 0) {
        server = -1;
        ::close(rohr[0]);
        scheitern("cannot fork for Xvfb");
        return false;
    }

    std::string zahl;
    // The number may arrive in pieces; reading ends at a newline, at end of file, on an error or
    // after 20 s.
    const double ende = jetzt() + 20;
    while (zahl.find('\n') == std::string::npos && lesbar(rohr[0], ende - jetzt())) {
        char puffer[32];
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        // 0 means every write end is closed, for example because Xvfb exited, since the parent
        // closed its own copy above.
        if (n <= 0)
            break;
        zahl.append(puffer, size_t(n));
    }
    ::close(rohr[0]);
    if (zahl.find('\n') == std::string::npos) {
        scheitern("Xvfb reported no display within 20 s");
        return false;
    }
    // atoi stops at the newline, so "1\n" gives display 1.
    anzeige = std::atoi(zahl.c_str());

    const std::string name = ":" + std::to_string(anzeige);
    // xcb_connect returns a connection in an error state rather than null, so the constructor's
    // cleanup still disconnects it.
    verbindung = xcb_connect(name.c_str(), nullptr);
    if (xcb_connection_has_error(verbindung)) {
        scheitern("cannot connect to Xvfb on " + name);
        return false;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(verbindung, &xcb_damage_id);
    if (!damage || !damage->present) {
        scheitern("the X server has no DAMAGE extension");
        return false;
    }
    // DAMAGE event codes are offsets from first_event; messen adds XCB_DAMAGE_NOTIFY to this.
    damageEreignis = damage->first_event;
    // The reply of the version query is not inspected, only freed.
    std::free(xcb_damage_query_version_reply(verbindung, xcb_damage_query_version(verbindung, 1, 1),
                                             nullptr));

    // Every new top-level window is reported, so that it can be watched from
    // its creation on, before it is mapped and can be painted.
    wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request plus xcb_request_check reports a refused selection here rather than as
    // silently missing events later.
    xcb_void_cookie_t auswahl =
        xcb_change_window_attributes_checked(verbindung, wurzel, XCB_CW_EVENT_MASK, &maske);
    if (xcb_generic_error_t* e = xcb_request_check(verbindung, auswahl)) {
        std::free(e);
        scheitern("cannot watch the X server's root window");
        return false;
    }
    return true;
}

void Programmstart::serverBeenden()
{
    // -1 before a start and after a stop; 0 is excluded too, since kill(0) would signal the whole
    // process group.
    if (server <= 0)
        return;
    ::kill(server, SIGTERM);
    int status = 0;
    rusage verbrauch{};
    // SIGTERM first; an Xvfb still running after 10 s is sent SIGKILL and reaped again.
    if (!ernten(server, 10, status, verbrauch)) {
        ::kill(server, SIGKILL);
        ernten(server, 10, status, verbrauch);
    }
    server = -1;
}

Programmstart::Ergebnis Programmstart::messen(const std::string& programm,
                                              const std::string& verzeichnis,
                                              const std::string& protokoll, double frist)
{
    Ergebnis ergebnis;
    // Without a working connection every field of the result stays at -1.
    if (!verbindung || xcb_connection_has_error(verbindung))
        return ergebnis;

    // The environment of this process, with the display of our own server and
    // nothing that would move the program to another platform or scale.
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e) {
        // QT_QPA_ and QT_SCALE_FACTOR match as prefixes, so their whole families are dropped; the
        // other names end in = and match exactly.
        if (beginntMit(*e, "DISPLAY=") || beginntMit(*e, "QT_QPA_") ||
            beginntMit(*e, "QT_SCALE_FACTOR") || beginntMit(*e, "QT_SCREEN_SCALE_FACTORS=") ||
            beginntMit(*e, "WAYLAND_DISPLAY=") || beginntMit(*e, "XDG_RUNTIME_DIR="))
            continue;
        umgebung.push_back(*e);
    }
    umgebung.push_back("DISPLAY=:" + std::to_string(anzeige));
    umgebung.push_back("QT_QPA_PLATFORM=xcb");
    // When mkdtemp failed, XDG_RUNTIME_DIR is left out entirely, having been dropped above.
    if (!laufzeitordner.empty())
        umgebung.push_back("XDG_RUNTIME_DIR=" + laufzeitordner);
    // envp points into the strings of umgebung, which must stay unchanged until posix_spawn
    // returns.
    std::vector<char*> envp;
    for (std::string& s : umgebung)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    // argv needs a writable char*, hence the copy of programm.
    std::string name = programm;
    char* argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // stdin comes from /dev/null; stdout is appended to protokoll and stderr is duplicated onto
    // it, so every start writes to the same log.
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, protokoll.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    // The child changes into verzeichnis before the exec; this call is a glibc extension.
    posix_spawn_file_actions_addchdir_np(&aktionen, verzeichnis.c_str());

    // What earlier starts left behind is read first.
    xcb_flush(verbindung);
    // Stale events, such as damage on the previous program's windows, would otherwise be taken for
    // this start's first paint.
    while (xcb_generic_event_t* alt = xcb_poll_for_event(verbindung))
        std::free(alt);

    std::vector<xcb_window_t> fenster;
    // The clock starts before posix_spawn, so the cost of spawning counts toward sekunden.
    const double anfang = jetzt();
    pid_t kind = -1;
    const int fehler =
        ::posix_spawn(&kind, programm.c_str(), &aktionen, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    // On failure there is no child to kill, and the result stays at -1.
    if (fehler != 0)
        return ergebnis;

    const int fd = xcb_get_file_descriptor(verbindung);
    double gemalt = -1;
    bool beendet = false;
    int status = 0;
    rusage verbrauch{};
    while (gemalt < 0 && !xcb_connection_has_error(verbindung)) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(verbindung)) {
            // The top bit marks events sent with SendEvent; masking it compares only the event
            // code.
            const uint8_t art = e->response_type & 0x7f;
            if (art == XCB_CREATE_NOTIFY) {
                const auto* neu = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (neu->parent == wurzel) {
                    fenster.push_back(neu->window);
                    // NON_EMPTY reports when the damage region turns non-empty; since nothing
                    // subtracts it, later drawing sends no further reports.
                    xcb_damage_create(verbindung, xcb_generate_id(verbindung), neu->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    // Flushed at once so the damage object exists before the window can be mapped
                    // and drawn.
                    xcb_flush(verbindung);
                }
            } else if (art == damageEreignis + XCB_DAMAGE_NOTIFY) {
                const auto* schaden = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                // Only windows created after the drain count, and gemalt keeps the first time
                // seen.
                if (gemalt < 0 &&
                    std::find(fenster.begin(), fenster.end(), schaden->drawable) != fenster.end())
                    gemalt = jetzt();
            }
            std::free(e);
        }
        if (gemalt >= 0)
            break;
        // A child that exits without painting ends the wait; its status and usage are taken here,
        // so it is not reaped again below.
        if (::wait4(kind, &status, WNOHANG, &verbrauch) == kind) {
            beendet = true;
            break;
        }
        if (jetzt() - anfang > frist)
            break;
        // Waits at most 20 ms on the connection's descriptor, so new events wake the loop and the
        // exit and the deadline are checked at least that often.
        lesbar(fd, 0.02);
    }

    long spitze = -1;
    // A child that ended by itself leaves spitze, and so spitzenspeicherKb, at -1.
    if (!beendet) {
        spitze = spitzeKb(kind);
        ::kill(kind, SIGKILL);
        // If reaping fails within 20 s, beendet stays false and the usage figures stay at -1.
        beendet = ernten(kind, 20, status, verbrauch);
    }
    if (gemalt >= 0)
        ergebnis.sekunden = gemalt - anfang;
    if (beendet) {
        ergebnis.seitenfehler = verbrauch.ru_minflt;
        // Seconds and microseconds are summed separately: 0 s 600000 µs of user time plus 0 s
        // 500000 µs of system time gives 0 + 1.1 = 1.1 s.
        ergebnis.cpuSekunden =
            double(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
            double(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) * 1e-6;
        ergebnis.spitzenspeicherKb = spitze;
    }

    // The server tears the windows down once it sees the client gone; the
    // next start begins after that, on a quiet server.
    std::vector<xcb_window_t> offen = fenster;
    // Windows still open after 5 s are no longer waited for; the drain at the next call discards
    // their leftover events.
    const double ende = jetzt() + 5;
    while (!offen.empty() && !xcb_connection_has_error(verbindung) && jetzt() < ende) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(verbindung)) {
            if ((e->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
                const auto* weg = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
                // Destroy notices of windows not in the list leave it unchanged.
                offen.erase(std::remove(offen.begin(), offen.end(), weg->window), offen.end());
            }
            std::free(e);
        }
        if (!offen.empty())
            lesbar(fd, 0.02);
    }
    return ergebnis;
}
