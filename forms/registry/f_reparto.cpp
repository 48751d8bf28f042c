/*
 * Builds the window on one department and keeps its record and its rows per job role in step with
 * the controls. The constructor creates and connects the widgets; Carica then fills the
 * establishment combo, creates the in-memory lists and shows the record, in that order. The job
 * role selected in LB_Mansioni is the key of the first page: the three grids and the memo are
 * refilled by filtering the lists on its code. Text typed in the memo returns to its list through
 * MLM_DesManUscita, while LeggiDati copies the plain fields into the record. The Elimina methods
 * change the lists alone, so the views have to be shown again after them.
 */
#include "forms/registry/f_reparto.h"

#include "core/base/notificatore.h"
#include "core/identity/ricerche.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/griglieprotocollo.h"
#include "forms/registry/voci.h"
#include "records/company/mansionireparto.h"
#include "records/company/protocolli.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace records;

// The record is held by reference, so the caller's object has to outlive the window. The five
// lists are still null when the constructor ends; CaricaListe creates them, and methods or
// accessors that dereference them may not be used before it has run.
TF_Reparto::TF_Reparto(TR_Reparto &reparto, QWidget *parent)
    : FinestraRecord(parent, u"PSB_Conferma"_qs, u"PSB_Annulla"_qs)
    , PSB_Conferma(I_Conferma)
    , PSB_Annulla(I_Annulla)
    , m_reparto(reparto)
    , m_codiceAzienda(reparto.GetCOD_AZI())
    , m_codiceReparto(reparto.GetCOD_REP())
{
    setObjectName(u"F_Reparto"_qs);
    setWindowTitle(u"Reparto"_qs);
    resize(1000, 680);
    setMinimumSize(800, 560);
    creaControlli();
    // The memo shows the selected job role's description, which lives in its list.
    NonSeguire(MLM_DesMan);
}

// The order matters: MostraDati looks up the record's establishment in the combo that
// PreparaStabilimenti fills, and for a stored department it walks the lists that CaricaListe
// creates. SegnaInvariata comes last, once the fields hold the record's values.
bool TF_Reparto::Carica()
{
    PreparaStabilimenti();
    // CaricaListe has already told the user about the failed read, so the caller gets just the
    // false and the fields stay unfilled.
    if (!CaricaListe())
        return false;
    MostraDati();
    SegnaInvariata();
    return true;
}

// Defined here because the header knows the list classes by forward declaration only, and the
// unique_ptr members need the complete types to delete their lists.
TF_Reparto::~TF_Reparto() = default;

