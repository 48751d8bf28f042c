/*
 * Ties the pages of the visit window to one visit record: the constructor builds and connects
 * them, Carica reads the record's lists and fills the controls, and the buttons and shortcuts lead
 * to the same confirm, save, cancel and print methods. The row lists live in m_liste and are
 * handed to the medical-examination page by impostaSezioni, which has to run after each
 * replacement of m_liste. While m_caricamento is set, changes in the controls do not mark the
 * visit as modified. Methods that read m_visita expect a record to be set; Carica() without
 * arguments is the one that tests for it.
 */
#include "forms/visit/f_visita.h"

#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/cachetabelle.h"
#include "core/db/database.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"
#include "forms/visit/codicigriglievisita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/pagine/paginacampi.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"
#include "forms/visit/pagine/sezioneanamnesipatologica.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezionediagnosiprincipali.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/percorsivisita.h"
#include "forms/visit/registro.h"
#include "forms/visit/stampadocumentivisita.h"
#include "forms/visit/strumentivisita.h"
#include "records/company/azienda.h"
#include "records/company/normopatologie.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <utility>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

namespace vorkan::forms {

namespace {

// The window's initial size; the other exams narrow it.
constexpr int kLarghezzaVisita = 1100;
constexpr int kAltezzaVisita = 734;


} // namespace

// Measures the pages, so it must run once they are built. If they need 1200 px, with a 17 px
// scroll bar and margins of 9 on each side, the sum of 1235 beats the standard 1100; if they need
// 1000, the sum is 1035 and 1100 holds.
void TF_Visita::dimensionaPerSchermo()
{
    // As wide as the pages need (a laptop's 1366 px hold them), never beyond the screen.
    const int pagine = ui.PageControl1->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
        + layout()->contentsMargins().left() + layout()->contentsMargins().right();
    core::DimensionaNelloSchermo(this, QSize(std::max(kLarghezzaVisita, pagine), kAltezzaVisita));
}

// m_liste and m_impostazioniVuote are created before the body runs: impostaSezioni dereferences
// the first and Impostazioni() falls back on the second, both before any visit is loaded. setupUi
// comes ahead of all the steps that touch ui.
TF_Visita::TF_Visita(QWidget *parent, core::Database *db)
    : FinestraRecord(parent)
    , m_db(db)
    , m_liste(std::make_unique<ListeVisita>(db))
    , m_impostazioniVuote(std::make_unique<records::TR_Personalizzazioni>(core::tstrNessuno, db))
{
    setObjectName(u"F_Visita"_qs);
    setWindowTitle(u"Visita"_qs);
    ui.setupUi(this);
    creaControlliMappe();
    creaImportazioni();
    collegaModuliVisita();
    creaSchedeDocumenti();
    // The employee's documents and e-mails are not the visit's.
    NonSeguire(ui.TS_Documenti);
    NonSeguire(ui.TS_Email);
    dimensionaPerSchermo();
    mostraPagina(ui.TS_RadiazioniIonizzanti, false);
    // Moves panels from one section to another, so it comes before the pages prepare their layout
    // and before the tab order is set at the end.
    dispostaPerImpostazioni();
    // The pages that are classes of their own: their layout and lists, once.
    for (PaginaCampi *pagina : ui.PagineClassi())
        pagina->Prepara();
    ui.VisitaMedica->Prepara();
    impostaSezioni();
    connect(ui.VisitaMedica->DiagnosiPrincipali(), &SezioneDiagnosiPrincipali::NoteIdoneita,
            ui.VisitaMedica->DatiGenerali(), &SezioneDatiGeneraliVisitaMedica::ImpostaNoteIdoneita);
    collegaComportamentiPagine();
    collegaVincoli();
    collegaScelte();
    connect(ui.PageControl1, &QTabWidget::currentChanged, this, &TF_Visita::PageControl1Change);

    connect(ui.PSB_Salva, &QToolButton::clicked, this, &TF_Visita::I_ConfermaClick);
    connect(ui.PSB_SalvaVisita, &QToolButton::clicked, this, &TF_Visita::I_SalvaClick);
    connect(ui.PSB_Annulla, &QToolButton::clicked, this, &TF_Visita::I_AnnullaClick);
    connect(ui.PSB_Stampa, &QToolButton::clicked, this, &TF_Visita::I_StampaClick);
    connect(ui.Panel3, &IntestazioneVisita::EsameUscito, this, &TF_Visita::MLCB_EsameExit);
    connect(ui.Panel3, &IntestazioneVisita::PeriodicitaUscita, this, &TF_Visita::MLCB_PeriodicitaExit);
    connect(ui.VisitaMedica, &PaginaVisitaMedica::SottopaginaScelta, this, &TF_Visita::SottopaginaVisitaMedicaScelta);
    connect(ui.VisitaMedica->RischiProtezioni(), &SezioneRischiProtezioni::RischiModificati, this,
            &TF_Visita::mostraRadiazioniIonizzanti);
    connect(ui.DatiVisita, &PaginaDatiVisita::VisitaChiusa, this, &TF_Visita::RB_StatoVisitaChiusaClick);

    // The pages tell what the user changed in their controls, grids and lists (the further
    // exams, the documents and the e-mails are written at once and tell nothing).
    const auto cambiata = [this] {
        // The flag is read when the signal arrives, not when it is connected. Filling the controls
        // from the record can emit the same signals as typing, and without this test an opening
        // visit would count as modified.
        if (!m_caricamento)
            SegnaModificata();
    };
    for (PaginaCampi *pagina : ui.PagineClassi())
        connect(pagina, &PaginaCampi::Modificata, this, cambiata);
    // The instrument layer runs a page's instrument button on this window.
    for (PaginaCampi *pagina : ui.PagineClassi())
        connect(pagina, &PaginaCampi::ComandoStrumento, this, [this](const QString &nome) {
            // The instrument layer is looked up at each click. If none is installed, or it does
            // not know the command, the click does nothing.
            if (StrumentiVisita *s = GetStrumentiVisita(); s && s->HaComando(nome))
                s->EseguiComando(nome, *this);
        });
    connect(ui.Panel3, &IntestazioneVisita::Modificata, this, cambiata);
    connect(ui.VisitaMedica, &PaginaVisitaMedica::Modificata, this, cambiata);
    connect(ui.EsamiUrineSangue, &PaginaEsamiUrineSangue::Modificata, this, cambiata);
    // A caption named after its button presses it, as the picture beside it does.
    core::CollegaDidascaliePulsanti(this);
    // Every input of the window reaches the Alt shortcuts through the dialog's one filter.
    QList<QWidget *> controlli;
    const QList<QWidget *> tutti = findChildren<QWidget *>();
    for (QWidget *w : tutti)
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTableWidget *>(w) || qobject_cast<QListWidget *>(w))
            controlli << w;
    // The list is a snapshot taken after all pages are built, so an input created later needs its
    // own call. QAbstractButton covers tool buttons, check boxes and radio buttons together.
    InstradaTasti(controlli);
    ui.OrdinaTabulazione(this);
}

