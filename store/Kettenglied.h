#pragma once

#include <memory>

class Eintrag;

// One link of the chain; it owns its entry.
struct Kettenglied
{
    Kettenglied();
    ~Kettenglied();
    Kettenglied(const Kettenglied&) = delete;
    Kettenglied& operator=(const Kettenglied&) = delete;

    Kettenglied* vorgaenger = nullptr;
    Kettenglied* nachfolger = nullptr;
    std::unique_ptr<Eintrag> eintrag;
};
