/*
 * Adds three boxes to the shared option window for the audiometry print, carries them to and from
 * the stored options row, and writes the visit's audiogram into the editor's document.
 * MostraProprie and LeggiProprie mirror each other, so an option added to one needs its line in
 * the other. When composing, the chart and values choices come straight from the boxes, whether or
 * not they have been stored.
 */
#include "documents/output/widgets/f_stampaaudiometria.h"

#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/audiometria.h"
#include "forms/visit/grafico_audiometria.h"
#include "records/company/campi.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audio.h"

namespace vorkan::documents {

TF_StampaAudiometria::TF_StampaAudiometria(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaAudiometria"_qs,
                         u"Stampa Audiometria"_qs)
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLChB_StampaGrafico(NuovaCasella(u"MLChB_StampaGrafico"_qs, u"Inserisci il grafico"_qs, true, MLGB_Opzioni))
    , MLChB_StampaValori(NuovaCasella(u"MLChB_StampaValori"_qs, u"Inserisci i valori"_qs, false, MLGB_Opzioni))
    , MLChB_ImgSfondo(
          NuovaCasella(u"MLChB_ImgSfondo"_qs, u"Inserisci immagine di sfondo nel grafico"_qs, true, MLGB_Opzioni))
{
    // The signal is clicked, which setChecked does not emit, so filling the box from the stored
    // row in MostraProprie does not store the options again.
    connect(MLChB_ImgSfondo, &QCheckBox::clicked, this, &TF_StampaAudiometria::MLChB_ImgSfondoClick);
}

void TF_StampaAudiometria::MLChB_ImgSfondoClick() { SalvaOpzioni(); }

void TF_StampaAudiometria::MostraProprie(const records::TR_Stampe_Audiometria_Opzioni &o)
{
    MLChB_StampaGrafico->setChecked(o.GetInserisciGrafico());
    MLChB_StampaValori->setChecked(o.GetInserisciValori());
    MLChB_ImgSfondo->setChecked(o.GetInserisciImmagineSfondo());
}

void TF_StampaAudiometria::LeggiProprie(records::TR_Stampe_Audiometria_Opzioni &o) const
{
    o.SetInserisciGrafico(MLChB_StampaGrafico->isChecked());
    o.SetInserisciValori(MLChB_StampaValori->isChecked());
    o.SetInserisciImmagineSfondo(MLChB_ImgSfondo->isChecked());
}

core::Esito TF_StampaAudiometria::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                          records::TR_Azienda *)
{
    auto o = Comuni<OpzioniAudiometria>();
    // Only these two choices travel in the options; the background box is left out because the
    // chart takes it from the stored row.
    o.grafico = MLChB_StampaGrafico->isChecked();
    o.valori = MLChB_StampaValori->isChecked();
    // The audiogram is drawn from the visit's audiometry, or from an empty one when the
    // visit has none.
    records::TR_Vis_Audio nessuna(core::tstrUpdate, records::DatabaseDi(*visita));
    // The pointer may be null. The empty record is declared before the renderer, so it outlives it
    // whichever of the two is drawn.
    records::TR_Vis_Audio *audio = visita->GetAudio();
    forms::RendererAudiogrammaVisita renderer(audio ? *audio : nessuna);
    return ScriviAudiometria(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), o, renderer, contesto);
}

} // namespace vorkan::documents
