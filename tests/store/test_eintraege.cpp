// Entries, time stamp and result records: limits, error numbers and the
// unchanged-object promise of every setter.

#include <cstring>
#include <ctime>
#include <functional>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "Adresse.h"
#include "Hilfen.h"
#include "Notiz.h"
#include "ResultatBig.h"

using hilfen::fehlerVon;

namespace {
// Builds a run of n copies of c, so s(59) is 59 'x' bytes; the tests use it to hit a limit exactly
// and then to pass it by one.
const std::string s(std::size_t n, char c = 'x')
{
    return std::string(n, c);
}

// One row of the text-limit table: the field's name for the trace, its longest accepted length in
// bytes, the error number a refused set must throw, and two probes that each build their own
// object.
struct TextFall
{
    const char* name;
    // Longest length the setter keeps; limit + 1 is the first length that must be refused.
    std::size_t limit;
    int fehler;
    // Sets the text on a fresh object and returns what the field then holds.
    std::function<std::string(const char*)> setzen;
    // The field after a refused set on an object that held "alt".
    std::function<std::string(const char*)> nachFehler;
};

// Turns a setter and a getter member pointer into the two probes. Each probe default-constructs
// its own T, so no row sees state left by another. The lambdas capture the pointers by value, so
// they stay usable after fall returns.
template <typename T, typename Setzen, typename Holen>
TextFall fall(const char* name, std::size_t limit, int fehler, Setzen setzen, Holen holen)
{
    return {name, limit, fehler,
            [=](const char* t) {
                T o;
                (o.*setzen)(t);
                // The getter's char pointer is copied into a std::string before o goes out of
                // scope, so the result does not point into a destroyed object.
                return std::string((o.*holen)());
            },
            [=](const char* t) {
                T o;
                (o.*setzen)("alt");
                // Only int exceptions are caught, which is how the setters refuse a value. The
                // getter then shows whether the refusal left "alt" in place.
                try {
                    (o.*setzen)(t);
                } catch (int) {
                }
                return std::string((o.*holen)());
            }};
}
} // namespace

TEST(Texte, GrenzeWirdGenommenEinZeichenMehrAbgelehnt)
{
    // Each row pairs a field with its limit and error number. For example, Adresse plz keeps 5
    // bytes and must throw 343 for 6. The ResultatShort and ResultatBig fields run through the
    // same table.
    const TextFall faelle[] = {
        fall<Notiz>("titel", 59, 331, &Notiz::setTitel, &Notiz::getTitel),
        fall<Notiz>("text", 499, 332, &Notiz::setText, &Notiz::getText),
        fall<Adresse>("name", 184, 341, &Adresse::setName, &Adresse::getName),
        fall<Adresse>("strasse", 184, 342, &Adresse::setStrasse, &Adresse::getStrasse),
        fall<Adresse>("plz", 5, 343, &Adresse::setPlz, &Adresse::getPlz),
        fall<Adresse>("ort", 184, 344, &Adresse::setOrt, &Adresse::getOrt),
        fall<ResultatShort>("first", 184, 351, &ResultatShort::setFirst, &ResultatShort::getFirst),
        fall<ResultatBig>("second", 499, 352, &ResultatBig::setSecond, &ResultatBig::getSecond),
        fall<ResultatBig>("third", 5, 353, &ResultatBig::setThird, &ResultatBig::getThird),
        fall<ResultatBig>("fourth", 184, 354, &ResultatBig::setFourth, &ResultatBig::getFourth),
    };
    for (const auto& f : faelle) {
        // All rows share the same assertions, so the field name in the trace is what tells a
        // failing row apart.
        SCOPED_TRACE(f.name);
        // Exactly limit bytes must be kept in full, not cut short.
        EXPECT_EQ(f.setzen(s(f.limit).c_str()), s(f.limit));
        EXPECT_EQ(f.setzen(""), "");
        // Latin-1 counts one byte a character.
        EXPECT_EQ(f.setzen(s(f.limit, '\xe4').c_str()), s(f.limit, '\xe4'));
        // One byte over the limit (60 for the title) and a null pointer must both be refused with
        // the field's own number.
        EXPECT_EQ(fehlerVon([&] { f.setzen(s(f.limit + 1).c_str()); }), f.fehler);
        EXPECT_EQ(fehlerVon([&] { f.setzen(nullptr); }), f.fehler);
        // After either refusal the field still holds "alt", so the setter checks before it writes.
        EXPECT_EQ(f.nachFehler(s(f.limit + 1).c_str()), "alt");
        EXPECT_EQ(f.nachFehler(nullptr), "alt");
    }
}

