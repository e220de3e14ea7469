// The data file: byte-exact images against hand-built fixtures, and reading
// damaged or hostile files, which must leave the store exactly as it was.

#include <string>

#include <gtest/gtest.h>

#include "Hilfen.h"

using namespace hilfen;

namespace {
// A store whose state a failed read must keep.
void vorbelegen(Schreibblock& s)
{
    // Fills the store with one note, one address and a renamed category 5. This gives zustand()
    // entries and a changed table to compare after a failed read.
    s.eintragEinfuegen("Vorher", "bleibt", 2);
    s.eintragEinfuegen("Anna", "Weg", "12345", "Ort", 1);
    s.modifyKategorie("Alt", 5);
}

class Datendatei : public ::testing::Test
{
protected:
    // Every test gets its own scratch directory. pfad is declared after ordner, so it is built
    // once the directory exists.
    Ordner ordner;
    std::string pfad = ordner / "daten.kbx";
};
} // namespace

TEST_F(Datendatei, LeererBlockSpeichertGenauDenKategorienblock)
{
    Schreibblock s;
    s.dateiSpeichern(pfad.c_str());
    // An empty store saves only the 600-byte category table with no record after it, and that
    // table equals the default Datenbild block.
    EXPECT_EQ(lesen(pfad), Datenbild().block());
}

TEST_F(Datendatei, BildEinesEingefuegtenEintrags)
{
    Schreibblock s;
    s.modifyKategorie(std::string(29, 'k').c_str(), 19);
    s.eintragEinfuegen("Titel", "Zeile 1\nZeile 2", 3);
    s.eintragEinfuegen("M\xfcller",
                       "Hauptstra\xdf"
                       "e 1",
                       "01234", "K\xf6ln", 19);
    // After entry 1 is deleted, the next note gets id 3 and not the freed 1, as the expected
    // records show.
    s.eintragLoeschen(1);
    // A title of 59 and a text of 499 characters are accepted here. BeschaedigteSaetze shows a
    // title of 60 and a text of 500 being rejected on reading.
    s.eintragEinfuegen(std::string(59, 't').c_str(), std::string(499, 'u').c_str(), 0);
    // The store sets time stamps when an entry is inserted, so they are read back and copied into
    // the expected records instead of being fixed in the test.
    const tZeitpunkt z = s.eintragAusgeben(2)->getZeitpunkt();
    const tZeitpunkt z3 = s.eintragAusgeben(3)->getZeitpunkt();
    s.dateiSpeichern(pfad.c_str());

    std::string erwartet = Datenbild({"privat", "gesch\xe4"
                                                "ftlich"})
                               .block();
    // Slots are 30 bytes each, so slot 19 starts at 19 * 30 = 570. Only its first 29 bytes change,
    // and the 30th stays as in the default block.
    erwartet.replace(19 * 30, 29, std::string(29, 'k'));
    Datensatz a = Datensatz::adresse(2, "M\xfcller",
                                     "Hauptstra\xdf"
                                     "e 1",
                                     "01234", "K\xf6ln", 19);
    a.stunde = z.stunde, a.minute = z.minute, a.tag = z.tag, a.monat = z.monat, a.jahr = z.jahr;
    Datensatz n = Datensatz::notiz(3, std::string(59, 't'), std::string(499, 'u'), 0);
    n.stunde = z3.stunde, n.minute = z3.minute, n.tag = z3.tag, n.monat = z3.monat,
    n.jahr = z3.jahr;
    erwartet += a.bild() + n.bild();
    const std::string datei = lesen(pfad);
    // The file is one 600-byte table plus 912 bytes for each record; the deleted entry leaves no
    // record behind.
    ASSERT_EQ(datei.size(), 600u + 2 * 912u);
    EXPECT_EQ(datei, erwartet);
}