// Widgets get a Qt parent as they are created, which owns and deletes them. TS_Mansioni has to
// exist before the first call to pulsante, because the buttons become its children, and the
// layouts come after the widgets they arrange.
void TF_Reparto::creaControlli()
{
    auto *testa = new QWidget(this);
    auto *intestazione = new QFormLayout(testa);
    L_Codice = new QLabel(u"Codice"_qs, testa);
    L_Codice->setObjectName(u"L_Codice"_qs);
    E_Codice = new QLineEdit(testa);
    E_Codice->setObjectName(u"E_Codice"_qs);
    E_Codice->setReadOnly(true);
    MLE_Nome = CreaCampo(testa, u"MLE_Nome"_qs, 58, true);
    MLCB_Stabilimento = new core::TML_ComboBox(testa);
    MLCB_Stabilimento->setObjectName(u"MLCB_Stabilimento"_qs);
    intestazione->addRow(L_Codice, E_Codice);
    intestazione->addRow(u"Nome Reparto"_qs, MLE_Nome);
    intestazione->addRow(u"Stabilimento"_qs, MLCB_Stabilimento);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_qs);
    TS_Mansioni = new QWidget(PageControl1);
    TS_Mansioni->setObjectName(u"TS_Mansioni"_qs);
    TS_Informazioni = new QWidget(PageControl1);
    TS_Informazioni->setObjectName(u"TS_Informazioni"_qs);
    PageControl1->addTab(TS_Mansioni, u"Mansioni + Prog. Sorv. Sanitaria + Rischi + Vaccinazioni"_qs);
    PageControl1->addTab(TS_Informazioni, u"Informazioni generali"_qs);

    // General information.
    auto *info = new QFormLayout(TS_Informazioni);
    // Creates the field and appends its row at once, so the order of the calls below is the order
    // of the rows on the page.
    auto campo = [&](const QString &nome, const QString &etichetta, int lunghezza) {
        core::TML_Edit *e = CreaCampo(TS_Informazioni, nome, lunghezza);
        info->addRow(etichetta, e);
        return e;
    };
    MLE_Mansioni = campo(u"MLE_Mansioni"_qs, u"Mansioni"_qs, 0);
    // Disabled for the user, yet still part of the record's round trip: MostraDati fills it and
    // LeggiDati writes the same text back. MLE_RischiAziendali below works the same way.
    MLE_Mansioni->setEnabled(false);
    MLE_Macchinari = campo(u"MLE_Macchinari"_qs, u"Macchinari"_qs, 58);
    MLE_MaterialiUtilizzati = campo(u"MLE_MaterialiUtilizzati"_qs, u"Materiali utilizzati"_qs, 58);
    MLE_MisurePreventive = campo(u"MLE_MisurePreventive"_qs, u"Misure preventive"_qs, 58);
    MLE_RischiAziendali = campo(u"MLE_RischiAziendali"_qs, u"Rischi aziendali"_qs, 120);
    MLE_RischiAziendali->setEnabled(false);
    MLE_RischiRumore = campo(u"MLE_RischiRumore"_qs, u"Rischi  rumore"_qs, 12);
    MLE_MisureAdottate = campo(u"MLE_MisureAdottate"_qs, u"Misure adottate"_qs, 58);
    MLE_FrequenzaVisMed = campo(u"MLE_FrequenzaVisMed"_qs, u"Freq. visita medica"_qs, 50);
    MLE_RischiAmbientali = campo(u"MLE_RischiAmbientali"_qs, u"Rischi ambientali"_qs, 58);
    MLM_Annotazioni = new core::TML_Memo(TS_Informazioni);
    MLM_Annotazioni->setObjectName(u"MLM_Annotazioni"_qs);
    info->addRow(u"Annotazioni"_qs, MLM_Annotazioni);

    // Job roles with their protocol.
    SB_AddMansione = pulsante(u"SB_AddMansione"_qs, u"+"_qs, u"Aggiunge una mansione al reparto"_qs,
                              &TF_Reparto::SB_AddMansioneClick);
    SB_DelMansione = pulsante(u"SB_DelMansione"_qs, u"-"_qs, u"Cancella una mansione al reparto"_qs,
                              &TF_Reparto::SB_DelMansioneClick);
    SB_GesMansioni = pulsante(u"SB_GesMansioni"_qs, u"Gestisci"_qs, u"Gestisce le mansioni del reparto"_qs,
                              &TF_Reparto::SB_GesMansioniClick);
    SB_AddPrgSrvSan = pulsante(u"SB_AddPrgSrvSan"_qs, u"+"_qs,
                               u"Aggiunge un esame al programma di sorveglianza sanitaria"_qs,
                               &TF_Reparto::SB_AddPrgSrvSanClick);
    SB_EditPrgSrvSan = pulsante(u"SB_EditPrgSrvSan"_qs, u"Modifica"_qs,
                                u"Modifica un esame al programma di sorveglianza sanitaria"_qs,
                                &TF_Reparto::SB_EditPrgSrvSanClick);
    SB_DelPrgSrvSan = pulsante(u"SB_DelPrgSrvSan"_qs, u"-"_qs,
                               u"Cancella l'esame selezionato dal programma di sorveglianza sanitaria"_qs,
                               &TF_Reparto::SB_DelPrgSrvSanClick);
    SB_ImportaProgSorvSanDaUtilita =
        pulsante(u"SB_ImportaProgSorvSanDaUtilita"_qs, u"Importa"_qs,
                 u"Importa prog. sorv. san. da Utilità -> Mansione --> Prog. Sorv. Sanitaria"_qs,
                 &TF_Reparto::SB_ImportaProgSorvSanDaUtilitaClick);
    SB_ProStd = pulsante(u"SB_ProStd"_qs, u"Protocollo std"_qs, u"Seleziona protocollo standard"_qs,
                         &TF_Reparto::SB_ProStdClick);
    SpeedButton1 = pulsante(u"SpeedButton1"_qs, u"Gestisci"_qs,
                            u"Gestisce il Prog. Srv. San. della mansione selezionata"_qs, &TF_Reparto::SpeedButton1Click);
    SB_AddRischio = pulsante(u"SB_AddRischio"_qs, u"+"_qs, u"Aggiunge un rischio alla mansione"_qs,
                             &TF_Reparto::SB_AddRischioClick);
    SB_EditRischio = pulsante(u"SB_EditRischio"_qs, u"Modifica"_qs, u"Modifica un rischio alla mansione"_qs,
                              &TF_Reparto::SB_EditRischioClick);
    SB_DelRischio = pulsante(u"SB_DelRischio"_qs, u"-"_qs, u"Cancela un rischio dalla mansione"_qs,
                             &TF_Reparto::SB_DelRischioClick);
    SB_ImportaRischiDaUtilita = pulsante(u"SB_ImportaRischiDaUtilita"_qs, u"Importa"_qs,
                                         u"Importa rischi da Utilità -> Mansione --> Rischi"_qs,
                                         &TF_Reparto::SB_ImportaRischiDaUtilitaClick);
    SB_GesRisRep = pulsante(u"SB_GesRisRep"_qs, u"Gestisci"_qs, u"Gestisce i Rischi della mansione selezionata"_qs,
                            &TF_Reparto::SB_GesRisRepClick);
    SB_AddVaccinazione = pulsante(u"SB_AddVaccinazione"_qs, u"+"_qs, u"Aggiunge una vaccinazione alla mansione"_qs,
                                  &TF_Reparto::SB_AddVaccinazioneClick);
    SB_EditVaccinazione = pulsante(u"SB_EditVaccinazione"_qs, u"Modifica"_qs,
                                   u"Modifica una vaccinazione alla mansione"_qs, &TF_Reparto::SB_EditVaccinazioneClick);
    SB_DelVaccinazione = pulsante(u"SB_DelVaccinazione"_qs, u"-"_qs, u"Cancella una vaccinazione dalla mansione"_qs,
                                  &TF_Reparto::SB_DelVaccinazioneClick);
    SB_ImportaVaccinazioniDaUtilita = pulsante(u"SB_ImportaVaccinazioniDaUtilita"_qs, u"Importa"_qs,
                                               u"Importa vaccinazioni da Utilità -> Mansione --> Vaccinazioni"_qs,
                                               &TF_Reparto::SB_ImportaVaccinazioniDaUtilitaClick);

    LB_Mansioni = new QListWidget(TS_Mansioni);
    LB_Mansioni->setObjectName(u"LB_Mansioni"_qs);
    // Sorting places the items by caption, so a row number here does not match an index in
    // m_mansioni. That is why each item carries its job-role code in Qt::UserRole and lookups go
    // through the code.
    LB_Mansioni->setSortingEnabled(true);
    MLM_DesMan = new core::TML_Memo(TS_Mansioni);
    MLM_DesMan->setObjectName(u"MLM_DesMan"_qs);
    ASG_PrgSrvSan = CreaGrigliaElenco(TS_Mansioni, u"ASG_PrgSrvSan"_qs, {u"Esame"_qs, u"Periodicità"_qs, u"Vis.Med."_qs});
    ASG_Rischi = CreaGrigliaElenco(TS_Mansioni, u"ASG_Rischi"_qs,
                                   {u"Rischio"_qs, u"UMR"_qs, u"Val.R"_qs, u"UMT"_qs, u"Val.T"_qs, u"Note"_qs});
    // Explanations for the four abbreviated headers. They belong to columns 1 to 4, so the index
    // is shifted by one: column 1 (UMR) takes entry 0 and column 4 (Val.T) entry 3. Columns 0 and
    // 5 have readable captions and get none.
    const QStringList suggerimenti{u"Unità di Misura Rischio"_qs, u"Valore Rischio"_qs, u"Unità di Misura Tempo"_qs,
                                   u"Valore Tempo"_qs};
    for (int c = 1; c <= 4; ++c)
        ASG_Rischi->horizontalHeaderItem(c)->setToolTip(suggerimenti[c - 1]);
    ASG_Vaccinazioni =
        CreaGrigliaElenco(TS_Mansioni, u"ASG_Vaccinazioni"_qs, {u"Vaccinazione"_qs, u"Obbligatorietà"_qs});
    // The grids start with one blank row. For a new department MostraDati does not refill them, so
    // this is what the user sees at first.
    for (QTableWidget *g : {ASG_PrgSrvSan, ASG_Rischi, ASG_Vaccinazioni})
        g->setRowCount(1);
    MLE_DefValRumore = CreaCampo(TS_Mansioni, u"MLE_DefValRumore"_qs, 10);
    MLE_DefValVibrCI = CreaCampo(TS_Mansioni, u"MLE_DefValVibrCI"_qs, 10);
    MLE_DefValVibrMB = CreaCampo(TS_Mansioni, u"MLE_DefValVibrMB"_qs, 10);

    // Stacks a bar with title and buttons over the content, which takes the spare height; the
    // stretch keeps the buttons next to the title. The returned layout has no parent yet, so the
    // caller must add it to another layout, which then owns it.
    auto sezione = [&](const QString &titolo, QWidget *contenuto, const QList<QToolButton *> &pulsanti) {
        auto *colonna = new QVBoxLayout;
        auto *barra = new QHBoxLayout;
        barra->addWidget(new QLabel(titolo, TS_Mansioni));
        for (QToolButton *b : pulsanti)
            barra->addWidget(b);
        barra->addStretch();
        colonna->addLayout(barra);
        colonna->addWidget(contenuto, 1);
        return colonna;
    };
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(sezione(u"Mansioni"_qs, LB_Mansioni, {SB_AddMansione, SB_DelMansione, SB_GesMansioni}), 2);
    sinistra->addLayout(sezione(u"Ulteriori info mansione in Reparto (Lavorazioni, ecc.)"_qs, MLM_DesMan, {}), 1);
    auto *destra = new QVBoxLayout;
    destra->addLayout(sezione(u"Prog. Sorv. Sanitaria"_qs, ASG_PrgSrvSan,
                              {SB_AddPrgSrvSan, SB_EditPrgSrvSan, SB_DelPrgSrvSan, SB_ImportaProgSorvSanDaUtilita,
                               SB_ProStd, SpeedButton1}));
    destra->addLayout(sezione(u"Rischi"_qs, ASG_Rischi,
                              {SB_AddRischio, SB_EditRischio, SB_DelRischio, SB_ImportaRischiDaUtilita, SB_GesRisRep}));
    destra->addLayout(sezione(u"Vaccinazioni"_qs, ASG_Vaccinazioni,
                              {SB_AddVaccinazione, SB_EditVaccinazione, SB_DelVaccinazione,
                               SB_ImportaVaccinazioniDaUtilita}));
    auto *valori = new QFormLayout;
    valori->addRow(u"Default valore esposizione Rumore in  Reparto"_qs, MLE_DefValRumore);
    valori->addRow(u"Default valore esposizione Vibrazione C.I. in  Reparto"_qs, MLE_DefValVibrCI);
    valori->addRow(u"Default valore esposizione Vibrazione M.B. in  Reparto"_qs, MLE_DefValVibrMB);
    destra->addLayout(valori);
    // Has to run before the grid below is filled: the four copy buttons have no value until they
    // are created, and addWidget needs real widgets.
    creaPulsantiCopia();
    auto *copie = new QGridLayout;
    copie->addWidget(SB_CopiaProDip, 0, 0);
    copie->addWidget(SB_CopiaProtocolloAltreMansioni, 0, 1);
    copie->addWidget(SB_CopiaManPssDaAltroReparto, 1, 0);
    copie->addWidget(SB_CopiaPSSInUtilita, 1, 1);
    sinistra->addLayout(copie);
    // Being constructed on TS_Mansioni makes this the page's layout; adding the two columns to it
    // also hands their widgets their place on the page. The right column gets twice the width of
    // the left one.
    auto *scheda = new QHBoxLayout(TS_Mansioni);
    scheda->addLayout(sinistra, 1);
    scheda->addLayout(destra, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(testa);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Pulsanti());

    // itemClicked comes from the mouse and not from setCurrentRow, so code that selects a row
    // itself must also refresh the grids and the memo, as MostraMansioni does.
    connect(LB_Mansioni, &QListWidget::itemClicked, this, &TF_Reparto::LB_MansioniClick);
    connect(MLM_DesMan, &core::TML_Memo::Uscita, this, &TF_Reparto::MLM_DesManUscita);
    // A double click does the same as the edit button of that grid. The signal's row and column
    // are dropped, since the slots take no arguments.
    connect(ASG_PrgSrvSan, &QTableWidget::cellDoubleClicked, this, &TF_Reparto::SB_EditPrgSrvSanClick);
    connect(ASG_Rischi, &QTableWidget::cellDoubleClicked, this, &TF_Reparto::SB_EditRischioClick);
    connect(ASG_Vaccinazioni, &QTableWidget::cellDoubleClicked, this, &TF_Reparto::SB_EditVaccinazioneClick);
    InstradaTasti({MLE_Nome, MLCB_Stabilimento, MLE_DefValRumore, MLE_DefValVibrCI, MLE_DefValVibrMB, MLE_Macchinari,
                   MLE_MaterialiUtilizzati, MLE_MisurePreventive, MLE_RischiRumore, MLE_MisureAdottate,
                   MLE_FrequenzaVisMed, MLE_RischiAmbientali, MLM_Annotazioni, LB_Mansioni, ASG_PrgSrvSan,
                   ASG_Rischi, ASG_Vaccinazioni, MLM_DesMan});
}