TEST(Texte, NachDemTextIstDasFeldNull)
{
    // The 400-byte text leaves non-zero bytes far past "kurz". Setting the short text must clear
    // the whole rest of the array, not only place one terminator. The loop starts at 4, the length
    // of "kurz".
    ResultatBig r;
    r.setSecond(s(400).c_str());
    r.setSecond("kurz");
    for (std::size_t i = 4; i < sizeof r.second; ++i)
        ASSERT_EQ(r.second[i], '\0') << i;
}

TEST(Zahlen, GrenzenVonIdTypUndKategorie)
{
    // One setter wrapped in a lambda, so Notiz and ResultatShort setters fit one table, with its
    // largest accepted value and its error number.
    struct Fall
    {
        const char* name;
        std::function<void(int)> setzen;
        int groesste;
        int fehler;
    };
    Notiz n;
    ResultatShort r;
    // Both classes share the same bounds: ids 0 to 32000, types 0 to 2 and categories 0 to 19.
    // Out-of-range values give 304, 305 and 301.
    const Fall faelle[] = {
        {"Eintrag::setId", [&](int v) { n.setId(v); }, 32000, 304},
        {"Eintrag::setTyp", [&](int v) { n.setTyp(v); }, 2, 305},
        {"Eintrag::setKategorie", [&](int v) { n.setKategorie(v); }, 19, 301},
        {"ResultatShort::setId", [&](int v) { r.setId(v); }, 32000, 304},
        {"ResultatShort::setTyp", [&](int v) { r.setTyp(v); }, 2, 305},
        {"ResultatShort::setKategorie", [&](int v) { r.setKategorie(v); }, 19, 301},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Zero and the largest value are the two ends of the accepted range. One above it and -1
        // are the nearest refused values on each side.
        EXPECT_EQ(fehlerVon([&] { f.setzen(0); }), 0);
        EXPECT_EQ(fehlerVon([&] { f.setzen(f.groesste); }), 0);
        EXPECT_EQ(fehlerVon([&] { f.setzen(f.groesste + 1); }), f.fehler);
        EXPECT_EQ(fehlerVon([&] { f.setzen(-1); }), f.fehler);
    }
    // A refused value leaves the old one.
    n.setKategorie(7);
    // 20 is one past the category limit of 19; the getter must still show 7 afterwards.
    EXPECT_EQ(fehlerVon([&] { n.setKategorie(20); }), 301);
    EXPECT_EQ(n.getKategorie(), 7);
}

