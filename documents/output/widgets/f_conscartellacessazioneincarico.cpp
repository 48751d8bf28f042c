#include "documents/output/widgets/f_conscartellacessazioneincarico.h"

#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

TF_ConsCartellaCessazioneIncarico::TF_ConsCartellaCessazioneIncarico(QWidget *owner, int tipoDocumento,
                                                                     core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_ConsCartellaCessazioneIncarico"_qs,
                         u"Conservazione cartella per cessazione incarico medico"_qs)
{ }

core::Esito TF_ConsCartellaCessazioneIncarico::Componi(ComposizioneStampe &composizione, records::TR_Visita *visita,
                                                       records::TR_Azienda *)
{
    return composizione.ScriviConsCartellaCessazioneIncarico(*ui.JVRE_Doc, *visita, GetTipoDocumento(),
                                                             Comuni<OpzioniLettera>());
}

} // namespace vorkan::documents
