// The store facade: its own checks and their order, the category table, and
// the promise that a thrown number leaves the store as it was.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Hilfen.h"

using hilfen::fehlerVon;
using hilfen::ids;
using hilfen::zustand;

namespace {
// Returns a string of n 'x' characters, used to hit each field's length limit exactly or one
// character past it.
const std::string x(std::size_t n)
{
    return std::string(n, 'x');
}

// A store with a note (1), an address (2) and a renamed slot 2.
void fuellen(Schreibblock& s)
{
    // The note is inserted first and the address second, so they get ids 1 and 2, which the later
    // tests address directly.
    s.eintragEinfuegen("Einkauf", "Brot", 1);
    s.eintragEinfuegen("Anna", "Lindenweg 3", "10115", "Berlin", 2);
    // Renaming slot 2 puts a non-default category name into the state that zustand snapshots, so a
    // change to the table would also show up there.
    s.modifyKategorie("Verein", 2);
}
} // namespace

TEST(Schreibblock, NeuerBlock)
{
    Schreibblock s;
    // Listing an empty store with category 0 and type 0 still yields an element, and its id is 0.
    EXPECT_EQ(s.eintraegeAusgeben(0, 0)[0].getId(), 0);
    const tKategorie* k = s.getKategorie();
    // The table is compared as 600 raw bytes in 30-byte slots. The name of slot 1 starts at offset
    // 30, and every byte outside the two default names must be zero.
    std::string erwartet(600, '\0');
    erwartet.replace(0, 6, "privat");
    erwartet.replace(30, 12,
                     "gesch\xe4"
                     "ftlich");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(k), 600), erwartet);
    EXPECT_STREQ(s.getKategorie(1), "gesch\xe4"
                                    "ftlich");
    // Index 19 is the last valid slot; an unnamed slot reads as an empty string, while index 20
    // throws 301.
    EXPECT_STREQ(s.getKategorie(19), "");
}

TEST(Schreibblock, EinfuegenUndZuruecklesen)
{
    Schreibblock s;
    const tZeitpunkt vorher(1);
    // 59 and 499 characters are the longest title and text that are accepted, and 19 is the
    // highest category; 60, 500 and 20 throw in the error test.
    s.eintragEinfuegen(x(59).c_str(), x(499).c_str(), 19);
    s.eintragEinfuegen("Anna", "Weg", "12345", "Ort", 0);
    auto r = s.eintragAusgeben(1);
    EXPECT_EQ(r->getFirst(), x(59));
    EXPECT_EQ(r->getSecond(), x(499));
    // A note has no third or fourth field, so both read back as empty strings. Its type is 1, set
    // apart from the address inserted next.
    EXPECT_STREQ(r->getThird(), "");
    EXPECT_STREQ(r->getFourth(), "");
    EXPECT_EQ(r->getKategorie(), 19);
    EXPECT_EQ(r->getTyp(), 1);
    // Stamped at insertion (allow for a minute turning over meanwhile).
    const tZeitpunkt z = r->getZeitpunkt();
    EXPECT_EQ(z.jahr, vorher.jahr);
    EXPECT_EQ(z.tag, vorher.tag);
    // The elapsed minutes are counted across an hour boundary. For example, 10:59 to 11:00 gives 0
    // - 59 + 60 * 1 = 1, which is still within the allowed one minute.
    EXPECT_LE(z.minute - vorher.minute + 60 * (z.stunde - vorher.stunde), 1);
    r = s.eintragAusgeben(2);
    EXPECT_STREQ(r->getThird(), "12345");
    EXPECT_EQ(r->getKategorie(), 0);
}

TEST(Schreibblock, AendernUndLoeschen)
{
    Schreibblock s;
    fuellen(s);
    // The four-argument form changes the note and the six-argument form changes the address; each
    // keeps its id.
    s.eintragAendern(1, "Neu", "Text", 3);
    s.eintragAendern(2, "Bert", "Ring 1", "80331", "M\xfcnchen", 4);
    EXPECT_STREQ(s.eintragAusgeben(1)->getFirst(), "Neu");
    EXPECT_EQ(s.eintragAusgeben(1)->getKategorie(), 3);
    EXPECT_STREQ(s.eintragAusgeben(2)->getFourth(), "M\xfcnchen");
    s.eintragLoeschen(1);
    EXPECT_EQ(ids(s.eintraegeAusgeben(0, 0)), "2");
    // The new entry gets id 3, not the freed id 1.
    s.eintragEinfuegen("a", "b", 1);
    EXPECT_EQ(ids(s.eintraegeAusgeben(0, 0)), "2,3");
    EXPECT_EQ(ids(s.eintraegeSuchen("Ring", 0, 0)), "2");
    // Search matches the entries' own texts, such as the street "Ring 1", but not the category
    // names, so the name of slot 1 finds nothing.
    EXPECT_EQ(ids(s.eintraegeSuchen("gesch", 0, 0)), ""); // never by category name
}

