// The main window's record commands: the new-record bar, the edit of the loaded list, the change
// of job role and the print request of a list.
#include "core/base/orologio.h"
#include "main/f_main.h"
#include "main/schedaaziende.h"
#include "main/schedadipendenti.h"
#include "main/schedareparti.h"
#include "main/schedavisite.h"

#include "main/comandilivello.h"
#include "core/base/avanzamento.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "forms/registry/f_cambiamansione.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/f_reparto.h"
#include "forms/visit/apertura.h"
#include "forms/visit/f_nuovavisita.h"
#include "documents/output/stampe/stampadocumento.h"
#include "main/comandisenzaufficio.h"
#include "main/registro.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/company/riepilogoazienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/aziendaesportata.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/grigliedipendenti.h"
#include "services/lock.h"
#include "services/visitevisibili.h"
#include "services/modellogriglia.h"
#include "shell/start/messaggimain.h"
#include "shell/start/statoapplicazione.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace vorkan::main {

using namespace shell;

using namespace records;

namespace {


const QString &kEsportata = services::MessaggioAziendaEsportata;

} // namespace

// Appends the button row under whatever `centro` already holds. The layout of `centro` must exist
// and be a QVBoxLayout, because the static_cast checks nothing at run time.
void TF_Main::creaComandi(QWidget *centro)
{
    auto *layout = static_cast<QVBoxLayout *>(centro->layout());
    auto *riga = new QHBoxLayout;
    // The pointer comes in by reference, so the call fills the window's own member. The object
    // name matters too: ImpostaComandiLivello finds the widgets it shows or hides by name, not by
    // member.
    auto pulsante = [&](QPushButton *&p, const char *nome, const QString &testo) {
        p = new QPushButton(testo, centro);
        p->setObjectName(QString::fromLatin1(nome));
        riga->addWidget(p);
    };
    pulsante(PSB_NuovaAzienda, "PSB_NuovaAzienda", u"Nuova azienda"_qs);
    pulsante(PSB_NuovoReparto, "PSB_NuovoReparto", u"Nuovo reparto"_qs);
    pulsante(PSB_NuovoDipendente, "PSB_NuovoDipendente", u"Nuovo dipendente"_qs);
    pulsante(PSB_NuovaVisita, "PSB_NuovaVisita", u"Nuova visita"_qs);
    pulsante(SB_CambiaMansione, "SB_CambiaMansione", u"Cambia Man"_qs);
    riga->addStretch();
    layout->addLayout(riga);
    connect(PSB_NuovaAzienda, &QPushButton::clicked, this, [this] { NuovaAzienda(); });
    connect(PSB_NuovoReparto, &QPushButton::clicked, this, [this] { NuovoReparto(); });
    connect(PSB_NuovoDipendente, &QPushButton::clicked, this, [this] { NuovoDipendente(); });
    connect(PSB_NuovaVisita, &QPushButton::clicked, this, [this] { NuovaVisita(); });
    connect(SB_CambiaMansione, &QPushButton::clicked, this, [this] { CambiaMansioneDipendenti(); });
}

void TF_Main::riscriviUltimaVisitaDipendente(int codiceDipendente)
{
    m_dipendenti->RiscriviUltimaVisita(codiceDipendente);
}

bool TF_Main::aziendaEsportata(int codiceAzienda) const
{
    return SchedaLista::AziendaEsportata(codiceAzienda, kEsportata);
}

// New records.

void TF_Main::NuovaAzienda()
{
    // The settings pointer is null when none are loaded; that counts as not portable, and slave
    // mode is then the one bar left.
    const auto *p = records::PersonalizzazioniCaricate();
    if ((p && p->GetOFFLINE()) || core::ModalitaSlave) {
        Informa(u"Non è possibile inserire nuove aziende quando si è in modalità PORTATILE o SLAVE."_qs);
        return;
    }
    const int tipo = TipoUtente();
    if (tipo != core::tuAmministratore && tipo != core::tuSegretaria) {
        Informa(u"Funzione non consentita ad un utente che non ha diritti amministrativi."_qs);
        return;
    }
    TR_Azienda azienda(core::tstrInsert);
    if (!forms::ApriAzienda(azienda, core::UtenteCorrente, false, this))
        return;
    // The new code must be in m_azienda before the reload, because CaricaAziende ends by
    // repositioning the list on that member.
    m_azienda = azienda.GetCOD_AZI();
    (void)CaricaAziende(false);
    AggiornaContaAziendeAttive();
}

void TF_Main::NuovoReparto()
{
    if (core::ModalitaSlave) {
        Informa(u"Non è possibile inserire nuovi reparti quando si è in modalità SLAVE."_qs);
        return;
    }
    // A company taken to the portable copy accepts no new departments here. The same test opens
    // NuovoDipendente, NuovaVisita and ImportaDipendenti.
    if (aziendaEsportata(m_azienda))
        return;
    TR_Reparto reparto(core::tstrInsert);
    reparto.SetCOD_AZI(m_azienda);
    if (!forms::ApriReparto(reparto, this))
        return;
    m_reparto = reparto.GetCOD_REP();
    (void)CaricaReparti(false);
}

void TF_Main::NuovoDipendente()
{
    if (aziendaEsportata(m_azienda))
        return;
    // The company and department come from the members, not from the form, so both must already be
    // those of the list the user is working in.
    TR_Dipendente dipendente(core::tstrInsert);
    dipendente.SetCOD_AZI(m_azienda);
    dipendente.SetCOD_REP(m_reparto);
    if (!forms::ApriDipendente(dipendente, false, this))
        return;
    // CaricaDipendenti repositions on this code and also makes the employees the loaded level.
    m_dipendente = dipendente.GetCOD_DIP();
    (void)CaricaDipendenti(false);
}