// Opening and showing.

void TF_Reparto::PreparaStabilimenti()
{
    // A department being inserted has no code worth showing, so the label and the field are hidden
    // together.
    const bool nuovo = m_reparto.GetStato() == core::tstrInsert;
    L_Codice->setVisible(!nuovo);
    E_Codice->setVisible(!nuovo);
    records::TRL_Azi_Stabilimento stabilimenti(m_reparto.GetDatabase());
    // A failed read is reported but does not stop the window from opening. With nothing to choose
    // from, ControllaDati then refuses the confirmation because no establishment is set.
    if (const core::Esito e = records::PopolaCombo(stabilimenti, MLCB_Stabilimento, m_codiceAzienda,
                                                   records::PrimaVoceStabilimenti::Nessuna, StabilimentiDelleSchede);
        !e)
        core::Errore(e.messaggio, e.dettagli);
    // Clears whatever selection filling the combo may have left. MostraDati selects an entry only
    // for a record with an establishment code, so otherwise the user has to make the choice.
    MLCB_Stabilimento->setCurrentIndex(-1);
}

// Calling this again replaces the five lists with new ones, so unsaved rows are lost and
// references obtained from the accessors become invalid.
bool TF_Reparto::CaricaListe()
{
    PageControl1->setCurrentIndex(0);
    // Taken again from the record because the codes read in the constructor may be out of date by
    // now; the filter below and the rows created later depend on them.
    m_codiceReparto = m_reparto.GetCOD_REP();
    m_codiceAzienda = m_reparto.GetCOD_AZI();
    core::Database *db = m_reparto.GetDatabase();
    m_mansioni = std::make_unique<TRL_Rep_Mansioni>(db);
    m_programma = std::make_unique<TRL_Rep_Man_Prg_Srv_San>(db);
    m_rischi = std::make_unique<TRL_Rep_Man_Ris>(db);
    m_vaccinazioni = std::make_unique<TRL_Rep_Man_Vac>(db);
    m_descrizioni = std::make_unique<TRL_Rep_Man_Des>(db);
    // Without a stored department there is nothing to read. The lists exist but are empty, so the
    // other methods can use them without null checks.
    if (m_reparto.GetStato() != core::tstrUpdate)
        return true;
    core::TFiltroReparto filtro;
    filtro.SetCodice(m_codiceReparto);
    LetturaListe liste;
    // The five list classes share no type named here, so a generic lambda passes each load result
    // on, with the list and the name to report it under.
    auto carica = [&](auto &lista, const QString &nome) {
        return liste.Letta(lista.CaricaPerReparto(filtro, false), lista, nome);
    };
    // The && chain stops at the first list that fails, so the later ones are not read and stay
    // empty.
    if (carica(*m_mansioni, u"Mansioni"_qs) && carica(*m_programma, u"Prog. Sorv. Sanitaria"_qs)
        && carica(*m_rischi, u"Rischi"_qs) && carica(*m_vaccinazioni, u"Vaccinazioni"_qs)
        && carica(*m_descrizioni, u"Ulteriori info mansione"_qs))
        return true;
    liste.Mostra();
    return false;
}