// Every number the facade's entry operations can throw, in the order of the
// checks, each leaving the store unchanged.
TEST(Schreibblock, FehlerInPruefreihenfolgeOhneAenderung)
{
    Schreibblock s;
    fuellen(s);
    const std::string vorher = zustand(s);
    // Each length is one past its limit. The postcode limit is tighter, so 6 characters already
    // fail there, and 30 characters leave no room for the terminator in a 30-byte category slot.
    const std::string t60 = x(60), t500 = x(500), t185 = x(185), t6 = x(6), t30 = x(30);
    const char* N = nullptr;
    struct Fall
    {
        const char* name;
        std::function<void()> aufruf;
        int fehler;
    };
    // Where a call breaks two rules, the expected number is the one from the earlier check. For
    // example, category 21 with type 3 gives 301, and id 40000 with category 25 gives 304 rather
    // than 301.
    const Fall faelle[] = {
        {"liste kategorie 21", [&] { s.eintraegeAusgeben(21, 3); }, 301},
        {"liste kategorie -1", [&] { s.eintraegeAusgeben(-1, 0); }, 301},
        {"liste typ 3", [&] { s.eintraegeAusgeben(20, 3); }, 302},
        {"liste typ -1", [&] { s.eintraegeAusgeben(0, -1); }, 302},
        {"suche kategorie vor text", [&] { s.eintraegeSuchen(N, 21, 3); }, 301},
        {"suche typ vor text", [&] { s.eintraegeSuchen(N, 0, 3); }, 302},
        {"suche ohne text", [&] { s.eintraegeSuchen(N, 0, 0); }, 303},
        {"ausgeben 0", [&] { s.eintragAusgeben(0); }, 304},
        {"ausgeben 32001", [&] { s.eintragAusgeben(32001); }, 304},
        {"ausgeben unbekannt", [&] { s.eintragAusgeben(7); }, 304},
        {"notiz kategorie 20", [&] { s.eintragEinfuegen(t60.c_str(), t500.c_str(), 20); }, 301},
        {"notiz titel", [&] { s.eintragEinfuegen(t60.c_str(), t500.c_str(), 1); }, 331},
        {"notiz titel null", [&] { s.eintragEinfuegen(N, "t", 1); }, 331},
        {"notiz text", [&] { s.eintragEinfuegen("t", t500.c_str(), 1); }, 332},
        {"notiz text null", [&] { s.eintragEinfuegen("t", N, 1); }, 332},
        {"adresse kategorie", [&] { s.eintragEinfuegen(t185.c_str(), "", "", "", -1); }, 301},
        {"adresse name", [&] { s.eintragEinfuegen(t185.c_str(), t185.c_str(), "", "", 1); }, 341},
        {"adresse strasse", [&] { s.eintragEinfuegen("n", t185.c_str(), t6.c_str(), "", 1); }, 342},
        {"adresse plz", [&] { s.eintragEinfuegen("n", "s", t6.c_str(), t185.c_str(), 1); }, 343},
        {"adresse ort", [&] { s.eintragEinfuegen("n", "s", "p", t185.c_str(), 1); }, 344},
        {"adresse ort null", [&] { s.eintragEinfuegen("n", "s", "p", N, 1); }, 344},
        {"aendern id vor kategorie", [&] { s.eintragAendern(40000, "t", "x", 25); }, 304},
        {"aendern id -1", [&] { s.eintragAendern(-1, N, N, 25); }, 304},
        {"aendern kategorie", [&] { s.eintragAendern(1, t60.c_str(), "x", 20); }, 301},
        {"aendern titel", [&] { s.eintragAendern(1, t60.c_str(), t500.c_str(), 1); }, 331},
        {"aendern text", [&] { s.eintragAendern(1, "t", t500.c_str(), 1); }, 332},
        {"aendern unbekannt", [&] { s.eintragAendern(9, "t", "x", 1); }, 304},
        {"aendern 0", [&] { s.eintragAendern(0, "t", "x", 1); }, 304},
        {"aendern adresse id", [&] { s.eintragAendern(32001, "n", "s", "p", "o", 1); }, 304},
        {"aendern adresse kategorie", [&] { s.eintragAendern(2, "n", "s", "p", "o", 20); }, 301},
        {"aendern adresse name", [&] { s.eintragAendern(2, t185.c_str(), "s", "p", "o", 1); }, 341},
        {"strasse vor plz", [&] { s.eintragAendern(2, "n", t185.c_str(), t6.c_str(), "o", 1); },
         342},
        {"aendern adresse plz", [&] { s.eintragAendern(2, "n", "s", t6.c_str(), "o", 1); }, 343},
        {"aendern adresse ort", [&] { s.eintragAendern(2, "n", "s", "p", t185.c_str(), 1); }, 344},
        {"aendern adresse unbekannt", [&] { s.eintragAendern(3, "n", "s", "p", "o", 1); }, 304},
        // The entry checks by its own kind: an address takes a 185-character text as street.
        {"adresse ueber notizform", [&] { s.eintragAendern(2, "n", x(185).c_str(), 1); }, 342},
        {"notiz ueber adressform", [&] { s.eintragAendern(1, t60.c_str(), "s", "p", "o", 1); },
         331},
        {"loeschen 0", [&] { s.eintragLoeschen(0); }, 304},
        {"loeschen -1", [&] { s.eintragLoeschen(-1); }, 304},
        {"loeschen unbekannt", [&] { s.eintragLoeschen(3); }, 304},
        {"kategorie index 20", [&] { s.getKategorie(20); }, 301},
        {"kategorie index -1", [&] { s.getKategorie(-1); }, 301},
        {"modify 30 zeichen", [&] { s.modifyKategorie(t30.c_str(), 0); }, 301},
        {"modify index 20", [&] { s.modifyKategorie("neu", 20); }, 301},
        {"modify index -1", [&] { s.modifyKategorie("neu", -1); }, 301},
        {"modify null", [&] { s.modifyKategorie(N, 0); }, 301},
        {"anlegen ohne namen", [&] { s.dateiAnlegen(N); }, 130},
        {"einlesen ohne namen", [&] { s.dateiEinlesen(N); }, 130},
        {"speichern ohne namen", [&] { s.dateiSpeichern(N); }, 130},
        {"csv ohne namen", [&] { s.exportToCsv(N); }, 130},
        {"xml ohne namen", [&] { s.exportToXml(N); }, 130},
    };
    // All cases run against the same store. ASSERT stops at the first case that changes it,
    // because every later comparison against vorher would then be meaningless.
    for (const auto& f : faelle) {
        EXPECT_EQ(fehlerVon(f.aufruf), f.fehler) << f.name;
        ASSERT_EQ(zustand(s), vorher) << f.name;
    }
}

