/*
 * Length checks and copies of fixed-size texts. setzen checks against groesse - 1, so the
 * terminating zero always fits: a 30-byte slot takes at most 29 characters.
 */
#include "Textfeld.h"

#include <cstring>

std::size_t Textfeld::pruefen(const char* text, std::size_t limit, int fehler)
{
    if (text == nullptr)
        throw fehler;
    // Reading limit + 1 bytes is enough to tell that a text is too long.
    const std::size_t len = strnlen(text, limit + 1);
    if (len > limit)
        throw fehler;
    return len;
}

void Textfeld::setzen(char* ziel, std::size_t groesse, const char* text, int fehler)
{
    kopieren(ziel, groesse, text, pruefen(text, groesse - 1, fehler));
}

void Textfeld::kopieren(char* ziel, std::size_t groesse, const char* text, std::size_t len)
{
    std::memmove(ziel, text, len);
    std::memset(ziel + len, 0, groesse - len);
}

void Textfeld::inNullen(char* ziel, const char* text, std::size_t len)
{
    std::memcpy(ziel, text, len);
}
