/*
 * Keeps the installed bookmark composer for the laboratory report; installing another replaces the
 * pointer without deleting the earlier object.
 */
#include "forms/visit/segnalibrilaboratorio.h"

namespace vorkan::forms {

namespace {

SegnalibriLaboratorio *segnalibriInstallati = nullptr;

} // namespace

void RegistraSegnalibriLaboratorio(SegnalibriLaboratorio *implementazione) { segnalibriInstallati = implementazione; }

SegnalibriLaboratorio *GetSegnalibriLaboratorio() { return segnalibriInstallati; }

} // namespace vorkan::forms
