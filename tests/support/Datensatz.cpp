/*
 * Lays a Datensatz out as its fixed-size image. notiz() and adresse() fill the fields through
 * eintrag() with type 1 or 2, and bild() writes each integer with zahl() and each text with text()
 * at a fixed offset into a zero-filled string.
 */
#include "Datensatz.h"

namespace {
// Writes the most significant byte first through an unsigned copy, so 2004 (0x000007D4) becomes
// the bytes 00 00 07 D4.
void zahl(std::string& satz, std::size_t stelle, std::int32_t wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    satz[stelle] = static_cast<char>(u >> 24);
    satz[stelle + 1] = static_cast<char>(u >> 16);
    satz[stelle + 2] = static_cast<char>(u >> 8);
    satz[stelle + 3] = static_cast<char>(u);
}

// A record with the first two texts; the time stamp is the default one.
Datensatz eintrag(std::int32_t id, std::int32_t typ, const std::string& first,
                  const std::string& second, std::int32_t kategorie)
{
    Datensatz s;
    s.id = id;
    s.typ = typ;
    s.first = first;
    s.second = second;
    s.kategorie = kategorie;
    return s;
}

void text(std::string& satz, std::size_t stelle, std::size_t breite, const std::string& t)
{
    satz.replace(stelle, t.size() < breite ? t.size() : breite, t, 0, breite);
}
} // namespace

Datensatz Datensatz::notiz(std::int32_t id, const std::string& titel, const std::string& text,
                           std::int32_t kategorie)
{
    return eintrag(id, 1, titel, text, kategorie);
}

Datensatz Datensatz::adresse(std::int32_t id, const std::string& name, const std::string& strasse,
                             const std::string& plz, const std::string& ort, std::int32_t kategorie)
{
    Datensatz s = eintrag(id, 2, name, strasse, kategorie);
    s.third = plz;
    s.fourth = ort;
    return s;
}

std::string Datensatz::bild() const
{
    std::string s(kGroesse, '\0');
    zahl(s, 0, id);
    zahl(s, 4, typ);
    text(s, 8, 185, first);
    zahl(s, 196, stunde);
    zahl(s, 200, minute);
    zahl(s, 204, tag);
    zahl(s, 208, monat);
    zahl(s, 212, jahr);
    zahl(s, 216, kategorie);
    text(s, 220, 500, second);
    text(s, 720, 6, third);
    text(s, 726, 185, fourth);
    return s;
}