TF_Visita::~TF_Visita() = default;

// Gives the practice settings when they are loaded and the window's empty ones otherwise, so
// callers get a valid reference without testing.
const records::TR_Personalizzazioni &TF_Visita::Impostazioni() const
{
    return records::PersonalizzazioniCaricate() ? *records::PersonalizzazioniCaricate() : *m_impostazioniVuote;
}

// Panels are moved here, not duplicated. With AP_IN_ESO on, the measures panel goes to the new or
// the old objective examination, as NEW_ESA_OBB says; with it off, the panel stays in the general
// data.
void TF_Visita::dispostaPerImpostazioni()
{
    const records::TR_Personalizzazioni &p = Impostazioni();
    if (p.GetAP_IN_ESO()) {
        if (p.GetNEW_ESA_OBB()) {
            QWidget *misure = ui.VisitaMedica->DatiGenerali()->PannelloMisure();
            ui.VisitaMedica->EsameObiettivoNuovo()->MettiMisure(misure);
            misure->setMinimumHeight(40);
        } else {
            ui.VisitaMedica->EsameObiettivo()->MettiMisureInAlto(ui.VisitaMedica->DatiGenerali()->PannelloMisure(),
                                                                 false);
        }
    }
    ui.VisitaMedica->AnamnesiPatologica()->MostraPatologie(p.GetNEW_ESA_OBB());
    ui.VisitaMedica->DatiGenerali()->MostraPatologie(p.GetNEW_ESA_OBB());
    // Either the panel of the current pathologies moves into the pathological history, or both
    // history sections are told to use their tall memo.
    if (p.GetAIVC_IN_APAF()) {
        ui.VisitaMedica->AnamnesiPatologica()->AccogliPatologieAttuali(
            ui.VisitaMedica->DatiGenerali()->PannelloPatologieAttuali());
    } else {
        ui.VisitaMedica->AnamnesiPatologica()->MemoAlto();
        ui.VisitaMedica->AnamnesiFamiliare()->MemoAlto();
    }
    ui.Audiometria->Disponi(p);
}