// Copies the record into the controls; LeggiDati is its counterpart, and a field added to one has
// to be added to the other, or its edits would be lost.
void TF_Reparto::MostraDati()
{
    E_Codice->setText(QString::number(m_reparto.GetCOD_REP()));
    MLE_Nome->setText(m_reparto.GetDES_REP());
    // Code 0 means no establishment, and the combo then keeps the empty selection made by
    // PreparaStabilimenti.
    if (m_reparto.GetCOD_STA() != 0)
        MLCB_Stabilimento->setCurrentIndex(core::CercaOggettoCombo(MLCB_Stabilimento, m_reparto.GetCOD_STA()));
    MLE_DefValRumore->setText(m_reparto.GetDEF_VAL_RUM());
    MLE_DefValVibrCI->setText(m_reparto.GetDEF_VAL_VCI());
    MLE_DefValVibrMB->setText(m_reparto.GetDEF_VAL_VMB());
    MLE_Mansioni->setText(m_reparto.GetMAN_REP());
    MLE_Macchinari->setText(m_reparto.GetDES_MAC());
    MLE_MaterialiUtilizzati->setText(m_reparto.GetMAT_UTI());
    MLE_MisurePreventive->setText(m_reparto.GetMIS_PRE());
    MLE_RischiAziendali->setText(m_reparto.GetRIS_REP());
    MLE_RischiRumore->setText(m_reparto.GetRIS_RUM());
    MLE_MisureAdottate->setText(m_reparto.GetMIS_ADO());
    MLE_FrequenzaVisMed->setText(m_reparto.GetSCADENZA());
    MLE_RischiAmbientali->setText(m_reparto.GetRIL_RIS());
    MLM_Annotazioni->setPlainText(m_reparto.GetREP_NOT());
    if (m_reparto.GetStato() == core::tstrUpdate)
        MostraMansioni();
}

