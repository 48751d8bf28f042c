/*
 * Prints the sampling report for a visit using just the common options, so the window adds no
 * controls, stored values or checks of its own to the base class.
 */
#include "documents/output/widgets/f_verbaleprelievoliquidibiologici.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/verbaleprelievo.h"

namespace vorkan::documents {

TF_VerbalePrelievoLiquidiBiologici::TF_VerbalePrelievoLiquidiBiologici(QWidget *owner, int tipoDocumento,
                                                                       core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_VerbalePrelievoLiquidiBiologici"_qs,
                         u"Verbale Prelievo Liquidi Biologici"_qs)
{ }

// The visit must not be null. Comuni reads the options as OpzioniLettera at the moment of
// composing, so the latest choices count.
core::Esito TF_VerbalePrelievoLiquidiBiologici::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                                        records::TR_Azienda *)
{
    return ScriviVerbalePrelievo(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), Comuni<OpzioniLettera>(),
                                 contesto);
}

} // namespace vorkan::documents
