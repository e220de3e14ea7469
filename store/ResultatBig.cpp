/*
 * Setters for the full record's extra texts: each checks its text against its own array through
 * Textfeld and throws that field's error number.
 */
#include "ResultatBig.h"

#include "Fehlernummern.h"
#include "Textfeld.h"

void ResultatBig::setSecond(const char* text)
{
    Textfeld::setzen(second, sizeof second, text, Fehler::kResultatSecond);
}

void ResultatBig::setThird(const char* text)
{
    Textfeld::setzen(third, sizeof third, text, Fehler::kResultatThird);
}

void ResultatBig::setFourth(const char* text)
{
    Textfeld::setzen(fourth, sizeof fourth, text, Fehler::kResultatFourth);
}
