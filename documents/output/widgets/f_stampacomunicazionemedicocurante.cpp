/*
 * Adds a single receipt box to the shared option window and composes the letter to the treating
 * doctor for the visit. The box is filled from the stored row, read back into it, and read again
 * when the letter is written.
 */
#include "documents/output/widgets/f_stampacomunicazionemedicocurante.h"

#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/lettere.h"

namespace vorkan::documents {

// The receipt box is the window's one option of its own, so it is made with a null group instead
// of a titled one.
TF_StampaComunicazioneMedicoCurante::TF_StampaComunicazioneMedicoCurante(QWidget *owner, int tipoDocumento,
                                                                         core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaComunicazioneMedicoCurante"_qs,
                         u"Comunicazione al Medico Curante"_qs)
    , MLChB_RicevutaDipendente(
          NuovaCasella(u"MLChB_RicevutaDipendente"_qs, u"Ricevuta del lavoratore"_qs, false, nullptr))
{ }

void TF_StampaComunicazioneMedicoCurante::MostraProprie(const records::TR_Stampe_Com_Med_Curante_Opzioni &o)
{
    MLChB_RicevutaDipendente->setChecked(o.GetStampaRicevutaLavoratore());
}

void TF_StampaComunicazioneMedicoCurante::LeggiProprie(records::TR_Stampe_Com_Med_Curante_Opzioni &o) const
{
    o.SetStampaRicevutaLavoratore(MLChB_RicevutaDipendente->isChecked());
}

core::Esito TF_StampaComunicazioneMedicoCurante::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                                         records::TR_Azienda *)
{
    // The receipt choice goes as a separate argument beside the common letter options, taken from
    // the box itself, so a tick not yet stored already counts.
    return ScriviComunicazioneMedicoCurante(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(),
                                            Comuni<OpzioniLettera>(), MLChB_RicevutaDipendente->isChecked(), contesto);
}

} // namespace vorkan::documents
