#pragma once

#include "tKategorie.h"

class Kette;

// The two one-way exports. Both write through the safe-write path, so a
// failure throws 120 and leaves an existing file at the path as it was.
class Export
{
public:
    // Notes only: title and text, category name; quotes doubled.
    static void csv(const char* pfad, const tKategorie& kategorien, const Kette& kette);
    // Notes and addresses as an ISO-8859-1 document that is well-formed for
    // any stored text.
    static void xml(const char* pfad, const tKategorie& kategorien, const Kette& kette);
};
