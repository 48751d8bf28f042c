/*
 * Collects the filter and print options for a list of a company's employees.
 * ApriFiltroStampaElencoDipendenti drives it: Carica brings the stored options into the filter and
 * the controls, the user edits them under the click rules, PSB_SalvaClick checks the dates, and
 * Leggi returns the result, which is then stored for the next time. The click rules keep
 * incompatible boxes apart and are also called by hand from Carica, because ticking a box from
 * code does not emit clicked. Plant and department come from the caller and are not stored with
 * the rest.
 */
#include "documents/output/widgets/f_filtrostampaelencodipendenti.h"

#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/company/widgets/caricacomponente.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::documents {

namespace {

// Reports a failed load and lets the dialog carry on, so an unreadable table leaves its combo
// without the expected entries instead of preventing the window from opening.
void MostraSeFallito(const core::Esito &e)
{
    if (!e)
        core::Errore(e.messaggio, e.dettagli);
}

} // namespace

// MLGB_Visite has to be initialised before the two date fields, which take it as parent. The
// combos are filled before the signals are connected, so filling them does not run the handlers.
TF_FiltroStampaElencoDipendenti::TF_FiltroStampaElencoDipendenti(int codiceAzienda, core::Database *db,
                                                                 QWidget *parent)
    : DialogoBase(parent)
    , MLCB_Stabilimento(core::CreaControllo<core::TML_ComboBox>(this, u"MLCB_Stabilimento"_qs))
    , L_Reparto(core::CreaEtichetta(this, u"L_Reparto"_qs, u"Reparto"_qs))
    , MLCB_Reparto(core::CreaControllo<core::TML_ComboBox>(this, u"MLCB_Reparto"_qs))
    , MLGB_Visite(new core::TML_GroupBox(u"Dipendenti che hanno avuto visite"_qs, this))
    , MLDTE_DaDataVis(core::CreaControllo<core::TML_DTEdit>(MLGB_Visite, u"MLDTE_DaDataVis"_qs))
    , MLDTE_ADataVis(core::CreaControllo<core::TML_DTEdit>(MLGB_Visite, u"MLDTE_ADataVis"_qs))
    , MLCB_Esame(core::CreaControllo<core::TML_ComboBox>(this, u"MLCB_Esame"_qs))
    , PSB_Salva(core::CreaPulsanteRapido(this, u"PSB_Salva"_qs, u"&Conferma"_qs))
    , PSB_Annulla(core::CreaPulsanteRapido(this, u"PSB_Annulla"_qs, u"&Annulla"_qs))
    , m_codiceAzienda(codiceAzienda)
    , m_db(db)
{
    setObjectName(u"F_FiltroStampaElencoDipendenti"_qs);
    setWindowTitle(u"Filtro stampa elenco dipendenti"_qs);
    MLGB_Visite->setObjectName(u"MLGB_Visite"_qs);
    auto *controlli = new QWidget(this);
    auto *colonna = new QVBoxLayout(controlli);
    auto *filtro = new core::TML_GroupBox(u"Filtro"_qs, controlli);
    auto *righe = new QGridLayout(filtro);
    righe->addWidget(new QLabel(u"Stabilimento"_qs, filtro), 0, 0);
    righe->addWidget(MLCB_Stabilimento, 0, 1);
    righe->addWidget(L_Reparto, 1, 0);
    righe->addWidget(MLCB_Reparto, 1, 1);
    auto *visite = new QGridLayout(MLGB_Visite);
    visite->addWidget(new QLabel(u"Da Data Visita"_qs, MLGB_Visite), 0, 0);
    visite->addWidget(MLDTE_DaDataVis, 0, 1);
    visite->addWidget(new QLabel(u"A Data Visita"_qs, MLGB_Visite), 0, 2);
    visite->addWidget(MLDTE_ADataVis, 0, 3);
    righe->addWidget(MLGB_Visite, 2, 0, 1, 2);
    righe->addWidget(new QLabel(u"Esame"_qs, filtro), 3, 0);
    righe->addWidget(MLCB_Esame, 3, 1);
    colonna->addWidget(filtro);
    // Adds the box to the layout already installed on its parent. That is why a QVBoxLayout is
    // created for soli and info before the first call; without it layout() would return null.
    const auto casella = [&](QWidget *gruppo, const QString &nome, const QString &testo) {
        auto *c = new core::TML_CheckBox(testo, gruppo);
        c->setObjectName(nome);
        gruppo->layout()->addWidget(c);
        return c;
    };
    auto *soli = new QWidget(filtro);
    new QVBoxLayout(soli);
    righe->addWidget(soli, 4, 0, 1, 2);
    MLChB_SoloAttivi = casella(soli, u"MLChB_SoloAttivi"_qs, u"Solo dipendenti attivi"_qs);
    MLChB_SoloDipConPresLim =
        casella(soli, u"MLChB_SoloDipConPresLim"_qs, u"Solo dipendenti con presc./limitazioni"_qs);
    auto *info = new core::TML_GroupBox(u"Info da stampare"_qs, controlli);
    new QVBoxLayout(info);
    colonna->addWidget(info);
    MLChB_StampaRischi = casella(info, u"MLChB_StampaRischi"_qs, u"Stampa Rischi al posto delle Note Idoneità"_qs);
    MLChB_StampaPSS = casella(info, u"MLChB_StampaPSS"_qs,
                              u"Stampa Programma Sorveglianza Sanitaria al posto dello Stato di Idoneità"_qs);
    MLChB_StampaContrattoLavoro = casella(info, u"MLChB_StampaContrattoLavoro"_qs,
                                          u"Stampa dati del Contratto di lavoro (sotto la mansione)"_qs);
    MLChB_StampaNoteUltimaVisita = casella(info, u"MLChB_StampaNoteUltimaVisita"_qs,
                                           u"Stampa Note dell'ultima visita medica al posto del Reparto"_qs);
    MLChB_GroupByStabilimentoReparto =
        casella(info, u"MLChB_GroupByStabilimentoReparto"_qs, u"Raggruppa per Stabilimento e Reparto"_qs);
    MLChB_StampaVisiteEffettuate =
        casella(info, u"MLChB_StampaVisiteEffettuate"_qs,
                u"Stampa visite effettuate al posto di data ultima visita e periodicità"_qs);
    MLChB_StampaUltInfMan = casella(info, u"MLChB_StampaUltInfMan"_qs, u"Stampa ulteriori info mansione"_qs);
    MLChB_StampaInvalidita =
        casella(info, u"MLChB_StampaInvalidita"_qs, u"Stampa invalidità (sotto visite effettuate)"_qs);
    MLChB_StampaTipoVisitaMedica = casella(info, u"MLChB_StampaTipoVisitaMedica"_qs,
                                           u"Stampa tipo visita medica (Preventiva / Periodica)"_qs);
    MLChB_StampaIdoneitaAnchePerDipNonAttivi = casella(info, u"MLChB_StampaIdoneitaAnchePerDipNonAttivi"_qs,
                                                       u"Stampa idoneità anche per dipendenti non attivi"_qs);
    MLCHB_EliminaColonnaManUltVis = casella(info, u"MLCHB_EliminaColonnaManUltVis"_qs,
                                            u"Elimina colonna mansione ultima visita medica"_qs);
    MLChB_StampaLPresLim =
        casella(info, u"MLChB_StampaLPresLim"_qs,
                u"Stampa Prescrizioni/Limitazioni dell'ultima visita medica al posto del Reparto"_qs);
    auto *fondo = new QWidget(this);
    core::DisponiSuPulsanti(this, controlli, fondo, PSB_Salva, PSB_Annulla, 6, 6);

    // Both dates may stay unset. An invalid QDate stands for no date, and PSB_SalvaClick tests for
    // it with isValid.
    for (core::TML_DTEdit *campo : {MLDTE_DaDataVis, MLDTE_ADataVis}) {
        campo->SetConDateNulle(true);
        campo->ImpostaData({});
    }
    // The starting state matches what the handlers would give: visits not ticked, so their two
    // dependent boxes are off, and no plant chosen, so no department can be picked.
    MLChB_StampaInvalidita->setEnabled(false);
    MLChB_StampaTipoVisitaMedica->setEnabled(false);
    L_Reparto->setEnabled(false);
    MLCB_Reparto->setEnabled(false);

    core::TRL_Esame esami(db);
    MostraSeFallito(core::CaricaComponente(esami, MLCB_Esame));
    // No exam is selected at first; Leggi turns this -1 into code 0.
    MLCB_Esame->setCurrentIndex(-1);
    records::TRL_Azi_Stabilimento stabilimenti(db);
    // The list opens with an empty entry, which lets the user go back to no plant after having
    // picked one.
    MostraSeFallito(
        records::PopolaCombo(stabilimenti, MLCB_Stabilimento, codiceAzienda, records::PrimaVoceStabilimenti::Vuota));

    connect(MLCB_Stabilimento, &QComboBox::currentIndexChanged, this,
            &TF_FiltroStampaElencoDipendenti::MLCB_StabilimentoChange);
    // The boxes are connected through clicked, which only the user's action emits, not setChecked.
    // A handler can therefore untick another box without starting that box's handler and going
    // round in circles.
    connect(MLChB_SoloAttivi, &QCheckBox::clicked, this, &TF_FiltroStampaElencoDipendenti::MLChB_SoloAttiviClick);
    // Shares the handler of MLChB_SoloAttivi, which looks at that box alone: while it is unticked,
    // a click here also selects the VISITA MEDICA exam.
    connect(MLChB_SoloDipConPresLim, &QCheckBox::clicked, this,
            &TF_FiltroStampaElencoDipendenti::MLChB_SoloAttiviClick);
    connect(MLChB_StampaVisiteEffettuate, &QCheckBox::clicked, this,
            &TF_FiltroStampaElencoDipendenti::MLChB_StampaVisiteEffettuateClick);
    connect(MLChB_StampaNoteUltimaVisita, &QCheckBox::clicked, this,
            &TF_FiltroStampaElencoDipendenti::MLChB_StampaNoteUltimaVisitaClick);
    connect(MLChB_StampaLPresLim, &QCheckBox::clicked, this,
            &TF_FiltroStampaElencoDipendenti::MLChB_StampaLPresLimClick);
    connect(MLChB_GroupByStabilimentoReparto, &QCheckBox::clicked, this,
            &TF_FiltroStampaElencoDipendenti::MLChB_GroupByStabilimentoRepartoClick);
    connect(PSB_Salva, &QToolButton::clicked, this, &TF_FiltroStampaElencoDipendenti::PSB_SalvaClick);
    connect(PSB_Annulla, &QToolButton::clicked, this, &QDialog::reject);
    InstradaTasti({MLCB_Stabilimento, MLCB_Reparto, MLDTE_DaDataVis, MLDTE_ADataVis, MLCB_Esame});
}

