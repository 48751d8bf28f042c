/*
 * Keeps the pointer to the installed practice settings, not owned and null until registered, which
 * Personalizzazione reads at each call.
 */
#include "core/base/personalizzazionistudio.h"

namespace vorkan::core {

namespace {
PersonalizzazioniStudio *g_personalizzazioni = nullptr;
}

void RegistraPersonalizzazioniStudio(PersonalizzazioniStudio *implementazione)
{
    g_personalizzazioni = implementazione;
}

PersonalizzazioniStudio *GetPersonalizzazioniStudio() { return g_personalizzazioni; }

} // namespace vorkan::core
