#pragma once

#include <cstddef>

#include "tKategorie.h"

class Eintrag;
class Kette;

// The binary data file: a 600-byte category block, then one 912-byte record
// per entry. Written and read field by field, integers 32-bit big-endian,
// so the file does not depend on the host's byte order or struct layout.
class Datendatei
{
public:
    static constexpr std::size_t kBlockGroesse = 600;
    static constexpr std::size_t kSatzGroesse = 912;

    // Writes the whole image safely; every failure throws 110 and leaves an
    // existing file as it was.
    static void schreiben(const char* pfad, const tKategorie& kategorien, const Kette& kette);
    // Fills kategorien and kette (a new, empty chain) from the file; throws
    // 120, 121 or the chain's number. The caller puts them in place.
    static void lesen(const char* pfad, tKategorie& kategorien, Kette& kette);

    static void blockSchreiben(const tKategorie& kategorien, unsigned char* ziel);
    static void blockLesen(const unsigned char* quelle, tKategorie& kategorien);
    static void satzSchreiben(const Eintrag& eintrag, unsigned char* ziel);
    // Takes one record into the chain unless it is skipped; vorherigeId is
    // the number of the record before.
    static void satzLesen(const unsigned char* satz, Kette& kette, int& vorherigeId);
};
