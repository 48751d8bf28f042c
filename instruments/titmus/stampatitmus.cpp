/*
 * Holds one program-wide pointer to the Titmus print, null until RegistraStampaTitmus sets it; a
 * later registration replaces the earlier one.
 */
#include "instruments/titmus/stampatitmus.h"

namespace vorkan::instruments {

namespace {

StampaTitmus *stampaInstallata = nullptr;

} // namespace

void RegistraStampaTitmus(StampaTitmus *implementazione) { stampaInstallata = implementazione; }

StampaTitmus *GetStampaTitmus() { return stampaInstallata; }

} // namespace vorkan::instruments
