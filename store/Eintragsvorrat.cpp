#include "Eintragsvorrat.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <sys/mman.h>

#include "Adresse.h"
#include "Notiz.h"

namespace
{
constexpr std::size_t kBlockGroesse = std::size_t{2} << 20;
constexpr std::size_t kAusrichtung = alignof(std::max_align_t);

std::size_t aufrunden(std::size_t n, std::size_t auf)
{
    return (n + auf - 1) / auf * auf;
}
}

// The head of a block sits at its start; the entries follow it. Only the
// reading thread cuts from a block, and counts that without a lock; frees
// are counted under the lock, from any thread. Once the read is over (offen
// false, set under the lock) the block is empty when both counts agree.
struct Eintragsvorrat::Block
{
    Block* naechster;
    std::size_t benutzt;
    std::size_t vergeben;
    std::size_t zurueck;
    bool offen;

    bool leer() const { return !offen && zurueck == vergeben; }
};

namespace
{
// Every block that is still mapped. Entries may be freed from any thread,
// so the list is guarded; most frees find it empty and skip the lock.
std::mutex& sperre()
{
    // Never destroyed: a store that outlives the statics may still free.
    static std::mutex* m = new std::mutex;
    return *m;
}
std::atomic<std::size_t> blockAnzahl{0};
thread_local Eintragsvorrat* aktiv = nullptr;
}

Eintragsvorrat::Block*& Eintragsvorrat::kopf()
{
    static Block* k = nullptr;
    return k;
}

void Eintragsvorrat::abgeben(Block* b)
{
    for (Block** z = &kopf(); *z; z = &(*z)->naechster) {
        if (*z == b) {
            *z = b->naechster;
            break;
        }
    }
    b->~Block();
    ::munmap(b, kBlockGroesse);
    blockAnzahl.fetch_sub(1);
}

Eintragsvorrat::Eintragsvorrat(std::size_t eintraege)
    : vorher(aktiv),
      wirksam(eintraege >= kBlockGroesse / std::max(sizeof(Notiz), sizeof(Adresse)))
{
    aktiv = this;
}

Eintragsvorrat::~Eintragsvorrat()
{
    aktiv = vorher;
    if (!aktuell)
        return;
    std::lock_guard<std::mutex> halten(sperre());
    aktuell->offen = false;
    if (aktuell->leer())
        abgeben(aktuell);
}

void* Eintragsvorrat::holen(std::size_t groesse)
{
    Eintragsvorrat* v = aktiv;
    const std::size_t kopfPlatz = aufrunden(sizeof(Block), kAusrichtung);
    const std::size_t bedarf = aufrunden(groesse, kAusrichtung);
    if (!v || !v->wirksam || bedarf > kBlockGroesse - kopfPlatz)
        return ::operator new(groesse);

    if (!v->aktuell || v->aktuell->benutzt + bedarf > kBlockGroesse) {
        // Twice the size is mapped, so that an aligned block can be cut out
        // of it: only an aligned 2 MiB range can become a huge page.
        void* roh = ::mmap(nullptr, 2 * kBlockGroesse, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (roh == MAP_FAILED)
            return ::operator new(groesse);
        const auto adresse = reinterpret_cast<std::uintptr_t>(roh);
        const std::uintptr_t anfang = aufrunden(adresse, kBlockGroesse);
        if (anfang > adresse)
            ::munmap(roh, anfang - adresse);
        if (anfang + kBlockGroesse < adresse + 2 * kBlockGroesse)
            ::munmap(reinterpret_cast<void*>(anfang + kBlockGroesse),
                     adresse + 2 * kBlockGroesse - anfang - kBlockGroesse);
        void* speicher = reinterpret_cast<void*>(anfang);
        // Advice only: without it the block is still good, in small pages.
        ::madvise(speicher, kBlockGroesse, MADV_HUGEPAGE);

        Block* neu = new (speicher) Block{nullptr, kopfPlatz, 0, 0, true};
        std::lock_guard<std::mutex> halten(sperre());
        neu->naechster = kopf();
        kopf() = neu;
        blockAnzahl.fetch_add(1);
        if (Block* alt = v->aktuell) {
            alt->offen = false;
            if (alt->leer())
                abgeben(alt);
        }
        v->aktuell = neu;
    }
    Block* b = v->aktuell;
    void* p = reinterpret_cast<char*>(b) + b->benutzt;
    b->benutzt += bedarf;
    ++b->vergeben;
    return p;
}

void Eintragsvorrat::freigeben(void* p) noexcept
{
    if (!p)
        return;
    if (blockAnzahl.load() != 0) {
        // A block's entries lie in the aligned 2 MiB range of its head.
        const auto adresse = reinterpret_cast<std::uintptr_t>(p);
        auto* kandidat = reinterpret_cast<Block*>(adresse / kBlockGroesse * kBlockGroesse);
        std::lock_guard<std::mutex> halten(sperre());
        for (Block* b = kopf(); b; b = b->naechster) {
            if (b != kandidat)
                continue;
            ++b->zurueck;
            if (b->leer())
                abgeben(b);
            return;
        }
    }
    ::operator delete(p);
}

std::size_t Eintragsvorrat::bloecke()
{
    return blockAnzahl.load();
}
