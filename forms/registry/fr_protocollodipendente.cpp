/*
 * Shows and edits three lists of an employee: the health surveillance programme, the risks and the
 * vaccinations. The lists belong to the caller and arrive through Imposta, which must come before
 * any command. Handlers change a list in memory and then call modificate, which redraws the grids
 * concerned and emits ListeModificate. Imports empty a list and refill it from the general
 * settings of the job role or from the department, copying the programme's rows for a single role
 * and merging them through the services for several. The role codes in m_mansioni steer the
 * imports, and a change of role offers to run them at once.
 */
#include "forms/registry/fr_protocollodipendente.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"
#include "core/base/notificatore.h"
#include "core/services/scadenze.h"
#include "core/ui/dialogobase.h"
#include "core/ui/f_dlgerrmsg.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/f_gestionerepartovaccinazione.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/registry/f_pssmultipla.h"
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/f_visitarischi.h"
#include "forms/registry/griglieprotocollo.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "records/company/protocolli.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <type_traits>
#include <utility>

namespace vorkan::forms {

using namespace records;
using core::MostraMessaggio;
using core::TipoMessaggio;

namespace {

// The rows of a protocol list as they are stored: exam, periodicity and visit kind.
template<class L, class A> bool copiaProgramma(L &righe, bool caricate, A aggiungi)
{
    // The caller runs Carica in the argument list, so righe is already filled on entry and
    // caricate is its result. A false result shows an error only when the list carries an error
    // text; without one it just means nothing was found. Both cases return false and add no row.
    if (!caricate) {
        if (!righe.GetUltimoErrore().isEmpty())
            MostraErroreLettura(righe.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < righe.Conta(); ++i)
        aggiungi(righe.Elemento(i)->GetCOD_ESA(), righe.Elemento(i)->GetCOD_SCA(), righe.Elemento(i)->GetTIP_VIM());
    return true;
}

} // namespace

TFR_ProtocolloDipendente::TFR_ProtocolloDipendente(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_PSS_Rischi"_qs);
    // The caption is the kind of action; the hint says what it acts on.
    auto pulsante = [this](const QString &nome, const QString &suggerimento, auto slot) {
        // A name that matches no prefix keeps this caption. SB_AddRischio starts with SB_Add and
        // becomes "+", while SB_ImportaRischiDaReparti matches none and stays "Importa". The name
        // is therefore more than an identifier: renaming a button can change its caption.
        QString testo = u"Importa"_qs;
        for (const auto &[prefisso, t] : {std::pair{u"SB_Add"_qs, u"+"_qs}, std::pair{u"SB_Edit"_qs, u"Modifica"_qs},
                                          std::pair{u"SB_Del"_qs, u"-"_qs}, std::pair{u"SB_Ges"_qs, u"Gestisci"_qs},
                                          std::pair{u"SB_ProStd"_qs, u"Protocollo std"_qs}})
            if (nome.startsWith(prefisso))
                testo = t;
        QToolButton *b = core::CreaPulsanteRapido(this, nome, testo);
        b->setToolTip(suggerimento);
        // The slot parameter is auto so that it takes both a member function and a lambda. With
        // this as the context object, the lambdas are disconnected too when the widget is
        // destroyed.
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    ASG_PrgSrvSan = CreaGrigliaElenco(this, u"ASG_PrgSrvSan"_qs, {u"Esame"_qs, u"Periodicità"_qs, u"Vis.Med."_qs});
    ASG_Rischi = CreaGrigliaElenco(this, u"ASG_Rischi"_qs,
                             {u"Rischio"_qs, u"U.M.R."_qs, u"Val.R."_qs, u"U.M.T."_qs, u"Val.T."_qs, u"Note"_qs});
    ASG_Vaccinazioni = CreaGrigliaElenco(this, u"ASG_Vaccinazioni"_qs, {u"Vaccinazione"_qs, u"Obbligatorietà"_qs});

    SB_AddPrgSrvSan = pulsante(u"SB_AddPrgSrvSan"_qs, u"Aggiunge un esame al programma di sorveglianza sanitaria"_qs,
                               &TFR_ProtocolloDipendente::SB_AddPrgSrvSanClick);
    SB_EditPrgSrvSan = pulsante(u"SB_EditPrgSrvSan"_qs, u"Modifica un esame al programma di sorveglianza sanitaria"_qs,
                                &TFR_ProtocolloDipendente::SB_EditPrgSrvSanClick);
    SB_DelPrgSrvSan = pulsante(u"SB_DelPrgSrvSan"_qs,
                               u"Cancella l'esame selezionato dal programma di sorveglianza sanitaria"_qs,
                               &TFR_ProtocolloDipendente::SB_DelPrgSrvSanClick);
    // The six import buttons share ImportaClick and differ in the two arguments their lambdas
    // pass: the list to refill and whether the source is the department.
    SB_ImportaProgSorvSanDaUtilita = pulsante(
        u"SB_ImportaProgSorvSanDaUtilita"_qs,
        u"Importa prog. sorv. san. da Utilità -> Mansione --> Prog. Sorv. Sanitaria"_qs,
        [this] { ImportaClick(Programma, false); });
    SB_ImportaProgSorvSanDaReparti = pulsante(u"SB_ImportaProgSorvSanDaReparti"_qs,
                                              u"Importa prog. sorv. san. da Reparti"_qs,
                                              [this] { ImportaClick(Programma, true); });
    SB_ProStd = pulsante(u"SB_ProStd"_qs, u"Seleziona protocollo standard"_qs,
                         &TFR_ProtocolloDipendente::SB_ProStdClick);
    SB_GesPSS = pulsante(u"SB_GesPSS"_qs, u"Gestisce il Prog. Srv. San."_qs, &TFR_ProtocolloDipendente::SB_GesPSSClick);
    SB_AddRischio = pulsante(u"SB_AddRischio"_qs, u"Aggiunge un rischio alla mansione"_qs,
                             &TFR_ProtocolloDipendente::SB_AddRischioClick);
    SB_EditRischio = pulsante(u"SB_EditRischio"_qs, u"Modifica un rischio alla mansione"_qs,
                              &TFR_ProtocolloDipendente::SB_EditRischioClick);
    SB_DelRischio = pulsante(u"SB_DelRischio"_qs, u"Cancela un rischio dalla mansione"_qs,
                             &TFR_ProtocolloDipendente::SB_DelRischioClick);
    SB_ImportaRischiDaUtilita = pulsante(u"SB_ImportaRischiDaUtilita"_qs,
                                         u"Importa rischi da Utilità -> Mansione --> Rischi"_qs,
                                         [this] { ImportaClick(Rischi, false); });
    SB_ImportaRischiDaReparti = pulsante(u"SB_ImportaRischiDaReparti"_qs, u"Importa rischi da Reparti"_qs,
                                         [this] { ImportaClick(Rischi, true); });
    SB_GesRisDip = pulsante(u"SB_GesRisDip"_qs, u"Gestisce i Rischi"_qs, &TFR_ProtocolloDipendente::SB_GesRisDipClick);
    SB_AddVaccinazione = pulsante(u"SB_AddVaccinazione"_qs, u"Aggiunge una vaccinazione alla mansione"_qs,
                                  &TFR_ProtocolloDipendente::SB_AddVaccinazioneClick);
    SB_EditVaccinazione = pulsante(u"SB_EditVaccinazione"_qs, u"Modifica una vaccinazione alla mansione"_qs,
                                   &TFR_ProtocolloDipendente::SB_EditVaccinazioneClick);
    SB_DelVaccinazione = pulsante(u"SB_DelVaccinazione"_qs, u"Cancella una vaccinazione dalla mansione"_qs,
                                  &TFR_ProtocolloDipendente::SB_DelVaccinazioneClick);
    SB_ImportaVaccinazioniDaUtilita = pulsante(u"SB_ImportaVaccinazioniDaUtilita"_qs,
                                               u"Importa vaccinazioni da Utilità -> Mansione --> Vaccinazioni"_qs,
                                               [this] { ImportaClick(Vaccinazioni, false); });
    SB_ImportaVaccinazioniDaReparti = pulsante(u"SB_ImportaVaccinazioniDaReparti"_qs,
                                               u"Importa vaccinazioni da Reparti"_qs,
                                               [this] { ImportaClick(Vaccinazioni, true); });
    // The signal carries a row and a column, which the edit slots do not take. They read the
    // grid's current row instead, and a double click has already made the clicked cell current.
    connect(ASG_PrgSrvSan, &QTableWidget::cellDoubleClicked, this, &TFR_ProtocolloDipendente::SB_EditPrgSrvSanClick);
    connect(ASG_Rischi, &QTableWidget::cellDoubleClicked, this, &TFR_ProtocolloDipendente::SB_EditRischioClick);
    connect(ASG_Vaccinazioni, &QTableWidget::cellDoubleClicked, this,
            &TFR_ProtocolloDipendente::SB_EditVaccinazioneClick);

    auto *layout = new QVBoxLayout(this);
    // Builds one titled block, with the grid taking the spare width and its buttons in a column at
    // the right. The stretch of 1 given to each block divides the spare height among the three
    // grids.
    auto sezione = [&](const QString &titolo, QTableWidget *griglia, const QList<QToolButton *> &pulsanti) {
        layout->addWidget(new QLabel(titolo, this));
        auto *riga = new QHBoxLayout;
        riga->addWidget(griglia, 1);
        auto *colonna = new QVBoxLayout;
        for (QToolButton *b : pulsanti)
            colonna->addWidget(b);
        colonna->addStretch();
        riga->addLayout(colonna);
        layout->addLayout(riga, 1);
    };
    sezione(u"Programma di sorveglianza sanitaria"_qs, ASG_PrgSrvSan,
            {SB_AddPrgSrvSan, SB_EditPrgSrvSan, SB_DelPrgSrvSan, SB_ImportaProgSorvSanDaUtilita,
             SB_ImportaProgSorvSanDaReparti, SB_ProStd, SB_GesPSS});
    sezione(u"Rischi"_qs, ASG_Rischi,
            {SB_AddRischio, SB_EditRischio, SB_DelRischio, SB_ImportaRischiDaUtilita, SB_ImportaRischiDaReparti,
             SB_GesRisDip});
    sezione(u"Vaccinazioni"_qs, ASG_Vaccinazioni,
            {SB_AddVaccinazione, SB_EditVaccinazione, SB_DelVaccinazione, SB_ImportaVaccinazioniDaUtilita,
             SB_ImportaVaccinazioniDaReparti});

    // The employee window acts on these: they need its fields.
    auto *altri = new QHBoxLayout;
    auto comando = [&](const QString &nome, const QString &testo) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(nome);
        // Inside a dialog a push button is auto-default, so Enter pressed in a field could trigger
        // one of these commands.
        b->setAutoDefault(false);
        altri->addWidget(b);
        return b;
    };
    PSB_Niosh = comando(u"PSB_Niosh"_qs, u"Calcolo NIOSH"_qs);
    PSB_GeneraDocVallisca = comando(u"PSB_GeneraDocVallisca"_qs, u"&Genera Documenti Laboratorio"_qs);
    PSB_InvioRicLabAna = comando(u"PSB_InvioRicLabAna"_qs, u"&Invio richiesta esame Laboratorio"_qs);
    altri->addStretch();
    layout->addLayout(altri);
}

// The widget keeps the pointers without owning them, so the lists must live as long as it uses
// them or until the next call replaces them. All three have to be given together, because Aggiorna
// tests the programme alone before it reads any of them. The role codes in m_mansioni are left as
// they are.
void TFR_ProtocolloDipendente::Imposta(TRL_Dip_Prg_Srv_San *programma, TRL_Dip_Ris *rischi,
                                       TRL_Dip_Vaccinazioni *vaccinazioni, int azienda, int reparto, int dipendente)
{
    m_programma = programma;
    m_rischi = rischi;
    m_vaccinazioni = vaccinazioni;
    m_azienda = azienda;
    m_reparto = reparto;
    m_dipendente = dipendente;
    Aggiorna();
}

// Refills the grids named by liste, a set of bit flags, from the lists in memory. A change to one
// list thus leaves the other grids, with their current row, untouched.
void TFR_ProtocolloDipendente::Aggiorna(int liste)
{
    // Before Imposta there is nothing to draw, and a refresh does nothing.
    if (!m_programma)
        return;
    if (liste & Programma) {
        QList<QList<CellaProtocollo>> righe;
        // Rows follow the order of the list. The column order matters beyond the display, because
        // the edit handler reads the exam code from column 0 and the periodicity code from column
        // 1.
        for (int i = 0; i < m_programma->Conta(); ++i)
            righe.append(CelleProgramma(*m_programma->Elemento(i)));
        RiempiGriglia(ASG_PrgSrvSan, righe);
    }
    if (liste & Rischi) {
        QList<QList<CellaProtocollo>> righe;
        for (int i = 0; i < m_rischi->Conta(); ++i)
            righe.append(CelleRischio(*m_rischi->Elemento(i)));
        RiempiGriglia(ASG_Rischi, righe);
    }
    if (liste & Vaccinazioni) {
        QList<QList<CellaProtocollo>> righe;
        for (int i = 0; i < m_vaccinazioni->Conta(); ++i)
            righe.append(CelleVaccinazione(*m_vaccinazioni->Elemento(i)));
        RiempiGriglia(ASG_Vaccinazioni, righe);
    }
}

// The common end of every change. The grids are redrawn before the signal goes out, so whoever
// receives it finds them matching the lists.
void TFR_ProtocolloDipendente::modificate(int liste)
{
    Aggiorna(liste);
    emit ListeModificate();
}

// Appends one row, marked for insertion, for the current employee and company, and hands its
// ownership to the list. It neither redraws nor signals, so that a loop of additions costs one
// refresh: the caller must finish with modificate.
void TFR_ProtocolloDipendente::aggiungiProgramma(int esame, int scadenza, int tipoVisita)
{
    auto r = std::make_unique<TR_Dip_Prg_Srv_San>(core::tstrInsert, m_programma->GetDatabase());
    r->SetCOD_DIP(m_dipendente);
    r->SetCOD_AZI(m_azienda);
    r->SetCOD_ESA(esame);
    r->SetCOD_SCA(scadenza);
    r->SetTIP_VIM(tipoVisita);
    m_programma->Aggiungi(std::move(r));
}

void TFR_ProtocolloDipendente::aggiungiProgramma(const services::ProgrammaUnito &unito)
{
    // The periodicity found again from the rank; the unranked ones each from its own row.
    QList<int> scadenze;
    // On failure the error has been shown and no row is added. The callers have emptied the list
    // by then, so it stays empty rather than half filled.
    if (!esitoUnione(services::CodiciScadenzaProgramma(unito, scadenze, m_programma->GetDatabase())))
        return;
    // scadenze runs parallel to unito.esami: entry i holds the periodicity code of exam i. The
    // cast is there because the two containers index with different integer types.
    for (size_t i = 0; i < unito.esami.size(); ++i)
        aggiungiProgramma(unito.esami[i].esame, scadenze[qsizetype(i)], unito.esami[i].tipoVisita);
}

// Takes the measured values besides the risk code because the department import supplies them. The
// import from the general settings has codes alone and passes zeros and empty texts.
void TFR_ProtocolloDipendente::aggiungiRischio(int rischio, int unitaValore, const QString &valore, int unitaTempo,
                                               int tempo, const QString &nota)
{
    auto r = std::make_unique<TR_Dip_Ris>(core::tstrInsert, m_rischi->GetDatabase());
    r->SetCOD_DIP(m_dipendente);
    r->SetCOD_AZI(m_azienda);
    r->SetCOD_RIS(rischio);
    r->SetUMI_RIS(unitaValore);
    r->SetVAL_RIS(valore);
    r->SetUMI_TEM(unitaTempo);
    r->SetVAL_TEM(tempo);
    r->SetNOT_RIS(nota);
    m_rischi->Aggiungi(std::move(r));
}

// vaccino must already be in the form the record stores. The merges return another coding, which
// their callers pass through ConvertiCodiceInVaccinazione first.
void TFR_ProtocolloDipendente::aggiungiVaccinazione(int vaccino, int obbligo)
{
    auto r = std::make_unique<TR_Dip_Vaccinazioni>(core::tstrInsert, m_vaccinazioni->GetDatabase());
    r->SetCOD_DIP(m_dipendente);
    r->SetCOD_AZI(m_azienda);
    r->SetCOD_VAC(vaccino);
    r->SetTIP_OBB(obbligo);
    m_vaccinazioni->Aggiungi(std::move(r));
}

// Empties the lists in memory without touching the grids. Until the caller reaches modificate, the
// grids still show rows whose records are gone.
void TFR_ProtocolloDipendente::svuota(int liste)
{
    if (liste & Programma)
        m_programma->Svuota();
    if (liste & Rischi)
        m_rischi->Svuota();
    if (liste & Vaccinazioni)
        m_vaccinazioni->Svuota();
}

// Turns the outcome of a service call into a yes or no and shows its error on the way, so callers
// only have to decide whether to go on.
bool TFR_ProtocolloDipendente::esitoUnione(const core::Esito &esito)
{
    if (!esito.ok)
        MostraMessaggio(esito.messaggio, {core::mbOk}, TipoMessaggio::Errore, esito.dettagli);
    return esito.ok;
}

// Adding, editing and deleting rows.

void TFR_ProtocolloDipendente::SB_AddPrgSrvSanClick()
{
    // The new row stays outside the list while its dialog is open. If the user cancels, the
    // unique_ptr destroys it and neither list nor grid has changed.
    auto r = std::make_unique<TR_Dip_Prg_Srv_San>(core::tstrInsert, m_programma->GetDatabase());
    r->SetCOD_DIP(m_dipendente);
    r->SetCOD_AZI(m_azienda);
    if (!ApriPrgSrvSanDipendente(*r, this))
        return;
    // Read before the move, which leaves r null. The text then serves to find the new row in the
    // refilled grid.
    const QString esame = r->GetEsame()->GetDESCRIZ();
    m_programma->Aggiungi(std::move(r));
    modificate(Programma);
    SelezionaRigaTesto(ASG_PrgSrvSan, 0, esame);
}

void TFR_ProtocolloDipendente::SB_EditPrgSrvSanClick()
{
    const int esame = CodiceCorrente(ASG_PrgSrvSan, 0);
    if (esame <= 0)
        return core::Informa(u"Nessun esame selezionato."_qs);
    // The row number is kept because the exam's text may not be unique: the same exam can stand in
    // several rows with different periodicities. The edit changes the record in place and the list
    // keeps its order.
    const int riga = ASG_PrgSrvSan->currentRow();
    core::TFiltroDipendentePSS filtro;
    filtro.SetCOD_DIP(m_dipendente);
    filtro.SetCOD_AZI(m_azienda);
    filtro.SetCOD_ESA(esame);
    // Needed to pick the right row of a repeated exam. With exam 12 listed under periodicities 3
    // and 5, the exam code alone would match both, and the code in column 1 tells which one the
    // user chose.
    filtro.SetCOD_SCA(CodiceCorrente(ASG_PrgSrvSan, 1));
    // The result points at the record inside the list, so the dialog edits that record directly
    // and nothing has to be put back afterwards.
    TR_Dip_Prg_Srv_San *r = m_programma->Trova(filtro);
    if (!r)
        return;
    r->SetStato(core::tstrUpdate);
    if (!ApriPrgSrvSanDipendente(*r, this))
        return;
    // Reached only when the dialog is confirmed; on cancel the grid is not refilled and no signal
    // goes out.
    modificate(Programma);
    ASG_PrgSrvSan->selectRow(riga);
}

void TFR_ProtocolloDipendente::SB_DelPrgSrvSanClick()
{
    const int esame = CodiceCorrente(ASG_PrgSrvSan, 0);
    if (esame <= 0)
        return core::Informa(u"Nessun esame selezionato."_qs);
    if (!core::Chiedi(u"Sei sicuro di voler cancellare l'esame selezionato?"_qs, {core::mbNo, core::mbSi}))
        return;
    // Every periodicity of the exam goes.
    RimuoviRigheSe(*m_programma, [&](const TR_Dip_Prg_Srv_San &r) { return r.GetCOD_ESA() == esame; });
    modificate(Programma);
}

void TFR_ProtocolloDipendente::SB_AddRischioClick()
{
    auto r = std::make_unique<TR_Dip_Ris>(core::tstrInsert, m_rischi->GetDatabase());
    r->SetCOD_DIP(m_dipendente);
    r->SetCOD_AZI(m_azienda);
    if (!ApriRischioDipendente(*r, this))
        return;
    const QString rischio = r->GetRischio()->GetDESCRIZ();
    m_rischi->Aggiungi(std::move(r));
    modificate(Rischi);
    SelezionaRigaTesto(ASG_Rischi, 0, rischio);
}

void TFR_ProtocolloDipendente::SB_EditRischioClick()
{
    const int rischio = CodiceCorrente(ASG_Rischi, 0);
    // Both the text and the code of the current row must be filled in before it counts as a
    // selected risk.
    if (TestoCorrente(ASG_Rischi, 0).isEmpty() || rischio <= 0)
        return core::Informa(u"Nessun rischio selezionato."_qs);
    core::TFiltroDipendenteRischio filtro;
    filtro.SetCOD_DIP(m_dipendente);
    filtro.SetCOD_AZI(m_azienda);
    // Here the risk code is the whole key within the employee, unlike the programme, where the
    // periodicity is needed as well.
    filtro.SetCOD_RIS(rischio);
    TR_Dip_Ris *r = m_rischi->Trova(filtro);
    if (!r)
        return;
    r->SetStato(core::tstrUpdate);
    if (!ApriRischioDipendente(*r, this))
        return;
    // Taken after the dialog, which may have put another risk in the record. Searching for the old
    // text could then miss the edited row.
    const QString descrizione = r->GetRischio()->GetDESCRIZ();
    modificate(Rischi);
    SelezionaRigaTesto(ASG_Rischi, 0, descrizione);
}

void TFR_ProtocolloDipendente::SB_DelRischioClick()
{
    const int rischio = CodiceCorrente(ASG_Rischi, 0);
    if (TestoCorrente(ASG_Rischi, 0).isEmpty() || rischio <= 0)
        return core::Informa(u"Nessun rischio selezionato."_qs);
    if (!core::Chiedi(u"Sei sicuro di voler cancellare il rischio selezionato?"_qs, {core::mbNo, core::mbSi}))
        return;
    // Removes all the rows with this code, should the risk occur more than once.
    RimuoviRigheSe(*m_rischi, [&](const TR_Dip_Ris &r) { return r.GetCOD_RIS() == rischio; });
    modificate(Rischi);
}

void TFR_ProtocolloDipendente::SB_AddVaccinazioneClick()
{
    auto r = std::make_unique<TR_Dip_Vaccinazioni>(core::tstrInsert, m_vaccinazioni->GetDatabase());
    r->SetCOD_DIP(m_dipendente);
    r->SetCOD_AZI(m_azienda);
    if (!ApriVaccinazioneDipendente(*r, this))
        return;
    // The record holds a code while the grid shows a name, so the code is translated to have
    // something to search column 0 for.
    const QString nome = core::GetDescrizioneVaccinazione(r->GetCOD_VAC());
    m_vaccinazioni->Aggiungi(std::move(r));
    modificate(Vaccinazioni);
    SelezionaRigaTesto(ASG_Vaccinazioni, 0, nome);
}

void TFR_ProtocolloDipendente::SB_EditVaccinazioneClick()
{
    const QString nome = TestoCorrente(ASG_Vaccinazioni, 0);
    if (nome.isEmpty())
        return core::Informa(u"Nessuna vaccinazione selezionata."_qs);
    core::TFiltroDipendenteVaccinazione filtro;
    filtro.SetCOD_DIP(m_dipendente);
    filtro.SetCOD_AZI(m_azienda);
    // The vaccination's code is derived from the name in the grid, unlike exams and risks, whose
    // codes are read from the cells. Whatever CelleVaccinazione writes in column 0 must therefore
    // be a name this conversion recognises, or the row cannot be found.
    filtro.SetCOD_VAC(core::ConvertiDescrizioneVaccinazione(nome));
    TR_Dip_Vaccinazioni *r = m_vaccinazioni->Trova(filtro);
    if (!r)
        return;
    r->SetStato(core::tstrUpdate);
    if (!ApriVaccinazioneDipendente(*r, this))
        return;
    // The dialog may have changed the vaccination, so the row is selected again by its new name,
    // not by the one read at the start.
    const QString nuovo = core::GetDescrizioneVaccinazione(r->GetCOD_VAC());
    modificate(Vaccinazioni);
    SelezionaRigaTesto(ASG_Vaccinazioni, 0, nuovo);
}

void TFR_ProtocolloDipendente::SB_DelVaccinazioneClick()
{
    const QString nome = TestoCorrente(ASG_Vaccinazioni, 0);
    if (nome.isEmpty())
        return core::Informa(u"Nessuna vaccinazione selezionata."_qs);
    if (!core::Chiedi(u"Sei sicuro di voler cancellare la vaccinazione selezionata?"_qs, {core::mbNo, core::mbSi}))
        return;
    const int vaccino = core::ConvertiDescrizioneVaccinazione(nome);
    // The comparison is on the converted code, so every row of that vaccination goes, whatever its
    // obligation.
    RimuoviRigheSe(*m_vaccinazioni, [&](const TR_Dip_Vaccinazioni &r) { return r.GetCOD_VAC() == vaccino; });
    modificate(Vaccinazioni);
}

void TFR_ProtocolloDipendente::SB_GesPSSClick()
{
    // The dialog works on the list itself, passed by reference. Its answer tells whether there is
    // a change to redraw and signal.
    if (ModificaPSSDipendente(*m_programma, m_azienda, m_dipendente, this))
        modificate(Programma);
}

void TFR_ProtocolloDipendente::SB_GesRisDipClick()
{
    if (ModificaRischiDipendente(*m_rischi, m_azienda, m_dipendente, this))
        modificate(Rischi);
}

void TFR_ProtocolloDipendente::SB_ProStdClick()
{
    // A main role is required although the protocol chosen below is not looked up by role.
    if (m_mansioni[0] <= 0)
        return core::Informa(u"E' necessario selezionare una Mansione."_qs);
    // The question is asked only when there are exams to lose; an empty programme goes straight to
    // the choice.
    if (m_programma->Conta() > 0
        && !core::Chiedi(u"Sono impostati degli esami / periodicità per la mansione corrente che continuando verranno "
                         u"sostituite con quelle impostate in Utilità -> \"Mansione --> Prog. Sorv. Sanitaria.\"\r\n"
                         u"Sei sicuro di voler continuare?"_qs,
                         {core::mbNo, core::mbSi}))
        return;
    // The choice comes before the list is emptied, so closing it without a protocol keeps the
    // present exams.
    const std::unique_ptr<TR_Protocolli_Standard> protocollo = ScegliProtocolloStandard(this);
    if (!protocollo)
        return;
    // The protocol replaces the programme rather than adding to it. Slots without an exam are
    // skipped, so exams in slots 1 and 3 with slot 2 empty give two rows. A slot supplies an exam
    // and a periodicity, and the visit kind is set to 0.
    m_programma->Svuota();
    // Every slot that holds an exam: the last five hold stored exams too.
    for (int n = 1; n <= TR_Protocolli_Standard::Coppie; ++n)
        if (protocollo->GetEsame(n) > 0)
            aggiungiProgramma(protocollo->GetEsame(n), protocollo->GetPeriodicita(n), 0);
    modificate(Programma);
}

// Imports.

void TFR_ProtocolloDipendente::ImportaUtilita(Lista lista, QStringList *nonTrovati)
{
    // The list is emptied before anything is read. From here on every way out has to pass through
    // modificate, or the grid would keep showing the old rows.
    svuota(lista);
    // The second slot decides between the two ways of loading. Roles {5, 7, 0} are merged as they
    // stand, while {5, 0, 0} is a single-role load that uses role 5 alone.
    const bool piuMansioni = m_mansioni[1] > 0;
    const services::MansioniDipendente mansioni = piuMansioni ? m_mansioni
                                                              : services::MansioniDipendente{m_mansioni[0], 0, 0};
    core::Database *db = m_programma->GetDatabase();
    bool trovato = false;
    QString messaggio;
    if (lista == Programma && !piuMansioni) {
        // One role: its rows as stored, each periodicity of an exam included.
        TRL_Mansioni_Esami_Scadenza righe(db);
        core::TFiltroMansioniEsamiScadenze filtro;
        filtro.SetCOD_MAN(m_mansioni[0]);
        trovato = copiaProgramma(righe, righe.Carica(filtro, {}, false),
                                 [this](int e, int s, int t) { aggiungiProgramma(e, s, t); });
        messaggio = u"PSS - Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> Prog. Sorv. "
                    u"Sanitaria\"."_qs;
    } else if (lista == Programma) {
        // Several roles go through the merge. messaggio stays empty on this path, which does no
        // harm because the not-found text is used for a single role only.
        services::ProgrammaUnito unito;
        // The error has been shown already. The call still redraws and signals, since the list was
        // emptied above.
        if (!esitoUnione(services::UnisciProgrammiMansioni(mansioni, unito, db)))
            return modificate(lista);
        aggiungiProgramma(unito);
        trovato = !unito.esami.empty();
    } else if (lista == Rischi) {
        // Risks and vaccinations use the merge even for one role, with the other two slots at 0.
        // This merge yields risk codes without values, hence the zeros and empty texts passed
        // below.
        services::RischiUniti unito;
        if (!esitoUnione(services::UnisciRischiMansioni(mansioni, unito, db)))
            return modificate(lista);
        for (const int rischio : unito.codici)
            aggiungiRischio(rischio, 0, {}, 0, 0, {});
        trovato = !unito.codici.isEmpty();
        messaggio = u"RISCHI - Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> Rischi\"."_qs;
    } else {
        services::VaccinazioniUnite unito;
        if (!esitoUnione(services::UnisciVaccinazioniMansioni(mansioni, unito, db)))
            return modificate(lista);
        // vaccini and obblighi are parallel lists: entry i of the second is the obligation of
        // vaccine i.
        for (int i = 0; i < unito.vaccini.size(); ++i)
            aggiungiVaccinazione(core::ConvertiCodiceInVaccinazione(unito.vaccini[i]), unito.obblighi[i]);
        trovato = !unito.vaccini.isEmpty();
        messaggio = u"VACCINAZIONI - Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> "
                    u"Vaccinazioni\"."_qs;
    }
    // The not-found lines belong to the single-role load.
    if (!trovato && !piuMansioni) {
        // With a list to fill, the line is collected so that the caller can show a single message
        // for several imports. With nullptr the user is told at once.
        if (nonTrovati)
            nonTrovati->append(messaggio);
        else
            core::Informa(messaggio);
    }
    modificate(lista);
}

void TFR_ProtocolloDipendente::ImportaReparto(Lista lista, QStringList *nonTrovati)
{
    if (lista == Programma) {
        // One role: its rows as stored, each periodicity of an exam included.
        svuota(Programma);
        // This path takes the main role alone; ImportaClick sends employees with further roles to
        // UnisciReparto instead.
        TRL_Rep_Man_Prg_Srv_San righe(m_programma->GetDatabase());
        core::TFiltroRepManPrgSrvSan filtro;
        filtro.SetCOD_REP(m_reparto);
        filtro.SetCOD_MAN(m_mansioni[0]);
        // Without a department nothing is read: the programme stays empty and the not-found line
        // below follows.
        if (m_reparto > 0)
            (void)copiaProgramma(righe, righe.Carica(filtro, false),
                                 [this](int e, int s, int t) { aggiungiProgramma(e, s, t); });
        modificate(Programma);
    } else {
        // UnisciReparto empties the list, refills it and signals by itself, so this branch needs
        // no svuota or modificate of its own.
        UnisciReparto({m_mansioni[0], 0, 0}, lista);
    }
    // Success is judged by what the list holds after the import, not by the outcome of the
    // reading. A reading that failed therefore also ends in the not-found line, after its own
    // error message.
    bool trovato = true;
    QString messaggio;
    if (lista == Programma) {
        trovato = m_programma->Conta() > 0;
        messaggio = u"PSS - Non è stata trovata nessuna corrispondenza nel Reparto."_qs;
    } else if (lista == Rischi) {
        trovato = m_rischi->Conta() > 0;
        messaggio = u"RISCHI - Non è stata trovata nessuna corrispondenza nel Reparto."_qs;
    } else {
        trovato = m_vaccinazioni->Conta() > 0;
        messaggio = u"VACCINAZIONI - Non è stata trovata nessuna corrispondenza nel Reparto."_qs;
    }
    if (!trovato) {
        if (nonTrovati)
            nonTrovati->append(messaggio);
        else
            core::Informa(messaggio);
    }
}

// Replaces the lists named by liste with the merge of what the department sets for the given
// roles. Several flags may be combined, as CambioMansioneSecondaria does with Tutte.
void TFR_ProtocolloDipendente::UnisciReparto(const services::MansioniDipendente &mansioni, int liste)
{
    svuota(liste);
    core::Database *db = m_programma->GetDatabase();
    if (liste & Programma) {
        services::ProgrammaUnito unito;
        // A failure does not end the method: this list stays empty, and the others requested are
        // still loaded.
        if (esitoUnione(services::UnisciProgrammiReparto(m_reparto, mansioni, unito, db)))
            aggiungiProgramma(unito);
    }
    if (liste & Rischi) {
        services::RischiUniti unito;
        // The department's risks come with unit, value, time and note, and all of them are copied
        // into the employee's row.
        if (esitoUnione(services::UnisciRischiReparto(m_reparto, mansioni, unito, db)))
            for (const services::TInfoRis &i : unito.info)
                aggiungiRischio(i.codiceRischio, i.unitaValore, i.valore, i.unitaTempo, i.tempo, i.nota);
    }
    if (liste & Vaccinazioni) {
        services::VaccinazioniUnite unito;
        if (esitoUnione(services::UnisciVaccinazioniReparto(m_reparto, mansioni, unito, db)))
            for (int i = 0; i < unito.vaccini.size(); ++i)
                aggiungiVaccinazione(core::ConvertiCodiceInVaccinazione(unito.vaccini[i]), unito.obblighi[i]);
    }
    // One refresh and one signal for the whole call, however many lists it rebuilt.
    modificate(liste);
}

// Common entry of the import buttons: it checks the role, asks before replacing a filled list,
// then picks the import that suits the source and the number of roles.
void TFR_ProtocolloDipendente::ImportaClick(Lista lista, bool daReparto)
{
    if (m_mansioni[0] <= 0)
        return core::Informa(daReparto || lista != Programma
                                 ? u"E' necessario impostare una Mansione per il dipendente."_qs
                                 : u"E' necessario selezionare una Mansione."_qs);
    bool piena = false;
    QString domanda;
    // Only the wording for the general settings names the list, through %2.
    const QString dove = daReparto ? u"%1 nel Reparto di appartenenza del dipendente.\""_qs
                                   : u"%1 in Utilità -> \"Mansione --> %2.\""_qs;
    if (lista == Programma) {
        piena = m_programma->Conta() > 0;
        domanda = daReparto ? u"Sono impostati degli esami / periodicità per la mansione corrente che continuando "
                              u"verranno sostituiti con quelli impostati"_qs
                            : u"Sono impostati degli esami / periodicità per la mansione corrente che continuando "
                              u"verranno sostituite con quelle impostate"_qs;
        domanda = dove.arg(domanda, u"Prog. Sorv. Sanitaria"_qs);
    } else if (lista == Rischi) {
        piena = m_rischi->Conta() > 0;
        domanda = dove.arg(u"Sono impostati rischi per la mansione corrente che continuando verranno sostituiti con "
                           u"quelli impostati"_qs,
                           u"Rischi"_qs);
    } else {
        piena = m_vaccinazioni->Conta() > 0;
        domanda = dove.arg(u"Sono impostate vaccinazioni per la mansione corrente che continuando verranno "
                           u"sostituite con quelle impostate"_qs,
                           u"Vaccinazioni"_qs);
    }
    // An empty list has nothing to lose and is imported without asking.
    if (piena && !core::Chiedi(domanda + u"\r\nSei sicuro di voler continuare?"_qs, {core::mbNo, core::mbSi}))
        return;
    // ImportaUtilita sorts out one or several roles by itself, while for the department the choice
    // is made here. Roles {5, 0, 0} go to ImportaReparto, which reports when nothing is found; {5,
    // 7, 0} and {5, 0, 7} go to UnisciReparto with all the roles, which gives no such message.
    if (!daReparto)
        ImportaUtilita(lista, nullptr);
    else if (m_mansioni[1] > 0 || m_mansioni[2] > 0)
        UnisciReparto(m_mansioni, lista);
    else
        ImportaReparto(lista, nullptr);
}

// Changes of job role.

void TFR_ProtocolloDipendente::CambioMansionePrincipale(int nuova, int precedente)
{
    if (nuova == precedente)
        return;
    // Stored before the question, so the new role counts for later imports even if the user
    // declines this one.
    m_mansioni[0] = nuova;
    const int scelta = core::MostraMessaggioScelte(
        u"La mansione è stata cambiata, vuoi impostare automaticamente il protocollo sanitario, i rischi e le "
        u"vaccinazioni previste per questa mansione?\r\nDa dove vuoi compiare il protocollo?"_qs,
        TipoMessaggio::Domanda, {u"Reparto"_qs, u"Utilità"_qs, u"Annulla"_qs});
    // The answer is a number: 9 stands for the first button, Reparto, and 10 for the second,
    // Utilità. Anything else, Annulla included, leaves the lists alone. Reordering the captions
    // above would swap the sources unless the tests on 9 and 10 change with them.
    if (scelta != 9 && scelta != 10)
        return;
    QStringList nonTrovati;
    // Each pass replaces one list and emits its own ListeModificate, so a receiver hears three
    // signals. ImportaClick's question about replacing filled lists is not asked here.
    for (const Lista l : {Programma, Rischi, Vaccinazioni}) {
        if (scelta == 9)
            ImportaReparto(l, &nonTrovati);
        else
            ImportaUtilita(l, &nonTrovati);
    }
    // The lines gathered from the three imports appear in one message, one to a line, instead of
    // up to three messages in a row.
    if (!nonTrovati.isEmpty())
        core::Informa(nonTrovati.join(u"\r\n"_qs));
}

void TFR_ProtocolloDipendente::CambioMansioneSecondaria(int quale, int nuova)
{
    // quale is both the index in m_mansioni and the number shown in the question: 1 or 2, since
    // slot 0 is the main role. As with the main role, the code is kept whatever the answer.
    m_mansioni[size_t(quale)] = nuova;
    const QString domanda =
        u"La mansione secondaria %1 è stata cambiata, vuoi aggiornare automaticamente il protocollo sanitario, i "
        u"rischi e le vaccinazioni impostate con la mansione principale mixandole con questa mansione?"_qs.arg(quale);
    if (MostraMessaggio(domanda, {core::mbSi, core::mbNo}, TipoMessaggio::Domanda) != core::mbSi)
        return;
    // A change of the first secondary role merges it with the main one and leaves the third slot
    // out; a change of the second merges all three. With {5, 7, 9}, quale 1 gives {5, 7, 0} and
    // quale 2 gives {5, 7, 9}. The source is the department in both cases, and all three lists are
    // rebuilt.
    UnisciReparto(quale == 1 ? services::MansioniDipendente{m_mansioni[0], m_mansioni[1], 0} : m_mansioni, Tutte);
}

} // namespace vorkan::forms
