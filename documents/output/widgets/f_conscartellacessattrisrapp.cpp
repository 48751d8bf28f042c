/*
 * Builds the option window for forwarding a record when the business closes or the employment
 * ends, adding one pair of radio buttons to the common options of the base class. MostraProprie
 * and LeggiProprie carry that choice between the stored row and the buttons, and Componi turns it
 * into an EventoConsegnaCartella for the composer.
 */
#include "documents/output/widgets/f_conscartellacessattrisrapp.h"

#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/consegnacartella.h"

#include <QLayout>

namespace vorkan::documents {

// The group is initialised before the buttons because they take it as parent; the header declares
// the members in that same order, which is the order C++ follows.
TF_ConsCartellaCessAttRisRapp::TF_ConsCartellaCessAttRisRapp(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(
        owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_ConsCartellaCessAttRisRapp"_qs,
        u"Conservazione cartella per cessazione attività dell'azienda/risoluzione rapporto di lavoro"_qs)
    , MLGB_TipoFineRapporto(NuovoGruppo(u"MLGB_TipoFineRapporto"_qs, QString()))
    , MLRB_CessazioneAttivita(new core::TML_RadioButton(u"Cessazione attività dell'azienda"_qs, MLGB_TipoFineRapporto))
    , MLRB_RisRapLav(new core::TML_RadioButton(u"Risoluzione del rapporto di lavoro"_qs, MLGB_TipoFineRapporto))
{
    MLRB_CessazioneAttivita->setObjectName(u"MLRB_CessazioneAttivita"_qs);
    MLRB_RisRapLav->setObjectName(u"MLRB_RisRapLav"_qs);
    MLGB_TipoFineRapporto->layout()->addWidget(MLRB_CessazioneAttivita);
    MLGB_TipoFineRapporto->layout()->addWidget(MLRB_RisRapLav);
    // One button is ticked from the start, so a row with no flag set still leaves a definite
    // event.
    MLRB_RisRapLav->setChecked(true);
    InstradaTasti({MLRB_CessazioneAttivita, MLRB_RisRapLav});
}

// If a row holds both flags, the first test wins and the closing of the business is shown.
void TF_ConsCartellaCessAttRisRapp::MostraProprie(const records::TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni &o)
{
    // Exclusive buttons: a row with neither flag keeps the design choice.
    if (o.GetCessazioneAttivita())
        MLRB_CessazioneAttivita->setChecked(true);
    else if (o.GetRisoluzioneRapporto())
        MLRB_RisRapLav->setChecked(true);
}

void TF_ConsCartellaCessAttRisRapp::LeggiProprie(records::TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni &o) const
{
    // Both flags are written, so the one not chosen is cleared in the row rather than left at its
    // earlier value.
    o.SetCessazioneAttivita(MLRB_CessazioneAttivita->isChecked());
    o.SetRisoluzioneRapporto(MLRB_RisRapLav->isChecked());
}

// The visit must not be null, as it is dereferenced unchecked; the company is ignored.
core::Esito TF_ConsCartellaCessAttRisRapp::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                                   records::TR_Azienda *)
{
    EventoConsegnaCartella evento;
    evento.cessazioneAttivita = MLRB_CessazioneAttivita->isChecked();
    evento.risoluzioneRapporto = MLRB_RisRapLav->isChecked();
    return ScriviConsCartellaCessAttRisRapp(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(),
                                            Comuni<OpzioniLettera>(), evento, contesto);
}

} // namespace vorkan::documents