TEST_F(Datendatei, EinlesenNummeriertNeuUndSpeichertDasselbeBild)
{
    // Saved numbers with gaps, negative and large values in the time stamp.
    Datensatz n = Datensatz::notiz(7, "Einkauf", "Brot\nMilch", 1);
    n.stunde = 23, n.minute = 59, n.tag = 31, n.monat = 12, n.jahr = 1999;
    Datensatz a = Datensatz::adresse(12, "Anna", "Lindenweg 3", "10115", "Berlin", 0);
    a.stunde = -1, a.minute = 0x7fffffff, a.jahr = -2004;
    Datensatz m = Datensatz::notiz(400, "", "", 19);
    const std::string kats = Datenbild({"privat",
                                        "gesch\xe4"
                                        "ftlich",
                                        "",
                                        "hinter der L\xfc"
                                        "cke"})
                                 .block();
    schreiben(pfad, kats + n.bild() + a.bild() + m.bild());

    Schreibblock s;
    s.dateiEinlesen(pfad.c_str());
    // Reading renumbers records in file order: saved ids 7, 12 and 400 become 1, 2 and 3. The time
    // stamp fields, even -1 and -2004, are taken over as stored.
    EXPECT_EQ(ids(s.eintraegeAusgeben(0, 0)), "1,2,3");
    auto r = s.eintragAusgeben(2);
    EXPECT_STREQ(r->getFirst(), "Anna");
    EXPECT_STREQ(r->getThird(), "10115");
    EXPECT_EQ(r->getZeitpunkt().stunde, -1);
    EXPECT_EQ(r->getZeitpunkt().jahr, -2004);
    // The empty slot 2 does not end the table, so slot 3 after it is still read.
    EXPECT_STREQ(s.getKategorie(3), "hinter der L\xfc"
                                    "cke");

    const std::string andere = ordner / "zurueck.kbx";
    s.dateiSpeichern(andere.c_str());
    // Saving again gives the same bytes as the fixture, except that the ids are now 1 to 3.
    n.id = 1, a.id = 2, m.id = 3;
    EXPECT_EQ(lesen(andere), kats + n.bild() + a.bild() + m.bild());
}

TEST_F(Datendatei, RundlaufMitLuecken)
{
    Schreibblock s;
    // Ids 1 to 6 are notes and id 7 is the address. Deleting 2 and 5 leaves 1, 3, 4, 6 and 7.
    for (int i = 1; i <= 6; ++i)
        s.eintragEinfuegen(("T" + std::to_string(i)).c_str(), "x", i % 3);
    s.eintragEinfuegen("Anna", "Weg", "1", "Ort", 4);
    s.eintragLoeschen(2);
    s.eintragLoeschen(5);
    s.modifyKategorie("Neun", 9);
    std::string erwartet = zustand(s);
    s.dateiSpeichern(pfad.c_str());
    Schreibblock t;
    t.dateiEinlesen(pfad.c_str());
    // Same entries, same order, numbered 1 to n.
    const std::string renummeriert = [&] {
        std::string z = erwartet;
        // After reading, ids 3, 4, 6 and 7 become 2, 3, 4 and 5. Each find takes the first match.
        // Replacing in ascending order works because each new id equals an old id that has already
        // been moved, so a find never hits text it just wrote.
        const char* alt[] = {"\n3|", "\n4|", "\n6|", "\n7|"};
        const char* neu[] = {"\n2|", "\n3|", "\n4|", "\n5|"};
        for (int i = 0; i < 4; ++i)
            z.replace(z.find(alt[i]), 3, neu[i]);
        return z;
    }();
    EXPECT_EQ(zustand(t), renummeriert);
}

// Every file shorter than the 600-byte table, including an empty one, fails with 121, and none of
// these reads changes the store.
TEST_F(Datendatei, KurzeDateienSind121)
{
    Schreibblock s;
    vorbelegen(s);
    const std::string vorher = zustand(s);
    schreiben(pfad, "");
    EXPECT_EQ(fehlerVon([&] { s.dateiEinlesen(pfad.c_str()); }), 121);
    const std::string voll = Datenbild({"a", "b", "c"}).block();
    for (std::size_t n = 1; n < 600; ++n) {
        schreiben(pfad, voll.substr(0, n));
        ASSERT_EQ(fehlerVon([&] { s.dateiEinlesen(pfad.c_str()); }), 121) << n;
    }
    EXPECT_EQ(zustand(s), vorher);
}

TEST_F(Datendatei, NurDerBlockGibtKategorienOhneEintraege)
{
    Schreibblock s;
    vorbelegen(s);
    schreiben(pfad, Datenbild({"eins", "", "drei"}).block());
    // A file holding only a table replaces both parts of the store: the entries from vorbelegen
    // are gone and the table is the file's.
    s.dateiEinlesen(pfad.c_str());
    EXPECT_EQ(ids(s.eintraegeAusgeben(0, 0)), "");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.getKategorie()), 600),
              Datenbild({"eins", "", "drei"}).block());
}

TEST_F(Datendatei, AngebrochenerLetzterSatzWirdUebergangen)
{
    const std::string bild = Datenbild().block() + Datensatz::notiz(1, "a", "b").bild() +
                             Datensatz::notiz(2, "c", "d").bild();
    // Up to 911 trailing bytes after the last full 912-byte record are ignored without an error.
    for (std::size_t rest : {1u, 455u, 911u}) {
        schreiben(pfad, bild + std::string(rest, '\x01'));
        Schreibblock s;
        s.dateiEinlesen(pfad.c_str());
        EXPECT_EQ(ids(s.eintraegeAusgeben(0, 0)), "1,2") << rest;
    }
}

