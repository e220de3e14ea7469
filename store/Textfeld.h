#pragma once

#include <cstddef>

// Checks and copies the store's fixed-size texts. A text is refused, never
// cut: the check never reads more than limit + 1 bytes, so an unterminated
// field of a damaged file cannot be over-read.
class Textfeld
{
public:
    // Length of text, or throws fehler when it is null or longer than limit.
    static std::size_t pruefen(const char* text, std::size_t limit, int fehler);
    // Checks text against an array of groesse bytes, then copies it with zero
    // bytes up to the array's end. text may overlap ziel.
    static void setzen(char* ziel, std::size_t groesse, const char* text, int fehler);
    // Copies len bytes and zeroes the rest of the array; the length is known.
    static void kopieren(char* ziel, std::size_t groesse, const char* text, std::size_t len);
    // The same into an array known to hold zeros only: the rest stays as it is.
    static void inNullen(char* ziel, const char* text, std::size_t len);
};
