#pragma once

// The argument checks that the facade runs first and the chain repeats, in
// their fixed order; each throws the error number of the first that fails.
class Eingabepruefung
{
public:
    static void filter(int kategorie, int typ);
    static void notiz(const char* titel, const char* text, int kategorie);
    static void adresse(const char* name, const char* strasse, const char* plz, const char* ort,
                        int kategorie);
};
