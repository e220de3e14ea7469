#pragma once

#include <memory>

#include "Eintrag.h"
#include "Kettenglied.h"
#include "ResultatBig.h"
#include "ResultatShort.h"
#include "tZeitpunkt.h"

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
    void aendern(int id, const char* name, const char* strasse, const char* plz, const char* ort,
                 int kategorie);
    void loeschen(int id);

    std::unique_ptr<ResultatBig> eintragAusgeben(int id) const;
    std::unique_ptr<ResultatBig[]> alleAusgeben() const;
    std::unique_ptr<ResultatShort[]> ausgeben(int kategorie, int typ) const;
    std::unique_ptr<ResultatShort[]> ausgeben(const char* text, int kategorie, int typ) const;

    // A read-only walk over the entries in chain order, for whoever reads
    // them all (lists, saving, exports): for (const Eintrag& e : kette).
    // Inline, so that a walk costs no more than the loop over the links.
    class Lauf
    {
    public:
        const Eintrag& operator*() const { return *glied->eintrag; }
        Lauf& operator++()
        {
            glied = glied->nachfolger;
            return *this;
        }
        bool operator!=(const Lauf& anderer) const { return glied != anderer.glied; }

    private:
        friend class Kette;
        explicit Lauf(const Kettenglied* g) : glied(g) {}
        const Kettenglied* glied;
    };
    Lauf begin() const { return Lauf(anker->nachfolger); }
    // The anchor: a walk ends when it comes back to it.
    Lauf end() const { return Lauf(anker); }

private:
    Eintrag* finden(int id) const;
    void anhaengen(std::unique_ptr<Kettenglied> glied);

    Kettenglied* anker;
};
