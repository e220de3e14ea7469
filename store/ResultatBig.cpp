#include "ResultatBig.h"

#include "Textfeld.h"

void ResultatBig::setSecond(const char* text)
{
    Textfeld::setzen(second, sizeof second, text, 352);
}

void ResultatBig::setThird(const char* text)
{
    Textfeld::setzen(third, sizeof third, text, 353);
}

void ResultatBig::setFourth(const char* text)
{
    Textfeld::setzen(fourth, sizeof fourth, text, 354);
}
