/*
 * Keeps one program-wide pointer to the billing implementation, null until one is registered; a
 * later registration replaces it.
 */
#include "forms/registry/fatturazioneazienda.h"

namespace vorkan::forms {

namespace {

FatturazioneAzienda *g_fatturazione = nullptr;

} // namespace

void RegistraFatturazioneAzienda(FatturazioneAzienda *implementazione) { g_fatturazione = implementazione; }

FatturazioneAzienda *GetFatturazioneAzienda() { return g_fatturazione; }

} // namespace vorkan::forms