// Takes the plain fields and the annotations, not the description memo: that text belongs to a row
// of m_descrizioni and must have been stored by MLM_DesManUscita beforehand.
void TF_Reparto::LeggiDati()
{
    m_reparto.SetDES_REP(MLE_Nome->text());
    m_reparto.SetCOD_STA(CodiceScelto(MLCB_Stabilimento));
    m_reparto.SetDEF_VAL_RUM(MLE_DefValRumore->text());
    m_reparto.SetDEF_VAL_VCI(MLE_DefValVibrCI->text());
    m_reparto.SetDEF_VAL_VMB(MLE_DefValVibrMB->text());
    m_reparto.SetMAN_REP(MLE_Mansioni->text());
    m_reparto.SetDES_MAC(MLE_Macchinari->text());
    m_reparto.SetMAT_UTI(MLE_MaterialiUtilizzati->text());
    m_reparto.SetMIS_PRE(MLE_MisurePreventive->text());
    m_reparto.SetRIS_REP(MLE_RischiAziendali->text());
    m_reparto.SetRIS_RUM(MLE_RischiRumore->text());
    m_reparto.SetMIS_ADO(MLE_MisureAdottate->text());
    m_reparto.SetSCADENZA(MLE_FrequenzaVisMed->text());
    m_reparto.SetRIL_RIS(MLE_RischiAmbientali->text());
    m_reparto.SetREP_NOT(MLM_Annotazioni->toPlainText());
}

