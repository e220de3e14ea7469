/*
 * Runs the start-up read on one std::thread owned by the file-static leser, which all three entry
 * points share. lesen fills an Ergebnis and keeps each step's exception for the main thread to
 * rethrow later. fertig joins before any field is read, so the join is what hands the result over.
 * starten must come before both reading steps; leser's destructor joins a thread whose result was
 * never taken.
 */
#include "Startlesung.h"

#include <exception>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

#include "Dateiname.h"
#include "Dateistempel.h"
#include "Schreibblock.h"
#include "Zeigerdatei.h"

namespace {

// What the thread found; written by it alone until it is joined.
struct Ergebnis
{
    bool zeiger = false;
    QString pfad;
    std::exception_ptr zeigerFehler;
    std::exception_ptr dateiFehler;
    Dateistempel stand;
    Schreibblock block;
};

// Joins a thread that no window waited for, before the program ends.
struct Leser
{
    std::thread faden;
    std::unique_ptr<Ergebnis> ergebnis;

    ~Leser()
    {
        if (faden.joinable())
            faden.join();
    }

    // The result once the thread is done; null when no read was started or
    // its result was taken.
    Ergebnis* fertig()
    {
        if (faden.joinable())
            faden.join();
        return ergebnis.get();
    }
};
Leser leser;

void lesen(Ergebnis& e)
{
    try {
        // When reading the pointer file fails, the data file is not read at all.
        e.zeiger = Zeigerdatei::lesen(e.pfad);
    } catch (...) {
        e.zeigerFehler = std::current_exception();
        return;
    }
    if (!e.zeiger)
        return;
    e.stand = Dateistempel::lesen(e.pfad);
    try {
        e.block.dateiEinlesen(dateiname(e.pfad).constData());
    } catch (...) {
        e.dateiFehler = std::current_exception();
    }
}

} // namespace

void Startlesung::starten()
{
    // Any earlier thread is joined before its Ergebnis is replaced.
    leser.fertig();
    leser.ergebnis = std::make_unique<Ergebnis>();
    try {
        leser.faden = std::thread(lesen, std::ref(*leser.ergebnis));
    } catch (const std::system_error&) {
        // No thread could be started: with no result left, both steps later read the files
        // themselves.
        leser.ergebnis.reset();
    }
}

bool Startlesung::zeigerdateiLesen(QString& pfad)
{
    Ergebnis* e = leser.fertig();
    if (!e)
        return Zeigerdatei::lesen(pfad);
    // A failed or empty pointer read drops the result, so a later dateiEinlesen reads the file
    // directly.
    if (e->zeigerFehler || !e->zeiger) {
        const std::exception_ptr fehler = e->zeigerFehler;
        leser.ergebnis.reset();
        if (fehler)
            std::rethrow_exception(fehler);
        return false;
    }
    // The result stays for dateiEinlesen, which checks that it was read for the same path.
    pfad = e->pfad;
    return true;
}

void Startlesung::dateiEinlesen(Schreibblock& block, const QString& pfad, Dateistempel& stand)
{
    Ergebnis* e = leser.fertig();
    // With no read, or one for another path, the file is read here and the thread's store is
    // dropped.
    if (!e || !e->zeiger || e->pfad != pfad) {
        leser.ergebnis.reset();
        stand = Dateistempel::lesen(pfad);
        block.dateiEinlesen(dateiname(pfad).constData());
        return;
    }
    // Moving the result out first means it is gone even when its error is rethrown.
    const std::unique_ptr<Ergebnis> genommen = std::move(leser.ergebnis);
    if (genommen->dateiFehler)
        std::rethrow_exception(genommen->dateiFehler);
    stand = genommen->stand;
    // block takes the store the thread read; its old contents go away with genommen.
    block.tauschen(genommen->block);
}
