/*
 * Connects the maternity opinion to the shared window, with a visit as subject and no options
 * beyond the common ones.
 */
#include "documents/output/widgets/f_stampamaternita.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/lettere.h"

namespace vorkan::documents {

TF_StampaMaternita::TF_StampaMaternita(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaMaternita"_qs,
                         u"Flessibilità dell'astensione obbligatoria in caso di maternità"_qs)
{ }

core::Esito TF_StampaMaternita::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                        records::TR_Azienda *)
{
    // The visit is loaded by the base before this call, and a failure returned here is shown by
    // PSB_GeneraClick.
    return ScriviMaternita(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), Comuni<OpzioniLettera>(), contesto);
}

} // namespace vorkan::documents
