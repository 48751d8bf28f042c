/*
 * Ties the no-show notice to the shared print-option window: the constructor fixes a visit as the
 * subject, and when the document is generated the base loads that visit and calls Componi to fill
 * the editor.
 */
#include "documents/output/widgets/f_stampacomunicazionenonpresentazionevisitamedica.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/lettere.h"

namespace vorkan::documents {

TF_StampaComunicazioneNonPresentazioneVisitaMedica::TF_StampaComunicazioneNonPresentazioneVisitaMedica(
    QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db,
                         u"F_StampaComunicazioneNonPresentazioneVisitaMedica"_qs,
                         u"Stampa comunicazione non presentazione alla visita medica"_qs)
{ }

core::Esito TF_StampaComunicazioneNonPresentazioneVisitaMedica::Componi(ContestoComposizione &contesto,
                                                                        records::TR_Visita *visita,
                                                                        records::TR_Azienda *)
{
    // The visit can be dereferenced because the base calls Componi for this subject only after
    // loading one; the company argument is then null, hence unnamed.
    return ScriviComunicazioneNonPresentazione(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(),
                                               Comuni<OpzioniLettera>(), contesto);
}

} // namespace vorkan::documents
