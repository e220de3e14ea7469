#pragma once

#include <cstddef>

// Memory for the entries of one large read. A data file of thousands of
// entries would otherwise take one small heap block per entry, on thousands
// of fresh 4 KiB pages, each costing a page fault at its first touch. While
// a Eintragsvorrat lives, the entries that this thread creates are cut from
// 2 MiB blocks instead, which the kernel may back with huge pages. An entry
// from a block is freed like any other; a block goes back to the system
// once the read is over and its last entry is gone.
class Eintragsvorrat
{
public:
    // Takes effect only when eintraege entries would fill a block.
    explicit Eintragsvorrat(std::size_t eintraege);
    ~Eintragsvorrat();
    Eintragsvorrat(const Eintragsvorrat&) = delete;
    Eintragsvorrat& operator=(const Eintragsvorrat&) = delete;

    // The entries' allocation; outside a read, the global operator new.
    static void* holen(std::size_t groesse);
    static void freigeben(void* p) noexcept;

    // Blocks mapped now, by all reads together.
    static std::size_t bloecke();

private:
    struct Block;
    // The list of mapped blocks, and the return of one; under the lock.
    static Block*& kopf();
    static void abgeben(Block* b);

    Block* aktuell = nullptr;
    Eintragsvorrat* vorher = nullptr;
    bool wirksam = false;
};
