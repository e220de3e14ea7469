/*
 * Allocation and checked setters of the summary record. Arrays of 2 MiB or more are taken aligned
 * to 2 MiB and advised for huge pages, while smaller ones use the plain global form. Delete picks
 * the matching form by the same size test. The numeric setters throw their error number when
 * Grenzen::ueber reports the value over its limit.
 */
#include "ResultatShort.h"

#include <new>
#include <sys/mman.h>

#include "Fehlernummern.h"
#include "Grenzen.h"
#include "Textfeld.h"

namespace {
// 2 << 20 = 2097152 bytes, one huge page.
constexpr std::size_t kGrosseSeite = std::size_t{2} << 20;
}

void* ResultatShort::operator new[](std::size_t groesse)
{
    if (groesse < kGrosseSeite)
        return ::operator new[](groesse);
    void* p = ::operator new[](groesse, std::align_val_t{kGrosseSeite});
    // Advice only: without it the list is still good, in small pages.
    ::madvise(p, groesse / kGrosseSeite * kGrosseSeite, MADV_HUGEPAGE);
    return p;
}

void ResultatShort::operator delete[](void* p, std::size_t groesse) noexcept
{
    // Same threshold as operator new[], so each block goes back through the aligned or plain form
    // it came from.
    if (groesse < kGrosseSeite)
        ::operator delete[](p);
    else
        ::operator delete[](p, std::align_val_t{kGrosseSeite});
}

void ResultatShort::setId(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxId))
        throw Fehler::kId;
    id = wert;
}

void ResultatShort::setTyp(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxTyp))
        throw Fehler::kTyp;
    typ = wert;
}

void ResultatShort::setFirst(const char* text)
{
    Textfeld::setzen(first, sizeof first, text, Fehler::kResultatFirst);
}

void ResultatShort::setZeitpunkt(tZeitpunkt wert)
{
    zeitpunkt = wert;
}

void ResultatShort::setKategorie(int wert)
{
    if (Grenzen::ueber(wert, Grenzen::kMaxKategorie))
        throw Fehler::kKategorie;
    kategorie = wert;
}
