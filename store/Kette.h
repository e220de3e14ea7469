#pragma once

#include <memory>

#include "ResultatBig.h"
#include "ResultatShort.h"
#include "tZeitpunkt.h"

class Eintrag;
struct Kettenglied;

// All entries in insertion order: a circular doubly linked chain through an
// anchor link whose entry has number 0. Every operation checks before it
// changes anything, so a thrown number leaves the chain as it was.
class Kette
{
public:
    Kette();
    ~Kette();
    Kette(const Kette&) = delete;
    Kette& operator=(const Kette&) = delete;

    void einfuegen(const char* titel, const char* text, int kategorie, tZeitpunkt zeitpunkt);
    void einfuegen(const char* name, const char* strasse, const char* plz, const char* ort,
                   int kategorie, tZeitpunkt zeitpunkt);
    // Numbers the link's entry and appends it; the chain owns the link only
    // when this returns normally.
    void einhaengen(Kettenglied* glied);

    void aendern(int id, const char* titel, const char* text, int kategorie);
    void aendern(int id, const char* name, const char* strasse, const char* plz,
                 const char* ort, int kategorie);
    void loeschen(int id);

    std::unique_ptr<ResultatBig> eintragAusgeben(int id) const;
    std::unique_ptr<ResultatBig[]> alleAusgeben() const;
    std::unique_ptr<ResultatShort[]> ausgeben(int kategorie, int typ) const;
    std::unique_ptr<ResultatShort[]> ausgeben(const char* text, int kategorie, int typ) const;

    // For walks that read every entry (saving, exports): the first link's
    // vorgaenger; a walk ends when it comes back here.
    const Kettenglied* getAnker() const { return anker; }

private:
    Eintrag* finden(int id) const;
    void anhaengen(std::unique_ptr<Kettenglied> glied);

    Kettenglied* anker;
};
