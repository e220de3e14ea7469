#include "Eintrag.h"

#include <cstring>

#include "Adresse.h"
#include "Eintragsvorrat.h"
#include "Grenzen.h"
#include "Notiz.h"

void* Eintrag::operator new(std::size_t groesse)
{
    return Eintragsvorrat::holen(groesse);
}

void Eintrag::operator delete(void* p) noexcept
{
    Eintragsvorrat::freigeben(p);
}

Eintrag::Eintrag(int typNeu) : typ(typNeu), istAdresse(typNeu == 2) {}

void Eintrag::setId(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxId))
        throw 304;
    id = wert;
}

void Eintrag::setTyp(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxTyp))
        throw 305;
    typ = wert;
}

void Eintrag::setZeitpunkt(tZeitpunkt wert)
{
    zeitpunkt = wert;
}

void Eintrag::setKategorie(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxKategorie))
        throw 301;
    kategorie = wert;
}

Eintrag::Texte Eintrag::getTexte() const
{
    if (istAdresse) {
        const auto& a = static_cast<const Adresse&>(*this);
        return {a.getName(), a.getStrasse(), a.getPlz(), a.getOrt()};
    }
    const auto& n = static_cast<const Notiz&>(*this);
    return {n.getTitel(), n.getText(), "", ""};
}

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
