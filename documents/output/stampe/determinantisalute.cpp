/*
 * Keeps the one installed report implementation, not owned, and hands it out, or nullptr while
 * none is.
 */
#include "documents/output/stampe/determinantisalute.h"

namespace vorkan::documents {

namespace {
DeterminantiSalute *g_determinanti = nullptr;
}

void RegistraDeterminantiSalute(DeterminantiSalute *implementazione) { g_determinanti = implementazione; }

DeterminantiSalute *GetDeterminantiSalute() { return g_determinanti; }

} // namespace vorkan::documents
