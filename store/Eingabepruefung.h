#pragma once

#include <cstddef>

// The argument checks that the facade runs first and the chain repeats, in
// their fixed order; each throws the error number of the first that fails.
// The text checks return the lengths they found, so that a caller copies
// the texts without measuring them again.
class Eingabepruefung
{
public:
    // The lengths of the texts in argument order; 0 where there is none.
    struct Laengen
    {
        std::size_t a = 0;
        std::size_t b = 0;
        std::size_t c = 0;
        std::size_t d = 0;
    };

    static void filter(int kategorie, int typ);
    static Laengen notiz(const char* titel, const char* text, int kategorie);
    static Laengen adresse(const char* name, const char* strasse, const char* plz, const char* ort,
                           int kategorie);
};