// The order is fixed: the record is initialised first, because the lists take their codes from it,
// then the lists are read, then the controls filled. The first failing step ends the opening and
// its error goes to the caller unshown. The overload without arguments completes a successful load
// with FineCaricamento.
core::Esito TF_Visita::Carica(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita)
{
    // One read transaction for the opening, and each code-table entry read once: the
    // grids' rows look their entries up one by one.
    const core::AmbitoLettura lettura(m_db);
    // Both guards must stay named variables: they last until the method returns and so cover the
    // lists and the filling of the grids. A temporary would end on its own line.
    const core::CacheTabelle tabelle(m_db);
    m_caricamento = true;
    // Nothing to print with: the command is disabled.
    ui.PSB_Stampa->setEnabled(GetStampaDocumentiVisita() != nullptr);
    m_documenti = documenti;
    m_visitaAppenaCreata = nuovaVisita;
    if (core::Esito e = InizializzaVisita(visita); !e)
        return e;
    if (core::Esito e = CaricaListeVisita(reparto); !e)
        return e;
    // The kinds whose entries the grids would end up reading whole are read at once.
    if (m_liste->Caricate()) {
        // The cache is not used inside a unit of work. The outcome of the early read is dropped on
        // purpose: it just saves time, and an opening does not fail because of it.
        core::Database *db = core::DatabaseOPredefinito(m_db);
        if (core::CacheTabelle *cache = db->InUnitOfWork() ? nullptr : core::CacheTabelle::Aperta(db))
            (void)cache->Prevedi(CodiciVociGriglie(*m_liste));
    }
    // Comes after the early read, so that the rows looked up while the grids fill can profit from
    // it.
    CaricaDatiAVideo();
    // The chain built with the window holds, unless the set-up moved panels by the practice's
    // variants.
    if (std::exchange(m_tabulazioneDaRifare, false))
        ui.OrdinaTabulazione(this);
    return core::Esito::riuscito();
}

// Loads again the visit the window already holds, with the department and flags remembered from
// before. Without a visit it returns false and shows nothing; a failed load is shown here.
bool TF_Visita::Carica()
{
    if (!m_visita)
        return false;
    if (const core::Esito e = Carica(*m_visita, m_codiceReparto, m_documenti, m_visitaAppenaCreata); !e) {
        mostraErrore(e);
        return false;
    }
    FineCaricamento();
    return true;
}

// Takes the codes from the record before anything is read, since the list query and the window
// title use them.
core::Esito TF_Visita::CaricaListeVisita(int reparto)
{
    m_codiceAzienda = m_visita->GetCOD_AZI();
    m_codiceReparto = reparto;
    m_codiceDipendente = m_visita->GetCOD_DIP();
    m_codiceVisita = m_visita->GetCOD_VIS();
    m_liste = std::make_unique<ListeVisita>(m_db);
    // Rows are read for a visit already stored; a new one goes on with the empty lists just
    // created.
    if (m_visita->GetStato() == core::tstrUpdate) {
        QStringList avvisi;
        if (core::Esito e = m_liste->Carica(m_codiceVisita, m_codiceAzienda, avvisi); !e)
            return e;
        // Notices differ from an error: they are joined into one message, a line each, and the
        // opening continues.
        if (!avvisi.isEmpty())
            core::MostraMessaggio(avvisi.join(u"\r\n"_qs), {core::mbOk}, core::TipoMessaggio::Errore);
    }
    impostaSezioni();
    if (m_documenti) {
        ui.PageControl1->setCurrentWidget(ui.TS_Documenti);
    }
    // Called directly because the tab widget emits no signal when the current page stays the same.
    // After the switch to the documents it may have run already, so it has to tolerate a second
    // run.
    PageControl1Change();
    return core::Esito::riuscito();
}

// For exam E, company A and employee D the title is "E (A - D)"; without an employee record it
// becomes "E (A - )".
void TF_Visita::CaricaDatiAVideo()
{
    records::TR_Visita &v = *m_visita;
    const QString nomeDipendente = m_dipendente ? m_dipendente->GetNOM_DIP() : QString();
    setWindowTitle(v.GetEsame()->GetDESCRIZ() + u" ("_qs + records::TR_Azienda::NomeDaCodice(m_codiceAzienda, m_db)
                   + u" - "_qs + nomeDipendente + u')');
    if (m_dipendente)
        ui.Panel3->MostraStatoDipendente(m_dipendente->GetStatoDipendente()->GetDESCRIZ());
    ui.Panel3->MostraVisita(v);
    // The page gets a bare pointer, possibly null; the window remains the owner of the employee
    // record.
    if (m_moduli.spirometria)
        ui.Spirometria->ImpostaDipendente(m_dipendente.get());
    // The pages are filled for a stored visit; a new one shows its title and header here. The
    // result is remembered after this step, or the rule would start from the previous content.
    if (v.GetStato() == core::tstrUpdate)
        mostraDatiVisita();
    // The result rule starts from the result shown.
    ui.DatiVisita->RicordaRisultato();
}

