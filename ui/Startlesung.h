#pragma once

#include <QString>

class Dateistempel;
class Schreibblock;

// The program start's reading of the last data file, done on a thread of its
// own while the toolkit starts: main() starts it before the application
// object, and the window's init() takes its result in the same two steps in
// which it would read the pointer file and the data file itself. The first
// step waits for the thread. Until then the store it reads into is that
// thread's alone, afterwards the window's alone; no store is ever used by
// two threads at once. Without a started read, or once its result is taken, both
// steps read the files here and now, as a window always did.
class Startlesung
{
public:
    // Starts the thread; without one (none could be started) the window
    // reads as usual.
    static void starten();

    // As Zeigerdatei::lesen.
    static bool zeigerdateiLesen(QString& pfad);

    // As block.dateiEinlesen for the path that zeigerdateiLesen gave: the
    // store read on the thread takes block's place, or its error is thrown.
    // `stand` gets the file's stamp as it was just before the read.
    static void dateiEinlesen(Schreibblock& block, const QString& pfad, Dateistempel& stand);
};
