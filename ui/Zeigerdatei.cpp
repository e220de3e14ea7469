#include "Zeigerdatei.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kName = "Kolibrax.dat";

// Non-blocking, so that opening a FIFO cannot hang; -1 for anything but a
// regular file. The check is made on the opened descriptor, so that nothing
// can be swapped in between.
int regulaerOeffnen(int modus)
{
    const int fd = ::open(kName, modus | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0)
        return -1;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A byte that starts a character in UTF-8 (anything but 10xxxxxx).
bool zeichenAnfang(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

bool Zeigerdatei::lesen(QString& pfad)
{
    const int fd = regulaerOeffnen(O_RDONLY);
    if (fd < 0)
        return false;

    // The line is counted in characters, not bytes, so that a path with
    // umlauts is as long as one without; a cut falls before a character.
    QByteArray zeile;
    int zeichen = 0;
    bool abgeschnitten = false;
    char puffer[4096];
    while (!abgeschnitten) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            const char byte = puffer[i];
            if (byte == '\n') {
                zeile.clear();
                zeichen = 0;
                continue;
            }
            if (zeichenAnfang(byte) && ++zeichen > kZeilenZeichen) {
                abgeschnitten = true;
                break;
            }
            zeile.append(byte);
        }
    }
    ::close(fd);

    // The path is a C string for the store: it ends at a NUL byte.
    const int nul = zeile.indexOf('\0');
    if (nul >= 0)
        zeile.truncate(nul);
    pfad = QFile::decodeName(zeile);
    return true;
}

void Zeigerdatei::schreiben(const QString& pfad)
{
    // The start takes the last line as the path, so a path with a line feed
    // would reopen another file; the previous pointer is kept instead. A
    // carriage return ends no line there and comes back as it was.
    const QByteArray bytes = QFile::encodeName(pfad);
    if (bytes.contains('\n'))
        return;
    // Never through a link: it would cut whatever file it points to. Cut only
    // once it is known to be a regular file.
    const int fd = regulaerOeffnen(O_WRONLY | O_CREAT | O_NOFOLLOW);
    if (fd < 0)
        return;
    if (::ftruncate(fd, 0) == 0) {
        const char* rest = bytes.constData();
        qsizetype offen = bytes.size();
        while (offen > 0) {
            const ssize_t n = ::write(fd, rest, static_cast<size_t>(offen));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            rest += n;
            offen -= n;
        }
    }
    ::close(fd);
}
