/*
 * Builds the fixed set of records: the UTF-8 word lists are turned into Latin-1, an mt19937 with a
 * constant seed is drawn from in a fixed order, and so the same records come out on every
 * platform. Odd ids become notes of random words, and even ids become addresses. dateiSchreiben
 * then writes a header block holding the category table, followed by each record's image from
 * Datensatz, one record at a time.
 */
#include "Testdaten.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "Datenbild.h"

namespace {

// The word lists are written in UTF-8 here and turned into Latin-1, the
// store's character set, when the records are made.
// The word lists stay in running lines, as written.
// clang-format off
const char* const kWoerter[] = {
    "Apfel", "Birne", "Brot", "Butter", "Milch", "Käse", "Kaffee", "Zucker", "Garten",
    "Blume", "Rasen", "Baum", "Hecke", "Zaun", "Haus", "Dach", "Keller", "Fenster", "Tür",
    "Schlüssel", "Auto", "Fahrrad", "Reifen", "Werkstatt", "Termin", "Arzt", "Zahnarzt",
    "Apotheke", "Rezept", "Brief", "Paket", "Post", "Rechnung", "Steuer", "Konto", "Bank",
    "Überweisung", "Miete", "Strom", "Wasser", "Heizung", "Telefon", "Geburtstag",
    "Geschenk", "Feier", "Kuchen", "Torte", "Einladung", "Urlaub", "Reise", "Koffer",
    "Zug", "Flug", "Hotel", "Strand", "Berge", "Wanderung", "Karte", "Buch", "Zeitung",
    "Artikel", "Notiz", "Idee", "Plan", "Liste", "Einkauf", "Markt", "Gemüse", "Kartoffeln",
    "Zwiebeln", "Tomaten", "Gurken", "Salat", "Suppe", "Nudeln", "Reis", "Fleisch",
    "Fisch", "Eier", "Mehl", "Hefe", "Honig", "Marmelade", "Tee", "Saft", "Wein", "Bier",
    "morgen", "heute", "gestern", "Montag", "Dienstag", "Mittwoch", "Donnerstag",
    "Freitag", "Samstag", "Sonntag", "früh", "spät", "abends", "mittags", "bitte",
    "nicht", "vergessen", "anrufen", "schreiben", "abholen", "bringen", "kaufen",
    "bezahlen", "reparieren", "putzen", "waschen", "kochen", "backen", "lesen", "treffen",
    "besuchen", "fragen", "sagen", "schicken", "prüfen", "bestellen", "mit", "und",
    "oder", "für", "bei", "nach", "vor", "über", "unter", "neben", "wegen", "schön",
    "groß", "klein", "neu", "alt", "warm", "kalt", "wichtig", "dringend", "später",
    "Nachbar", "Familie", "Freunde", "Kollegen", "Chef", "Verein", "Schule", "Lehrer",
    "Elternabend", "Hausaufgaben", "Musik", "Klavier", "Gitarre", "Konzert", "Kino",
    "Theater", "Museum", "Ausstellung", "Fotos", "Kamera", "Computer", "Drucker",
    "Papier", "Tinte", "Stifte", "Ordner", "Regal", "Lampe", "Glühlampe", "Sofa",
};

const char* const kVornamen[] = {
    "Anna", "Bernd", "Clara", "Dieter", "Erika", "Frank", "Gisela", "Hans", "Ingrid",
    "Jürgen", "Karin", "Lutz", "Monika", "Norbert", "Ottilie", "Peter", "Renate", "Stefan",
    "Tanja", "Uwe", "Vera", "Werner", "Yvonne", "Zoë", "Jörg", "Sören", "Björn", "Käthe",
    "Günter", "Hannelore", "Maximilian", "Friederike",
};

const char* const kNachnamen[] = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
    "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
    "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann",
    "Hartmann", "Lange", "Schmitt", "Werner", "Krause", "Meier", "Lehmann", "Köhler",
    "Großmann", "von Oberndorff-Weißenfels",
};

const char* const kStrassen[] = {
    "Haupt", "Bahnhof", "Garten", "Schul", "Dorf", "Linden", "Kirch", "Berg", "Wald",
    "Ring", "Mühlen", "Birken", "Eichen", "Rosen", "Goethe", "Schiller", "Friedrich-Ebert-",
    "Am Sonnenhügel", "Königsberger ", "Münchner ", "Kastanien", "Ahorn", "Wiesen",
    "Feld", "Brunnen", "Markt", "Tal", "See",
};

