/*
 * Translates the visit window's print request into the dispatcher's own and passes it on.
 */
#include "documents/output/stampe/stampavisita.h"

namespace vorkan::documents {

RichiestaStampaDocumento RichiestaDellaVisita(const forms::RichiestaStampaVisita &v)
{
    RichiestaStampaDocumento r;
    r.proprietario = v.finestra;
    r.tipo = v.stampa;
    r.azienda = v.azienda;
    r.reparto = v.reparto;
    r.dipendente = v.dipendente;
    r.visita = v.visita;
    return r;
}

void StampaDocumentiVisitaDispatcher::StampaDocumento(const forms::RichiestaStampaVisita &v)
{
    // The namespace is required: the method of the same name hides the free function.
    documents::StampaDocumento(RichiestaDellaVisita(v));
}

} // namespace vorkan::documents