void TF_Main::NuovaVisita()
{
    // A warning only: the command goes on after it. The match is on part of column 3's text and
    // minds the case, so both "LICENZIATO" and "LICENZIATA" are caught by "LICENZ".
    if (const QModelIndex i = griglia(kLivelloDipendenti)->currentIndex(); i.isValid()) {
        const QString stato = Modello(kLivelloDipendenti).Testo(i.row(), 3);
        if (stato.contains(u"LICENZ"_qs) || stato.contains(u"SOSPES"_qs))
            Informa(u"ATTENZIONE!!! Lo stato del dipendentè NON è ATTIVO, MA "_qs + stato);
    }
    if (aziendaEsportata(m_azienda))
        return;
    // The form hands back the new visit's code here. A code of 0 or below is treated like a
    // cancelled form, and nothing is reloaded.
    int codice = 0;
    if (!forms::ApriNuovaVisita(m_azienda, m_dipendente, DottoreCorrente, m_dataUltimaNuovaVisita, codice, this)
        || codice <= 0)
        return;
    // The visit is read back by its code and opened for completion. A failed read with an error
    // text is reported, one without a text passes silently, and in both cases the list is still
    // reloaded below, since the visit has already been inserted.
    TRL_Visita lista;
    core::TFiltroVisita filtro;
    filtro.SetCodice(codice);
    filtro.SetCOD_AZI(m_azienda);
    if (lista.Carica(filtro, {}, false, true)) {
        TR_Visita *visita = lista.GetCorrente();
        // The record exists by now, so the form must work on it as an update and not as a second
        // insert.
        visita->SetStato(core::tstrUpdate);
        (void)forms::ApriVisita(*visita, m_reparto, false, true, this);
    } else if (!lista.GetUltimoErrore().isEmpty()) {
        Errore(u"Impossibile caricare la visita inserita."_qs, lista.GetUltimoErrore());
    }
    m_visita = codice;
    (void)CaricaVisite(false);
    // The employees' list is not reloaded on the way back from the visits, so its last-visit cell
    // is rewritten here.
    riscriviUltimaVisitaDipendente(m_dipendente);
}

// Edits.

void TF_Main::ModificaLivelloCaricato()
{
    // The choice follows the level whose list is loaded, not the visible tab; m_livello stays on
    // the old level when a tab change is refused.
    switch (m_livello) {
    case kLivelloAziende:
        m_aziende->Modifica(false);
        break;
    case kLivelloReparti:
        m_reparti->Modifica();
        break;
    case kLivelloDipendenti:
        m_dipendenti->Modifica(false);
        break;
    case kLivelloVisite:
        m_visite->Modifica(false);
        break;
    default:
        break;
    }
}

// Deletes.

// Change of job role.

void TF_Main::CambiaMansioneDipendenti()
{
    // `codici` goes to the form that changes the role, while `righeDati` holds the model rows to
    // repaint afterwards. A false answer means there is nothing to change.
    QList<int> codici, righeDati;
    if (!m_dipendenti->MansioneComune(codici, righeDati))
        return;
    const std::optional<QString> mansione = forms::ApriCambiaMansione(codici, m_azienda, m_reparto, this);
    if (!mansione)
        return;
    // The new role is written into column 4 of the loaded rows, with no reload. The test above is
    // on the optional itself, so an empty role text is written as well.
    for (int r : std::as_const(righeDati))
        Modello(kLivelloDipendenti).ImpostaTesto(r, 4, *mansione);
}

// Print request.

void TF_Main::StampaDaLista(const QList<int> &altriDipendenti, const QString &testo, int opzione)
{
    if (const auto r = RichiestaStampa(altriDipendenti, testo, opzione))
        documents::StampaDocumento(*r);
}

// Fills the request for the loaded level: the parents' codes come from the members, the level's
// own code from the selected row. With company 12 loaded and department 3 selected, the
// departments' level gives azienda 12 and reparto 3, and leaves the employee and the visit unset.
// The three arguments count at the employees' level alone.
std::optional<documents::RichiestaStampaDocumento> TF_Main::RichiestaStampa(const QList<int> &altriDipendenti,
                                                                            const QString &testo, int opzione)
{
    documents::RichiestaStampaDocumento r;
    r.proprietario = this;
    r.tipo = m_stampaSelezionata;
    switch (m_livello) {
    case kLivelloAziende:
        r.azienda = GetCodiceAziendaSelezionata();
        break;
    case kLivelloReparti:
        r.azienda = m_azienda;
        r.reparto = GetCodiceRepartoSelezionato();
        break;
    case kLivelloDipendenti:
        r.azienda = m_azienda;
        r.reparto = m_reparto;
        r.dipendente = GetCodiceDipendenteSelezionato();
        r.dipendentiSelezionati = altriDipendenti;
        r.cartella = testo;
        // Option 2 asks for a PDF; any other value leaves the flag false.
        r.comePdf = opzione == 2;
        break;
    case kLivelloVisite:
        r.azienda = m_azienda;
        r.reparto = m_reparto;
        r.dipendente = m_dipendente;
        r.visita = GetCodiceVisitaSelezionata();
        break;
    default:
        return std::nullopt;
    }
    // Reached with one of the four levels only. The default branch has to return before this,
    // because griglia() uses the level as an array index without checking it.
    r.griglia = griglia(m_livello);
    return r;
}

} // namespace vorkan::main