const char* const kStrassenEnden[] = {"straße", "weg", "allee", "gasse", "platz", "ring"};

const char* const kOrte[] = {
    "Berlin", "Hamburg", "München", "Köln", "Frankfurt am Main", "Stuttgart",
    "Düsseldorf", "Leipzig", "Dortmund", "Essen", "Bremen", "Dresden", "Hannover",
    "Nürnberg", "Duisburg", "Bochum", "Wuppertal", "Bielefeld", "Bonn", "Münster",
    "Lübeck", "Göttingen", "Würzburg", "Osnabrück", "Saarbrücken", "Tübingen",
    "Bad Homburg vor der Höhe", "Zell am See", "Gößweinstein", "Fürth",
};
// clang-format on

const char* const kKategorien[] = {"privat", "geschäftlich", "Familie", "Verein", "Reisen"};

// Takes the element count from the array type at compile time, so a list can grow without a
// separate count.
template <size_t N>
constexpr size_t anzahl(const char* const (&)[N])
{
    return N;
}

// A lead byte of 0xC0 or more, followed by a byte, is decoded as a two-byte sequence: "ä", bytes
// C3 A4, gives (0x03 << 6) | 0x24 = 0xE4. The p[1] test keeps it from stepping past the
// terminator. ASCII bytes pass through unchanged.
std::string latin1(const char* utf8)
{
    std::string aus;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p; ++p) {
        if (*p >= 0xC0 && p[1]) { // the lists hold only two-byte sequences
            aus += char(((*p & 0x1F) << 6) | (p[1] & 0x3F));
            ++p;
        } else {
            aus += char(*p);
        }
    }
    return aus;
}

// Deterministic on every platform: mt19937's sequence is fixed by the
// standard, the mapping to a range is ours (the std distributions are not).
using Zufall = std::mt19937;

// Plain modulo of the raw output, so the result in [0, n) is the same on every platform; n must
// not be 0.
uint32_t bis(Zufall& z, uint32_t n)
{
    return uint32_t(z() % n);
}

// Inclusive on both ends: (1, 28) gives 1 + bis(z, 28), that is 1 to 28.
uint32_t zwischen(Zufall& z, uint32_t a, uint32_t b)
{
    return a + bis(z, b - a + 1);
}

std::vector<std::string> latin1Liste(const char* const* woerter, size_t n)
{
    std::vector<std::string> liste;
    for (size_t i = 0; i < n; ++i)
        liste.push_back(latin1(woerter[i]));
    return liste;
}

// Words and the odd full stop or line end, cut to exactly `laenge` bytes.
std::string fliesstext(Zufall& z, const std::vector<std::string>& woerter, size_t laenge)
{
    std::string t;
    while (t.size() < laenge) {
        if (!t.empty()) {
            // Of 12 equally likely draws, 0 gives ". ", 1 a line end, and the other ten a space.
            const uint32_t w = bis(z, 12);
            t += w == 0 ? ". " : w == 1 ? "\n" : " ";
        }
        t += woerter[bis(z, uint32_t(woerter.size()))];
    }
    // Cuts to exactly laenge bytes, possibly within a word; Latin-1 has one byte per character, so
    // no character is split. laenge must be at least 1 for back().
    t.resize(laenge);
    // A cut that ends on a space or line end gets a full stop instead, so no text ends in white
    // space.
    if (t.back() == ' ' || t.back() == '\n')
        t.back() = '.';
    return t;
}

// Zero-fills the whole field before copying at most groesse - 1 bytes, so the text is terminated
// and no earlier bytes are left behind it.
void kopieren(char* ziel, size_t groesse, const std::string& text)
{
    std::memset(ziel, 0, groesse);
    std::memcpy(ziel, text.data(), std::min(text.size(), groesse - 1));
}

Datensatz datensatz(const ResultatBig& r)
{
    Datensatz s;
    s.id = r.id;
    s.typ = r.typ;
    s.first = r.first;
    s.stunde = r.zeitpunkt.stunde;
    s.minute = r.zeitpunkt.minute;
    s.tag = r.zeitpunkt.tag;
    s.monat = r.zeitpunkt.monat;
    s.jahr = r.zeitpunkt.jahr;
    s.kategorie = r.kategorie;
    s.second = r.second;
    s.third = r.third;
    s.fourth = r.fourth;
    return s;
}

