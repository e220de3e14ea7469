// Running out of memory: an insertion reports 201 and leaves the chain as it
// was; so does a list that cannot get its array. This executable replaces
// the global operator new so that a chosen allocation fails.

#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "Hilfen.h"

namespace {
// Allocations left before one fails; negative: none fails.
long bisZumFehler = -1;

void* holen(std::size_t n)
{
    if (bisZumFehler == 0) {
        bisZumFehler = -1;
        throw std::bad_alloc();
    }
    if (bisZumFehler > 0)
        --bisZumFehler;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t n)
{
    return holen(n);
}
void* operator new[](std::size_t n)
{
    return holen(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

using hilfen::fehlerVon;
using hilfen::zustand;

TEST(Speichermangel, EinfuegenMeldet201OhneAenderung)
{
    Schreibblock s;
    s.eintragEinfuegen("da", "bleibt", 1);
    const std::string vorher = zustand(s);
    // The link, then the entry, fail in turn.
    for (long n : {0L, 1L}) {
        bisZumFehler = n;
        EXPECT_EQ(fehlerVon([&] { s.eintragEinfuegen("neu", "x", 1); }), 201) << n;
        bisZumFehler = n;
        EXPECT_EQ(fehlerVon([&] { s.eintragEinfuegen("n", "s", "p", "o", 1); }), 201) << n;
        bisZumFehler = -1;
        EXPECT_EQ(zustand(s), vorher);
    }
    s.eintragEinfuegen("neu", "x", 1);
    EXPECT_EQ(hilfen::ids(s.eintraegeAusgeben(0, 0)), "1,2");
}

TEST(Speichermangel, ListenUndEinlesenMelden201)
{
    Schreibblock s;
    s.eintragEinfuegen("a", "b", 1);
    const std::string vorher = zustand(s);
    bisZumFehler = 0;
    EXPECT_EQ(fehlerVon([&] { s.eintraegeAusgeben(0, 0); }), 201);
    bisZumFehler = 0;
    EXPECT_EQ(fehlerVon([&] { s.eintragAusgeben(1); }), 201);
    bisZumFehler = 0;
    EXPECT_EQ(fehlerVon([&] { s.eintraegeSuchen("", 0, 0); }), 201);

    hilfen::Ordner ordner;
    const std::string pfad = ordner / "daten.kbx";
    s.dateiSpeichern(pfad.c_str());
    s.eintragEinfuegen("c", "d", 2);
    const std::string mitZweitem = zustand(s);
    // The new chain's anchor, its note, the read buffer, the first link:
    // each failure leaves the store as it was.
    for (long n = 0; n < 4; ++n) {
        bisZumFehler = n;
        EXPECT_EQ(fehlerVon([&] { s.dateiEinlesen(pfad.c_str()); }), 201) << n;
        bisZumFehler = -1;
        EXPECT_EQ(zustand(s), mitZweitem) << n;
    }
    s.dateiEinlesen(pfad.c_str());
    EXPECT_EQ(zustand(s), vorher);
}
