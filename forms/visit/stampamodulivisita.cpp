/*
 * Stores the single implementation behind the module windows' template prints, without taking
 * ownership; the last one registered is returned.
 */
#include "forms/visit/stampamodulivisita.h"

namespace vorkan::forms {

namespace {

StampaModuliVisita *stampaModuliInstallata = nullptr;

} // namespace

void RegistraStampaModuliVisita(StampaModuliVisita *implementazione) { stampaModuliInstallata = implementazione; }

StampaModuliVisita *GetStampaModuliVisita() { return stampaModuliInstallata; }

} // namespace vorkan::forms