TEST(Zeitpunkt, LokaleZeitOhneSekunden)
{
    std::time_t vorher, nachher;
    tZeitpunkt a, b, c;
    std::tm lokal{};
    // The three constructions are repeated until they fall within one wall-clock minute. This
    // compares the minute counts vorher/60 and nachher/60, so a single local time can be compared
    // with all three. The arguments 0, 1 and 99 must not change the compared fields.
    do {
        vorher = std::time(nullptr);
        a = tZeitpunkt(0);
        b = tZeitpunkt(1);
        c = tZeitpunkt(99);
        nachher = std::time(nullptr);
    } while (vorher / 60 != nachher / 60);
    // localtime_r is the reentrant POSIX conversion; it turns the start time into the local fields
    // the records are compared with.
    localtime_r(&vorher, &lokal);
    for (const tZeitpunkt& z : {a, b, c}) {
        EXPECT_EQ(z.stunde, lokal.tm_hour);
        EXPECT_EQ(z.minute, lokal.tm_min);
        EXPECT_EQ(z.tag, lokal.tm_mday);
        // tm_mon counts from 0 and tm_year from 1900, so the record holds month 1 to 12 and the
        // full year; tm_year 104 means 2004.
        EXPECT_EQ(z.monat, lokal.tm_mon + 1);
        EXPECT_EQ(z.jahr, lokal.tm_year + 1900);
    }
}

TEST(Datensaetze, NeuerDatensatzIstGanzNull)
{
    // Dirty memory first, so that the zeros come from the record itself.
    alignas(ResultatBig) unsigned char platz[sizeof(ResultatBig)];
    std::memset(platz, 0xAB, sizeof platz);
    // Placement new builds the record inside the 0xAB-filled buffer, so any byte the constructor
    // leaves alone still reads 0xAB.
    auto* r = new (platz) ResultatBig();
    EXPECT_EQ(r->getId(), 0);
    EXPECT_STREQ(r->getFirst(), "");
    EXPECT_STREQ(r->getFourth(), "");
    EXPECT_EQ(r->getZeitpunkt().jahr, 0);
    EXPECT_EQ(r->getKategorie(), 0);
    // Every byte of second must be zero, not just the first one.
    for (std::size_t i = 0; i < sizeof r->second; ++i)
        ASSERT_EQ(r->second[i], '\0') << i;
    // An object made by placement new needs an explicit destructor call. The buffer is on the
    // stack and is not freed.
    r->~ResultatBig();
}

TEST(Datensaetze, NotizUndAdresseFuellenIhreFelder)
{
    // The checks below show the argument order: hour 9, minute 5, day 3, month 3, year 2004.
    const tZeitpunkt z = hilfen::zeit(9, 5, 3, 3, 2004);
    Notiz n;
    n.setId(4);
    n.setKategorie(2);
    n.setZeitpunkt(z);
    n.setTitel("Titel");
    n.setText("Text");
    // The full record of a note carries type 1, the title as first and the text as second, and
    // leaves third and fourth empty.
    auto rn = n.getAllAttribute();
    EXPECT_EQ(rn->getId(), 4);
    EXPECT_EQ(rn->getTyp(), 1);
    EXPECT_EQ(rn->getKategorie(), 2);
    EXPECT_STREQ(rn->getFirst(), "Titel");
    EXPECT_STREQ(rn->getSecond(), "Text");
    EXPECT_STREQ(rn->getThird(), "");
    EXPECT_STREQ(rn->getFourth(), "");
    EXPECT_EQ(rn->getZeitpunkt().minute, 5);
    // The short record keeps the id, the first text and the time stamp.
    auto kn = n.getMainAttribute();
    EXPECT_EQ(kn->getId(), 4);
    EXPECT_STREQ(kn->getFirst(), "Titel");
    EXPECT_EQ(kn->getZeitpunkt().jahr, 2004);

    Adresse a;
    a.setId(5);
    // Category 0 is inside the range and is accepted.
    a.setKategorie(0);
    a.setZeitpunkt(z);
    a.setName("Name");
    a.setStrasse("Weg 1");
    a.setPlz("12345");
    a.setOrt("Ort");
    auto ra = a.getAllAttribute();
    // An address gives type 2, with name, street, postcode and town as first to fourth.
    EXPECT_EQ(ra->getTyp(), 2);
    EXPECT_STREQ(ra->getFirst(), "Name");
    EXPECT_STREQ(ra->getSecond(), "Weg 1");
    EXPECT_STREQ(ra->getThird(), "12345");
    EXPECT_STREQ(ra->getFourth(), "Ort");
    EXPECT_STREQ(a.getMainAttribute()->getFirst(), "Name");
}