// Rebuilds the list from m_mansioni, then refreshes the three grids and the memo, which all depend
// on the new selection. Call it after job roles were added to or removed from m_mansioni.
void TF_Reparto::MostraMansioni(int mansione)
{
    LB_Mansioni->clear();
    for (int i = 0; i < m_mansioni->Conta(); ++i) {
        const int codice = m_mansioni->Elemento(i)->GetCOD_MAN();
        // The job-role row supplies the code, and the caption is looked up through the database by
        // that code.
        auto *v = new QListWidgetItem(core::GetDescrizioneMansione(codice, m_reparto.GetDatabase()));
        v->setData(Qt::UserRole, codice);
        LB_Mansioni->addItem(v);
    }
    if (LB_Mansioni->count() > 0) {
        // Row 0 is the fallback, both for mansione 0, when the loop does not run, and for a code
        // that is not listed. With the sorted codes 7, 12 and 30, asking for 12 selects row 1 and
        // asking for 99 selects row 0.
        int riga = 0;
        for (int i = 0; mansione != 0 && i < LB_Mansioni->count(); ++i)
            if (LB_Mansioni->item(i)->data(Qt::UserRole).toInt() == mansione)
                riga = i;
        // Has to come before the Mostra calls, since they read the current item. With an empty
        // list there is no selection, and they show no rows.
        LB_Mansioni->setCurrentRow(riga);
    }
    MostraProtocollo();
    MostraRischi();
    MostraVaccinazioni();
    MostraDescrizioni();
}

// The slot is a member function without arguments, so the checked flag of clicked is dropped. The
// button becomes a child of TS_Mansioni whatever section it is later placed in.
QToolButton *TF_Reparto::pulsante(const QString &nome, const QString &testo, const QString &suggerimento,
                                  void (TF_Reparto::*slot)())
{
    QToolButton *b = core::CreaPulsanteRapido(TS_Mansioni, nome, testo);
    b->setToolTip(suggerimento);
    connect(b, &QToolButton::clicked, this, slot);
    return b;
}

// Callers rely on 0 standing for no selection: the Mostra loops below do not start with it, and
// MLM_DesManUscita returns without storing anything. A real job role therefore needs a code other
// than 0.
int TF_Reparto::MansioneSelezionata() const
{
    const QListWidgetItem *v = LB_Mansioni->currentItem();
    return v ? v->data(Qt::UserRole).toInt() : 0;
}

