/*
 * Keeps one process-wide pointer that registration overwrites and the getter hands back, without
 * owning the object.
 */
#include "forms/registry/operazionidocumenti.h"

namespace vorkan::forms {

namespace {
OperazioniDocumenti *g_operazioni = nullptr;
}

void RegistraOperazioniDocumenti(OperazioniDocumenti *implementazione) { g_operazioni = implementazione; }

OperazioniDocumenti *GetOperazioniDocumenti() { return g_operazioni; }

} // namespace vorkan::forms
