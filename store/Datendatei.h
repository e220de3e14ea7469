#pragma once

#include <cstddef>

#include "tKategorie.h"

class Kette;

// The binary data file: a 600-byte category block, then one 912-byte record
// per entry. Written and read field by field, integers 32-bit big-endian,
// so the file does not depend on the host's byte order or struct layout.
class Datendatei
{
public:
    static constexpr std::size_t kBlockGroesse = 600;
    static constexpr std::size_t kSatzGroesse = 912;

    // Creates the file or empties it, through the file seam; it stays 0 bytes
    // long until the first save. Throws 111.
    static void anlegen(const char* pfad);
    // Writes the whole image safely; every failure throws 110 and leaves an
    // existing file as it was.
    static void schreiben(const char* pfad, const tKategorie& kategorien, const Kette& kette);
    // Fills kategorien and kette (a new, empty chain) from the file; throws
    // 120, 121 or the chain's number. The caller puts them in place.
    static void lesen(const char* pfad, tKategorie& kategorien, Kette& kette);
};