// Rebuilds the departments for the plant just chosen. Emptying the combo first drops the
// departments of the previous plant, whose codes must not reach Leggi under the new one.
void TF_FiltroStampaElencoDipendenti::MLCB_StabilimentoChange()
{
    MLCB_Reparto->clear();
    // Having no current entry gives an invalid QVariant, which converts to 0, the value treated
    // here as no plant.
    const int stabilimento = MLCB_Stabilimento->currentData().toInt();
    L_Reparto->setEnabled(stabilimento != 0);
    MLCB_Reparto->setEnabled(stabilimento != 0);
    if (stabilimento != 0) {
        records::TRL_Reparto reparti(m_db);
        MostraSeFallito(records::PopolaCombo(reparti, MLCB_Reparto, m_codiceAzienda, stabilimento, 0));
    }
}

// Active employees only excludes the visit period, the exam and the printing of fitness for
// inactive employees, so these are cleared as well as disabled where they have a control to
// disable. Unticking the box does not bring the cleared dates back.
void TF_FiltroStampaElencoDipendenti::MLChB_SoloAttiviClick()
{
    const bool soloAttivi = MLChB_SoloAttivi->isChecked();
    MLGB_Visite->setEnabled(!soloAttivi);
    MLChB_StampaIdoneitaAnchePerDipNonAttivi->setEnabled(!soloAttivi);
    if (soloAttivi) {
        MLDTE_DaDataVis->ImpostaData({});
        MLDTE_ADataVis->ImpostaData({});
        MLCB_Esame->setCurrentIndex(-1);
        MLChB_StampaVisiteEffettuate->setChecked(false);
        // Called by hand because the setChecked above does not emit clicked; without it the two
        // dependent boxes would stay enabled.
        MLChB_StampaVisiteEffettuateClick();
        MLChB_StampaIdoneitaAnchePerDipNonAttivi->setChecked(false);
    } else if (const int voce = MLCB_Esame->findText(u"VISITA MEDICA"_qs); voce >= 0) {
        MLCB_Esame->setCurrentIndex(voce);
    }
}

