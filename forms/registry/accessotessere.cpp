/*
 * Keeps one shared pointer through which the card-reader factory is installed and fetched, null
 * until then.
 */
#include "forms/registry/accessotessere.h"

namespace vorkan::forms {

namespace {
FabbricaAccessoTessere *g_fabbrica = nullptr;
}

void RegistraFabbricaAccessoTessere(FabbricaAccessoTessere *implementazione) { g_fabbrica = implementazione; }

FabbricaAccessoTessere *GetFabbricaAccessoTessere() { return g_fabbrica; }

} // namespace vorkan::forms
