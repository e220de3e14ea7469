/*
 * Checks the arguments of a list filter, a note and an address in a fixed order, the category
 * first and then each text in argument order, so the first failing check decides the thrown
 * number. The note and address checks return the lengths that Textfeld::pruefen measured, in the
 * Laengen slots a to d.
 */
#include "Eingabepruefung.h"

#include "Adresse.h"
#include "Fehlernummern.h"
#include "Grenzen.h"
#include "Notiz.h"
#include "Textfeld.h"

void Eingabepruefung::filter(int kategorie, int typ)
{
    // A filter allows one category more than an entry may carry: 20 against 19.
    if (Grenzen::ueber(kategorie, Grenzen::kMaxFilterKategorie))
        throw Fehler::kKategorie;
    if (Grenzen::ueber(typ, Grenzen::kMaxTyp))
        throw Fehler::kFilter;
}

Eingabepruefung::Laengen Eingabepruefung::notiz(const char* titel, const char* text, int kategorie)
{
    if (Grenzen::ueber(kategorie, Grenzen::kMaxKategorie))
        throw Fehler::kKategorie;
    Laengen l;
    // Each limit is the field size less one byte for the terminating zero.
    l.a = Textfeld::pruefen(titel, Notiz::kTitelGroesse - 1, Fehler::kNotizTitel);
    l.b = Textfeld::pruefen(text, Notiz::kTextGroesse - 1, Fehler::kNotizText);
    return l;
}

Eingabepruefung::Laengen Eingabepruefung::adresse(const char* name, const char* strasse,
                                                  const char* plz, const char* ort, int kategorie)
{
    if (Grenzen::ueber(kategorie, Grenzen::kMaxKategorie))
        throw Fehler::kKategorie;
    Laengen l;
    l.a = Textfeld::pruefen(name, Adresse::kNameGroesse - 1, Fehler::kAdresseName);
    l.b = Textfeld::pruefen(strasse, Adresse::kStrasseGroesse - 1, Fehler::kAdresseStrasse);
    l.c = Textfeld::pruefen(plz, Adresse::kPlzGroesse - 1, Fehler::kAdressePlz);
    l.d = Textfeld::pruefen(ort, Adresse::kOrtGroesse - 1, Fehler::kAdresseOrt);
    return l;
}