// Only the enabled state changes here; the ticks of the two dependent boxes stay as they are.
void TF_FiltroStampaElencoDipendenti::MLChB_StampaVisiteEffettuateClick()
{
    const bool effettuate = MLChB_StampaVisiteEffettuate->isChecked();
    MLChB_StampaInvalidita->setEnabled(effettuate);
    MLChB_StampaTipoVisitaMedica->setEnabled(effettuate);
}

namespace {

// The sentence starts with a feminine article, so the text passed in must be a feminine noun
// phrase, as both callers' "Stampa ..." is.
QString Incompatibile(const QString &voce)
{
    return u"La \""_qs + voce + u"\" non è compatibile con il \"Raggruppamento per Stabilimento e Reparto\"."_qs;
}

} // namespace

// The last-visit notes and the prescriptions are both printed in place of the department, so
// ticking one unticks the other. Grouping by department gives way too, with a message. Unticking
// the box frees nothing else, hence the early return.
void TF_FiltroStampaElencoDipendenti::MLChB_StampaNoteUltimaVisitaClick()
{
    if (!MLChB_StampaNoteUltimaVisita->isChecked())
        return;
    MLChB_StampaLPresLim->setChecked(false);
    if (MLChB_GroupByStabilimentoReparto->isChecked()) {
        core::Informa(Incompatibile(u"Stampa Note ultima visita al posto del Reparto"_qs));
        MLChB_GroupByStabilimentoReparto->setChecked(false);
    }
}

