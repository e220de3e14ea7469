#pragma once

#include <cstddef>
#include <memory>

class Eintrag;

// One link of the chain; it owns its entry.
struct Kettenglied
{
    Kettenglied();
    ~Kettenglied();
    Kettenglied(const Kettenglied&) = delete;
    Kettenglied& operator=(const Kettenglied&) = delete;

    // Like the entries, the links of a large read come from its blocks.
    static void* operator new(std::size_t groesse);
    static void operator delete(void* p) noexcept;

    Kettenglied* vorgaenger = nullptr;
    Kettenglied* nachfolger = nullptr;
    std::unique_ptr<Eintrag> eintrag;
};
