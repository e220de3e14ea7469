/*
 * Gives every entry checked setters for number, type and category, and sends its allocation
 * through Eintragsvorrat, so the entries of a large read land in its blocks. It also copies the
 * shared fields and the first text into a summary record.
 */
#include "Eintrag.h"

#include <cstring>

#include "Eintragsvorrat.h"
#include "Fehlernummern.h"
#include "Grenzen.h"

void* Eintrag::operator new(std::size_t groesse)
{
    return Eintragsvorrat::holen(groesse);
}

void Eintrag::operator delete(void* p) noexcept
{
    Eintragsvorrat::freigeben(p);
}

Eintrag::Eintrag(int typNeu) : typ(typNeu) {}

void Eintrag::setId(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxId))
        throw Fehler::kId;
    id = wert;
}

void Eintrag::setTyp(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxTyp))
        throw Fehler::kTyp;
    typ = wert;
}

// The time is taken as given; only the number, type and category are range-checked.
void Eintrag::setZeitpunkt(tZeitpunkt wert)
{
    zeitpunkt = wert;
}

void Eintrag::setKategorie(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxKategorie))
        throw Fehler::kKategorie;
    kategorie = wert;
}

// Only the first text goes into the record; a caller building a full record copies the other three
// afterwards, as Kette::alleAusgeben does.
void Eintrag::kurzFuellen(ResultatShort& r) const
{
    const char* first = getTexte().first;
    // An entry's first text is at most 184 bytes, so it fits; the rest of
    // the record is already zero.
    std::memcpy(r.first, first, std::strlen(first) + 1);
    r.id = id;
    r.typ = typ;
    r.zeitpunkt = zeitpunkt;
    r.kategorie = kategorie;
}
