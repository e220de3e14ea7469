#pragma once

#include <QString>

// The pointer file "Kolibrax.dat" in the working directory: the path of the
// last data file that was saved, in the file system's encoding, no line end.
// Only a regular file is read or written, and nothing here blocks: a FIFO or
// a device of that name counts as missing and is left alone. Reading follows
// a symbolic link; writing never does, so a link is left alone too.
class Zeigerdatei
{
public:
    // The most characters of a line that are read; a longer line is cut
    // there and ends the reading.
    static constexpr int kZeilenZeichen = 498;

    // The path of the last line (empty after a final line feed). False when
    // there is no readable regular pointer file; `pfad` is then untouched.
    static bool lesen(QString& pfad);

    // Rewrites the file with `pfad`; every failure is silent. A path with a
    // line feed is not written: the file keeps the previous one.
    static void schreiben(const QString& pfad);
};
