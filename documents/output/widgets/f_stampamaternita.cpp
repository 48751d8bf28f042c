#include "documents/output/widgets/f_stampamaternita.h"

#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

TF_StampaMaternita::TF_StampaMaternita(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaMaternita"_qs,
                         u"Flessibilità dell'astensione obbligatoria in caso di maternità"_qs)
{ }

core::Esito TF_StampaMaternita::Componi(ComposizioneStampe &composizione, records::TR_Visita *visita,
                                        records::TR_Azienda *)
{
    return composizione.ScriviMaternita(*ui.JVRE_Doc, *visita, GetTipoDocumento(), Comuni<OpzioniLettera>());
}

} // namespace vorkan::documents
