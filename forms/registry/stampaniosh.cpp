/*
 * Passes a print request to the implementation installed at that moment or, when there is none,
 * tells the user that the function is not available and leaves the request unchanged.
 */
#include "forms/registry/stampaniosh.h"

#include "core/base/notificatore.h"

namespace vorkan::forms {

namespace {

StampaNioshDocumento *g_stampa = nullptr;

} // namespace

void RegistraStampaNioshDocumento(StampaNioshDocumento *implementazione) { g_stampa = implementazione; }

StampaNioshDocumento *GetStampaNioshDocumento() { return g_stampa; }

void StampaNiosh(RichiestaNiosh &richiesta)
{
    if (g_stampa)
        g_stampa->Stampa(richiesta);
    else
        core::Informa(core::MessaggioFunzioneNonDisponibile);
}

} // namespace vorkan::forms
