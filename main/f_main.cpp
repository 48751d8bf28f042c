/*
 * Builds the main window and carries the program from start to exit. FormCreate asks for the login
 * itself and AvviaDopoLogin receives its answer; both reset the state through preparaAvvio and
 * then let concludiAvvio run the ordered steps of passiDopoLogin. Those steps open the database,
 * set the global user and doctor, load the settings, upgrade, and only then adapt buttons and
 * title. ProgrammaAvviato carries the outcome on to closeEvent, which asks its questions only
 * after a start that succeeded. The timing list in m_traccia begins once a login is given and
 * collects lines until ScriviTracciaAvvio releases it.
 */
#include "main/f_main.h"

#include "core/base/avanzamento.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/dm_ostrel.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/impostazioni.h"
#include "core/base/personalizzazionistudio.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "core/ui/dialogobase.h"
#include "exchange/widgets/f_gestione_invio_file_ftp.h"
#include "main/registro.h"
#include "main/schedaaziende.h"
#include "records/company/azienda.h"
#include "records/company/riepilogoazienda.h"
#include "records/settings/personalizzazioni.h"
#include "services/comportamentogriglia.h"
#include "services/idoneitasospese.h"
#include "services/modellogriglia.h"
#include "services/visitevisibili.h"
#include "shell/start/accesso.h"
#include "shell/start/statoapplicazione.h"
#include "shell/upgrade/aggiornamenti.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vorkan::main {

using namespace shell;

using namespace records;

namespace {

const QString kTitolo = u"Vorkan"_qs;

// One empty field among the four is enough to keep the upload button disabled.
bool PortaleConfigurato(const TR_Personalizzazioni &p)
{
    return !p.GetPOR_URL().isEmpty() && !p.GetPOR_PAT().isEmpty() && !p.GetPOR_USR().isEmpty()
        && !p.GetPOR_PSW().isEmpty();
}

// The active employees of every company counted again (the Velmora variant's exit), in
// one statement: the progress shows it running.
void RicontaDipendentiAttivi()
{
    // The total is 1 because a single statement does the work, so the bar goes straight from empty
    // to full.
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(1, u"Aggiornamento nr. dipendenti attivi per aziende"_qs);
    // Lets the progress window paint itself before the call below blocks the main thread.
    QCoreApplication::processEvents();
    const core::Esito esito = records::RicalcolaDipendentiAttiviAziende();
    avanzamento.Aggiorna(1);
    // Closed before any error is shown, so that the message does not compete with the progress
    // window.
    avanzamento.Chiudi();
    if (!esito)
        core::MostraMessaggio(esito.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, esito.dettagli);
}

} // namespace

