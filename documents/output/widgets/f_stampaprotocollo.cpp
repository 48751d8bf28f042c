/*
 * Turns the choices made in one window into the options and dates the protocol writer works from.
 * The controls hold the state: storing, checking and composing each read them afresh, so no second
 * copy can go stale. CaricaOpzioni fills them first, then shows or hides the period to match the
 * basis. PSB_GeneraClick refuses an unusable period before it lets the base class go on to
 * compose, and Componi gathers the values for the writer. Periodo and AnnoRiferimento settle in
 * one place whether the year or the dates count.
 */
#include "documents/output/widgets/f_stampaprotocollo.h"

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/protocollo.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/widgets/periodostampa.h"
#include "records/company/stabilimento.h"
#include "records/company/widgets/caricacomponente.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vorkan::documents {

namespace {

// The group must already have a layout, since the button is added to it unchecked. Qt makes radio
// buttons with the same parent exclusive, so passing the same group for all three is what keeps
// one basis selected at a time.
core::TML_RadioButton *Base(const QString &nome, const QString &testo, bool predefinita, QWidget *gruppo)
{
    auto *r = new core::TML_RadioButton(testo, gruppo);
    r->setObjectName(nome);
    r->setChecked(predefinita);
    gruppo->layout()->addWidget(r);
    return r;
}

} // namespace

// Members are initialised in the order the header declares them, not the order written here. Each
// group must therefore stay declared before the controls that take it as parent, or they would
// receive an uninitialised pointer.
TF_StampaProtocollo::TF_StampaProtocollo(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Azienda, db, u"F_StampaProtocollo"_qs,
                         u"Stampa Protocollo Sanitario"_qs)
    , MLGB_Base(NuovoGruppo(u"MLGB_Base"_qs, QString()))
    , MLRB_ByPrgSrvSanReparti(Base(u"MLRB_ByPrgSrvSanReparti"_qs,
                                   u"Protocollo in base a Prog. Sorv. San. dei reparti"_qs, false, MLGB_Base))
    , MLRB_ByVisiteEffettuateNelPeriodo(Base(u"MLRB_ByVisiteEffettuateNelPeriodo"_qs,
                                             u"Protocollo in base a visite effettuate nel periodo"_qs, true,
                                             MLGB_Base))
    , MLRB_ByPrgSrvSanUltimaVisita(Base(u"MLRB_ByPrgSrvSanUltimaVisita"_qs,
                                        u"Protocollo in base a Prog. Sorv. San. ultima visita"_qs, false, MLGB_Base))
    , MLGB_Periodo(NuovoGruppo(u"MLGB_Periodo"_qs, u"Periodo da considerare per  il Protocollo"_qs))
    , MLE_AnnoProtocollo(new core::TML_Edit(MLGB_Periodo))
    , MLDTE_DaDataProtocollo(new core::TML_DTEdit(MLGB_Periodo))
    , MLDTE_ADataProtocollo(new core::TML_DTEdit(MLGB_Periodo))
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLChB_InBaseSopralluogo(NuovaCasella(u"MLChB_InBaseSopralluogo"_qs,
                                           u"Cambia premessa in \"In base a sopralluogo...\""_qs, false, MLGB_Opzioni))
    , MLChB_StampaAttivitaAzienda(
          NuovaCasella(u"MLChB_StampaAttivitaAzienda"_qs, u"Stampa attività azienda"_qs, false, MLGB_Opzioni))
    , MLChB_StampaResponsabilitaAzienda(NuovaCasella(u"MLChB_StampaResponsabilitaAzienda"_qs,
                                                     u"Stampa responsabilità azienda"_qs, false, MLGB_Opzioni))
    , MLCHB_StampaPromVisFinRap(NuovaCasella(u"MLCHB_StampaPromVisFinRap"_qs,
                                             u"Stampa \"Promemoria vis. fine rapporto per Ris.Chim.Canc.\""_qs, false,
                                             MLGB_Opzioni))
    , MLChB_NonStampareRepartoLicenziati(NuovaCasella(u"MLChB_NonStampareRepartoLicenziati"_qs,
                                                      u"Non stampare reparto \"Licenziati\""_qs, false, MLGB_Opzioni))
    , MLGB_AnnoIntestazione(NuovoGruppo(u"MLGB_AnnoIntestazione"_qs, QString()))
    , MLChB_StampaAnnoIntestazione(NuovaCasella(u"MLChB_StampaAnnoIntestazione"_qs, u"Stampa anno in intestazione"_qs,
                                                false, MLGB_AnnoIntestazione))
    , MLCB_Stabilimento(new core::TML_ComboBox(ui.P_Options))
{
    DisponiPeriodo(MLGB_Periodo, MLE_AnnoProtocollo, MLDTE_DaDataProtocollo, MLDTE_ADataProtocollo, u"Protocollo"_qs);
    // Accettato is not connected here, so typing a year leaves the dates as they are; Periodo then
    // lets a usable year win over them.
    new FiltroCifre(MLE_AnnoProtocollo);
    // The year has to be reset because Periodo looks at it first: with 2023 still in the box, a
    // date just entered would be ignored. The lambda copies campo, as the loop variable is gone by
    // the time the signal arrives.
    for (core::TML_DTEdit *campo : {MLDTE_DaDataProtocollo, MLDTE_ADataProtocollo}) {
        // Leaving a date that holds one hands the period to the dates.
        connect(campo, &core::TML_DTEdit::Uscita, this, [this, campo] {
            if (campo->LeggiData().isValid())
                MLE_AnnoProtocollo->setText(u"0"_qs);
        });
    }

    auto *sito = new QWidget(ui.P_Options);
    // Adding the combo to this layout moves it from P_Options to sito, so label and combo are
    // placed as one option row. The stretch of 1 gives the combo the spare width.
    auto *riga = new QHBoxLayout(sito);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addWidget(new QLabel(u"Stabilimento"_qs, sito));
    MLCB_Stabilimento->setObjectName(u"MLCB_Stabilimento"_qs);
    // The blank entry carries no data, so Componi reads it as site 0.
    MLCB_Stabilimento->addItem(QString());
    riga->addWidget(MLCB_Stabilimento, 1);
    AggiungiOpzione(sito);

    // The clicked signal comes from the user's action and not from setChecked, so restoring a
    // stored basis does not reach this slot; CaricaOpzioni calls it for that reason.
    for (core::TML_RadioButton *r : {MLRB_ByPrgSrvSanReparti, MLRB_ByVisiteEffettuateNelPeriodo,
                                     MLRB_ByPrgSrvSanUltimaVisita})
        connect(r, &QRadioButton::clicked, this, &TF_StampaProtocollo::MLRB_ByVisiteEffettuateNelPeriodoClick);
    InstradaTasti({MLE_AnnoProtocollo, MLDTE_DaDataProtocollo, MLDTE_ADataProtocollo, MLCB_Stabilimento,
                   MLRB_ByPrgSrvSanReparti, MLRB_ByVisiteEffettuateNelPeriodo, MLRB_ByPrgSrvSanUltimaVisita});
}