// Mirror of MLChB_StampaNoteUltimaVisitaClick: the box just ticked wins, and the notes are dropped
// silently while the grouping is dropped with a message.
void TF_FiltroStampaElencoDipendenti::MLChB_StampaLPresLimClick()
{
    if (!MLChB_StampaLPresLim->isChecked())
        return;
    MLChB_StampaNoteUltimaVisita->setChecked(false);
    if (MLChB_GroupByStabilimentoReparto->isChecked()) {
        core::Informa(Incompatibile(u"Stampa Prescrizioni Limitazioni ultima visita al posto del Reparto"_qs));
        MLChB_GroupByStabilimentoReparto->setChecked(false);
    }
}

// Seen from the grouping side, the box just clicked again prevails: the notes are unticked and the
// grouping stays. The message is written out because its sentence runs the other way round from
// Incompatibile.
void TF_FiltroStampaElencoDipendenti::MLChB_GroupByStabilimentoRepartoClick()
{
    if (MLChB_GroupByStabilimentoReparto->isChecked() && MLChB_StampaNoteUltimaVisita->isChecked()) {
        core::Informa(u"Il Raggruppamento per Stabilimento e Reparto non è compatibile con la \"Stampa Note ultima "
                      u"visita al posto del Reparto\""_qs);
        MLChB_StampaNoteUltimaVisita->setChecked(false);
    }
}