TF_Main::TF_Main(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"F_Main"_qs);
    setWindowTitle(kTitolo);
    // The callbacks are set before creaListe builds the tabs. The last case takes the visits and
    // also any level outside the first three.
    m_contesto.carica = [this](int livello, bool primaRiga) {
        switch (livello) {
        case kLivelloAziende:
            return CaricaAziende(primaRiga);
        case kLivelloReparti:
            return CaricaReparti(primaRiga);
        case kLivelloDipendenti:
            return CaricaDipendenti(primaRiga);
        default:
            return CaricaVisite(primaRiga);
        }
    };
    m_contesto.datiSensibili = [this] { return m_datiSensibili; };
    m_contesto.aziendaCorrente = [this] { return GetCodiceAziendaSelezionata(); };
    m_contesto.visiteCambiate = [this](int dipendente) { riscriviUltimaVisitaDipendente(dipendente); };
    m_contesto.stampa = [this](int tipo, const QList<int> &altriDipendenti, const QString &cartella, int opzione) {
        ImpostaStampaSelezionata(tipo);
        StampaDaLista(altriDipendenti, cartella, opzione);
    };
    m_contesto.contaAziende = [this] { AggiornaContaAziendeAttive(); };
    // The buttons of this row must exist before the crea... calls further down: creaAltriComandi
    // connects PSB_ImportExport and adds its bar to the layout installed on this widget.
    auto *centro = new QWidget(this);
    PSB_Portatile = new QPushButton(u"Portatile"_qs, centro);
    PSB_Portatile->setObjectName(u"PSB_Portatile"_qs);
    PSB_UploadPortale = new QPushButton(u"Upload Portale"_qs, centro);
    PSB_UploadPortale->setObjectName(u"PSB_UploadPortale"_qs);
    PSB_ImportExport = new QPushButton(u"Preventivi"_qs, centro);
    PSB_ImportExport->setObjectName(u"PSB_ImportExport"_qs);
    // Stays hidden until passiDopoLogin shows it, so a start that fails earlier never offers it.
    PSB_ImportExport->hide();
    PSB_IdoSos = new QPushButton(u"Idon. sosp."_qs, centro);
    PSB_IdoSos->setObjectName(u"PSB_IdoSos"_qs);
    // Enabled only by mostraIdoneitaSospese, when the count is above 0.
    PSB_IdoSos->setEnabled(false);
    PSB_EsaInt = new QPushButton(u"Esa.Int.scad."_qs, centro);
    PSB_EsaInt->setObjectName(u"PSB_EsaInt"_qs);
    PSB_EsaInt->setEnabled(false);
    PSB_EsamiLaboratorio = new QPushButton(u"Esami aperti"_qs, centro);
    PSB_EsamiLaboratorio->setObjectName(u"PSB_EsamiLaboratorio"_qs);
    PSB_EsamiLaboratorio->setEnabled(false);
    PSB_EsamiLaboratorio->hide();
    connect(PSB_IdoSos, &QPushButton::clicked, this, &TF_Main::PSB_IdoSosClick);
    connect(PSB_EsaInt, &QPushButton::clicked, this, &TF_Main::PSB_EsaIntClick);
    connect(PSB_EsamiLaboratorio, &QPushButton::clicked, this, &TF_Main::PSB_EsamiLaboratorioClick);
    // The documents of the selected company to the portal.
    connect(PSB_UploadPortale, &QPushButton::clicked, this,
            [this] { exchange::ApriInvioFilePortale(CodiceAziendaSelezionata(), this); });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_qs);
    // Together with the single shot this gives one timeout, a second after each start of the
    // timer; the constructor does not start it.
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TF_Main::Timer1Timer);
    L_Stato = new QLabel(centro);
    L_Stato->setObjectName(u"L_Stato"_qs);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(PSB_Portatile);
    pulsanti->addWidget(PSB_UploadPortale);
    pulsanti->addWidget(PSB_ImportExport);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_IdoSos);
    pulsanti->addWidget(PSB_EsaInt);
    pulsanti->addWidget(PSB_EsamiLaboratorio);
    auto *layout = new QVBoxLayout(centro);
    layout->addLayout(pulsanti);
    layout->addWidget(L_Stato);
    creaListe(centro);
    creaComandi(centro);
    creaAltriComandi(centro);
    creaComandiEsportazione();
    // Comes after the creation of the commands, since it enables and disables buttons that must
    // already exist.
    AggiornaComandiSenzaUfficio();
    // The settings window saves the row the commands read: the buttons it decides follow.
    if (core::PersonalizzazioniStudio *p = core::GetPersonalizzazioniStudio())
        connect(p, &core::PersonalizzazioniStudio::Cambiate, this, &TF_Main::personalizzazioniCambiate);
    setCentralWidget(centro);
    core::DimensionaNelloSchermo(this, QSize(900, 600));
}

TF_Main::~TF_Main() = default;

void TF_Main::personalizzazioniCambiate()
{
    // The signal may come while no settings are loaded; the button then keeps its state.
    if (const TR_Personalizzazioni *p = PersonalizzazioniCaricate())
        PSB_UploadPortale->setEnabled(PortaleConfigurato(*p));
}

void TF_Main::AggiungiTraccia(const QString &etichetta)
{
    // Does nothing before a login and after ScriviTracciaAvvio, so callers need not check whether
    // timing is still going on.
    if (m_traccia)
        m_traccia->append(RigaTraccia(etichetta, m_inizio));
}

void TF_Main::ScriviTracciaAvvio()
{
    if (!m_traccia)
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an earlier list as it was.
    QSaveFile f(core::GetCartellaTemp() + QString::fromUtf16(NomeFileTracciaAvvio));
    // The timing list is for the support: a file that cannot be written is only logged.
    if (!f.open(QIODevice::WriteOnly) || f.write(m_traccia->join(u"\r\n"_qs).toUtf8() + "\r\n") < 0 || !f.commit())
        qCWarning(registroMain).noquote()
            << "Start-up timing not written to" << f.fileName() << ":" << f.errorString();
    // Released even when the writing failed: later calls to AggiungiTraccia then add nothing, and
    // a second call here returns at once.
    m_traccia.reset();
}

void TF_Main::FormCreate()
{
    RisultatoLogin login;
    // The short circuit matters: without readable settings the login is not asked for, and
    // ProgrammaAvviato stays false as preparaAvvio left it.
    if (preparaAvvio() && ApriLogin(login))
        concludiAvvio(login);
}

void TF_Main::AvviaDopoLogin(const RisultatoLogin &login)
{
    if (preparaAvvio())
        concludiAvvio(login);
}