// One test serves all three buttons, because the exclusive group has already updated its states
// when clicked is emitted.
void TF_StampaProtocollo::MLRB_ByVisiteEffettuateNelPeriodoClick()
{
    MLGB_Periodo->setVisible(!MLRB_ByPrgSrvSanReparti->isChecked());
}

void TF_StampaProtocollo::CaricaOpzioni()
{
    // The base class goes first so that the visibility set next follows the restored basis and not
    // the default one.
    TF_StampaOpzioniDi::CaricaOpzioni();
    MLRB_ByVisiteEffettuateNelPeriodoClick();
    records::TRL_Azi_Stabilimento stabilimenti(Db());
    // A failed load is reported and nothing more; the options loaded above stay in the controls.
    if (const core::Esito e = records::PopolaCombo(stabilimenti, MLCB_Stabilimento, int(GetCodiceAzienda()),
                                                   records::PrimaVoceStabilimenti::Vuota);
        !e)
        core::Errore(e.messaggio, e.dettagli);
}

// A usable year wins over the dates: 2023 gives 1 January to 31 December 2023 whatever the date
// boxes hold. Otherwise the dates are passed on as read, possibly null, and the caller has to
// check them.
void TF_StampaProtocollo::Periodo(QDate &da, QDate &a) const
{
    // Only a usable year gives the period (a short one would be a year of the first century).
    if (AnnoStampaValido(MLE_AnnoProtocollo->text())) {
        const int anno = MLE_AnnoProtocollo->text().toInt();
        da = QDate(anno, 1, 1);
        a = QDate(anno, 12, 31);
        return;
    }
    da = MLDTE_DaDataProtocollo->LeggiData();
    a = MLDTE_ADataProtocollo->LeggiData();
}

// The year comes from the same source as the period. With "0" as year and dates from 1 March 2022
// to 28 February 2023 the result is 2022, the year of the start date; without a valid start it is
// 0.
int TF_StampaProtocollo::AnnoRiferimento() const
{
    // The period controls are hidden with this basis and may hold leftovers, so they are not
    // consulted.
    if (MLRB_ByPrgSrvSanReparti->isChecked())
        return core::Oggi().year();
    if (AnnoStampaValido(MLE_AnnoProtocollo->text()))
        return MLE_AnnoProtocollo->text().toInt();
    const QDate da = MLDTE_DaDataProtocollo->LeggiData();
    return da.isValid() ? da.year() : 0;
}

void TF_StampaProtocollo::PSB_GeneraClick()
{
    QDate da;
    QDate a;
    Periodo(da, a);
    // The departments' basis skips the check, since its period controls are hidden and the user
    // could not correct them.
    if (!MLRB_ByPrgSrvSanReparti->isChecked() && !PeriodoStampaValido(MLE_AnnoProtocollo->text(), da, a)) {
        core::Informa(u"Anno o Periodo Protocollo non impostati correttamente."_qs);
        MLE_AnnoProtocollo->setFocus();
        return;
    }
    TF_StampaOpzioniDi::PSB_GeneraClick();
}

