#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "Datensatz.h"

// The bytes of a whole data file: the 600-byte category block (20 slots of
// 30 bytes, a name and zero bytes), then the records in the order added.
class Datenbild
{
public:
    static constexpr std::size_t kBlockGroesse = 600;
    static constexpr std::size_t kSlotGroesse = 30;

    // The two categories of a new store, "privat" and "geschäftlich".
    Datenbild();
    // These names in slots 0, 1, ...; the other slots empty.
    explicit Datenbild(std::initializer_list<std::string> kategorien);

    // Replaces one slot; a name is cut to the slot's 30 bytes.
    Datenbild& kategorie(int slot, const std::string& name);
    Datenbild& satz(const Datensatz& satz);

    const std::string& block() const { return kategorien; }
    std::string bild() const { return kategorien + saetze; }
    // Writes bild() to the file at pfad; false when that fails.
    bool schreiben(const std::string& pfad) const;

private:
    std::string kategorien;
    std::string saetze;
};
