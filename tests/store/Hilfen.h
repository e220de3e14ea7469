#pragma once

// Small helpers shared by the store tests: a scratch directory, whole-file
// reads and writes, hand-built data-file images and a snapshot of a store.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Schreibblock.h"

namespace hilfen
{
inline std::string lesen(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary | std::ios::ate);
    if (!f)
        return {};
    std::string inhalt(static_cast<std::size_t>(f.tellg()), '\0');
    f.seekg(0);
    f.read(&inhalt[0], static_cast<std::streamsize>(inhalt.size()));
    return inhalt;
}

inline void schreiben(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

inline bool existiert(const std::string& pfad)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(pfad, ec));
}

// A fresh directory per test, removed afterwards.
class Ordner
{
public:
    Ordner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "kbxtest.XXXXXX").string();
        if (mkdtemp(&muster[0]) == nullptr)
            throw std::runtime_error("mkdtemp");
        pfad = muster;
    }
    ~Ordner()
    {
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
    }
    std::string operator/(const std::string& name) const { return pfad + "/" + name; }
    // Names in the directory, sorted; shows left-over temporary files.
    std::string inhalt() const
    {
        std::string namen;
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(pfad))
            v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        for (const auto& n : v)
            namen += n + " ";
        return namen;
    }
    std::string pfad;
};

inline tZeitpunkt zeit(int stunde, int minute, int tag, int monat, int jahr)
{
    tZeitpunkt z;
    z.stunde = stunde;
    z.minute = minute;
    z.tag = tag;
    z.monat = monat;
    z.jahr = jahr;
    return z;
}

// --- data-file images built byte by byte -------------------------------

inline void be32(std::string& s, std::size_t offset, std::int32_t wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    s[offset] = static_cast<char>(u >> 24);
    s[offset + 1] = static_cast<char>(u >> 16);
    s[offset + 2] = static_cast<char>(u >> 8);
    s[offset + 3] = static_cast<char>(u);
}

inline void text(std::string& s, std::size_t offset, const std::string& t)
{
    s.replace(offset, t.size(), t);
}

// The 600-byte category block holding the given names in slots 0, 1, ...
inline std::string block(std::initializer_list<std::string> namen)
{
    std::string b(600, '\0');
    std::size_t i = 0;
    for (const auto& n : namen)
        text(b, 30 * i++, n);
    return b;
}

inline std::string standardBlock()
{
    return block({"privat", "gesch\xe4" "ftlich"});
}

struct Satz
{
    std::int32_t id = 1;
    std::int32_t typ = 1;
    std::string first;
    std::int32_t stunde = 9, minute = 5, tag = 3, monat = 3, jahr = 2004;
    std::int32_t kategorie = 1;
    std::string second;
    std::string third;
    std::string fourth;
};

// One 912-byte record with its fields at their offsets, zero elsewhere.
inline std::string satz(const Satz& s)
{
    std::string r(912, '\0');
    be32(r, 0, s.id);
    be32(r, 4, s.typ);
    text(r, 8, s.first);
    be32(r, 196, s.stunde);
    be32(r, 200, s.minute);
    be32(r, 204, s.tag);
    be32(r, 208, s.monat);
    be32(r, 212, s.jahr);
    be32(r, 216, s.kategorie);
    text(r, 220, s.second);
    text(r, 720, s.third);
    text(r, 726, s.fourth);
    return r;
}

inline Satz notiz(std::int32_t id, const std::string& titel, const std::string& txt, int kat = 1)
{
    Satz s;
    s.id = id;
    s.typ = 1;
    s.first = titel;
    s.second = txt;
    s.kategorie = kat;
    return s;
}

inline Satz adresse(std::int32_t id, const std::string& name, const std::string& strasse,
                    const std::string& plz, const std::string& ort, int kat = 2)
{
    Satz s;
    s.id = id;
    s.typ = 2;
    s.first = name;
    s.second = strasse;
    s.third = plz;
    s.fourth = ort;
    s.kategorie = kat;
    return s;
}

// --- store snapshots ---------------------------------------------------

// Everything a caller can see of a store, as one string: the 600 table
// bytes and every entry's full record.
inline std::string zustand(Schreibblock& s)
{
    std::string z(reinterpret_cast<const char*>(s.getKategorie()), sizeof(tKategorie));
    auto liste = s.eintraegeAusgeben(0, 0);
    for (int i = 0; liste[i].getId() != 0; ++i) {
        auto r = s.eintragAusgeben(liste[i].getId());
        const tZeitpunkt t = r->getZeitpunkt();
        z += std::to_string(r->getId()) + "|" + std::to_string(r->getTyp()) + "|" +
             std::to_string(r->getKategorie()) + "|" + std::to_string(t.stunde) + ":" +
             std::to_string(t.minute) + " " + std::to_string(t.tag) + "." +
             std::to_string(t.monat) + "." + std::to_string(t.jahr) + "|" + r->getFirst() + "|" +
             r->getSecond() + "|" + r->getThird() + "|" + r->getFourth() + "\n";
    }
    return z;
}

// Ids of a result list, in order.
template <typename T>
std::string ids(const T& liste)
{
    std::string s;
    for (int i = 0; liste[i].getId() != 0; ++i)
        s += (s.empty() ? "" : ",") + std::to_string(liste[i].getId());
    return s;
}

inline int fehlerVon(const std::function<void()>& f)
{
    try {
        f();
    } catch (int n) {
        return n;
    }
    return 0;
}
}
