/*
 * Builds the extra controls of the front page's option window and turns them into the composer's
 * options. The base shows the stored row through MostraProprie and collects it again through
 * LeggiProprie, while Componi takes the current control values through Opzioni. The institution
 * reason goes only to the composer, so a new window starts from the first item. Registering a
 * confirm button also lets the window run as a modal option dialog.
 */
#include "documents/output/widgets/f_stampafrontespiziocartella.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/frontespiziocartella.h"

#include "core/ui/ml_controlli.h"
#include "records/settings/personalizzazioni.h"

#include <QLayout>

namespace vorkan::documents {

namespace {

// The group must already have a layout, as those from NuovoGruppo do; the group becomes the
// button's parent and so deletes it.
core::TML_RadioButton *Voce(const QString &nome, const QString &testo, QWidget *gruppo)
{
    auto *r = new core::TML_RadioButton(testo, gruppo);
    r->setObjectName(nome);
    gruppo->layout()->addWidget(r);
    return r;
}

// Radio buttons that may all be off, as a stored row can leave them.
void ImpostaScelta(core::TML_RadioButton *r, bool scelto)
{
    // Qt refuses to uncheck the checked button of an auto-exclusive set, so a stored false would
    // be ignored without this; exclusivity returns afterwards for the user's clicks.
    r->setAutoExclusive(false);
    r->setChecked(scelto);
    r->setAutoExclusive(true);
}

} // namespace

// Members are initialised in the header's declaration order, so each group must stay declared
// before the controls built inside it. That order also sets the order of the options in the panel.
TF_StampaFrontespizioCartella::TF_StampaFrontespizioCartella(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaFrontespizioCartella"_qs,
                         u"Stampa Frontespizio Cartella"_qs)
    , RG_IstituzioneCartella(NuovoGruppo(u"RG_IstituzioneCartella"_qs, u"Istituzione Cartella"_qs))
    , RG_IstituzioneCartellaItems{Voce(u"RG_IstituzioneCartella_0"_qs, u"prima istituzione"_qs,
                                       RG_IstituzioneCartella),
                                  Voce(u"RG_IstituzioneCartella_1"_qs, u"esaurimento del documento precedente"_qs,
                                       RG_IstituzioneCartella),
                                  Voce(u"RG_IstituzioneCartella_2"_qs, u"altri motivi"_qs, RG_IstituzioneCartella)}
    , E_AltriMotiviCartella(new core::TML_Edit(RG_IstituzioneCartella))
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLChB_FirmaDatoreSostituita(NuovaCasella(u"MLChB_FirmaDatoreSostituita"_qs,
                                               u"Firma Datore sostituita da attestazione firmata"_qs, false,
                                               MLGB_Opzioni))
    , GB_DataStampa(NuovoGruppo(u"GB_DataStampa"_qs, u"Data di stampa"_qs))
    , RB_DataStampaDataVisita(Voce(u"RB_DataStampaDataVisita"_qs, u"Data di stampa uguale Data Visita"_qs,
                                   GB_DataStampa))
    , RB_DataStampaOdierna(Voce(u"RB_DataStampaOdierna"_qs, u"Data di stampa odierna"_qs, GB_DataStampa))
    , MLChB_DipSogRisAmianto(NuovaCasella(u"MLChB_DipSogRisAmianto"_qs, u"Dipendente esposto a rischio amianto"_qs,
                                          false, nullptr))
    , PSB_Conferma(NuovaConferma())
{
    // One reason is chosen from the start, so TestoIstituzione has text to give even if the user
    // touches nothing.
    RG_IstituzioneCartellaItems.front()->setChecked(true);
    E_AltriMotiviCartella->setObjectName(u"E_AltriMotiviCartella"_qs);
    E_AltriMotiviCartella->ImpostaLunghezzaMassima(100);
    RG_IstituzioneCartella->layout()->addWidget(E_AltriMotiviCartella);
    InstradaTasti({E_AltriMotiviCartella, RB_DataStampaDataVisita, RB_DataStampaOdierna});
}

QString TF_StampaFrontespizioCartella::TestoIstituzione() const
{
    // With the last item chosen and "cambio sede" typed, the result is "altri motivi - cambio
    // sede"; with another item chosen the typed text is ignored.
    for (core::TML_RadioButton *r : RG_IstituzioneCartellaItems)
        if (r->isChecked())
            return r == RG_IstituzioneCartellaItems.back() ? r->text() + u" - "_qs + E_AltriMotiviCartella->text()
                                                          : r->text();
    return {};
}

void TF_StampaFrontespizioCartella::CaricaOpzioni()
{
    TF_StampaOpzioniDi::CaricaOpzioni();
    const records::TR_Personalizzazioni *personalizzazioni = records::PersonalizzazioniCaricate();
    // Without loaded settings the box is hidden too. Hiding leaves its check state alone, so
    // LeggiProprie still writes back the stored value.
    MLChB_DipSogRisAmianto->setVisible(personalizzazioni && personalizzazioni->GetIS_RSM());
}

void TF_StampaFrontespizioCartella::MostraProprie(const records::TR_Stampe_Frontespizio_Cartella_Opzioni &o)
{
    // The record's key says Dottore and the control Datore, but they carry the same flag;
    // LeggiProprie must keep the same pairing.
    MLChB_FirmaDatoreSostituita->setChecked(o.GetFirmaDottoreSostituitaAttestazione());
    // Each date button takes its own stored flag, so a row with both false shows neither chosen.
    // With no stored row this method is not called, and both stay off as built.
    ImpostaScelta(RB_DataStampaDataVisita, o.GetDataStampaUgualeDataVisita());
    ImpostaScelta(RB_DataStampaOdierna, o.GetDataStampaOdierna());
    MLChB_DipSogRisAmianto->setChecked(o.GetDipendenteSoggettoRischioAmianto());
}

void TF_StampaFrontespizioCartella::LeggiProprie(records::TR_Stampe_Frontespizio_Cartella_Opzioni &o) const
{
    o.SetFirmaDottoreSostituitaAttestazione(MLChB_FirmaDatoreSostituita->isChecked());
    o.SetDataStampaUgualeDataVisita(RB_DataStampaDataVisita->isChecked());
    o.SetDataStampaOdierna(RB_DataStampaOdierna->isChecked());
    o.SetDipendenteSoggettoRischioAmianto(MLChB_DipSogRisAmianto->isChecked());
}

OpzioniFrontespizioCartella TF_StampaFrontespizioCartella::Opzioni() const
{
    // Filled by hand because Comuni writes to fields such as stampaLogo and stampaFirmaAutografa,
    // while this structure is given logo and firmaAutografa.
    OpzioniFrontespizioCartella o;
    o.motivoIstituzione = TestoIstituzione();
    o.firmaDatoreSostituita = MLChB_FirmaDatoreSostituita->isChecked();
    o.logo = ui.MLChB_StampaLogo->isChecked();
    o.dataStampaDataVisita = RB_DataStampaDataVisita->isChecked();
    o.dataStampaOdierna = RB_DataStampaOdierna->isChecked();
    o.risparmioInchiostro = ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked();
    o.firmaAutografa = ui.MLChB_StampaFirmaAutografa->isChecked();
    o.espostoAmianto = MLChB_DipSogRisAmianto->isChecked();
    return o;
}

core::Esito TF_StampaFrontespizioCartella::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                                   records::TR_Azienda *)
{
    return ScriviFrontespizioCartella(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), Opzioni(), contesto);
}

} // namespace vorkan::documents