bool TF_Main::preparaAvvio()
{
    // Everything a previous start may have left is cleared first, so a start that ends early does
    // not show old rights or old timings.
    m_traccia.reset();
    m_controlliAvvio = false;
    m_datiSensibili = false;
    m_dataUltimaNuovaVisita = core::Oggi();
    ProgrammaAvviato = false;

    if (core::Esito e = core::LeggiImpostazioni(); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Informazioni);
        return false;
    }
    return true;
}

void TF_Main::concludiAvvio(const RisultatoLogin &login)
{
    // The steps set ProgrammaAvviato to true early on, so both a false result and an exception
    // must take it back here. Otherwise closeEvent would treat a failed start as a running
    // program.
    try {
        if (!passiDopoLogin(login))
            ProgrammaAvviato = false;
    } catch (const std::exception &e) {
        core::MostraMessaggio(QString::fromUtf8(e.what()), {core::mbOk}, core::TipoMessaggio::Errore);
        ProgrammaAvviato = false;
    }
    // Written for failed starts too, provided the list was created.
    AggiungiTraccia(u"Fine di FormCReaTe: "_qs);
}

bool TF_Main::passiDopoLogin(const RisultatoLogin &login)
{
    // Taken before the first line is written, because the timing lines are all made with this
    // start time.
    m_inizio = core::AdessoDiSistema();
    m_traccia = QStringList{RigaInizioTraccia(m_inizio)};

    // The login dialog leaves the chosen database open; a login made elsewhere need not.
    if (core::Esito e = ApriDatabaseCorrente(); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return false;
    }
    StudioPiuDottori = core::InstallazionePiuDottori();
    DatabaseCorrente = login.database;

    // Already true while the remaining steps run; concludiAvvio sets it back if one of them fails.
    ProgrammaAvviato = true;
    ClienteVerdesca = core::IsClienteVerdesca();
    // Set before the visibility, the user type and the suspended count below, which all depend on
    // the current user.
    core::UtenteCorrente = login.utente;
    // A failure here is reported but does not end the start, unlike a failure to open the database
    // or load the settings.
    if (QString errore; !core::ImpostaVisibilitaUtente(login.utente, errore))
        core::MostraMessaggio(errore, {core::mbOk}, core::TipoMessaggio::Errore);
    DottoreCorrente = login.dottore;
    ContatoreImmagineDocOnLine = 1;
    QString avviso;
    // The call can succeed and still leave a notice in avviso, which is shown below without
    // stopping the start.
    if (core::Esito e = AvviaPersonalizzazioni(nullptr, &avviso); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return false;
    }
    if (!avviso.isEmpty())
        core::MostraMessaggio(avviso, {core::mbOk}, core::TipoMessaggio::Informazioni);

    // A slave keeps the button for its package entries alone.
    PSB_Portatile->setVisible(!PersonalizzazioneCorrente(&TR_Personalizzazioni::GetOFFLINE));

    AggiungiTraccia(u"Prima di Aggiornamenti : "_qs);
    // Receives the list itself and the start time, so the upgrade can add its own timing lines
    // between those written here.
    EseguiAggiornamenti(*m_traccia, m_inizio);

    AggiungiTraccia(u"Prima di Utente Slave : "_qs);
    PSB_ImportExport->show();
    m_aziende->MostraComandiInstallazione();

    AggiungiTraccia(u"Prima di GetOfficeVersione : "_qs);
    VersioneOffice = 0;
    AggiungiTraccia(u"Dopo di GetOfficeVersione : "_qs);
    CartellaCopiaDocumenti.clear();

    AggiungiTraccia(u"Prima di set CreaPDFCreator : "_qs);
    CreaPDFCreator();

    AggiungiTraccia(u"Prima di set TabVisible : "_qs);
    const int tipo = core::GetTipoUtente(core::UtenteCorrente);
    // Only administrators and doctors begin with sensitive data enabled; others have to use the
    // toggle and log in as one of these.
    m_datiSensibili = tipo == core::tuAmministratore || tipo == core::tuDottore;
    // With a database named Studio the title Vorkan becomes Vorkan (Studio), and the offline mark
    // below is appended after that.
    setWindowTitle(windowTitle() + u" ("_qs + DatabaseCorrente + u")"_qs);

    AggiungiTraccia(u"Prima di set Relazione Sanitaria Rsm : "_qs);
    if (PersonalizzazioneCorrente(&TR_Personalizzazioni::GetOFFLINE))
        setWindowTitle(windowTitle() + u" [ O F F L I N E ]"_qs);

    m_controlliAvvio = false;
    // An offline copy skips the count, so PSB_IdoSos stays disabled as the constructor made it.
    if (!PersonalizzazioneCorrente(&TR_Personalizzazioni::GetOFFLINE)) {
        // Counted once per run, on the main thread; a failure ends the start like any other.
        AggiungiTraccia(u"Prima di TThreadIdoneitaSospese.Create : "_qs);
        mostraIdoneitaSospese(services::ContaIdoneitaSospese(services::CaricaRegolaUtente(core::UtenteCorrente)));
        AggiungiTraccia(u"Dopo TThreadIdoneitaSospese.Create : "_qs);
    }
    // The settings pointer is not tested here: this line is reached only after
    // AvviaPersonalizzazioni has succeeded.
    PSB_UploadPortale->setEnabled(PortaleConfigurato(*PersonalizzazioniCaricate()));
    L_Stato->setText(u"Utente: "_qs + core::UtenteCorrente);
    // The installation's buttons may ask for more width than the window was made with.
    core::DimensionaNelloSchermo(this, size());
    return true;
}