// Gathers the errors so that one message shows them together, and accepts the dialog only when
// there are none; otherwise it stays open with the user's entries.
void TF_FiltroStampaElencoDipendenti::PSB_SalvaClick()
{
    const QDate da = MLDTE_DaDataVis->LeggiData();
    const QDate a = MLDTE_ADataVis->LeggiData();
    // Equal dates pass as a one-day period, while 10 March to 9 March fails. An end date alone
    // passes the first test but fails the second when the visits are to be printed, since that
    // needs both ends. A start alone with the visits ticked yields both messages.
    QString errori;
    // An unset date counts as 0: an end alone passes, a start alone does not.
    if ((da.isValid() || a.isValid()) && (!a.isValid() || (da.isValid() && a < da)))
        errori += u"Periodo visite non impostato correttamente.\n"_qs;
    if (MLChB_StampaVisiteEffettuate->isChecked() && !(da.isValid() && a.isValid()))
        errori += u"Per poter stampare l'elenco visite è necessario avere impostato correttamente il Periodo "
                  u"visite.\n"_qs;
    if (!errori.isEmpty()) {
        core::Informa(errori);
        return;
    }
    accept();
}

// Fills the filter and the controls from the stored options. The caller's values are overwritten
// except plant and department, which are read from f and just selected in their combos.
void TF_FiltroStampaElencoDipendenti::Carica(FiltroElencoDipendenti &f)
{
    records::TR_Stampe_Elenco_Dipendenti_Opzioni o(m_db);
    // As with the doctors' list, false without an error text is not reported. In either case the
    // values held by the options object are the ones shown.
    if (!o.Carica() && !o.GetUltimoErrore().isEmpty())
        core::Errore(o.GetUltimoErrore());
    f.daDataVisita = o.GetDaDataVisita();
    f.aDataVisita = o.GetADataVisita();
    f.codiceEsame = o.GetCodEsame();
    f.soloAttivi = o.GetSoloDipAttivi();
    f.soloConPrescrizioniLimitazioni = o.GetSoloDipPreLim();
    f.stampaRischi = o.GetStampaRischi();
    f.stampaPss = o.GetStampaPss();
    f.stampaContrattoLavoro = o.GetStampaContLav();
    f.stampaNoteUltimaVisita = o.GetStampaNotUltVis();
    f.raggruppaStabilimentoReparto = o.GetGroupbyStabRep();
    f.stampaVisiteEffettuate = o.GetStampaVisEff();
    f.stampaUlterioriInfoMansione = o.GetStampaUltInfMan();
    f.stampaInvalidita = o.GetStampaInvalidita();
    f.stampaTipoVisitaMedica = o.GetStampaTipoVisitaMedica();
    f.stampaIdoneitaNonAttivi = o.GetStampaIdoDipNonAtt();
    f.eliminaColonnaMansioneUltimaVisita = o.GetEliminaColManUltVis();
    f.stampaPrescrizioniLimitazioni = o.GetStampaPrescrizioniLimitazioni();

    // Dates and exam are set before the boxes because the rule of MLChB_SoloAttivi, run further
    // down, changes them: with the flag on it clears them, with the flag off it selects VISITA
    // MEDICA where that entry exists.
    MLDTE_DaDataVis->ImpostaData(f.daDataVisita);
    MLDTE_ADataVis->ImpostaData(f.aDataVisita);
    core::TRL_Esame esami(m_db);
    MostraSeFallito(core::SelezionaCodice(MLCB_Esame, esami, f.codiceEsame));
    // Each box as stored, its rule run as a click would.
    const auto imposta = [](core::TML_CheckBox *c, bool v, void (TF_FiltroStampaElencoDipendenti::*regola)(),
                            TF_FiltroStampaElencoDipendenti *dialogo) {
        // The tick is set before the rule runs, because the rules read the box's state. A null
        // pointer marks a box with no rule.
        c->setChecked(v);
        if (regola)
            (dialogo->*regola)();
    };
    using F = TF_FiltroStampaElencoDipendenti;
    imposta(MLChB_SoloAttivi, f.soloAttivi, &F::MLChB_SoloAttiviClick, this);
    imposta(MLChB_SoloDipConPresLim, f.soloConPrescrizioniLimitazioni, nullptr, this);
    imposta(MLChB_StampaRischi, f.stampaRischi, nullptr, this);
    imposta(MLChB_StampaPSS, f.stampaPss, nullptr, this);
    imposta(MLChB_StampaContrattoLavoro, f.stampaContrattoLavoro, nullptr, this);
    // The order settles conflicts in the stored row. If notes and grouping are both on, the notes
    // pass first, as grouping is still unticked in a fresh dialog; the grouping rule on the next
    // call then unticks the notes and shows its message before the window appears.
    imposta(MLChB_StampaNoteUltimaVisita, f.stampaNoteUltimaVisita, &F::MLChB_StampaNoteUltimaVisitaClick, this);
    imposta(MLChB_GroupByStabilimentoReparto, f.raggruppaStabilimentoReparto,
            &F::MLChB_GroupByStabilimentoRepartoClick, this);
    imposta(MLChB_StampaVisiteEffettuate, f.stampaVisiteEffettuate, &F::MLChB_StampaVisiteEffettuateClick, this);
    imposta(MLChB_StampaUltInfMan, f.stampaUlterioriInfoMansione, nullptr, this);
    imposta(MLChB_StampaInvalidita, f.stampaInvalidita, nullptr, this);
    imposta(MLChB_StampaTipoVisitaMedica, f.stampaTipoVisitaMedica, nullptr, this);
    imposta(MLChB_StampaIdoneitaAnchePerDipNonAttivi, f.stampaIdoneitaNonAttivi, nullptr, this);
    imposta(MLCHB_EliminaColonnaManUltVis, f.eliminaColonnaMansioneUltimaVisita, nullptr, this);
    // Comes after notes and grouping, so stored prescriptions prevail over both: their rule
    // unticks whichever is still on.
    imposta(MLChB_StampaLPresLim, f.stampaPrescrizioniLimitazioni, &F::MLChB_StampaLPresLimClick, this);
    // A plant not in the list gives -1, which max raises to 0, the empty entry. When the index
    // changes, the signal fills the department combo, so the department can be looked up only
    // after this line.
    MLCB_Stabilimento->setCurrentIndex(std::max(0, MLCB_Stabilimento->findData(f.stabilimento)));
    // A department not found gives -1, leaving none selected, and Leggi then returns 0.
    MLCB_Reparto->setCurrentIndex(MLCB_Reparto->findData(f.reparto));
}