// Rows are collected in list order. If the list holds rows for job roles 4, 9 and 4 and role 4 is
// selected, elements 0 and 2 are collected as rows 0 and 1, so a grid row is not an index into
// m_programma. The risk and vaccination grids are filled the same way.
void TF_Reparto::MostraProtocollo()
{
    const int mansione = MansioneSelezionata();
    QList<QList<CellaProtocollo>> righe;
    for (int i = 0; mansione != 0 && i < m_programma->Conta(); ++i)
        if (m_programma->Elemento(i)->GetCOD_MAN() == mansione)
            righe.append(CelleProgramma(*m_programma->Elemento(i)));
    RiempiGriglia(ASG_PrgSrvSan, righe);
}

void TF_Reparto::MostraRischi()
{
    const int mansione = MansioneSelezionata();
    QList<QList<CellaProtocollo>> righe;
    for (int i = 0; mansione != 0 && i < m_rischi->Conta(); ++i)
        if (m_rischi->Elemento(i)->GetCOD_MAN() == mansione)
            righe.append(CelleRischio(*m_rischi->Elemento(i)));
    RiempiGriglia(ASG_Rischi, righe);
}

void TF_Reparto::MostraVaccinazioni()
{
    const int mansione = MansioneSelezionata();
    QList<QList<CellaProtocollo>> righe;
    for (int i = 0; mansione != 0 && i < m_vaccinazioni->Conta(); ++i)
        if (m_vaccinazioni->Elemento(i)->GetCOD_MAN() == mansione)
            righe.append(CelleVaccinazione(*m_vaccinazioni->Elemento(i)));
    RiempiGriglia(ASG_Vaccinazioni, righe);
}

void TF_Reparto::MostraDescrizioni()
{
    const int mansione = MansioneSelezionata();
    QStringList righe;
    for (int i = 0; mansione != 0 && i < m_descrizioni->Conta(); ++i)
        if (m_descrizioni->Elemento(i)->GetCOD_MAN() == mansione)
            righe << m_descrizioni->Elemento(i)->GetDES_MAN();
    // Replaces the memo's whole text, so anything typed must already be in m_descrizioni. Several
    // description rows of one job role would appear one below the other.
    MLM_DesMan->setPlainText(righe.join(u'\n'));
}

// Dropping rows from the lists.

void TF_Reparto::EliminaMansione(int mansione)
{
    // Removes the job role's own row and nothing else. Its exams, risks, vaccinations and
    // descriptions stay in their lists until the methods below, or EliminaMansioniNonElencate,
    // drop them.
    RimuoviRigheSe(*m_mansioni, [&](const TR_Rep_Mansioni &r) {
        return r.GetCOD_MAN() == mansione && r.GetCOD_REP() == m_codiceReparto && r.GetCOD_AZI() == m_codiceAzienda;
    });
}

void TF_Reparto::EliminaProtocolloMansione(int mansione, int esame)
{
    // Exam 0 acts as a wildcard: (7, 0) drops the whole protocol of job role 7, while (7, 15)
    // drops its rows for exam 15, whatever their periodicity.
    RimuoviRigheSe(*m_programma, [&](const TR_Rep_Man_Prg_Srv_San &r) {
        return r.GetCOD_MAN() == mansione && (esame == 0 || r.GetCOD_ESA() == esame);
    });
}

void TF_Reparto::EliminaRischiMansione(int mansione, int rischio)
{
    RimuoviRigheSe(*m_rischi, [&](const TR_Rep_Man_Ris &r) {
        return r.GetCOD_MAN() == mansione && (rischio == 0 || r.GetCOD_RIS() == rischio);
    });
}

void TF_Reparto::EliminaVaccinazioniMansione(int mansione, int vaccino, int obbligo)
{
    // With a vaccine given, the obligation type must match too: (7, 3, 1) leaves a row of vaccine
    // 3 with type 2 in place. With vaccine 0 the type is ignored and the job role loses all its
    // vaccinations. Passing a vaccine but no type matches type 0.
    RimuoviRigheSe(*m_vaccinazioni, [&](const TR_Rep_Man_Vac &r) {
        return r.GetCOD_MAN() == mansione && (vaccino == 0 || (r.GetCOD_VAC() == vaccino && r.GetTIP_OBB() == obbligo));
    });
}

void TF_Reparto::EliminaDescrizioniMansione(int mansione)
{
    RimuoviRigheSe(*m_descrizioni, [&](const TR_Rep_Man_Des &r) { return r.GetCOD_MAN() == mansione; });
}