// Should a row carry several basis flags, the departments' one wins, then the last visit's.
void TF_StampaProtocollo::MostraProprie(const records::TR_Stampe_Protocollo_Opzioni &o)
{
    MLE_AnnoProtocollo->setText(QString::number(o.GetAnnoProtocollo()));
    MLDTE_DaDataProtocollo->ImpostaData(o.GetDaDataProtocollo());
    MLDTE_ADataProtocollo->ImpostaData(o.GetADataProtocollo());
    // One of the three is always the basis; a row with none keeps the design choice.
    if (o.GetBasePssReparti())
        MLRB_ByPrgSrvSanReparti->setChecked(true);
    else if (o.GetBasePssUltimaVisitaMedica())
        MLRB_ByPrgSrvSanUltimaVisita->setChecked(true);
    else
        MLRB_ByVisiteEffettuateNelPeriodo->setChecked(true);
    MLChB_InBaseSopralluogo->setChecked(o.GetPremessaSopralluogo());
    MLChB_StampaAttivitaAzienda->setChecked(o.GetStampaAttivita());
    MLChB_StampaResponsabilitaAzienda->setChecked(o.GetStampaResponsabilitaAzienda());
    MLCHB_StampaPromVisFinRap->setChecked(o.GetStampaPromemoriaVisitaFineRapporto());
    MLChB_NonStampareRepartoLicenziati->setChecked(o.GetNonStampareRepartoLicenziati());
    MLChB_StampaAnnoIntestazione->setChecked(o.GetStampaAnnoIntestazioneProtocollo());
}

// Mirrors MostraProprie, so a new stored option needs a line in both. The site is not among the
// values written, and year and dates are stored as they stand, without deciding between them.
void TF_StampaProtocollo::LeggiProprie(records::TR_Stampe_Protocollo_Opzioni &o) const
{
    // Text that is empty or not a number gives 0, which MostraProprie later shows as "0".
    o.SetAnnoProtocollo(MLE_AnnoProtocollo->text().toInt());
    o.SetDaDataProtocollo(MLDTE_DaDataProtocollo->LeggiData());
    o.SetADataProtocollo(MLDTE_ADataProtocollo->LeggiData());
    o.SetBasePssReparti(MLRB_ByPrgSrvSanReparti->isChecked());
    o.SetBaseVisiteEffettuate(MLRB_ByVisiteEffettuateNelPeriodo->isChecked());
    o.SetBasePssUltimaVisitaMedica(MLRB_ByPrgSrvSanUltimaVisita->isChecked());
    o.SetPremessaSopralluogo(MLChB_InBaseSopralluogo->isChecked());
    o.SetStampaAttivita(MLChB_StampaAttivitaAzienda->isChecked());
    o.SetStampaResponsabilitaAzienda(MLChB_StampaResponsabilitaAzienda->isChecked());
    o.SetStampaPromemoriaVisitaFineRapporto(MLCHB_StampaPromVisFinRap->isChecked());
    o.SetNonStampareRepartoLicenziati(MLChB_NonStampareRepartoLicenziati->isChecked());
    o.SetStampaAnnoIntestazioneProtocollo(MLChB_StampaAnnoIntestazione->isChecked());
}

// The window is built for a company, so the visit is ignored, while azienda is dereferenced and
// must not be null.
core::Esito TF_StampaProtocollo::Componi(ContestoComposizione &contesto, records::TR_Visita *,
                                         records::TR_Azienda *azienda)
{
    // Starts from the common options held in the protocol's own type, then sets this window's
    // fields on it.
    auto o = Comuni<OpzioniProtocollo>();
    o.stabilimento = MLCB_Stabilimento->currentData().toInt();
    // Gives the same dates PSB_GeneraClick checked; with the departments' basis they went
    // unchecked and may be null.
    Periodo(o.da, o.a);
    o.baseUltimaVisita = MLRB_ByPrgSrvSanUltimaVisita->isChecked();
    o.baseVisiteEffettuate = MLRB_ByVisiteEffettuateNelPeriodo->isChecked();
    o.baseReparti = MLRB_ByPrgSrvSanReparti->isChecked();
    o.premessaSopralluogo = MLChB_InBaseSopralluogo->isChecked();
    o.attivitaAzienda = MLChB_StampaAttivitaAzienda->isChecked();
    o.annoIntestazione = MLChB_StampaAnnoIntestazione->isChecked();
    o.annoRiferimento = AnnoRiferimento();
    o.responsabilitaAzienda = MLChB_StampaResponsabilitaAzienda->isChecked();
    o.promemoriaFineRapporto = MLCHB_StampaPromVisFinRap->isChecked();
    o.nonStampareRepartoLicenziati = MLChB_NonStampareRepartoLicenziati->isChecked();
    return ScriviProtocolloSanitario(*ui.JVRE_Doc->document(), *azienda, GetTipoDocumento(), o, contesto);
}

} // namespace vorkan::documents
