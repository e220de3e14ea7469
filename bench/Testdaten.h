#pragma once

#include <string>
#include <vector>

#include "ResultatBig.h"
#include "tKategorie.h"

// A notebook of realistic size made from a fixed seed, the same on every
// machine: half notes, half addresses, German words in Latin-1. The store,
// the plain loops and SQLite all work on exactly these records.
class Testdaten
{
public:
    static constexpr int kAnzahl = 32000;

    Testdaten();

    // Records in chain order, numbered from 1, as the store hands them out.
    const std::vector<ResultatBig>& saetze() const { return eintraege; }
    const tKategorie& kategorien() const { return tabelle; }

    // Writes the data file of these records; false when that fails.
    bool dateiSchreiben(const std::string& pfad) const;

    // Five letters; it stands in some entries but not in all.
    static const char* suchwort() { return "Birne"; }

private:
    std::vector<ResultatBig> eintraege;
    tKategorie tabelle;
};
