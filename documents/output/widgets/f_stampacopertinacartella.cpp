/*
 * Supplies the two things the shared window lacks for the record's cover: a visit as subject, set
 * in the constructor, and the composer call in Componi.
 */
#include "documents/output/widgets/f_stampacopertinacartella.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/consegnacartella.h"

namespace vorkan::documents {

TF_StampaCopertinaCartella::TF_StampaCopertinaCartella(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaCopertinaCartella"_qs,
                         u"Copertina cartella"_qs)
{ }

core::Esito TF_StampaCopertinaCartella::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                                records::TR_Azienda *)
{
    // Comuni reads the boxes as they stand now, not the stored row.
    return ScriviCopertinaCartella(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), Comuni<OpzioniLettera>(),
                                   contesto);
}

} // namespace vorkan::documents
