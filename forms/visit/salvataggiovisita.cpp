/*
 * Holds the installed save implementation as a plain pointer, which must be uninstalled before its
 * owner destroys it.
 */
#include "forms/visit/salvataggiovisita.h"

namespace vorkan::forms {

namespace {

SalvataggioVisita *salvataggioInstallato = nullptr;

} // namespace

void RegistraSalvataggioVisita(SalvataggioVisita *implementazione) { salvataggioInstallato = implementazione; }

SalvataggioVisita *GetSalvataggioVisita() { return salvataggioInstallato; }

} // namespace vorkan::forms
