#include "documents/output/widgets/f_stampadocumentogenericodipendente.h"

#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

TF_StampaDocumentoGenericoDipendente::TF_StampaDocumentoGenericoDipendente(QWidget *owner, int tipoDocumento,
                                                                           core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaDocumentoGenericoDipendente"_qs,
                         u"Stampa documento generico dipendente"_qs)
{ }

core::Esito TF_StampaDocumentoGenericoDipendente::Componi(ComposizioneStampe &composizione, records::TR_Visita *visita,
                                                          records::TR_Azienda *)
{
    return composizione.ScriviDocumentoGenericoDipendente(*ui.JVRE_Doc, *visita, GetTipoDocumento(),
                                                          Comuni<OpzioniLettera>());
}

} // namespace vorkan::documents
