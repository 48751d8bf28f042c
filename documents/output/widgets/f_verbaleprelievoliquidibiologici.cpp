#include "documents/output/widgets/f_verbaleprelievoliquidibiologici.h"

#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

TF_VerbalePrelievoLiquidiBiologici::TF_VerbalePrelievoLiquidiBiologici(QWidget *owner, int tipoDocumento,
                                                                       core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_VerbalePrelievoLiquidiBiologici"_qs,
                         u"Verbale Prelievo Liquidi Biologici"_qs)
{ }

core::Esito TF_VerbalePrelievoLiquidiBiologici::Componi(ComposizioneStampe &composizione, records::TR_Visita *visita,
                                                        records::TR_Azienda *)
{
    return composizione.ScriviVerbalePrelievo(*ui.JVRE_Doc, *visita, GetTipoDocumento(), Comuni<OpzioniLettera>());
}

} // namespace vorkan::documents