// Copies the controls as they stand, without checks of its own; it relies on PSB_SalvaClick having
// accepted the dates.
FiltroElencoDipendenti TF_FiltroStampaElencoDipendenti::Leggi()
{
    FiltroElencoDipendenti f;
    f.daDataVisita = MLDTE_DaDataVis->LeggiData();
    f.aDataVisita = MLDTE_ADataVis->LeggiData();
    f.codiceEsame = MLCB_Esame->currentIndex() < 0 ? 0 : MLCB_Esame->currentData().toInt();
    f.soloAttivi = MLChB_SoloAttivi->isChecked();
    f.soloConPrescrizioniLimitazioni = MLChB_SoloDipConPresLim->isChecked();
    f.stampaRischi = MLChB_StampaRischi->isChecked();
    f.stampaPss = MLChB_StampaPSS->isChecked();
    f.stampaContrattoLavoro = MLChB_StampaContrattoLavoro->isChecked();
    f.stampaNoteUltimaVisita = MLChB_StampaNoteUltimaVisita->isChecked();
    f.raggruppaStabilimentoReparto = MLChB_GroupByStabilimentoReparto->isChecked();
    f.stampaVisiteEffettuate = MLChB_StampaVisiteEffettuate->isChecked();
    f.stampaUlterioriInfoMansione = MLChB_StampaUltInfMan->isChecked();
    f.stampaInvalidita = MLChB_StampaInvalidita->isChecked();
    f.stampaTipoVisitaMedica = MLChB_StampaTipoVisitaMedica->isChecked();
    f.stampaIdoneitaNonAttivi = MLChB_StampaIdoneitaAnchePerDipNonAttivi->isChecked();
    f.eliminaColonnaMansioneUltimaVisita = MLCHB_EliminaColonnaManUltVis->isChecked();
    f.stampaPrescrizioniLimitazioni = MLChB_StampaLPresLim->isChecked();
    // With nothing selected, currentData is an invalid QVariant and toInt gives 0, so 0 means no
    // plant here and no department in the next field.
    f.stabilimento = MLCB_Stabilimento->currentData().toInt();
    f.reparto = MLCB_Reparto->currentData().toInt();
    return f;
}