void TF_Main::mostraIdoneitaSospese(int conta)
{
    // A count of 3 gives the caption Idon. sosp. (3); with 0 the button is disabled and its text
    // is left alone.
    PSB_IdoSos->setEnabled(conta > 0);
    if (conta > 0)
        PSB_IdoSos->setText(u"Idon. sosp. ("_qs + QString::number(conta) + u')');
}

void TF_Main::proteggiDocumenti()
{
    if (core::DocumentiDaProteggere.isEmpty())
        return;
    core::MostraMessaggio(u"ATTENZIONE!!! Sono presenti documenti che necessitano di protezione!!!."_qs, {core::mbOk},
                          core::TipoMessaggio::Informazioni);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(core::DocumentiDaProteggere.size()), u"Elaborazione in corso"_qs);
    // Collects the failures only. Of three documents, one protected, one gone and one refused,
    // just the refused one remains.
    QStringList nonProtetti;
    // as_const keeps the loop from detaching the shared Qt list.
    for (const QString &documento : std::as_const(core::DocumentiDaProteggere)) {
        // The call works on a copy, so a failure is recorded under the name the list had, whatever
        // the call does with its argument.
        QString percorso = documento;
        // A copy already gone (deleted or protected by hand) has nothing left to protect.
        if (QFileInfo::exists(percorso) && !core::ProteggiDocumento(percorso))
            nonProtetti.append(documento);
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
    // The failures replace the list and are saved, so the next close tries them again.
    core::DocumentiDaProteggere = nonProtetti;
    core::SalvaDocumentiDaProteggere();
    if (!nonProtetti.isEmpty())
        core::MostraMessaggio(u"Impossibile proteggere i seguenti documenti:\r\n"_qs + nonProtetti.join(u"\r\n"_qs),
                              {core::mbOk}, core::TipoMessaggio::Errore);
}

void TF_Main::closeEvent(QCloseEvent *evento)
{
    // Set once a close has been accepted, so a repeated close event skips the documents, the
    // questions and the exit time.
    if (m_chiusa) {
        evento->accept();
        return;
    }
    // Runs before any question and also after a failed start, so documents are protected even if
    // the user then decides to stay.
    proteggiDocumenti();
    if (!ProgrammaAvviato) {
        m_chiusa = true;
        evento->accept();
        return;
    }
    core::MostraMessaggio(u"ATTENZIONE!!! E' preferibile effettuare le COPIE DI SICUREZZA per salvare le modifiche "
                          "apportate prima di uscire dal programma."_qs,
                          {core::mbOk}, core::TipoMessaggio::Informazioni);
    if (core::MostraMessaggio(u"Sei sicuro di voler uscire dal programma?"_qs, {core::mbNo, core::mbSi},
                              core::TipoMessaggio::Domanda)
        != core::mbSi) {
        // The window stays open and m_chiusa stays false, so the next attempt goes through the
        // whole sequence again.
        evento->ignore();
        return;
    }
    // An exit time that cannot be stored is logged and shown, but the program still closes.
    if (const core::Esito uscita = RegistraUscita(); !uscita) {
        qCWarning(registroMain).noquote() << "Exit time not recorded:" << uscita.messaggio;
        core::MostraMessaggio(u"Errore durante la memorizzazione dei dati."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, uscita.messaggio);
    }
    // Placed after the confirmation, so a refused exit does not cost a recount.
    if (core::IsClienteVelmora())
        RicontaDipendentiAttivi();
    // Counterpart of CreaPDFCreator in passiDopoLogin; a start that failed returns above and does
    // not get here.
    RilasciaPDFCreator();
    m_chiusa = true;
    evento->accept();
}

} // namespace vorkan::main
