/*
 * Composes the generic employee letter from a visit; loading, storing options and reporting errors
 * are left to the base, which calls Componi with the visit it loaded.
 */
#include "documents/output/widgets/f_stampadocumentogenericodipendente.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/lettere.h"

namespace vorkan::documents {

TF_StampaDocumentoGenericoDipendente::TF_StampaDocumentoGenericoDipendente(QWidget *owner, int tipoDocumento,
                                                                           core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaDocumentoGenericoDipendente"_qs,
                         u"Stampa documento generico dipendente"_qs)
{ }

core::Esito TF_StampaDocumentoGenericoDipendente::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                                          records::TR_Azienda *)
{
    // Returning the composer's result unchanged lets PSB_GeneraClick show its message and details
    // if it failed.
    return ScriviDocumentoGenericoDipendente(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(),
                                             Comuni<OpzioniLettera>(), contesto);
}

} // namespace vorkan::documents
