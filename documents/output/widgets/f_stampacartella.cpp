/*
 * Builds the option window of the health and risk record, fills it for a visit, and composes the
 * record into the editor. Values arrive in layers: the constructor's neutral ones, then the
 * visit's year, then whatever the stored row really holds. Two master boxes govern dependent ones
 * through toggled, so the same rules run for a user's click and for loaded options. Generating
 * asks about an unusual year first, then Componi gathers the controls through Opzioni, runs the
 * composer and shows its warnings.
 */
#include "documents/output/widgets/f_stampacartella.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/cartella.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/filters/filtri_visita.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/widgets/periodostampa.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QGridLayout>
#include <QLabel>

namespace vorkan::documents {

// The group is the first member declared in the class, and members are initialised in that order.
// The fields and boxes after it take it as their parent, so it has to stay first.
TF_StampaCartella::TF_StampaCartella(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaCartella"_qs,
                         u"Stampa Cartella Sanitaria e di Rischio"_qs)
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLE_AnnoCartella(new core::TML_Edit(MLGB_Opzioni))
    , MLDTE_DaDataAccInt(new core::TML_DTEdit(MLGB_Opzioni))
    , MLDTE_ADataAccInt(new core::TML_DTEdit(MLGB_Opzioni))
    , MLChB_CartellaInBustaConFinestrella(NuovaCasella(u"MLChB_CartellaInBustaConFinestrella"_qs,
                                                       u"Cartella in busta con finestrella"_qs, false, MLGB_Opzioni))
    , MLChB_StampaNoteVisita(
          NuovaCasella(u"MLChB_StampaNoteVisita"_qs, u"Stampa note della visita"_qs, false, MLGB_Opzioni))
    , MLChB_StampaPresaVisioneDip(NuovaCasella(u"MLChB_StampaPresaVisioneDip"_qs,
                                               u"Stampa presa visione del lavoratore a metà cartella"_qs, true,
                                               MLGB_Opzioni))
    , MLChB_StampaContrattoLavoro(
          NuovaCasella(u"MLChB_StampaContrattoLavoro"_qs, u"Stampa contratto di lavoro"_qs, false, MLGB_Opzioni))
    , MLChB_StampaTrasmIdoneita(NuovaCasella(u"MLChB_StampaTrasmIdoneita"_qs, u"Stampa trasmissione di idoneità"_qs,
                                             true, MLGB_Opzioni))
    , MLChB_StampaDatiIdoneita(
          NuovaCasella(u"MLChB_StampaDatiIdoneita"_qs, u"Stampa dati idoneità"_qs, true, MLGB_Opzioni))
    , MLChB_StampaDataOdierna(
          NuovaCasella(u"MLChB_StampaDataOdierna"_qs, u"Proponi data di stampa odierna"_qs, true, MLGB_Opzioni))
    , MLChB_StampaDatiStabilimento(NuovaCasella(u"MLChB_StampaDatiStabilimento"_qs,
                                                u"Stampa Dati dello Stabilimento (sotto dati Azienda)"_qs, false,
                                                MLGB_Opzioni))
    , MLChB_Ricorso(NuovaCasella(u"MLChB_Ricorso"_qs, u"Inserisci Ricorso inidoneità"_qs, true, MLGB_Opzioni))
    , MLChB_Privacy(NuovaCasella(u"MLChB_Privacy"_qs, u"Inserisci Informativa sulla Privacy"_qs, true, MLGB_Opzioni))
    , MLChB_DichResponsabilita(NuovaCasella(u"MLChB_DichResponsabilita"_qs,
                                            u"Inserisci Dichiarazioni responsabilità dipendente"_qs, true,
                                            MLGB_Opzioni))
    , MLCHB_StampaPromVisFinRap(NuovaCasella(u"MLCHB_StampaPromVisFinRap"_qs,
                                             u"Inserisci Promem. vis. fine rapporto Rischi Canc."_qs, true,
                                             MLGB_Opzioni))
    , PSB_Conferma(NuovaConferma())
{
    MLE_AnnoCartella->setObjectName(u"MLE_AnnoCartella"_qs);
    // Zero stands for no year: it is what remains when no visit is loaded, and MostraProprie skips
    // a stored zero in the same way.
    MLE_AnnoCartella->setText(u"0"_qs);
    MLE_AnnoCartella->ImpostaLunghezzaMassima(4);
    new FiltroCifre(MLE_AnnoCartella);
    MLDTE_DaDataAccInt->setObjectName(u"MLDTE_DaDataAccInt"_qs);
    MLDTE_ADataAccInt->setObjectName(u"MLDTE_ADataAccInt"_qs);
    for (core::TML_DTEdit *campo : {MLDTE_DaDataAccInt, MLDTE_ADataAccInt}) {
        // Null dates are allowed before the null date is set, so that both ends of the period can
        // start empty and be left empty.
        campo->SetConDateNulle(true);
        campo->ImpostaData({});
    }
    auto *righe = new QGridLayout;
    righe->addWidget(new QLabel(u"Anno da inserire in stampa"_qs, MLGB_Opzioni), 0, 0);
    righe->addWidget(MLE_AnnoCartella, 0, 1);
    righe->addWidget(new QLabel(u"Periodo da considerare per accertamenti integrativi"_qs, MLGB_Opzioni), 1, 0, 1, 4);
    righe->addWidget(new QLabel(u"Dal"_qs, MLGB_Opzioni), 2, 0);
    righe->addWidget(MLDTE_DaDataAccInt, 2, 1);
    righe->addWidget(new QLabel(u"al"_qs, MLGB_Opzioni), 2, 2);
    righe->addWidget(MLDTE_ADataAccInt, 2, 3);
    // Index 0 puts the grid ahead of whatever the group's layout already holds. The cast is
    // unchecked: it relies on the group having a box layout, and another kind of layout would make
    // this call undefined.
    static_cast<QBoxLayout *>(MLGB_Opzioni->layout())->insertLayout(0, righe);
    // Matches the envelope box, which starts unticked. Loading an unticked envelope changes
    // nothing and so emits no toggled, which means the handler would not run to disable this box.
    MLChB_StampaDatiStabilimento->setEnabled(false);

    // toggled, not clicked: the stored options run the rules too when they change a box.
    connect(MLChB_CartellaInBustaConFinestrella, &QCheckBox::toggled, this,
            &TF_StampaCartella::MLChB_CartellaInBustaConFinestrellaClick);
    connect(MLChB_StampaDatiIdoneita, &QCheckBox::toggled, this, &TF_StampaCartella::MLChB_StampaDatiIdoneitaClick);
    InstradaTasti({MLE_AnnoCartella, MLDTE_DaDataAccInt, MLDTE_ADataAccInt});
}

void TF_StampaCartella::MLChB_CartellaInBustaConFinestrellaClick()
{
    // Ticking the envelope only makes the site box available. A tick lost when the envelope was
    // removed does not come back: the box returns enabled but empty.
    const bool busta = MLChB_CartellaInBustaConFinestrella->isChecked();
    if (!busta)
        MLChB_StampaDatiStabilimento->setChecked(false);
    MLChB_StampaDatiStabilimento->setEnabled(busta);
}

void TF_StampaCartella::MLChB_StampaDatiIdoneitaClick()
{
    const bool idoneita = MLChB_StampaDatiIdoneita->isChecked();
    // The four parts are cleared before being disabled, because LeggiProprie and Opzioni read a
    // box's tick without looking at whether it is enabled; a tick left on a disabled box would
    // still be stored and printed.
    for (core::TML_CheckBox *c : {MLChB_Ricorso, MLChB_Privacy, MLChB_DichResponsabilita, MLCHB_StampaPromVisFinRap}) {
        if (!idoneita)
            c->setChecked(false);
        c->setEnabled(idoneita);
    }
}

void TF_StampaCartella::PSB_GeneraClick()
{
    // The output commands come first; a declined year leaves the editor as it was.
    core::TF_NewEditorRTF::PSB_GeneraClick();
    // Text that is not a number, or an empty field, reads as 0 and so raises the question too.
    // With 2023 in the field during 2024 the question appears; with 2024 it does not. Any answer
    // other than yes stops here.
    if (MLE_AnnoCartella->text().toInt() != core::Oggi().year()
        && core::MostraMessaggio(u"ATTENZIONE!!! L'Anno di Stampa è diverso da quello attuale.\nSi desidera "
                                 u"continuare ugualmente?"_qs,
                                 {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
            != core::mbSi)
        return;
    TF_StampaOpzioniDi::PSB_GeneraClick();
}

void TF_StampaCartella::CaricaOpzioni()
{
    // The visit's values go in before the base class loads the stored options, so that stored
    // values can replace them; the other order would overwrite the user's saved year and period.
    records::TRL_Visita visite(Db());
    core::TFiltroVisita filtro;
    filtro.SetCodice(int(GetCodiceVisita()));
    // The code is tested first, so without a visit nothing is loaded and the fields keep what they
    // had. For a visit made in May 2023 the year becomes 2023 and the period runs from 1 January
    // to 31 December 2023.
    if (GetCodiceVisita() > 0 && visite.Carica(filtro, {}, false, true)) {
        const int anno = visite.GetCorrente()->GetDAT_VIS().year();
        MLE_AnnoCartella->setText(QString::number(anno));
        MLDTE_DaDataAccInt->ImpostaData(QDate(anno, 1, 1));
        MLDTE_ADataAccInt->ImpostaData(QDate(anno, 12, 31));
    }
    TF_StampaOpzioniDi::CaricaOpzioni();
}

void TF_StampaCartella::MostraProprie(const records::TR_Stampe_Cartella_Opzioni &o)
{
    // Year and dates are taken one by one. A row with year 2022 and no dates changes the year
    // alone and leaves the visit's period in place.
    if (o.GetAnnoInStampa() > 0)
        MLE_AnnoCartella->setText(QString::number(o.GetAnnoInStampa()));
    if (o.GetDataInizioAccertamentiIntegrativi().isValid())
        MLDTE_DaDataAccInt->ImpostaData(o.GetDataInizioAccertamentiIntegrativi());
    if (o.GetDataFineAccertamentiIntegrativi().isValid())
        MLDTE_ADataAccInt->ImpostaData(o.GetDataFineAccertamentiIntegrativi());
    // The dependent boxes first, so that their master's rule has the last word.
    MLChB_StampaDatiStabilimento->setChecked(o.GetStampaDatiStabilimento());
    MLChB_CartellaInBustaConFinestrella->setChecked(o.GetBustaConFinestra());
    MLChB_Ricorso->setChecked(o.GetStampaDatiRicorso());
    MLChB_Privacy->setChecked(o.GetStampaDatiPrivacy());
    MLChB_DichResponsabilita->setChecked(o.GetStampaDatiRespDipendente());
    MLCHB_StampaPromVisFinRap->setChecked(o.GetStampaDatiPromemoriaVisitaFinale());
    // If the fitness box was ticked and the stored value is off, this emits toggled and the
    // handler clears the four parts set just above. Set earlier, it would be followed by lines
    // that tick them again.
    MLChB_StampaDatiIdoneita->setChecked(o.GetStampaDatiIdoneita());
    MLChB_StampaNoteVisita->setChecked(o.GetStampaNoteVisita());
    MLChB_StampaPresaVisioneDip->setChecked(o.GetStampaPresaVisioneMetaCartella());
    MLChB_StampaContrattoLavoro->setChecked(o.GetStampaContratto());
    MLChB_StampaTrasmIdoneita->setChecked(o.GetStampaTrasmissioneIdoneita());
    MLChB_StampaDataOdierna->setChecked(o.GetStampaDataOdierna());
}

void TF_StampaCartella::LeggiProprie(records::TR_Stampe_Cartella_Opzioni &o) const
{
    // An emptied year field is stored as 0, which the next load takes as no stored year, so the
    // visit's year shows again.
    o.SetAnnoInStampa(MLE_AnnoCartella->text().toInt());
    o.SetDataInizioAccertamentiIntegrativi(MLDTE_DaDataAccInt->LeggiData());
    o.SetDataFineAccertamentiIntegrativi(MLDTE_ADataAccInt->LeggiData());
    o.SetBustaConFinestra(MLChB_CartellaInBustaConFinestrella->isChecked());
    o.SetStampaNoteVisita(MLChB_StampaNoteVisita->isChecked());
    o.SetStampaPresaVisioneMetaCartella(MLChB_StampaPresaVisioneDip->isChecked());
    o.SetStampaContratto(MLChB_StampaContrattoLavoro->isChecked());
    o.SetStampaTrasmissioneIdoneita(MLChB_StampaTrasmIdoneita->isChecked());
    o.SetStampaDatiIdoneita(MLChB_StampaDatiIdoneita->isChecked());
    o.SetStampaDataOdierna(MLChB_StampaDataOdierna->isChecked());
    o.SetStampaDatiStabilimento(MLChB_StampaDatiStabilimento->isChecked());
    o.SetStampaDatiRicorso(MLChB_Ricorso->isChecked());
    o.SetStampaDatiPrivacy(MLChB_Privacy->isChecked());
    o.SetStampaDatiRespDipendente(MLChB_DichResponsabilita->isChecked());
    o.SetStampaDatiPromemoriaVisitaFinale(MLCHB_StampaPromVisFinRap->isChecked());
}

OpzioniCartella TF_StampaCartella::Opzioni() const
{
    OpzioniCartella o;
    // The year goes to the composer as the text typed, while LeggiProprie stores it as a number.
    o.annoCartella = MLE_AnnoCartella->text();
    o.daDataAccertamenti = MLDTE_DaDataAccInt->LeggiData();
    o.aDataAccertamenti = MLDTE_ADataAccInt->LeggiData();
    o.bustaConFinestrella = MLChB_CartellaInBustaConFinestrella->isChecked();
    o.stampaContrattoLavoro = MLChB_StampaContrattoLavoro->isChecked();
    o.stampaNote = MLChB_StampaNoteVisita->isChecked();
    o.stampaPresaVisione = MLChB_StampaPresaVisioneDip->isChecked();
    o.stampaDatiIdoneita = MLChB_StampaDatiIdoneita->isChecked();
    o.stampaTrasmissioneIdoneita = MLChB_StampaTrasmIdoneita->isChecked();
    o.dataOdierna = MLChB_StampaDataOdierna->isChecked();
    // The logo, ink-saving and signature choices belong to the shared controls in ui, not to this
    // window's group, and are copied here by hand.
    o.stampaLogo = ui.MLChB_StampaLogo->isChecked();
    o.risparmioInchiostro = ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked();
    o.stampaDatiStabilimento = MLChB_StampaDatiStabilimento->isChecked();
    o.stampaFirmaAutografa = ui.MLChB_StampaFirmaAutografa->isChecked();
    o.inserisciRicorso = MLChB_Ricorso->isChecked();
    o.inserisciPrivacy = MLChB_Privacy->isChecked();
    o.inserisciDichiarazioni = MLChB_DichResponsabilita->isChecked();
    o.inserisciPromemoriaFineRapporto = MLCHB_StampaPromVisFinRap->isChecked();
    return o;
}

core::Esito TF_StampaCartella::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                       records::TR_Azienda *)
{
    const records::TR_Personalizzazioni *personalizzazioni = records::PersonalizzazioniCaricate();
    OpzioniCartella o = Opzioni();
    // The settings may not be loaded; a null pointer then means the San Marino rules stay off.
    o.normativaSanMarino = personalizzazioni && personalizzazioni->GetIS_RSM();
    // Each composition starts with no warnings, so that an earlier run's do not come back.
    Avvertimenti().clear();
    const core::Esito esito = ScriviCartella(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), o, Avvertimenti(),
                                             contesto);
    MostraAvvertimenti();
    return esito;
}

} // namespace vorkan::documents
