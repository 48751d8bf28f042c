#include "documents/output/stampe/stampavisita.h"

#include "documents/output/stampe/stampadocumento.h"

namespace vorkan::documents {

void StampaDocumentiVisitaDispatcher::StampaDocumento(const forms::RichiestaStampaVisita &v)
{
    RichiestaStampaDocumento r;
    r.proprietario = v.finestra;
    r.tipo = v.stampa;
    r.azienda = v.azienda;
    r.reparto = v.reparto;
    r.dipendente = v.dipendente;
    r.visita = v.visita;
    documents::StampaDocumento(r);
}

} // namespace vorkan::documents
