/*
 * Holds the single process-wide pointer through which document code reaches the save dialog, null
 * until one is registered.
 */
#include "documents/output/office/salvadocumento.h"

namespace vorkan::documents {

namespace {
DialogoSalvaDocumento *g_dialogo = nullptr;
}

void RegistraDialogoSalvaDocumento(DialogoSalvaDocumento *implementazione) { g_dialogo = implementazione; }
DialogoSalvaDocumento *GetDialogoSalvaDocumento() { return g_dialogo; }

} // namespace vorkan::documents
