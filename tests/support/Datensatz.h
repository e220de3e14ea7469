#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One entry record of the data file as plain values. bild() lays it out in
// its 912 bytes: integers 32-bit big-endian, each text at its field's
// offset, zero bytes everywhere else. A text is cut to its field's width, so
// one that fills the field has no NUL (a damaged record).
struct Datensatz
{
    static constexpr std::size_t kGroesse = 912;

    std::int32_t id = 1;
    std::int32_t typ = 1;
    std::string first;
    std::int32_t stunde = 9, minute = 5, tag = 3, monat = 3, jahr = 2004;
    std::int32_t kategorie = 1;
    std::string second;
    std::string third;
    std::string fourth;

    static Datensatz notiz(std::int32_t id, const std::string& titel, const std::string& text,
                           std::int32_t kategorie = 1);
    static Datensatz adresse(std::int32_t id, const std::string& name, const std::string& strasse,
                             const std::string& plz, const std::string& ort,
                             std::int32_t kategorie = 2);

    std::string bild() const;
};
