#pragma once

// Limits shared by the entries, the records and the chain. The error numbers
// are in Fehlernummern.h.
namespace Grenzen {
constexpr unsigned kMaxId = 32000;
constexpr unsigned kMaxTyp = 2;
constexpr unsigned kMaxKategorie = 19;       // for an entry
constexpr unsigned kMaxFilterKategorie = 20; // for a list or search filter

// Unsigned on purpose: a negative number fails like one above the range.
constexpr bool ueber(int wert, unsigned grenze)
{
    return static_cast<unsigned>(wert) > grenze;
}
} // namespace Grenzen
