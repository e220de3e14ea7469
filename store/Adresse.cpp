/*
 * Implements the address entry. The constructor empties the four text arrays. Both getters copy
 * id, type, category and time into a new result object; the short one adds only the name, while
 * the full one carries all four texts. Every setter passes its text, its array's size and the
 * field's error number to Textfeld. setAllAttribute checks every input first and then hands the
 * checked lengths to texteUebernehmen.
 */
#include "Adresse.h"

#include "Fehlernummern.h"
#include "Grenzen.h"
#include "Textfeld.h"

Adresse::Adresse() : Eintrag(Typ::kAdresse)
{
    // Each array starts as an empty string, so the getters and getTexte return valid texts before
    // any setter has run.
    name[0] = '\0';
    strasse[0] = '\0';
    plz[0] = '\0';
    ort[0] = '\0';
}

std::unique_ptr<ResultatShort> Adresse::getMainAttribute() const
{
    auto r = std::make_unique<ResultatShort>();
    r->setId(id);
    r->setTyp(typ);
    r->setKategorie(kategorie);
    r->setFirst(name);
    r->setZeitpunkt(zeitpunkt);
    return r;
}

std::unique_ptr<ResultatBig> Adresse::getAllAttribute() const
{
    auto r = std::make_unique<ResultatBig>();
    r->setId(id);
    r->setTyp(typ);
    r->setKategorie(kategorie);
    r->setFirst(name);
    r->setSecond(strasse);
    r->setThird(plz);
    r->setFourth(ort);
    r->setZeitpunkt(zeitpunkt);
    return r;
}

void Adresse::setAllAttribute(int kategorieNeu, const char* a, const char* b, const char* c,
                              const char* d)
{
    // Each limit is the array size minus one to leave room for the NUL; for example, plz takes at
    // most 5 characters in its 6 bytes. All four texts and the category are checked before
    // kategorie or any array changes.
    const std::size_t lenA = Textfeld::pruefen(a, kNameGroesse - 1, Fehler::kAdresseName);
    const std::size_t lenB = Textfeld::pruefen(b, kStrasseGroesse - 1, Fehler::kAdresseStrasse);
    const std::size_t lenC = Textfeld::pruefen(c, kPlzGroesse - 1, Fehler::kAdressePlz);
    const std::size_t lenD = Textfeld::pruefen(d, kOrtGroesse - 1, Fehler::kAdresseOrt);
    if (Grenzen::ueber(kategorieNeu, Grenzen::kMaxKategorie))
        throw Fehler::kKategorie;
    kategorie = kategorieNeu;
    // The arrays may still hold an older, longer text, so the copying branch is chosen with each
    // array's size as its bound.
    texteUebernehmen(a, lenA, b, lenB, c, lenC, d, lenD, false);
}

void Adresse::texteUebernehmen(const char* a, std::size_t lenA, const char* b, std::size_t lenB,
                               const char* c, std::size_t lenC, const char* d, std::size_t lenD,
                               bool nullen)
{
    if (nullen) {
        Textfeld::inNullen(name, a, lenA);
        Textfeld::inNullen(strasse, b, lenB);
        Textfeld::inNullen(plz, c, lenC);
        Textfeld::inNullen(ort, d, lenD);
    } else {
        Textfeld::kopieren(name, sizeof name, a, lenA);
        Textfeld::kopieren(strasse, sizeof strasse, b, lenB);
        Textfeld::kopieren(plz, sizeof plz, c, lenC);
        Textfeld::kopieren(ort, sizeof ort, d, lenD);
    }
}

void Adresse::setName(const char* neu)
{
    Textfeld::setzen(name, sizeof name, neu, Fehler::kAdresseName);
}

void Adresse::setStrasse(const char* neu)
{
    Textfeld::setzen(strasse, sizeof strasse, neu, Fehler::kAdresseStrasse);
}

void Adresse::setPlz(const char* neu)
{
    Textfeld::setzen(plz, sizeof plz, neu, Fehler::kAdressePlz);
}

void Adresse::setOrt(const char* neu)
{
    Textfeld::setzen(ort, sizeof ort, neu, Fehler::kAdresseOrt);
}
