/*
 * Holds the installed signature capture in one module-level pointer; it is never deleted here, and
 * installing again replaces it.
 */
#include "core/documents/firmadipendente.h"

namespace vorkan::core {

namespace {
AcquisizioneFirma *g_acquisizioneFirma = nullptr;
}

void RegistraAcquisizioneFirma(AcquisizioneFirma *implementazione) { g_acquisizioneFirma = implementazione; }

AcquisizioneFirma *GetAcquisizioneFirma() { return g_acquisizioneFirma; }

} // namespace vorkan::core
