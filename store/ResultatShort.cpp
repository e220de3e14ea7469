#include "ResultatShort.h"

#include "Grenzen.h"
#include "Textfeld.h"

void ResultatShort::setId(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxId))
        throw 304;
    id = wert;
}

void ResultatShort::setTyp(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxTyp))
        throw 305;
    typ = wert;
}

void ResultatShort::setFirst(const char* text)
{
    Textfeld::setzen(first, sizeof first, text, 351);
}

void ResultatShort::setZeitpunkt(tZeitpunkt wert)
{
    zeitpunkt = wert;
}

void ResultatShort::setKategorie(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxKategorie))
        throw 301;
    kategorie = wert;
}