// True only when every byte was written.
bool teilSchreiben(FILE* f, const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

} // namespace

Testdaten::Testdaten() : eintraege(kAnzahl), tabelle{}
{
    const auto woerter = latin1Liste(kWoerter, anzahl(kWoerter));
    const auto vornamen = latin1Liste(kVornamen, anzahl(kVornamen));
    const auto nachnamen = latin1Liste(kNachnamen, anzahl(kNachnamen));
    const auto strassen = latin1Liste(kStrassen, anzahl(kStrassen));
    const auto enden = latin1Liste(kStrassenEnden, anzahl(kStrassenEnden));
    const auto orte = latin1Liste(kOrte, anzahl(kOrte));
    // Any slot past the five names keeps the zeros from tabelle{}.
    for (size_t i = 0; i < anzahl(kKategorien); ++i)
        kopieren(tabelle.slot[i], kKategorieLaenge, latin1(kKategorien[i]));

    // Every field below is drawn in a fixed order from this one sequence, so adding, removing or
    // reordering a draw changes all later records.
    Zufall z(20040303);
    for (int i = 0; i < kAnzahl; ++i) {
        ResultatBig& r = eintraege[size_t(i)];
        // Ids start at 1, because id 0 ends the result lists.
        r.id = i + 1;
        // typ alternates: index 0 gives 1, a note, and index 1 gives 2, an address.
        r.typ = i % 2 + 1;
        // Clears the whole time point, so any member not drawn below is zero.
        r.zeitpunkt = tZeitpunkt{};
        r.zeitpunkt.stunde = int(bis(z, 24));
        r.zeitpunkt.minute = int(bis(z, 60));
        // Days only go up to 28, so every drawn date exists in every month.
        r.zeitpunkt.tag = int(zwischen(z, 1, 28));
        r.zeitpunkt.monat = int(zwischen(z, 1, 12));
        r.zeitpunkt.jahr = int(zwischen(z, 1998, 2024));
        r.kategorie = int(bis(z, 6)); // 0 (none) and the five names
        if (r.typ == 1) {
            // A note's first text is 10 to 50 bytes long and its second 50 to 400; the length is
            // drawn before the words, as the argument is evaluated before the call.
            kopieren(r.first, sizeof r.first, fliesstext(z, woerter, zwischen(z, 10, 50)));
            kopieren(r.second, sizeof r.second, fliesstext(z, woerter, zwischen(z, 50, 400)));
        } else {
            // One draw a statement: the order of operands is not fixed.
            std::string name = vornamen[bis(z, uint32_t(vornamen.size()))];
            name += " " + nachnamen[bis(z, uint32_t(nachnamen.size()))];
            std::string strasse = strassen[bis(z, uint32_t(strassen.size()))];
            strasse += enden[bis(z, uint32_t(enden.size()))];
            strasse += " " + std::to_string(zwischen(z, 1, 199));
            char plz[8];
            // Five digits with leading zeros: 1067 prints as "01067". plz has room for the digits
            // and the terminator.
            std::snprintf(plz, sizeof plz, "%05u", unsigned(zwischen(z, 1067, 99998)));
            kopieren(r.first, sizeof r.first, name);
            kopieren(r.second, sizeof r.second, strasse);
            kopieren(r.third, sizeof r.third, plz);
            kopieren(r.fourth, sizeof r.fourth, orte[bis(z, uint32_t(orte.size()))]);
        }
    }
}

bool Testdaten::dateiSchreiben(const std::string& pfad) const
{
    // Record by record: releasing a 29 MB image raises the allocator's mmap
    // threshold, and the search after it measured 15% slower.
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f)
        return false;
    // Every slot is set, so the builder's own two names do not remain.
    Datenbild kopf;
    // Sets every slot from the table, including the empty ones.
    for (int i = 0; i < kKategorieAnzahl; ++i)
        kopf.kategorie(i, tabelle.slot[i]);
    bool gut = teilSchreiben(f, kopf.block());
    for (const ResultatBig& r : eintraege)
        gut = gut && teilSchreiben(f, datensatz(r).bild());
    // fclose runs even after a failure; its result counts too, since buffered bytes are written at
    // close.
    return std::fclose(f) == 0 && gut;
}
