#pragma once

// Small helpers shared by the store tests: a scratch directory, whole-file
// reads and writes and a snapshot of a store. Data-file images are built by
// the test-support library (Datenbild, Datensatz).

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Datenbild.h"
#include "Schreibblock.h"

namespace hilfen {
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
} // namespace hilfen