// The lists are replaced by empty ones and not set to null, because impostaSezioni dereferences
// them. It must follow at once: the assignment has destroyed the lists handed out before.
void TF_Visita::LiberaListeVisita()
{
    m_liste = std::make_unique<ListeVisita>(m_db);
    impostaSezioni();
    m_normopatologie.reset();
    m_dipendente.reset();
}

void TF_Visita::impostaSezioni()
{
    ui.VisitaMedica->Imposta(*m_liste, m_visita);
}

// Collects every missing item instead of stopping at the first: two header fields and the fitness
// judgement give three lines. The text is appended to messaggi, so the caller passes an empty
// string.
bool TF_Visita::ControllaDati(QString &messaggi)
{
    bool completo = true;
    const auto manca = [&](const QString &riga) {
        messaggi += riga + u"\r\n"_qs;
        completo = false;
    };
    for (const QString &riga : ui.Panel3->Mancanti())
        manca(riga);
    // The fitness judgement is required only with the medical-examination module active, and one
    // customer is exempt from it.
    if (m_moduli.visitaMedica && !core::IsClienteOttavioBrenzi()
        && !ui.VisitaMedica->DatiGenerali()->IdoneitaImpostata())
        manca(u"Idoneità non impostata."_qs);
    return completo;
}

// The window notes that something has been stored only after the record reports success, so a
// failed write leaves m_memorizzata as it was.
bool TF_Visita::SalvaOraVisita(const QString &ora)
{
    if (!m_visita->SalvaORA_VIS(ora))
        return false;
    m_memorizzata = true;
    return true;
}

// Logs a failure and returns it without a message; showing it is up to the caller.
core::Esito TF_Visita::Memorizza()
{
    const core::Esito esito = SalvaVisita();
    if (!esito)
        qCWarning(registroVisita).noquote() << "visit" << m_codiceVisita << ":" << esito.messaggio << esito.dettagli;
    return esito;
}

// silenzioso suppresses the confirmation alone. When Salva fails, this method adds no message of
// its own.
bool TF_Visita::SalvaVisitaConMessaggio(bool silenzioso)
{
    if (!Salva())
        return false;
    if (!silenzioso)
        core::MostraMessaggio(u"Salvataggio effettuato."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
    return true;
}

void TF_Visita::mostraErrore(const core::Esito &esito)
{
    qCWarning(registroVisita).noquote() << "visit" << m_codiceVisita << ":" << esito.messaggio << esito.dettagli;
    core::MostraMessaggio(esito.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, esito.dettagli);
}

// The missing items are shown as information and not as an error, all in one message, and false
// tells the caller not to go on.
bool TF_Visita::Controlla()
{
    QString messaggi;
    if (ControllaDati(messaggi))
        return true;
    core::MostraMessaggio(messaggi, {core::mbOk}, core::TipoMessaggio::Informazioni);
    return false;
}

void TF_Visita::I_SalvaClick() { (void)SalvaVisitaConMessaggio(false); }

void TF_Visita::MLCB_EsameExit() { ImpostaEsame(); }

// Leaving the periodicity runs the same set-up as leaving the exam, so a change to either is
// treated alike.
void TF_Visita::MLCB_PeriodicitaExit() { ImpostaEsame(); }

core::EsitoPercorso TF_Visita::CartellaDocumentiDipendente() const
{
    // The forms:: prefix is needed: without it the name would resolve to this member, which takes
    // no arguments.
    return forms::CartellaDocumentiDipendente(m_codiceAzienda, m_codiceDipendente, m_db);
}

// Returns an empty path when the folder is unavailable, so callers must test for it. The user is
// told the first time; later calls fail silently.
QString TF_Visita::CartellaImmaginiVisita()
{
    const core::EsitoPercorso cartella = CartellaDocumentiDipendente();
    if (cartella.ok)
        return cartella.percorso;
    if (!m_cartellaNonDisponibileDetta) {
        // Set before the message opens, so that a call arriving while it is on screen does not
        // open a second one.
        m_cartellaNonDisponibileDetta = true;
        core::MostraMessaggio(MessaggioCartellaNonDisponibile, {core::mbOk}, core::TipoMessaggio::Errore,
                              cartella.errore);
    }
    return {};
}

// The command table is built anew at each key press, so printing follows the present state of its
// button: with the button disabled the command stays unset and the shortcut cannot get round it.
void TF_Visita::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi c;
    c.conferma = [this](QObject *) { I_ConfermaClick(); };
    c.annulla = [this](QObject *) { I_AnnullaClick(); };
    c.salva = [this](QObject *) { I_SalvaClick(); };
    if (ui.PSB_Stampa->isEnabled())
        c.stampa = [this](QObject *) { I_StampaClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), c);
}

} // namespace vorkan::forms
