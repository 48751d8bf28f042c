/*
 * Keeps one process-wide pointer, null until something registers; a later registration replaces
 * the earlier one and nothing here deletes it.
 */
#include "forms/registry/utenteportale.h"

namespace vorkan::forms {

namespace {

CreazioneUtentePortale *g_creazione = nullptr;

} // namespace

void RegistraCreazioneUtentePortale(CreazioneUtentePortale *implementazione) { g_creazione = implementazione; }

CreazioneUtentePortale *GetCreazioneUtentePortale() { return g_creazione; }

} // namespace vorkan::forms
