/*
 * Collects the period and the blocks wanted in a company's health report, passes them to the
 * report writer and shows the warnings it gathers. Year and dates are rival ways to give the
 * period, and the handlers set in the constructor clear one when the other is typed.
 * PSB_GeneraClick checks the period that Periodo derives before the base class goes on, and
 * Componi derives it again for the writer. MostraProprie and LeggiProprie carry the same set of
 * values between the stored row and the controls, in opposite directions.
 */
#include "documents/output/widgets/f_stamparelazione.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/relazionesanitaria.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/widgets/periodostampa.h"


namespace vorkan::documents {

// Each group is created before the boxes placed in it, which relies on the order of the members in
// the header. The flag given to NuovaCasella is the starting state: suitability names, risks, the
// dismissed employees' department and injuries start ticked, the other boxes clear, until
// MostraProprie applies a stored row.
TF_StampaRelazione::TF_StampaRelazione(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Azienda, db, u"F_StampaRelazione"_qs,
                         u"Stampa Relazione Sanitaria"_qs)
    , MLGB_Periodo(NuovoGruppo(u"MLGB_Periodo"_qs, u"Periodo da considerare per  la Relazione"_qs))
    , MLE_AnnoRelazione(new core::TML_Edit(MLGB_Periodo))
    , MLDTE_DaDataRelazione(new core::TML_DTEdit(MLGB_Periodo))
    , MLDTE_ADataRelazione(new core::TML_DTEdit(MLGB_Periodo))
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLChB_StampaDatiGeneraliAzienda(NuovaCasella(u"MLChB_StampaDatiGeneraliAzienda"_qs,
                                                   u"Stampa dati generali azienda"_qs, false, MLGB_Opzioni))
    , MLChB_StampaEtaMediaLavorativa(NuovaCasella(u"MLChB_StampaEtaMediaLavorativa"_qs,
                                                  u"Stampa anzianità media lavorativa per mansione"_qs, false,
                                                  MLGB_Opzioni))
    , MLChB_StampaNoPresenzaStatiMorbosi(NuovaCasella(u"MLChB_StampaNoPresenzaStatiMorbosi"_qs,
                                                      u"Stampa No presenza stati morbosi e Mal. Profes."_qs, false,
                                                      MLGB_Opzioni))
    , MLChB_StampaNominativiDipIdoneita(NuovaCasella(u"MLChB_StampaNominativiDipIdoneita"_qs,
                                                     u"Stampa nominativi dipendenti idonei / non idonei"_qs, true,
                                                     MLGB_Opzioni))
    , MLChB_StampaRischi(NuovaCasella(u"MLChB_StampaRischi"_qs, u"Stampa i rischi"_qs, true, MLGB_Opzioni))
    , MLChB_StampaPatologie(NuovaCasella(u"MLChB_StampaPatologie"_qs,
                                         u"Stampa riepilogo patologie dipendenti visitati"_qs, false, MLGB_Opzioni))
    , MLCHB_StampaRepartoLicenziati(NuovaCasella(u"MLCHB_StampaRepartoLicenziati"_qs, u"Stampa reparto licenziati"_qs,
                                                 true, MLGB_Opzioni))
    , MLChB_InfMalProfAssenza(NuovaCasella(u"MLChB_InfMalProfAssenza"_qs,
                                           u"Stampa infortuni, malattie prof., giorni assenza"_qs, true, MLGB_Opzioni))
    , MLChB_StampaNomiDipAttivi(NuovaCasella(u"MLChB_StampaNomiDipAttivi"_qs,
                                             u"Stampa nominativi dipendenti attivi"_qs, false, MLGB_Opzioni))
    , MLChB_StampaVaccinazioni(NuovaCasella(u"MLChB_StampaVaccinazioni"_qs, u"Stampa elenco vaccinazioni"_qs, false,
                                            MLGB_Opzioni))
{
    // All three period controls must exist by now, as they are laid out together and then get
    // their filters.
    DisponiPeriodo(MLGB_Periodo, MLE_AnnoRelazione, MLDTE_DaDataRelazione, MLDTE_ADataRelazione, u"Relazione"_qs);
    // Typing the year sets the dates aside, and typing the start date the year.
    connect(new FiltroCifre(MLE_AnnoRelazione), &FiltroCifre::Accettato, this, [this] {
        MLDTE_DaDataRelazione->ImpostaData({});
        MLDTE_ADataRelazione->ImpostaData({});
    });
    // Periodo prefers a usable year, so with 2023 left in the box a start date typed afterwards
    // would have no effect; "0" takes the year out of play.
    connect(new FiltroCifre(MLDTE_DaDataRelazione), &FiltroCifre::Accettato, this,
            [this] { MLE_AnnoRelazione->setText(u"0"_qs); });
    InstradaTasti({MLE_AnnoRelazione, MLDTE_DaDataRelazione, MLDTE_ADataRelazione});
}

void TF_StampaRelazione::Periodo(QDate &da, QDate &a) const
{
    // Only a usable year gives the period, so that a short year left beside valid dates
    // cannot turn into a year of the first century.
    if (AnnoStampaValido(MLE_AnnoRelazione->text())) {
        const int anno = MLE_AnnoRelazione->text().toInt();
        da = QDate(anno, 1, 1);
        // The day is read once, so the comparison and the end date cannot disagree around
        // midnight. On 10 May 2024 the year 2024 gives 1 January to 10 May 2024, while 2023 runs
        // to 31 December 2023.
        const QDate oggi = core::Oggi();
        a = anno == oggi.year() ? oggi : QDate(anno, 12, 31);
        return;
    }
    // Without a usable year the boxes are passed on unchecked, and either date may be null.
    da = MLDTE_DaDataRelazione->LeggiData();
    a = MLDTE_ADataRelazione->LeggiData();
}

// No choice in this window makes the period optional, so the check applies to each print. On
// refusal the focus goes to the year and the base class is not called, which leaves the document
// as it was.
void TF_StampaRelazione::PSB_GeneraClick()
{
    QDate da;
    QDate a;
    Periodo(da, a);
    if (!PeriodoStampaValido(MLE_AnnoRelazione->text(), da, a)) {
        core::Informa(u"Anno o Periodo Relazione non impostati correttamente."_qs);
        MLE_AnnoRelazione->setFocus();
        return;
    }
    TF_StampaOpzioniDi::PSB_GeneraClick();
}

// Some boxes and stored fields go by different names: the box for average working age holds
// AnzianitaMediaLavorativa, and the one for injuries holds InfortuniMalproAssenze. Match them by
// the pairs here and in LeggiProprie, not by name.
void TF_StampaRelazione::MostraProprie(const records::TR_Stampe_Relazione_Opzioni &o)
{
    MLE_AnnoRelazione->setText(QString::number(o.GetAnnoRelazione()));
    MLDTE_DaDataRelazione->ImpostaData(o.GetDaDataRelazione());
    MLDTE_ADataRelazione->ImpostaData(o.GetADataRelazione());
    MLChB_StampaDatiGeneraliAzienda->setChecked(o.GetDatiGeneraliAzienda());
    MLChB_StampaEtaMediaLavorativa->setChecked(o.GetAnzianitaMediaLavorativa());
    MLChB_StampaNoPresenzaStatiMorbosi->setChecked(o.GetNoPresenzaStatiMorbosi());
    MLChB_StampaNominativiDipIdoneita->setChecked(o.GetNominativiDipendentiIdoneiNonIdonei());
    MLChB_StampaRischi->setChecked(o.GetRischi());
    MLChB_StampaPatologie->setChecked(o.GetRiepoligoPatologie());
    MLCHB_StampaRepartoLicenziati->setChecked(o.GetRepartoLicenziati());
    MLChB_InfMalProfAssenza->setChecked(o.GetInfortuniMalproAssenze());
    MLChB_StampaNomiDipAttivi->setChecked(o.GetNominativiDipendentiAttivi());
    MLChB_StampaVaccinazioni->setChecked(o.GetStampaVaccinazioni());
}

void TF_StampaRelazione::LeggiProprie(records::TR_Stampe_Relazione_Opzioni &o) const
{
    // A blank year is stored as 0, the same value the start date's handler puts in the box.
    o.SetAnnoRelazione(MLE_AnnoRelazione->text().toInt());
    o.SetDaDataRelazione(MLDTE_DaDataRelazione->LeggiData());
    o.SetADataRelazione(MLDTE_ADataRelazione->LeggiData());
    o.SetDatiGeneraliAzienda(MLChB_StampaDatiGeneraliAzienda->isChecked());
    o.SetAnzianitaMediaLavorativa(MLChB_StampaEtaMediaLavorativa->isChecked());
    o.SetNoPresenzaStatiMorbosi(MLChB_StampaNoPresenzaStatiMorbosi->isChecked());
    o.SetNominativiDipendentiIdoneiNonIdonei(MLChB_StampaNominativiDipIdoneita->isChecked());
    o.SetRischi(MLChB_StampaRischi->isChecked());
    o.SetRiepoligoPatologie(MLChB_StampaPatologie->isChecked());
    o.SetRepartoLicenziati(MLCHB_StampaRepartoLicenziati->isChecked());
    o.SetInfortuniMalproAssenze(MLChB_InfMalProfAssenza->isChecked());
    o.SetNominativiDipendentiAttivi(MLChB_StampaNomiDipAttivi->isChecked());
    o.SetStampaVaccinazioni(MLChB_StampaVaccinazioni->isChecked());
}

// The company must not be null, as it is dereferenced for the writer; the visit plays no part in
// this report.
core::Esito TF_StampaRelazione::Componi(ContestoComposizione &contesto, records::TR_Visita *,
                                        records::TR_Azienda *azienda)
{
    // The options are filled field by field instead of through Comuni, so the logo, ink saving and
    // handwritten signature are read directly from the base window's boxes. Any other common
    // option the report should follow has to be copied here too.
    OpzioniRelazioneSanitaria o;
    o.datiGeneraliAzienda = MLChB_StampaDatiGeneraliAzienda->isChecked();
    o.etaMediaLavorativa = MLChB_StampaEtaMediaLavorativa->isChecked();
    o.nominativiDipIdoneita = MLChB_StampaNominativiDipIdoneita->isChecked();
    o.noPresenzaStatiMorbosi = MLChB_StampaNoPresenzaStatiMorbosi->isChecked();
    o.logo = ui.MLChB_StampaLogo->isChecked();
    o.rischi = MLChB_StampaRischi->isChecked();
    o.patologie = MLChB_StampaPatologie->isChecked();
    o.repartoLicenziati = MLCHB_StampaRepartoLicenziati->isChecked();
    o.infMalProfAssenza = MLChB_InfMalProfAssenza->isChecked();
    o.nomiDipAttivi = MLChB_StampaNomiDipAttivi->isChecked();
    o.risparmioInchiostro = ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked();
    o.firmaAutografa = ui.MLChB_StampaFirmaAutografa->isChecked();
    o.vaccinazioni = MLChB_StampaVaccinazioni->isChecked();
    // The period travels as two separate arguments, not inside the options.
    QDate da;
    QDate a;
    Periodo(da, a);
    QStringList &avvertimenti = Avvertimenti();
    // Avvertimenti returns a reference to a list that outlives this call. Without the clear, a
    // second print would show the first one's warnings again.
    avvertimenti.clear();
    // No site chosen: the writer describes the company's main site.
    const core::Esito esito = ScriviRelazioneSanitaria(*ui.JVRE_Doc->document(), *azienda, GetTipoDocumento(), o, da, a,
                                                       {}, avvertimenti, contesto);
    // Warnings are shown whether or not the writer succeeded, and do not change the result
    // returned. Each takes its own line in the details: two warnings become two lines.
    if (!avvertimenti.isEmpty())
        core::Errore(u"Attenzione!!! Sono stati rilevati degli avvertimenti.\nCliccare sul bottone Dettagli per "
                     u"vederli."_qs,
                     avvertimenti.join(u'\n'));
    return esito;
}

} // namespace vorkan::documents
