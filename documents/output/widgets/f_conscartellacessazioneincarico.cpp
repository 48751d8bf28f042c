/*
 * Builds the option window for handing over the record when the doctor's appointment ends. It adds
 * no controls, so there is nothing of its own to show or read back: Componi passes the visit, the
 * document type and the common letter options to the composer, and needs a non-null visit because
 * it dereferences the pointer.
 */
#include "documents/output/widgets/f_conscartellacessazioneincarico.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/consegnacartella.h"

namespace vorkan::documents {

TF_ConsCartellaCessazioneIncarico::TF_ConsCartellaCessazioneIncarico(QWidget *owner, int tipoDocumento,
                                                                     core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_ConsCartellaCessazioneIncarico"_qs,
                         u"Conservazione cartella per cessazione incarico medico"_qs)
{ }

core::Esito TF_ConsCartellaCessazioneIncarico::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                                       records::TR_Azienda *)
{
    return ScriviConsCartellaCessazioneIncarico(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(),
                                                Comuni<OpzioniLettera>(), contesto);
}

} // namespace vorkan::documents
