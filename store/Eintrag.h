#pragma once

#include <cstddef>
#include <memory>

#include "ResultatBig.h"
#include "ResultatShort.h"
#include "tZeitpunkt.h"

// An entry of the notebook: a note or an address. Entries live only inside
// the chain; the rest of the system sees copies as result records.
// Aligned to 16, so that a note and an address take 608 bytes each: with a
// note of 600 bytes the list and search walks over a long chain measured
// 40% slower (the heap then packs the entries less favourably for the cache).
class alignas(16) Eintrag
{
public:
    virtual std::unique_ptr<ResultatShort> getMainAttribute() const = 0;
    virtual std::unique_ptr<ResultatBig> getAllAttribute() const = 0;
    // Replaces category and texts; all checks run first, so a throw changes nothing.
    virtual void setAllAttribute(int kategorie, const char* a, const char* b, const char* c,
                                 const char* d) = 0;

    // The four texts in record order (empty where the kind has none). Lets
    // search, save and export read an entry without making a record of it.
    struct Texte
    {
        const char* first;
        const char* second;
        const char* third;
        const char* fourth;
    };
    virtual Texte getTexte() const = 0;

    virtual ~Eintrag() = default;

    // Entries of a large read come from its blocks (Eintragsvorrat).
    static void* operator new(std::size_t groesse);
    static void operator delete(void* p) noexcept;

    Eintrag(const Eintrag&) = delete;
    Eintrag& operator=(const Eintrag&) = delete;

    void setId(int id);
    int getId() const { return id; }
    void setTyp(int typ);
    int getTyp() const { return typ; }
    void setZeitpunkt(tZeitpunkt zeitpunkt);
    tZeitpunkt getZeitpunkt() const { return zeitpunkt; }
    void setKategorie(int kategorie);
    int getKategorie() const { return kategorie; }

    // Writes the summary record into r, which must hold zeros.
    void kurzFuellen(ResultatShort& r) const;

protected:
    explicit Eintrag(int typ);

    int id = 0;
    int typ;
    tZeitpunkt zeitpunkt{};
    int kategorie = 0;
};
