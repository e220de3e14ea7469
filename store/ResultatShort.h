#pragma once

#include <cstddef>

#include "tZeitpunkt.h"

// Summary record of one entry as the store hands it out. A new record holds
// zeros only; the setters check and throw an int error number.
class ResultatShort
{
public:
    static constexpr int kFirstGroesse = 185;

    // A long list lies on 2 MiB boundaries, where the kernel may back it
    // with huge pages: it is fresh memory, touched whole at once.
    static void* operator new[](std::size_t groesse);
    static void operator delete[](void* p, std::size_t groesse) noexcept;

    void setId(int id);
    int getId() const { return id; }
    void setTyp(int typ);
    int getTyp() const { return typ; }
    void setFirst(const char* text);
    const char* getFirst() const { return first; }
    void setZeitpunkt(tZeitpunkt zeitpunkt);
    tZeitpunkt getZeitpunkt() const { return zeitpunkt; }
    void setKategorie(int kategorie);
    int getKategorie() const { return kategorie; }

    int id = 0;
    int typ = 0;
    char first[kFirstGroesse] = {};
    tZeitpunkt zeitpunkt{};
    int kategorie = 0;
};
