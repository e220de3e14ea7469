#pragma once

#include <cstddef>
#include <sys/types.h>

struct stat;

// The system calls through which every file is written (the data file, also
// when it is created, and the exports). A test replaces them to make any one
// call fail; a benchmark may replace the fsyncs to time the rest on its own.
struct Dateizugriff
{
    // 0 when the caller may write the existing file at pfad, as an open for
    // writing would decide it (effective ids).
    int (*schreibbar)(const char* pfad);
    int (*oeffnen)(const char* pfad, int flags, mode_t modus);
    ssize_t (*schreiben)(int fd, const void* daten, std::size_t anzahl);
    // The new file's own owner and group, to compare with the old file's.
    int (*abfragen)(int fd, struct stat* info);
    int (*eigentuemerSetzen)(int fd, uid_t eigentuemer, gid_t gruppe);
    int (*rechteSetzen)(int fd, mode_t modus);
    int (*synchronisieren)(int fd);
    int (*schliessen)(int fd);
    int (*umbenennen)(const char* alt, const char* neu);
    // Makes the rename durable; called after it, so its result cannot undo
    // the save and is not checked.
    void (*ordnerSynchronisieren)(const char* ordner);

    // The real calls.
    static Dateizugriff system();
    static const Dateizugriff& aktuell();
    // Puts neu in place and returns the set it replaced.
    static Dateizugriff setzen(const Dateizugriff& neu);
};
