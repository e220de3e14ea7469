/*
 * Routes the allocation and freeing of links through Eintragsvorrat, so the links of a large read
 * come from its blocks.
 */
#include "Kettenglied.h"

#include "Eintrag.h"
#include "Eintragsvorrat.h"

Kettenglied::Kettenglied() = default;
Kettenglied::~Kettenglied() = default;

void* Kettenglied::operator new(std::size_t groesse)
{
    return Eintragsvorrat::gliedHolen(groesse);
}

void Kettenglied::operator delete(void* p) noexcept
{
    Eintragsvorrat::freigeben(p);
}