TEST_F(Datendatei, KategorienfeldOhneNulGibt29Zeichen)
{
    // Slot 0 has no NUL in its 30 bytes, so it keeps 29 characters and ends in NUL. Slot 1 is cut
    // at its first NUL and the rest of the slot is zeroed.
    std::string b = Datenbild().block();
    b.replace(0, 30, std::string(30, 'q'));
    b.replace(30, 30, std::string("ab\0cdefg", 8) + std::string(22, 'z'));
    schreiben(pfad, b);
    Schreibblock s;
    s.dateiEinlesen(pfad.c_str());
    const tKategorie* k = s.getKategorie();
    EXPECT_EQ(std::string(k->slot[0], 30), std::string(29, 'q') + '\0');
    EXPECT_EQ(std::string(k->slot[1], 30), std::string("ab") + std::string(28, '\0'));
}

TEST_F(Datendatei, UebersprungeneSaetze)
{
    struct Fall
    {
        const char* name;
        std::vector<Datensatz> saetze;
        const char* ersteTexte;
    };
    // Records of type 0 and type 3 are passed over on reading, as the cases below expect.
    Datensatz typ0 = Datensatz::notiz(3, "typ0", "");
    typ0.typ = 0;
    Datensatz typ3 = Datensatz::notiz(4, "typ3", "");
    typ3.typ = 3;
    // Kept titles per case: a first id of 0 is skipped, and a repeat of the id just before is
    // skipped (5, 5, 6 keeps a and c). This also holds when the record before was itself skipped
    // (3 after a skipped 3). But 5 again after 6 is kept, so only the directly preceding id is
    // compared.
    const Fall faelle[] = {
        {"erste Nummer 0",
         {Datensatz::notiz(0, "null", ""), Datensatz::notiz(1, "eins", "")},
         "eins"},
        {"gleiche Nummer",
         {Datensatz::notiz(5, "a", ""), Datensatz::notiz(5, "b", ""), Datensatz::notiz(6, "c", "")},
         "a,c"},
        {"gleich wie uebersprungener",
         {typ0, Datensatz::notiz(3, "x", ""), Datensatz::notiz(9, "y", "")},
         "y"},
        {"typ 0 und 3",
         {Datensatz::notiz(1, "a", ""), typ0, typ3, Datensatz::notiz(8, "b", "")},
         "a,b"},
        {"wieder gleiche Nummer",
         {Datensatz::notiz(5, "a", ""), Datensatz::notiz(6, "b", ""), Datensatz::notiz(5, "c", "")},
         "a,b,c"},
    };
    for (const auto& f : faelle) {
        std::string bild = Datenbild().block();
        for (const auto& st : f.saetze)
            bild += st.bild();
        schreiben(pfad, bild);
        Schreibblock s;
        s.dateiEinlesen(pfad.c_str());
        auto l = s.eintraegeAusgeben(0, 0);
        std::string texte;
        int i = 0;
        for (; l[i].getId() != 0; ++i) {
            texte += (i ? "," : "") + std::string(l[i].getFirst());
            // Kept records are numbered from 1 without gaps, whatever ids they had in the file.
            EXPECT_EQ(l[i].getId(), i + 1) << f.name;
        }
        EXPECT_EQ(texte, f.ersteTexte) << f.name;
    }
}

