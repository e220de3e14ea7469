#include "Eingabepruefung.h"

#include "Adresse.h"
#include "Grenzen.h"
#include "Notiz.h"
#include "Textfeld.h"

void Eingabepruefung::filter(int kategorie, int typ)
{
    if (Grenzen::ueber(kategorie, Grenzen::kMaxFilterKategorie))
        throw 301;
    if (Grenzen::ueber(typ, Grenzen::kMaxTyp))
        throw 302;
}

void Eingabepruefung::notiz(const char* titel, const char* text, int kategorie)
{
    if (Grenzen::ueber(kategorie, Grenzen::kMaxKategorie))
        throw 301;
    Textfeld::pruefen(titel, Notiz::kTitelGroesse - 1, 331);
    Textfeld::pruefen(text, Notiz::kTextGroesse - 1, 332);
}

void Eingabepruefung::adresse(const char* name, const char* strasse, const char* plz,
                              const char* ort, int kategorie)
{
    if (Grenzen::ueber(kategorie, Grenzen::kMaxKategorie))
        throw 301;
    Textfeld::pruefen(name, Adresse::kNameGroesse - 1, 341);
    Textfeld::pruefen(strasse, Adresse::kStrasseGroesse - 1, 342);
    Textfeld::pruefen(plz, Adresse::kPlzGroesse - 1, 343);
    Textfeld::pruefen(ort, Adresse::kOrtGroesse - 1, 344);
}
