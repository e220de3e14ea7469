/*
 * Builds a data file's bytes in memory: kategorie() writes names into fixed slots of a zero-filled
 * block, satz() appends record images in call order, and schreiben() emits the block, then the
 * records, in one truncating binary stream.
 */
#include "Datenbild.h"

#include <fstream>

Datenbild::Datenbild()
    : Datenbild({"privat", "gesch\xe4"
                           "ftlich"})
{
}

Datenbild::Datenbild(std::initializer_list<std::string> namen) : kategorien(kBlockGroesse, '\0')
{
    int slot = 0;
    for (const auto& name : namen)
        kategorie(slot++, name);
}

Datenbild& Datenbild::kategorie(int slot, const std::string& name)
{
    // For slot 1, stelle is 30. The slot's 30 bytes are zeroed first, so a 6-byte name fills
    // 30..35 and leaves 36..59 zero even where a longer name stood before.
    const std::size_t stelle = static_cast<std::size_t>(slot) * kSlotGroesse;
    kategorien.replace(stelle, kSlotGroesse, std::string(kSlotGroesse, '\0'));
    kategorien.replace(stelle, name.size() < kSlotGroesse ? name.size() : kSlotGroesse, name, 0,
                       kSlotGroesse);
    return *this;
}

Datenbild& Datenbild::satz(const Datensatz& neu)
{
    saetze += neu.bild();
    return *this;
}

bool Datenbild::schreiben(const std::string& pfad) const
{
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei << kategorien << saetze;
    datei.close();
    return !datei.fail();
}