// A damaged record gives its number, and the store keeps its table and entries.
TEST_F(Datendatei, BeschaedigteSaetzeLassenDenBlockUnveraendert)
{
    struct Fall
    {
        const char* name;
        Datensatz satz;
        int fehler;
    };
    // Returns a copy of a record changed by f, for cases the factory functions cannot build.
    auto mit = [](Datensatz s, auto f) {
        f(s);
        return s;
    };
    // Each case breaks one field. 331 is expected for the title rows, 332 for the text row, 341 to
    // 344 for the rows named name, strasse, plz and ort, and 301 for a category outside 0 to 19.
    // The last case has both a 60-character title and category 99 and expects 301, so the category
    // is checked before the title.
    const Fall faelle[] = {
        {"titel 60", Datensatz::notiz(2, std::string(60, 't'), ""), 331},
        {"titel ohne NUL", Datensatz::notiz(2, std::string(185, 't'), ""), 331},
        {"text 500 ohne NUL", Datensatz::notiz(2, "", std::string(500, 'u')), 332},
        {"name ohne NUL", Datensatz::adresse(2, std::string(185, 'n'), "", "", ""), 341},
        {"strasse 185", Datensatz::adresse(2, "", std::string(185, 's'), "", ""), 342},
        {"strasse ohne NUL", Datensatz::adresse(2, "", std::string(500, 's'), "", ""), 342},
        {"plz ohne NUL", Datensatz::adresse(2, "", "", "123456", ""), 343},
        {"ort ohne NUL", Datensatz::adresse(2, "", "", "", std::string(185, 'o')), 344},
        {"kategorie 20", Datensatz::notiz(2, "", "", 20), 301},
        {"kategorie -1", Datensatz::adresse(2, "", "", "", "", -1), 301},
        {"kategorie vor titel",
         mit(Datensatz::notiz(2, std::string(60, 't'), ""), [](Datensatz& s) { s.kategorie = 99; }),
         301},
    };
    for (const auto& f : faelle) {
        Schreibblock s;
        vorbelegen(s);
        const std::string vorher = zustand(s);
        // Good records and another table before the damaged one.
        schreiben(pfad, Datenbild({"neu"}).block() + Datensatz::notiz(1, "gut", "").bild() +
                            f.satz.bild());
        EXPECT_EQ(fehlerVon([&] { s.dateiEinlesen(pfad.c_str()); }), f.fehler) << f.name;
        // The new table and the good record 1 in front of the damaged one must not remain once the
        // read fails.
        EXPECT_EQ(zustand(s), vorher) << f.name;
    }
    // Category 0 is taken.
    schreiben(pfad, Datenbild().block() + Datensatz::notiz(1, "null", "", 0).bild());
    Schreibblock s;
    s.dateiEinlesen(pfad.c_str());
    EXPECT_EQ(s.eintragAusgeben(1)->getKategorie(), 0);
}

TEST_F(Datendatei, Hoechstens32000Eintraege)
{
    std::string bild = Datenbild().block();
    // Reserves room for the table and 32001 records (about 29 MB), so the loop does not
    // reallocate.
    bild.reserve(600 + 912 * 32001);
    for (int i = 1; i <= 32000; ++i)
        bild += Datensatz::notiz(i, "t", "").bild();
    schreiben(pfad, bild);
    Schreibblock s;
    s.dateiEinlesen(pfad.c_str());
    auto l = s.eintraegeAusgeben(0, 0);
    // All 32000 records are read, and the list ends with id 0 right after them.
    EXPECT_EQ(l[31999].getId(), 32000);
    EXPECT_EQ(l[32000].getId(), 0);

    Schreibblock t;
    vorbelegen(t);
    const std::string vorher = zustand(t);
    bild += Datensatz::adresse(32001, "zuviel", "", "", "").bild();
    schreiben(pfad, bild);
    // A 32001st record, even a well-formed address, fails the whole read with 304 and leaves t
    // unchanged.
    EXPECT_EQ(fehlerVon([&] { t.dateiEinlesen(pfad.c_str()); }), 304);
    EXPECT_EQ(zustand(t), vorher);
}

TEST_F(Datendatei, NichtLesbar120)
{
    Schreibblock s;
    vorbelegen(s);
    const std::string vorher = zustand(s);
    // A missing file, a directory, /dev/zero and a path under a missing directory all fail with
    // 120.
    const std::string faelle[] = {ordner / "fehlt.kbx", ordner.pfad, "/dev/zero",
                                  ordner / "fehlt/x.kbx"};
    for (const auto& p : faelle)
        EXPECT_EQ(fehlerVon([&] { s.dateiEinlesen(p.c_str()); }), 120) << p;
    EXPECT_EQ(zustand(s), vorher);
}

TEST_F(Datendatei, AnlegenLeertDieDateiUndDenBlock)
{
    Schreibblock s;
    vorbelegen(s);
    s.dateiSpeichern(pfad.c_str());
    // Anlegen truncates the existing file to zero bytes and resets the store to no entries and the
    // default table. Numbering then starts again at 1.
    s.dateiAnlegen(pfad.c_str());
    EXPECT_EQ(lesen(pfad), "");
    EXPECT_EQ(ids(s.eintraegeAusgeben(0, 0)), "");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.getKategorie()), 600),
              Datenbild().block());
    s.eintragEinfuegen("neu", "", 1);
    EXPECT_EQ(ids(s.eintraegeAusgeben(0, 0)), "1");
    // The file it created is empty, so it is shorter than a table and reading it gives 121.
    EXPECT_EQ(fehlerVon([&] { s.dateiEinlesen(pfad.c_str()); }), 121);

    vorbelegen(s);
    const std::string vorher = zustand(s);
    // A directory and a path under a missing directory both fail with 111, and the store keeps its
    // entries and table.
    for (const std::string& p : {ordner.pfad, ordner / "fehlt/x.kbx"})
        EXPECT_EQ(fehlerVon([&] { s.dateiAnlegen(p.c_str()); }), 111) << p;
    EXPECT_EQ(zustand(s), vorher);
}