// Run it after m_mansioni has changed, because the codes are collected from there. If the list
// holds 3 and 8, rows of job role 5 are dropped; if it is empty, the four dependent lists are
// emptied as well.
void TF_Reparto::EliminaMansioniNonElencate()
{
    QSet<int> elencate;
    for (int i = 0; i < m_mansioni->Conta(); ++i)
        elencate.insert(m_mansioni->Elemento(i)->GetCOD_MAN());
    // Written against the common base class of the rows, so one predicate serves the four row
    // types.
    const auto fuori = [&](const TR_RigaMansioneReparto &r) { return !elencate.contains(r.GetCOD_MAN()); };
    RimuoviRigheSe(*m_programma, fuori);
    RimuoviRigheSe(*m_rischi, fuori);
    RimuoviRigheSe(*m_vaccinazioni, fuori);
    RimuoviRigheSe(*m_descrizioni, fuori);
}

// Events.

void TF_Reparto::LB_MansioniClick()
{
    // The tooltip repeats the full caption, which helps when the column is too narrow for it.
    if (const QListWidgetItem *v = LB_Mansioni->currentItem())
        LB_Mansioni->setToolTip(v->text());
    MostraProtocollo();
    MostraRischi();
    MostraVaccinazioni();
    MostraDescrizioni();
}

// Stores the memo under the job role selected at the moment of the call, so it must run while the
// selection still belongs to the text shown. Run after the selection has moved, it would file the
// text under the wrong role.
void TF_Reparto::MLM_DesManUscita()
{
    const int mansione = MansioneSelezionata();
    if (mansione <= 0)
        return;
    core::TFiltroRepMansioni filtro;
    filtro.SetCOD_REP(m_codiceReparto);
    filtro.SetCOD_AZI(m_codiceAzienda);
    filtro.SetCOD_MAN(mansione);
    // The pointer refers to the row inside the list, so setting the text changes the list directly
    // and nothing has to be added back.
    if (TR_Rep_Man_Des *r = m_descrizioni->Cerca(filtro)) {
        // The comparison has to precede the assignment; afterwards both texts would be equal and
        // the edit would go unnoticed.
        if (r->GetDES_MAN() != MLM_DesMan->toPlainText())
            SegnaModificata();
        r->SetDES_MAN(MLM_DesMan->toPlainText());
    } else {
        // Leaving an empty memo does not count as an edit. A row with empty text is added all the
        // same, so the next call for this job role finds it and takes the branch above.
        if (!MLM_DesMan->toPlainText().isEmpty())
            SegnaModificata();
        // Created in insert state, since no row for this job role is in the list yet. The three
        // codes are the ones the search filter uses, so the row can be found again.
        auto nuova = std::make_unique<TR_Rep_Man_Des>(core::tstrInsert, m_reparto.GetDatabase());
        nuova->SetCOD_REP(m_codiceReparto);
        nuova->SetCOD_AZI(m_codiceAzienda);
        nuova->SetCOD_MAN(mansione);
        nuova->SetDES_MAN(MLM_DesMan->toPlainText());
        // Ownership passes to the list here, and nuova is empty afterwards.
        m_descrizioni->Aggiungi(std::move(nuova));
    }
    MostraDescrizioni();
}

// Gathers the faults instead of stopping at the first, so the user sees them together. It reads
// the controls, not the record, and can therefore run before LeggiDati.
QString TF_Reparto::ControllaDati() const
{
    QString righe;
    // A selected entry can still stand for no establishment, so code 0 is refused as well as an
    // empty selection.
    if (MLCB_Stabilimento->currentIndex() < 0 || CodiceScelto(MLCB_Stabilimento) == 0)
        righe += u"Stabilimento non impostato.\r\n"_qs;
    if (E_Codice->text().isEmpty())
        righe += u"Codice Reparto non impostato.\r\n"_qs;
    // Trimming serves the test alone: a name of blanks is refused, but a valid name with outer
    // blanks reaches the record as typed.
    if (MLE_Nome->text().trimmed().isEmpty())
        righe += u"Nome Reparto non impostato.\r\n"_qs;
    return righe;
}

bool TF_Reparto::Controlla()
{
    // Confirming does not have to take the focus out of the memo. Storing its text here first
    // keeps the last description typed from being left out of the lists.
    MLM_DesManUscita();
    return NessunErrore(ControllaDati());
}

bool ApriReparto(TR_Reparto &reparto, QWidget *parent)
{
    // The window lives on the stack, so it and its lists are gone when the function returns. What
    // the caller keeps is the record and the result.
    TF_Reparto finestra(reparto, parent);
    return ApriFinestraRecord(finestra);
}

} // namespace vorkan::forms
