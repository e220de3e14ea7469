// The entry chain: numbering, finding, changing, deleting, lists and search.

#include <string>

#include <gtest/gtest.h>

#include "Hilfen.h"
#include "Kette.h"
#include "Kettenglied.h"
#include "Notiz.h"

using hilfen::fehlerVon;
using hilfen::ids;

namespace {
// One fixed time stamp for all insertions; later checks read hour 9, day 3, month 3 and year 2004
// from it.
const tZeitpunkt kZeit = hilfen::zeit(9, 5, 3, 3, 2004);

// Uses the four-argument form, which makes a note.
void notiz(Kette& k, const char* titel = "t", const char* text = "x", int kat = 1)
{
    k.einfuegen(titel, text, kat, kZeit);
}

// Uses the six-argument form, which makes an address; postcode and town are fixed.
void adresse(Kette& k, const char* name = "n", const char* strasse = "s", int kat = 2)
{
    k.einfuegen(name, strasse, "12345", "Ort", kat, kZeit);
}

std::string alle(const Kette& k)
{
    // Category 0 and type 0 apply no filter (see FilterNachKategorieUndTyp), so this lists every
    // id in the chain.
    return ids(k.ausgeben(0, 0));
}

// Fills the chain up to number 32000 cheaply: one entry, then renumbering
// is impossible from outside, so append 32000 and delete all but a few.
void bisZumLetzten(Kette& k, std::initializer_list<int> behalten)
{
    // Appending 32000 notes numbers them 1 to 32000. Deleting all but behalten leaves gaps, and
    // the last number stays 32000 only if 32000 is kept.
    for (int i = 1; i <= 32000; ++i)
        notiz(k);
    for (int i = 1; i <= 32000; ++i)
        if (std::find(behalten.begin(), behalten.end(), i) == behalten.end())
            k.loeschen(i);
}
} // namespace

TEST(Nummern, FolgenDemLetztenEintrag)
{
    Kette k;
    EXPECT_EQ(alle(k), "");
    notiz(k);
    notiz(k);
    adresse(k);
    EXPECT_EQ(alle(k), "1,2,3");
    // After deleting 3, the last entry is 2, so the next note gets 3 again. After deleting 2 from
    // 1,2,3, the last is 3, so the next gets 4 and the gap at 2 is not reused.
    k.loeschen(3);
    notiz(k);
    EXPECT_EQ(alle(k), "1,2,3");
    k.loeschen(2);
    notiz(k);
    EXPECT_EQ(alle(k), "1,3,4");
    k.loeschen(1);
    k.loeschen(3);
    k.loeschen(4);
    // Once the chain is empty, numbering starts again at 1.
    notiz(k);
    EXPECT_EQ(alle(k), "1");
}

TEST(Nummern, NachDerLetztenNummerIstSchluss)
{
    Kette k;
    bisZumLetzten(k, {5, 32000});
    EXPECT_EQ(alle(k), "5,32000");
    // The next number would be 32001. Both kinds are refused with 304 and the chain is unchanged.
    EXPECT_EQ(fehlerVon([&] { notiz(k); }), 304);
    EXPECT_EQ(fehlerVon([&] { adresse(k); }), 304);
    EXPECT_EQ(alle(k), "5,32000");
    k.loeschen(32000);
    // With 32000 gone the last entry is 5, so the new one is 6.
    notiz(k);
    EXPECT_EQ(alle(k), "5,6");
}

TEST(Einhaengen, OhneGliedOderEintrag310)
{
    Kette k;
    // A null link and a link without an entry are both refused with 310.
    EXPECT_EQ(fehlerVon([&] { k.einhaengen(nullptr); }), 310);
    Kettenglied leer;
    EXPECT_EQ(fehlerVon([&] { k.einhaengen(&leer); }), 310);
    auto g = std::make_unique<Kettenglied>();
    g->eintrag = std::make_unique<Notiz>();
    // release hands over the raw pointer, so the unique_ptr does not delete the link at the end of
    // the test. The entry gets number 1.
    k.einhaengen(g.release());
    EXPECT_EQ(alle(k), "1");
}

