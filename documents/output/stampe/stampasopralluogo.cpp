/*
 * Copies the company window's inspection request field by field into a dispatcher request and
 * prints it.
 */
#include "documents/output/stampe/stampasopralluogo.h"

#include "documents/output/stampe/stampadocumento.h"

namespace vorkan::documents {

void StampaSopralluogoDispatcher::Stampa(const forms::RichiestaStampaSopralluogo &s)
{
    RichiestaStampaDocumento r;
    r.proprietario = s.finestra;
    r.tipo = s.stampa;
    r.azienda = s.azienda;
    // The dispatcher's field takes a date and time.
    r.dataSopralluogo = s.data.startOfDay();
    r.stabilimento = s.stabilimento;
    documents::StampaDocumento(r);
}

} // namespace vorkan::documents
