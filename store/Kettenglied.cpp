#include "Kettenglied.h"

#include "Eintrag.h"

Kettenglied::Kettenglied() = default;
Kettenglied::~Kettenglied() = default;