TEST(Einfuegen, PruefungenInIhrerReihenfolge)
{
    Kette k;
    const std::string t60(60, 'x'), t500(500, 'x'), t185(185, 'x'), t6(6, 'x');
    struct Fall
    {
        std::function<void()> aufruf;
        int fehler;
    };
    // Category is checked first, then the texts in field order: title and text for a note; name,
    // street, postcode and town for an address. For example, row 3 has a valid category 19, so the
    // 60-byte title gives 331.
    const Fall faelle[] = {
        {[&] { k.einfuegen(t60.c_str(), t500.c_str(), 20, kZeit); }, 301},
        {[&] { k.einfuegen(t60.c_str(), t500.c_str(), -1, kZeit); }, 301},
        {[&] { k.einfuegen(t60.c_str(), t500.c_str(), 19, kZeit); }, 331},
        {[&] { k.einfuegen(nullptr, "x", 1, kZeit); }, 331},
        {[&] { k.einfuegen("x", t500.c_str(), 1, kZeit); }, 332},
        {[&] { k.einfuegen("x", nullptr, 1, kZeit); }, 332},
        {[&] { k.einfuegen(t185.c_str(), t185.c_str(), t6.c_str(), t185.c_str(), 20, kZeit); },
         301},
        {[&] { k.einfuegen(t185.c_str(), t185.c_str(), t6.c_str(), t185.c_str(), 1, kZeit); }, 341},
        {[&] { k.einfuegen("n", t185.c_str(), t6.c_str(), t185.c_str(), 1, kZeit); }, 342},
        {[&] { k.einfuegen("n", "s", t6.c_str(), t185.c_str(), 1, kZeit); }, 343},
        {[&] { k.einfuegen("n", "s", "p", t185.c_str(), 1, kZeit); }, 344},
        {[&] { k.einfuegen("n", "s", nullptr, "o", 1, kZeit); }, 343},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(fehlerVon(faelle[i].aufruf), faelle[i].fehler) << "Fall " << i;
    // None of the refused calls added an entry.
    EXPECT_EQ(alle(k), "");
    // The accepted edges: a 59-byte title, a 499-byte text, category 0, then a 184-byte name with
    // empty other texts and category 19.
    k.einfuegen(std::string(59, 'x').c_str(), std::string(499, 'x').c_str(), 0, kZeit);
    k.einfuegen(std::string(184, 'x').c_str(), "", "", "", 19, kZeit);
    EXPECT_EQ(alle(k), "1,2");
}

TEST(Finden, NullUndFremdeNummernSind304)
{
    Kette leer;
    Kette k;
    notiz(k);
    notiz(k);
    notiz(k);
    k.loeschen(2);
    for (Kette* kette : {&leer, &k}) {
        // 0, the deleted 2, the unused 4, -1 and 32001 must each give 304 for every lookup on both
        // chains.
        for (int id : {0, 2, 4, -1, 32001}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(fehlerVon([&] { kette->loeschen(id); }), 304);
            EXPECT_EQ(fehlerVon([&] { kette->aendern(id, "t", "x", 1); }), 304);
            EXPECT_EQ(fehlerVon([&] { kette->aendern(id, "n", "s", "p", "o", 1); }), 304);
            EXPECT_EQ(fehlerVon([&] { kette->eintragAusgeben(id); }), 304);
        }
    }
    // The refused deletions removed nothing.
    EXPECT_EQ(alle(k), "1,3");
    EXPECT_EQ(alle(leer), "");
}

TEST(Aendern, DerEintragWendetDieTexteNachSeinerArtAn)
{
    Kette k;
    notiz(k, "alt", "alt", 3);
    adresse(k, "Name", "Weg", 4);
    // A note through the address form: name is title, street is text.
    k.aendern(1, "Neu", "Strasse", "12345", "Ort", 5);
    auto r = k.eintragAusgeben(1);
    EXPECT_EQ(r->getTyp(), 1);
    EXPECT_STREQ(r->getFirst(), "Neu");
    EXPECT_STREQ(r->getSecond(), "Strasse");
    EXPECT_STREQ(r->getThird(), "");
    EXPECT_EQ(r->getKategorie(), 5);
    // Changing an entry keeps its original time stamp.
    EXPECT_EQ(r->getZeitpunkt().jahr, 2004);
    // ... and its own limits apply.
    EXPECT_EQ(fehlerVon([&] { k.aendern(1, std::string(60, 'x').c_str(), "s", "", "", 5); }), 331);
    // An address through the note form gets an empty postcode and town.
    k.aendern(2, "Titel", "Text", 6);
    r = k.eintragAusgeben(2);
    EXPECT_EQ(r->getTyp(), 2);
    EXPECT_STREQ(r->getFirst(), "Titel");
    EXPECT_STREQ(r->getSecond(), "Text");
    EXPECT_STREQ(r->getThird(), "");
    EXPECT_STREQ(r->getFourth(), "");
    // A 185-character text is too long for a street: 342, nothing changed.
    EXPECT_EQ(fehlerVon([&] { k.aendern(2, "T", std::string(185, 'x').c_str(), 7); }), 342);
    r = k.eintragAusgeben(2);
    EXPECT_STREQ(r->getFirst(), "Titel");
    EXPECT_EQ(r->getKategorie(), 6);
    // 499 bytes fit because entry 1 is a note and its text limit applies.
    k.aendern(1, "T", std::string(499, 'x').c_str(), 1);
    EXPECT_EQ(std::string(k.eintragAusgeben(1)->getSecond()), std::string(499, 'x'));
}

TEST(Listen, LeereKetteGibtNurDasEndelement)
{
    Kette k;
    auto a = k.alleAusgeben();
    auto b = k.ausgeben(0, 0);
    auto c = k.ausgeben("", 0, 0);
    // Every list ends with an element whose id is 0, type 0 and texts empty. An empty chain gives
    // only that element.
    EXPECT_EQ(a[0].getId(), 0);
    EXPECT_EQ(b[0].getId(), 0);
    EXPECT_EQ(c[0].getId(), 0);
    EXPECT_EQ(a[0].getTyp(), 0);
    EXPECT_STREQ(a[0].getFirst(), "");
}

TEST(Listen, AlleAusgebenNotizUndAdresse)
{
    Kette k;
    notiz(k, "Titel", "Text", 3);
    adresse(k, "Name", "Weg", 4);
    auto l = k.alleAusgeben();
    EXPECT_EQ(ids(l), "1,2");
    EXPECT_STREQ(l[0].getFirst(), "Titel");
    EXPECT_STREQ(l[0].getSecond(), "Text");
    EXPECT_STREQ(l[0].getThird(), "");
    EXPECT_STREQ(l[0].getFourth(), "");
    EXPECT_EQ(l[0].getKategorie(), 3);
    EXPECT_EQ(l[0].getZeitpunkt().tag, 3);
    EXPECT_STREQ(l[1].getThird(), "12345");
    EXPECT_STREQ(l[1].getFourth(), "Ort");
    EXPECT_EQ(l[1].getTyp(), 2);
    // The end element also has category 0 and a zero time. ids and the loops in these tests count
    // until the first id 0.
    EXPECT_EQ(l[2].getId(), 0);
    EXPECT_EQ(l[2].getKategorie(), 0);
    EXPECT_EQ(l[2].getZeitpunkt().jahr, 0);
}

TEST(Listen, FilterNachKategorieUndTyp)
{
    Kette k;
    notiz(k, "a", "x", 1);    // 1
    adresse(k, "b", "s", 1);  // 2
    notiz(k, "c", "x", 2);    // 3
    adresse(k, "d", "s", 19); // 4
    notiz(k, "e", "x", 0);    // 5
    struct Fall
    {
        int kategorie, typ;
        const char* erwartet;
    } faelle[] = {
        {0, 0, "1,2,3,4,5"}, {1, 0, "1,2"}, {0, 1, "1,3,5"}, {0, 2, "2,4"},
        {1, 2, "2"},         {19, 0, "4"},  {20, 0, ""},     {2, 2, ""},
    };
    for (const auto& f : faelle) {
        // With an empty search text, the search form must give exactly the same ids as the plain
        // filter form.
        EXPECT_EQ(ids(k.ausgeben(f.kategorie, f.typ)), f.erwartet) << f.kategorie << "/" << f.typ;
        EXPECT_EQ(ids(k.ausgeben("", f.kategorie, f.typ)), f.erwartet)
            << f.kategorie << "/" << f.typ;
    }
    auto l = k.ausgeben(0, 2);
    EXPECT_STREQ(l[0].getFirst(), "b");
    EXPECT_EQ(l[0].getTyp(), 2);
    EXPECT_EQ(l[0].getKategorie(), 1);
    EXPECT_EQ(l[0].getZeitpunkt().monat, 3);
    for (auto aufruf :
         {+[](Kette& k) { k.ausgeben(21, 0); }, +[](Kette& k) { k.ausgeben(-1, 0); },
          +[](Kette& k) { k.ausgeben("", 21, 0); }, +[](Kette& k) { k.ausgeben(nullptr, 21, 0); }})
        EXPECT_EQ(fehlerVon([&] { aufruf(k); }), 301);
    // Type 3 is one past the largest type and gives 302; only with valid filters does a null
    // search text give 303.
    EXPECT_EQ(fehlerVon([&] { k.ausgeben(0, 3); }), 302);
    EXPECT_EQ(fehlerVon([&] { k.ausgeben(nullptr, 0, 3); }), 302);
    EXPECT_EQ(fehlerVon([&] { k.ausgeben(nullptr, 0, 0); }), 303);
}

TEST(Suche, ByteweiseInAllenVierTexten)
{
    Kette k;
    k.einfuegen("Einkauf", "Brot und Milch", 1, kZeit);                  // 1
    k.einfuegen("Anna", "Lindenweg 3", "10115", "Berlin", 2, kZeit);     // 2
    k.einfuegen("Bert", "lindenweg 4", "80331", "M\xfcnchen", 2, kZeit); // 3
    k.einfuegen("privat", "nichts", 1, kZeit);                           // 4
    struct Fall
    {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {"Linden", "2"},                  // case-sensitive
        {"inden", "2,3"}, {"Milch", "1"}, // note text
        {"101", "2"},                     // postcode
        {"M\xfcn", "3"},                  // town, Latin-1 bytes
        {"Einkauf", "1"},                 // title
        {"", "1,2,3,4"},  {"n", "1,2,3,4"},
    };
    // Matching is by bytes and is case-sensitive: "Linden" misses "lindenweg 4". An empty text
    // matches every entry.
    for (const auto& f : faelle)
        EXPECT_EQ(ids(k.ausgeben(f.text, 0, 0)), f.erwartet) << f.text;
    // The text combines with the filters. Category 1 keeps notes 1 and 4, and type 2 keeps
    // addresses 2 and 3.
    EXPECT_EQ(ids(k.ausgeben("n", 1, 0)), "1,4");
    EXPECT_EQ(ids(k.ausgeben("n", 0, 2)), "2,3");
    auto l = k.ausgeben("M\xfcn", 0, 0);
    EXPECT_STREQ(l[0].getFirst(), "Bert");
    EXPECT_EQ(l[0].getKategorie(), 2);
    EXPECT_EQ(l[0].getZeitpunkt().stunde, 9);
    // A single match is followed directly by the end element.
    EXPECT_EQ(l[1].getId(), 0);
}
