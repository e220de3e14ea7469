#pragma once

#include <memory>

#include "Fehlernummern.h"
#include "ResultatBig.h"
#include "ResultatShort.h"
#include "tKategorie.h"

class Kette;

// The notebook store as the window sees it. Every failure is thrown as a
// plain int error number (named in Fehlernummern.h); a call that throws
// leaves the store unchanged.
// Result lists end with the element whose id is 0 and belong to the caller.
class Schreibblock
{
public:
    Schreibblock();
    ~Schreibblock();
    Schreibblock(const Schreibblock&) = delete;
    Schreibblock& operator=(const Schreibblock&) = delete;

    std::unique_ptr<ResultatShort[]> eintraegeAusgeben(int kategorie, int typ);
    std::unique_ptr<ResultatShort[]> eintraegeSuchen(const char* text, int kategorie, int typ);
    std::unique_ptr<ResultatBig> eintragAusgeben(int id);

    void eintragEinfuegen(const char* titel, const char* text, int kategorie);
    void eintragEinfuegen(const char* name, const char* strasse, const char* plz, const char* ort,
                          int kategorie);
    void eintragAendern(int id, const char* titel, const char* text, int kategorie);
    void eintragAendern(int id, const char* name, const char* strasse, const char* plz,
                        const char* ort, int kategorie);
    void eintragLoeschen(int id);

    // The store's own table; the pointer stays valid for the store's life.
    tKategorie* getKategorie();
    char* getKategorie(int index);
    void modifyKategorie(const char* name, int index);

    void dateiAnlegen(const char* dateiname);
    void dateiEinlesen(const char* dateiname);
    void dateiSpeichern(const char* dateiname);
    // Swaps the whole content (chain and categories) with another store, so
    // that a file read aside can take this store's place.
    void tauschen(Schreibblock& anderer) noexcept;

    void exportToCsv(const char* dateiname);
    void exportToXml(const char* dateiname);

private:
    std::unique_ptr<Kette> kette;
    tKategorie kategorien;
};
