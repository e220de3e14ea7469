#include "ResultatShort.h"

#include "Fehlernummern.h"
#include "Grenzen.h"
#include "Textfeld.h"

void ResultatShort::setId(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxId))
        throw Fehler::kId;
    id = wert;
}

void ResultatShort::setTyp(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxTyp))
        throw Fehler::kTyp;
    typ = wert;
}

void ResultatShort::setFirst(const char* text)
{
    Textfeld::setzen(first, sizeof first, text, Fehler::kResultatFirst);
}

void ResultatShort::setZeitpunkt(tZeitpunkt wert)
{
    zeitpunkt = wert;
}

void ResultatShort::setKategorie(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxKategorie))
        throw Fehler::kKategorie;
    kategorie = wert;
}
