#pragma once

#include <cstddef>

// Memory for the entries of one large read. A data file of thousands of
// entries would otherwise take one small heap block per entry, on thousands
// of fresh 4 KiB pages, each costing a page fault at its first touch. While
// a Eintragsvorrat lives, new entries are cut from 2 MiB blocks instead,
// which the kernel may back with huge pages. An entry from a block is freed
// like any other; a block goes back to the system once the read is over and
// its last entry is gone. Nothing here is locked: a read cuts from its own
// thread's pool only (the program's start-up read runs on a thread of its
// own while the window makes its empty store), and the block list is touched
// by one thread at a time, as the store that owns the entries is.
class Eintragsvorrat
{
public:
    // Whether the blocks get the huge-page advice.
    static constexpr bool kGrosseSeiten = true;

    // Takes effect only when eintraege entries would fill a block.
    explicit Eintragsvorrat(std::size_t eintraege);
    ~Eintragsvorrat();
    Eintragsvorrat(const Eintragsvorrat&) = delete;
    Eintragsvorrat& operator=(const Eintragsvorrat&) = delete;

    // The entries' and the links' allocation; outside a read, the global
    // operator new. Links are cut from blocks of their own, so that a walk
    // along the chain reads them densely packed, as from the heap.
    static void* holen(std::size_t groesse);
    static void* gliedHolen(std::size_t groesse);
    static void freigeben(void* p) noexcept;

    // Whether p was cut from a block: a block's memory is handed out once
    // and never again, so an entry there lies on bytes the kernel zeroed.
    static bool frisch(const void* p);

    // Blocks mapped now, by all reads together.
    static std::size_t bloecke();

private:
    struct Block;
    // Unmaps b if the read is over and its entries are all gone.
    static void abgebenWennLeer(Block* b);
    static void* schneiden(Block* Eintragsvorrat::*aktuell, std::size_t groesse);
    static void schliessen(Block* b);
    static Block* kopf;
    static std::size_t blockAnzahl;
    static thread_local Eintragsvorrat* aktiv;

    Block* aktuell = nullptr;
    Block* aktuellGlied = nullptr;
    Eintragsvorrat* vorher = nullptr;
    bool wirksam = false;
};