// Returns false on cancel, before anything is stored, and true once the user has confirmed.
bool ApriFiltroStampaElencoDipendenti(int codiceAzienda, FiltroElencoDipendenti &filtro, core::Database *db,
                                      QWidget *parent)
{
    TF_FiltroStampaElencoDipendenti dialogo(codiceAzienda, db, parent);
    // Carica writes into the caller's filter, so the stored options are in it even if the user
    // then cancels; the edits made in the window arrive only with Leggi.
    dialogo.Carica(filtro);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    filtro = dialogo.Leggi();
    // The setters mirror the reads in Carica. An option added to the filter needs its line in
    // Carica, in Leggi and here, or it will not survive to the next opening.
    records::TR_Stampe_Elenco_Dipendenti_Opzioni o(db);
    o.SetDaDataVisita(filtro.daDataVisita);
    o.SetADataVisita(filtro.aDataVisita);
    o.SetCodEsame(filtro.codiceEsame);
    o.SetSoloDipAttivi(filtro.soloAttivi);
    o.SetSoloDipPreLim(filtro.soloConPrescrizioniLimitazioni);
    o.SetStampaRischi(filtro.stampaRischi);
    o.SetStampaPss(filtro.stampaPss);
    o.SetStampaContLav(filtro.stampaContrattoLavoro);
    o.SetStampaNotUltVis(filtro.stampaNoteUltimaVisita);
    o.SetGroupbyStabRep(filtro.raggruppaStabilimentoReparto);
    o.SetStampaVisEff(filtro.stampaVisiteEffettuate);
    o.SetStampaUltInfMan(filtro.stampaUlterioriInfoMansione);
    o.SetStampaInvalidita(filtro.stampaInvalidita);
    o.SetStampaTipoVisitaMedica(filtro.stampaTipoVisitaMedica);
    o.SetStampaIdoDipNonAtt(filtro.stampaIdoneitaNonAttivi);
    o.SetEliminaColManUltVis(filtro.eliminaColonnaMansioneUltimaVisita);
    o.SetStampaPrescrizioniLimitazioni(filtro.stampaPrescrizioniLimitazioni);
    // A failed save is reported but the result is still true: the filter in memory is complete, so
    // the list can be printed and just the remembered options are lost.
    if (!o.Salva())
        core::Errore(o.GetUltimoErrore());
    return true;
}

} // namespace vorkan::documents
