/*
 * Holds the one implementation behind the instrument buttons, null until registered, so callers
 * must test what they get.
 */
#include "forms/visit/strumentivisita.h"

namespace vorkan::forms {

namespace {

StrumentiVisita *strumentiInstallati = nullptr;

} // namespace

void RegistraStrumentiVisita(StrumentiVisita *implementazione) { strumentiInstallati = implementazione; }

StrumentiVisita *GetStrumentiVisita() { return strumentiInstallati; }

} // namespace vorkan::forms
