#pragma once

#include <string>
#include <sys/types.h>

struct xcb_connection_t;

// Times whole program starts the way a user waits for them: from the fork
// of the program to the first paint of one of its windows, in a virtual X
// server of its own. The first paint is the first damage the X server
// reports on a window the program created; the program is then killed.
// Every wait is bounded, so a program that never paints costs a timeout,
// never a hang.
class Programmstart
{
public:
    struct Ergebnis
    {
        // Seconds from the fork to the first paint; negative when the start
        // failed or timed out.
        double sekunden = -1;
        // The child's own counts up to its end, just after the paint.
        long seitenfehler = -1;
        double cpuSekunden = -1;
        // Its own peak resident size (VmHWM) just before it is ended. The
        // kernel's ru_maxrss of a spawned child would carry this process's.
        long spitzenspeicherKb = -1;
    };

    // Starts the X server; bereit() tells whether that worked, fehler() why not.
    Programmstart();
    ~Programmstart();
    Programmstart(const Programmstart&) = delete;
    Programmstart& operator=(const Programmstart&) = delete;

    // The peak resident size (VmHWM) of a running process in KiB, from its
    // status file; -1 when that cannot be read.
    static long spitzeKb(pid_t pid);

    bool bereit() const { return verbindung != nullptr; }
    const std::string& fehler() const { return grund; }

    // Starts programm without arguments in the working directory verzeichnis
    // and waits at most frist seconds for its first paint. Its output goes
    // to protokoll.
    Ergebnis messen(const std::string& programm, const std::string& verzeichnis,
                    const std::string& protokoll, double frist = 30);

private:
    bool serverStarten();
    void serverBeenden();
    void scheitern(const std::string& text);

    pid_t server = -1;
    int anzeige = -1;
    xcb_connection_t* verbindung = nullptr;
    unsigned wurzel = 0;
    unsigned char damageEreignis = 0;
    std::string laufzeitordner;
    std::string grund;
};
