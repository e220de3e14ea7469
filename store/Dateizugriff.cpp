/*
 * Keeps one process-wide table of file calls, which zugriff creates from system() on first use.
 * aktuell returns a reference to that table, and setzen overwrites it, handing back the previous
 * set so a caller can restore it.
 */
#include "Dateizugriff.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int sysOeffnen(const char* pfad, int flags, mode_t modus)
{
    return ::open(pfad, flags, modus);
}

int sysSchreibbar(const char* pfad)
{
    // AT_EACCESS checks against the effective ids, as an open for writing would.
    return ::faccessat(AT_FDCWD, pfad, W_OK, AT_EACCESS);
}

void sysOrdnerSynchronisieren(const char* ordner)
{
    const int fd = ::open(ordner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If the directory cannot be opened, the sync is skipped without any report.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Dateizugriff& zugriff()
{
    static Dateizugriff z = Dateizugriff::system();
    return z;
}
} // namespace

Dateizugriff Dateizugriff::system()
{
    return {sysSchreibbar, sysOeffnen, ::write, ::fstat,  ::fchown,
            ::fchmod,      ::fsync,    ::close, ::rename, sysOrdnerSynchronisieren};
}

const Dateizugriff& Dateizugriff::aktuell()
{
    return zugriff();
}

Dateizugriff Dateizugriff::setzen(const Dateizugriff& neu)
{
    // The old set is copied out before it is overwritten, since zugriff returns the same object
    // both times.
    const Dateizugriff alt = zugriff();
    zugriff() = neu;
    return alt;
}
