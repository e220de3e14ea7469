/*
 * Keeps a note's title and text in fixed arrays and fills result records from them.
 * setAllAttribute checks both texts and the category before it writes anything, then copies with
 * the path meant for fields that already hold text. The single-text setters check and write one
 * field each.
 */
#include "Notiz.h"

#include "Fehlernummern.h"
#include "Grenzen.h"
#include "Textfeld.h"

Notiz::Notiz() : Eintrag(Typ::kNotiz)
{
    // Only the first byte is set; that is enough for an empty string.
    titel[0] = '\0';
    text[0] = '\0';
}

std::unique_ptr<ResultatShort> Notiz::getMainAttribute() const
{
    auto r = std::make_unique<ResultatShort>();
    r->setId(id);
    r->setTyp(typ);
    r->setKategorie(kategorie);
    r->setFirst(titel);
    r->setZeitpunkt(zeitpunkt);
    return r;
}

std::unique_ptr<ResultatBig> Notiz::getAllAttribute() const
{
    auto r = std::make_unique<ResultatBig>();
    r->setId(id);
    r->setTyp(typ);
    r->setKategorie(kategorie);
    r->setFirst(titel);
    r->setSecond(text);
    r->setZeitpunkt(zeitpunkt);
    return r;
}

// The third and fourth texts are ignored, since a note has only two.
void Notiz::setAllAttribute(int kategorieNeu, const char* a, const char* b, const char*,
                            const char*)
{
    const std::size_t lenA = Textfeld::pruefen(a, kTitelGroesse - 1, Fehler::kNotizTitel);
    const std::size_t lenB = Textfeld::pruefen(b, kTextGroesse - 1, Fehler::kNotizText);
    // The texts are checked before the category here, so a bad title with a bad category throws
    // 331, where Eingabepruefung::notiz throws 301.
    if (Grenzen::ueber(kategorieNeu, Grenzen::kMaxKategorie))
        throw Fehler::kKategorie;
    kategorie = kategorieNeu;
    texteUebernehmen(a, lenA, b, lenB, false);
}

void Notiz::texteUebernehmen(const char* a, std::size_t lenA, const char* b, std::size_t lenB,
                             bool nullen)
{
    // With nullen the fields are known to be zero, so inNullen writes the text alone; otherwise
    // kopieren is also given the field size.
    if (nullen) {
        Textfeld::inNullen(titel, a, lenA);
        Textfeld::inNullen(text, b, lenB);
    } else {
        Textfeld::kopieren(titel, sizeof titel, a, lenA);
        Textfeld::kopieren(text, sizeof text, b, lenB);
    }
}

void Notiz::setTitel(const char* neu)
{
    Textfeld::setzen(titel, sizeof titel, neu, Fehler::kNotizTitel);
}

void Notiz::setText(const char* neu)
{
    Textfeld::setzen(text, sizeof text, neu, Fehler::kNotizText);
}
