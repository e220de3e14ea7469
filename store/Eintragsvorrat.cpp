#include "Eintragsvorrat.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>

#include "Adresse.h"
#include "Notiz.h"

namespace {
constexpr std::size_t kBlockGroesse = std::size_t{2} << 20;
constexpr std::size_t kAusrichtung = alignof(std::max_align_t);

std::size_t aufrunden(std::size_t n, std::size_t auf)
{
    return (n + auf - 1) / auf * auf;
}

// A block of kBlockGroesse on a boundary of its size (only such a range
// can become a huge page), or null.
void* blockAbbilden()
{
    // Twice the size is mapped, and the aligned block cut out of it.
    void* roh = ::mmap(nullptr, 2 * kBlockGroesse, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED)
        return nullptr;
    const auto adresse = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t anfang = aufrunden(adresse, kBlockGroesse);
    if (anfang > adresse)
        ::munmap(roh, anfang - adresse);
    const std::uintptr_t ende = adresse + 2 * kBlockGroesse;
    if (anfang + kBlockGroesse < ende)
        ::munmap(reinterpret_cast<void*>(anfang + kBlockGroesse), ende - anfang - kBlockGroesse);
    void* block = reinterpret_cast<void*>(anfang);
    // Advice only: without it the block is still good, in small pages.
    if (Eintragsvorrat::kGrosseSeiten)
        ::madvise(block, kBlockGroesse, MADV_HUGEPAGE);
    return block;
}
} // namespace

// The head of a block sits at its start, the entries follow it. A block
// counts its entries still alive; it is unmapped once the read is over
// (offen false) and that count is zero.
struct Eintragsvorrat::Block
{
    Block* naechster;
    std::size_t benutzt;
    std::size_t lebend;
    bool offen;
};

// Every block still mapped, and the read that cuts entries now on this thread.
Eintragsvorrat::Block* Eintragsvorrat::kopf = nullptr;
std::size_t Eintragsvorrat::blockAnzahl = 0;
thread_local Eintragsvorrat* Eintragsvorrat::aktiv = nullptr;

void Eintragsvorrat::abgebenWennLeer(Block* b)
{
    if (b->offen || b->lebend != 0)
        return;
    for (Block** z = &kopf; *z; z = &(*z)->naechster) {
        if (*z == b) {
            *z = b->naechster;
            break;
        }
    }
    ::munmap(b, kBlockGroesse);
    --blockAnzahl;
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
    schliessen(aktuell);
    schliessen(aktuellGlied);
}

void Eintragsvorrat::schliessen(Block* b)
{
    if (b) {
        b->offen = false;
        abgebenWennLeer(b);
    }
}

void* Eintragsvorrat::holen(std::size_t groesse)
{
    return schneiden(&Eintragsvorrat::aktuell, groesse);
}

void* Eintragsvorrat::gliedHolen(std::size_t groesse)
{
    return schneiden(&Eintragsvorrat::aktuellGlied, groesse);
}

void* Eintragsvorrat::schneiden(Block* Eintragsvorrat::*feld, std::size_t groesse)
{
    Eintragsvorrat* v = aktiv;
    const std::size_t kopfPlatz = aufrunden(sizeof(Block), kAusrichtung);
    const std::size_t bedarf = aufrunden(groesse, kAusrichtung);
    if (!v || !v->wirksam || bedarf > kBlockGroesse - kopfPlatz)
        return ::operator new(groesse);

    Block*& aktuell = v->*feld;
    if (!aktuell || aktuell->benutzt + bedarf > kBlockGroesse) {
        void* speicher = blockAbbilden();
        if (!speicher)
            return ::operator new(groesse);
        Block* neu = new (speicher) Block{kopf, kopfPlatz, 0, true};
        kopf = neu;
        ++blockAnzahl;
        schliessen(aktuell);
        aktuell = neu;
    }
    Block* b = aktuell;
    void* p = reinterpret_cast<char*>(b) + b->benutzt;
    b->benutzt += bedarf;
    ++b->lebend;
    return p;
}

void Eintragsvorrat::freigeben(void* p) noexcept
{
    if (!p)
        return;
    // A block's entries lie in the aligned 2 MiB range that starts with its
    // head; a pointer from the heap matches no mapped block.
    const auto adresse = reinterpret_cast<std::uintptr_t>(p);
    auto* kandidat = reinterpret_cast<Block*>(adresse / kBlockGroesse * kBlockGroesse);
    for (Block* b = kopf; b; b = b->naechster) {
        if (b == kandidat) {
            --b->lebend;
            abgebenWennLeer(b);
            return;
        }
    }
    ::operator delete(p);
}

bool Eintragsvorrat::frisch(const void* p)
{
    // Only the current read's current block is asked about: a new entry
    // comes from there or from the heap.
    const Block* b = aktiv ? aktiv->aktuell : nullptr;
    const auto adresse = reinterpret_cast<std::uintptr_t>(p);
    return b && adresse / kBlockGroesse * kBlockGroesse == reinterpret_cast<std::uintptr_t>(b);
}

std::size_t Eintragsvorrat::bloecke()
{
    return blockAnzahl;
}