TEST(AlleAttribute, PruefungenInIhrerReihenfolgeOhneTeilaenderung)
{
    Notiz n;
    n.setKategorie(3);
    n.setTitel("alt");
    n.setText("alt");
    const std::string t60 = s(60), t500 = s(500);
    struct Fall
    {
        int kategorie;
        const char* a;
        const char* b;
        int fehler;
    };
    // The rows show the order of checks. With every argument bad, the title error 331 wins. With
    // the title fixed, the text error 332 wins. With both fixed, only the category error 301 is
    // left. A null title or text is refused like an over-long one.
    const Fall notizFaelle[] = {
        {20, t60.c_str(), t500.c_str(), 331}, // title before text before category
        {20, "ok", t500.c_str(), 332},
        {20, "ok", "ok", 301},
        {-1, "ok", "ok", 301},
        {1, nullptr, "ok", 331},
        {1, "ok", nullptr, 332},
    };
    for (const auto& f : notizFaelle) {
        EXPECT_EQ(fehlerVon([&] { n.setAllAttribute(f.kategorie, f.a, f.b, nullptr, nullptr); }),
                  f.fehler);
        // After each refusal all three fields keep their earlier values, so no argument is applied
        // before all have passed.
        EXPECT_EQ(n.getKategorie(), 3);
        EXPECT_STREQ(n.getTitel(), "alt");
        EXPECT_STREQ(n.getText(), "alt");
    }
    // The upper bounds are accepted together: category 19, a 59-byte title and a 499-byte text.
    n.setAllAttribute(19, s(59).c_str(), s(499).c_str(), "", "");
    EXPECT_EQ(n.getKategorie(), 19);
    EXPECT_EQ(n.getTitel(), s(59));
    EXPECT_EQ(n.getText(), s(499));

    Adresse a;
    a.setAllAttribute(1, "n", "s", "p", "o");
    const std::string t185 = s(185), t6 = s(6);
    // With every text too long, the name error 341 wins; with the name fixed, the street error 342
    // comes next. The calls below carry on down to postcode 343, town 344 and category 301.
    const Fall adressFaelle[] = {
        {20, t185.c_str(), t185.c_str(), 341},
        {20, "n", t185.c_str(), 342},
    };
    for (const auto& f : adressFaelle)
        EXPECT_EQ(
            fehlerVon([&] { a.setAllAttribute(f.kategorie, f.a, f.b, t6.c_str(), t185.c_str()); }),
            f.fehler);
    EXPECT_EQ(fehlerVon([&] { a.setAllAttribute(20, "n", "s", t6.c_str(), t185.c_str()); }), 343);
    EXPECT_EQ(fehlerVon([&] { a.setAllAttribute(20, "n", "s", "p", t185.c_str()); }), 344);
    EXPECT_EQ(fehlerVon([&] { a.setAllAttribute(20, "n", "s", "p", "o"); }), 301);
    // A null postcode or town is refused with that field's own number, even when the category is
    // valid.
    EXPECT_EQ(fehlerVon([&] { a.setAllAttribute(1, "n", "s", nullptr, "o"); }), 343);
    EXPECT_EQ(fehlerVon([&] { a.setAllAttribute(1, "n", "s", "p", nullptr); }), 344);
    // The refused calls left the values set before them in place.
    EXPECT_STREQ(a.getName(), "n");
    EXPECT_STREQ(a.getOrt(), "o");
    // Empty postcode and town are accepted and replace the earlier "p" and "o".
    a.setAllAttribute(2, "Name", "Weg", "", "");
    EXPECT_STREQ(a.getPlz(), "");
    EXPECT_STREQ(a.getOrt(), "");
    EXPECT_EQ(a.getKategorie(), 2);
}