TEST(Kategorien, ModifyKategorie)
{
    Schreibblock s;
    // The returned pointer reaches the store's own table, so writing through k changes the store
    // directly, as the final checks confirm.
    tKategorie* k = s.getKategorie();
    // Filling slot 2 with non-zero bytes lets the next check prove that renaming zero-fills the
    // whole slot rather than writing only the name and one terminator.
    std::memset(k->slot[2], 'z', 30); // dirt the direct editing could leave
    s.modifyKategorie("Verein", 2);
    EXPECT_EQ(std::string(k->slot[2], 30), std::string("Verein") + std::string(24, '\0'));
    // 29 characters plus the terminator fill the 30 bytes exactly.
    s.modifyKategorie(x(29).c_str(), 3);
    EXPECT_EQ(std::string(k->slot[3], 30), x(29) + '\0');
    // Its own storage, as the category command passes it.
    const std::string vorher(k->slot[2], 30);
    // Passing the slot as its own source must leave its 30 bytes unchanged, so the copy has to
    // handle source and destination being the same storage.
    s.modifyKategorie(k->slot[2], 2);
    EXPECT_EQ(std::string(k->slot[2], 30), vorher);
    // An empty name clears all 30 bytes of slot 0, while slot 1 keeps its default name.
    s.modifyKategorie("", 0);
    EXPECT_EQ(std::string(k->slot[0], 30), std::string(30, '\0'));
    EXPECT_STREQ(k->slot[1], "gesch\xe4"
                             "ftlich");
    EXPECT_EQ(s.getKategorie(), k);
    EXPECT_EQ(s.getKategorie(2), k->slot[2]);
}
