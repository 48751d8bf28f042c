// The main window's four lists: their tabs, loaders, selection and row changes.
#include "main/f_main.h"

#include "core/base/date.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/documents/esportazioni.h"
#include "core/documents/ufficio.h"
#include "core/files/widgets/layoutgriglie.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "forms/registry/f_reparto.h"
#include "main/comandilivello.h"
#include "main/comandisenzaufficio.h"
#include "main/schedaaziende.h"
#include "main/schedadipendenti.h"
#include "main/schedareparti.h"
#include "main/schedavisite.h"
#include "records/settings/personalizzazioni.h"
#include "services/comportamentogriglia.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "services/widgets/delegatogriglia.h"
#include "shell/start/statoapplicazione.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vorkan::main {

using namespace shell;

namespace {

using core::Informa;

} // namespace

// Builds the label row and the four list pages, then wires the pages' signals to the window. The
// layout of `centro` must already be a QVBoxLayout, as in creaComandi. The key search object is
// made first because TastoGriglia uses it without a null test.
void TF_Main::creaListe(QWidget *centro)
{
    m_ricerca = std::make_unique<services::RicercaTastiera>();
    auto *layout = static_cast<QVBoxLayout *>(centro->layout());
    auto *etichette = new QHBoxLayout;
    auto etichetta = [&](QLabel *&l, const char *nome) {
        l = new QLabel(centro);
        l->setObjectName(QString::fromLatin1(nome));
        etichette->addWidget(l);
    };
    etichetta(L_Azienda, "L_Azienda");
    etichetta(L_AziDipAtt, "L_AziDipAtt");
    etichetta(L_Reparto, "L_Reparto");
    etichetta(L_RepDipAtt, "L_RepDipAtt");
    etichetta(L_Dipendente, "L_Dipendente");
    // The stretch sits before the last label and pushes the count of active companies to the right
    // edge.
    etichette->addStretch();
    etichetta(L_AziAtt, "L_AziAtt");
    layout->addLayout(etichette);

    PC_Tabs = new QTabWidget(centro);
    PC_Tabs->setObjectName(u"PC_Tabs"_qs);
    // Titles, object names and pages are parallel arrays in level order; a change to one needs the
    // same change in the others.
    const QString titoli[] = {u"Aziende"_qs, u"Reparti"_qs, u"Dipendenti"_qs, u"Visite / Esami"_qs};
    const char *nomiSchede[] = {"TS_Aziende", "TS_Reparti", "TS_Dipendenti", "TS_Visite"};
    // The colour callback reads m_varianti and the settings when it is called, so values renewed
    // by CaricaAziende take effect without rebuilding the page. It reaches the model through
    // m_schede, which the loop below fills, so it must not be called before that. Without
    // settings, 30 is used for the days to the next visit.
    m_aziende = new SchedaAziende(
        m_contesto,
        [this](int r, int c) {
            const auto *p = records::PersonalizzazioniCaricate();
            return services::ColoreCellaAzienda(Modello(kLivelloAziende), r, c, m_varianti,
                                                p ? p->GetGG_PROX_VIS() : 30);
        },
        PC_Tabs);
    m_reparti = new SchedaReparti(m_contesto, PC_Tabs);
    m_dipendenti = new SchedaDipendenti(
        m_contesto, [this](int r, int c) { return services::ColoreCellaDipendente(Modello(kLivelloDipendenti), r, c); },
        PC_Tabs);
    m_visite = new SchedaVisite(m_contesto, PC_Tabs);
    SchedaLista *const pagine[] = {m_aziende, m_reparti, m_dipendenti, m_visite};
    for (int i = 0; i < 4; ++i) {
        // Levels start at 1 and array slots at 0: slot 2 is level 3, the employees. scheda() makes
        // the opposite conversion.
        const int livello = i + 1;
        SchedaLista *pagina = pagine[i];
        pagina->setObjectName(QString::fromLatin1(nomiSchede[i]));
        m_schede[i] = pagina;
        connect(pagina, &SchedaLista::RigaCambiata, this, [this, livello] { cambioRiga(livello); });
        connect(pagina, &SchedaLista::ModificaRichiesta, this, &TF_Main::ModificaLivelloCaricato);
        connect(pagina, &SchedaLista::Tasto, this,
                [this, livello](QChar tasto, qint64 istante) { TastoGriglia(livello, tasto, istante); });
        connect(pagina, &SchedaLista::AggiornaRichiesto, this, [this, livello] { AggiornaLista(livello); });
        connect(pagina, &SchedaLista::SalvaLarghezzeRichiesto, this, &TF_Main::SalvaLarghezzeGriglia);
        // Sorting moves the rows, so the list is put back on the record's code and not on its row
        // number. The array picks the code of the page's own level.
        connect(pagina, &SchedaLista::Ordinata, this, [this, pagina, livello] {
            const int codici[] = {m_azienda, m_reparto, m_dipendente, m_visita};
            pagina->Riposiziona(codici[livello - 1], false);
        });
        // The tab signal is connected after this loop because adding the first page to a
        // QTabWidget already changes its current index, and cambioScheda would run with the pages
        // half built.
        PC_Tabs->addTab(pagina, titoli[i]);
    }
    layout->addWidget(PC_Tabs, 1);
    // A page chosen by the program keeps the tab the user left last.
    connect(PC_Tabs, &QTabWidget::currentChanged, this, [this](int indice) {
        if (!m_cambioDaProgramma)
            m_schedaPrecedente = m_schedaAttiva;
        // The active tab follows every change, also one made by the program, while cambioScheda
        // runs for the other changes only. Going from 3 to 4 sets previous 3 and active 4; if
        // torna(3) then sends the user back, active returns to 3 and previous stays 3.
        m_schedaAttiva = indice + 1;
        if (!m_cambioDaProgramma)
            cambioScheda(indice);
    });
}

services::TModelloGriglia &TF_Main::Modello(int livello) const { return scheda(livello)->Modello(); }

// The level must be between 1 and 4. Nothing checks it here, so callers that use m_livello test it
// first or arrive from a switch on it.
SchedaLista *TF_Main::scheda(int livello) const { return m_schede[livello - 1]; }

QTableView *TF_Main::griglia(int livello) const { return scheda(livello)->Griglia(); }

int TF_Main::GetCodiceAziendaSelezionata() const { return scheda(kLivelloAziende)->CodiceCorrente(); }
int TF_Main::GetCodiceRepartoSelezionato() const { return scheda(kLivelloReparti)->CodiceCorrente(); }
int TF_Main::GetCodiceDipendenteSelezionato() const { return scheda(kLivelloDipendenti)->CodiceCorrente(); }
int TF_Main::GetCodiceVisitaSelezionata() const { return scheda(kLivelloVisite)->CodiceCorrente(); }

void TF_Main::SalvaLarghezzeGriglia()
{
    // Before a first list is loaded m_livello may be outside the four levels, and griglia() would
    // then index outside the array.
    if (m_livello < kLivelloAziende || m_livello > kLivelloVisite)
        return;
    // Only the loaded level's slot is filled. At level 3 viste[2] holds the employees' grid and
    // the other three stay null.
    const QTableView *viste[4] = {};
    viste[m_livello - 1] = griglia(m_livello);
    core::SalvaLarghezzaColonne(viste[0], viste[1], viste[2], viste[3]);
}

// Writes the label at the right: the date of the last visit for one client's installation, the
// number of active companies for the others. A missing count shows as 0 and a missing date as a
// null date; the portable mark is added to either text.
void TF_Main::AggiornaContaAziendeAttive()
{
    QString testo;
    if (core::IsClienteMorvedi())
        testo = core::FormattaData(u"dd/mm/yyyy"_qs, true, services::DataUltimaVisita().value_or(QDate())) + u" data ultima vis."_qs;
    else
        testo = QString::number(services::ContaAziendeAttive().value_or(0)) + u" aziende attive"_qs;
    if (const auto *p = records::PersonalizzazioniCaricate(); p && p->GetOFFLINE())
        testo += u" [ O F F L I N E ]"_qs;
    L_AziAtt->setText(testo);
}

bool TF_Main::CaricaAziende(bool primaRiga)
{
    AggiornaContaAziendeAttive();
    services::OpzioniGrigliaAziende o;
    const auto *p = records::PersonalizzazioniCaricate();
    // Without loaded settings the filter is off and inactive companies are listed too.
    o.soloAttive = p && p->GetCAR_AZI_ATT();
    o.utente = core::UtenteCorrente;
    o.tipoUtente = core::GetTipoUtente(core::UtenteCorrente);
    o.dottore = DottoreCorrente;
    // Kept in the member before the load, because the cell colours and the later refresh of a
    // single row must use the same variants as the list itself.
    m_varianti = services::VariantiAziendeInstallazione();
    o.varianti = m_varianti;
    o.traccia = [this](const QString &riga) { AggiungiTraccia(riga); };
    // The timing log keeps the lines support knows, also of the steps that have nothing to do
    // here: the list reads in a transaction of its own, so no shared transaction is
    // committed to see other workstations' rows, and its SELECT returns them in name order,
    // so no sort follows the load.
    AggiungiTraccia(u"Prima di AggiornaBaseDati : "_qs);
    AggiungiTraccia(u"Dopo di AggiornaBaseDati : "_qs);
    const bool ok = services::CaricaAziende(o, Modello(kLivelloAziende));
    AggiungiTraccia(u"Prima di CaricaAzieASG_Dati.SortndeInGriglia : "_qs);
    AggiungiTraccia(u"Prima di ImpostaColonneGriglia : "_qs);
    scheda(kLivelloAziende)->ApplicaLarghezze();
    scheda(kLivelloAziende)->MostraOrdine();
    AggiungiTraccia(u"Prima di RiposizionaAzienda : "_qs);
    // Runs whether or not the load succeeded; the caller learns of a failure from the returned
    // value alone.
    scheda(kLivelloAziende)->Riposiziona(m_azienda, primaRiga);
    AggiungiTraccia(u"Dopo di ASG_Dati.EndUpDate : "_qs);
    ScriviTracciaAvvio();
    return ok;
}

// Loads the departments of m_azienda, which the caller must have set, and goes back to m_reparto
// if it can be found among them.
bool TF_Main::CaricaReparti(bool primaRiga)
{
    const bool ok = services::CaricaGrigliaReparti(m_azienda, Modello(kLivelloReparti));
    scheda(kLivelloReparti)->ApplicaLarghezze();
    scheda(kLivelloReparti)->MostraOrdine();
    scheda(kLivelloReparti)->Riposiziona(m_reparto, primaRiga);
    return ok;
}

bool TF_Main::CaricaDipendenti(bool primaRiga)
{
    // While the flag is up cambioRiga returns at once, so row changes signalled as the model is
    // refilled cannot overwrite m_dipendente. It goes down before Riposiziona, whose final
    // selection must update the label and the code.
    m_caricamentoDipendenti = true;
    services::CriteriGrigliaDipendenti c;
    c.azienda = m_azienda;
    c.reparto = m_reparto;
    const bool ok = services::CaricaGrigliaDipendenti(c, Modello(kLivelloDipendenti));
    m_caricamentoDipendenti = false;
    scheda(kLivelloDipendenti)->ApplicaLarghezze();
    scheda(kLivelloDipendenti)->MostraOrdine();
    scheda(kLivelloDipendenti)->Riposiziona(m_dipendente, primaRiga);
    // The level is set here and not only in cambioScheda, whose path from the departments relies
    // on it, as do NuovoDipendente and the import when they call this loader directly.
    m_livello = kLivelloDipendenti;
    return ok;
}

bool TF_Main::CaricaVisite(bool primaRiga)
{
    const bool ok = services::CaricaGrigliaVisiteDipendente(m_dipendente, Modello(kLivelloVisite));
    // The sort on column 0, descending, comes before the order mark and the repositioning: a row
    // selected earlier would be moved by it.
    services::OrdinaVisite(Modello(kLivelloVisite), 0, Qt::DescendingOrder);
    scheda(kLivelloVisite)->ApplicaLarghezze();
    scheda(kLivelloVisite)->MostraOrdine();
    // Hidden after the widths are applied, so that step cannot leave the column in view.
    griglia(kLivelloVisite)->setColumnHidden(services::kColonnaEsameVisita, true);
    scheda(kLivelloVisite)->Riposiziona(m_visita, primaRiga);
    m_visite->AbilitaStampaVeloce();
    return ok;
}

void TF_Main::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // The first load waits for the first show event that arrives with the program started. An
    // earlier one leaves m_mostrata false, so a later show can still do the work.
    if (m_mostrata || !ProgrammaAvviato)
        return;
    m_mostrata = true;
    AggiungiTraccia(u"Inizio di FormShow: "_qs);
    VaiAllaScheda(kLivelloAziende);
}

// A real change of tab goes through currentChanged, which calls cambioScheda. Qt emits nothing
// when the index stays the same, as with the first page at start, so that case calls it directly.
// There previous becomes equal to active, which is how cambioScheda recognises a reload of the
// same list.
void TF_Main::VaiAllaScheda(int scheda)
{
    if (PC_Tabs->currentIndex() != scheda - 1) {
        PC_Tabs->setCurrentIndex(scheda - 1);
        return;
    }
    m_schedaPrecedente = m_schedaAttiva;
    cambioScheda(scheda - 1);
}

// Refuses a move that skips a level: from the companies to the employees, or from the companies or
// departments to the visits. It judges by the tab now visible and by m_schedaPrecedente, so both
// must be up to date before the call. Moves back up the levels pass.
bool TF_Main::ControllaCambioScheda()
{
    const int scheda = PC_Tabs->currentIndex() + 1;
    // The tab goes back before the message appears, and the false result lets the caller simply
    // return it.
    const auto rifiuta = [this](int indietro, const QString &testo) {
        mostraScheda(indietro);
        Informa(testo);
        return false;
    };
    if (scheda == kLivelloDipendenti && m_schedaPrecedente == kLivelloAziende)
        return rifiuta(kLivelloAziende, u"E' necessario selezionare prima un Reparto."_qs);
    // From the visits themselves (a program's new choice of their tab) there is nothing to refuse.
    if (scheda == kLivelloVisite && (m_schedaPrecedente == kLivelloAziende || m_schedaPrecedente == kLivelloReparti))
        return rifiuta(m_schedaPrecedente, u"E' necessario selezionare prima un Dipendente."_qs);
    return true;
}

// Carries the user from one level to another. The branches for the first three levels empty the
// lists below, since those rows belong to the old choice; a level's code is read from the list
// being left, and then the new list is loaded. m_livello is the list last loaded and
// m_schedaPrecedente the tab last left; the two can differ after a refusal, which is why the
// branches test one or the other.
void TF_Main::cambioScheda(int indice)
{
    if (!ControllaCambioScheda())
        return;
    const int scheda = indice + 1;
    // The flag makes the currentChanged handler update the active tab without calling cambioScheda
    // again from inside itself.
    auto torna = [this](int a) {
        m_cambioDaProgramma = true;
        PC_Tabs->setCurrentIndex(a - 1);
        m_cambioDaProgramma = false;
    };
    // The tabs stay disabled until the end of the method, so the user cannot start a second change
    // during a load. From here on a branch must leave with break: a return would skip the line
    // that enables them again.
    PC_Tabs->setEnabled(false);
    switch (scheda) {
    case kLivelloAziende: {
        Modello(kLivelloReparti).Svuota();
        Modello(kLivelloDipendenti).Svuota();
        Modello(kLivelloVisite).Svuota();
        m_azienda = GetCodiceAziendaSelezionata();
        // No valid code means the list is empty or not yet loaded, so it is read whole. Otherwise
        // a return to this tab refreshes one row and keeps the user's place.
        if (m_azienda <= 0) {
            AggiungiTraccia(u"Prima di CaricaAziende: "_qs);
            (void)CaricaAziende(false);
            AggiungiTraccia(u"Dopo di CaricaAziende: "_qs);
        } else {
            // Only the current row comes back from the database: the others stay as loaded.
            const int corrente = griglia(kLivelloAziende)->currentIndex().row();
            if (services::RicaricaRigaAzienda(m_azienda, m_varianti, Modello(kLivelloAziende), corrente)
                == services::EsitoRiga::Assente) {
                // Deleted by another workstation: the row goes (an only row is emptied).
                Modello(kLivelloAziende).RimuoviRiga(corrente);
                Modello(kLivelloAziende).AssicuraRigaVuota();
                // The deleted company's code must not survive. cambioRiga below then takes the
                // code of the row that is now current, if it has one.
                m_azienda = 0;
            }
        }
        m_livello = kLivelloAziende;
        // The deeper codes are dropped with their lists, so a later load does not try to
        // reposition on a record of another company.
        m_reparto = m_dipendente = m_visita = 0;
        cambioRiga(kLivelloAziende);
        // The start checks wait for the companies' list to be loaded, and are not asked for again
        // once they have run.
        if (!m_controlliAvvio)
            Timer1->start();
        PSB_EsamiLaboratorio->show();
        break;
    }
    case kLivelloReparti:
        Modello(kLivelloDipendenti).Svuota();
        Modello(kLivelloVisite).Svuota();
        // The code is read from the companies only when coming down from them. On the way back
        // from the employees m_azienda already holds the right company.
        if (m_livello == kLivelloAziende)
            m_azienda = GetCodiceAziendaSelezionata();
        if (m_azienda == 0) {
            torna(kLivelloAziende);
            Informa(u"E' necessario selezionare prima l'Azienda."_qs);
        } else if (core::UtentePuoAccedereAzienda(core::UtenteCorrente, m_azienda)) {
            m_livello = kLivelloReparti;
            (void)CaricaReparti(false);
            // m_reparto is left out of the reset: CaricaReparti has just used it to return to the
            // department the user came from.
            m_dipendente = m_visita = 0;
        } else {
            torna(kLivelloAziende);
            Informa(core::MessaggioAccessoNonAbilitato);
        }
        cambioRiga(kLivelloReparti);
        break;
    case kLivelloDipendenti:
        Modello(kLivelloVisite).Svuota();
        if (m_schedaPrecedente == kLivelloReparti || m_schedaPrecedente == kLivelloDipendenti) {
            // When the employees are reloaded from their own tab, m_reparto keeps the department
            // already loaded.
            if (m_livello == kLivelloReparti)
                m_reparto = GetCodiceRepartoSelezionato();
            if (m_reparto != 0) {
                (void)CaricaDipendenti(false);
                m_visita = 0;
            }
        } else if (m_schedaPrecedente == kLivelloVisite) {
            // Coming back from the visits reloads nothing, so the employees' selection and order
            // stay as they were; only the level changes.
            m_livello = kLivelloDipendenti;
            m_visita = 0;
        } else {
            torna(m_schedaPrecedente);
            Informa(u"E' necessario selezionare prima il Reparto."_qs);
        }
        cambioRiga(kLivelloDipendenti);
        break;
    case kLivelloVisite: {
        // The visits belong to one person, while the employees' grid allows several rows to be
        // selected. With three rows selected, or none, the user goes back to the employees.
        const int selezionati = int(griglia(kLivelloDipendenti)->selectionModel()->selectedRows().size());
        if (selezionati != 1) {
            torna(kLivelloDipendenti);
            Informa(u"E' necessario selezionare SOLO 1 DIPENDENTE per poter visualizzare le visite."_qs);
            break;
        }
        // A reload asked for from the visits tab keeps the employee it was already showing.
        if (m_schedaPrecedente == kLivelloDipendenti)
            m_dipendente = GetCodiceDipendenteSelezionato();
        if (m_dipendente == 0) {
            torna(kLivelloDipendenti);
            Informa(u"E' necessario selezionare prima il Dipendente."_qs);
            break;
        }
        // The user's type and then the sensitive data switch are tested before m_livello changes
        // and before CaricaVisite, so a refusal reads no visits and leaves the employees as the
        // loaded level.
        const int tipo = core::GetTipoUtente(core::UtenteCorrente);
        if (tipo != core::tuAmministratore && tipo != core::tuDottore) {
            torna(kLivelloDipendenti);
            Informa(u"Gestione non consentita ad un utente che non ha diritti amministrativi, perchè sono contenuti "
                    "dati sensibili."_qs);
            break;
        }
        if (!DatiSensibiliAbilitati()) {
            torna(kLivelloDipendenti);
            Informa(u"I dati sensibili sono disabilitati, riattivarli."_qs);
            break;
        }
        m_livello = kLivelloVisite;
        (void)CaricaVisite(true);
        break;
    }
    default:
        break;
    }
    // Follows the switch because the commands depend on m_livello, which the branches may have
    // changed or, after a refusal, left alone.
    ImpostaComandiLivello();
    PC_Tabs->setEnabled(true);
    // Disabling the tabs took the keyboard focus away from the list, so it is given back. The
    // visible tab is read again because a refusal may have moved it; the visits are left out.
    if (PC_Tabs->currentIndex() + 1 < kLivelloVisite)
        griglia(PC_Tabs->currentIndex() + 1)->setFocus();
}

// ComandiLivello decides what is visible from the level and the kind of installation, and this
// method applies it by object name. A name with no widget in this window is skipped, and without
// loaded settings the two network fields keep their defaults.
void TF_Main::ImpostaComandiLivello()
{
    StatoComandiLivello stato;
    stato.livello = m_livello;
    stato.studioPiuDottori = StudioPiuDottori;
    if (const auto *p = records::PersonalizzazioniCaricate()) {
        stato.installazioneRete = p->GetINST_RETE();
        stato.terminalServer = p->GetTER_SER();
    }
    for (const VisibilitaComando &c : ComandiLivello(stato)) {
        if (auto *pulsante = findChild<QWidget *>(c.nome))
            pulsante->setVisible(c.visibile);
    }
    // The caption names what a click will do, not the present state: with sensitive data enabled
    // it reads "Disabilita".
    if (auto *datiSensibili = findChild<QPushButton *>(u"PSB_DatiSensibili"_qs))
        datiSensibili->setText(DatiSensibiliAbilitati() ? u"Disabilita"_qs : u"Abilita"_qs);
    AggiornaComandiSenzaUfficio();
}

// Passes on the state of the office commands to the export button and to the three pages that have
// some; the departments' page has none to update.
void TF_Main::AggiornaComandiSenzaUfficio()
{
    SegnaSenzaUfficio(PSB_Esporta, !core::GetSelettoreDocumenti());
    m_aziende->AggiornaComandiSenzaUfficio();
    m_dipendenti->AggiornaComandiSenzaUfficio();
    m_visite->AggiornaComandiSenzaUfficio();
}

void TF_Main::AggiornaLista(int livello)
{
    // Read before the load, which replaces the rows and repositions by code. It is -1 when no row
    // is current, and the restore at the end is then skipped.
    const int riga = griglia(livello)->currentIndex().row();
    switch (livello) {
    case kLivelloAziende:
        (void)CaricaAziende(false);
        break;
    case kLivelloReparti:
        (void)CaricaReparti(false);
        break;
    case kLivelloDipendenti:
        (void)CaricaDipendenti(false);
        break;
    case kLivelloVisite:
        (void)CaricaVisite(true);
        break;
    default:
        return;
    }
    // Back to the same row number: the list may have grown or shrunk meanwhile.
    services::TModelloGriglia &m = Modello(livello);
    // Held within the new length: row 9 of a list that now has 6 rows becomes row 5, the last one.
    if (riga >= 0 && m.rowCount() > 0)
        scheda(livello)->SelezionaRiga(std::min(riga, m.rowCount() - 1));
}

// Brings the labels and the code members into line with the current row; the pages' RigaCambiata
// signal and cambioScheda both end here. For the companies, departments and employees a row
// without a code leaves the member as it was, so the placeholder row of an empty list does not
// erase the choice.
void TF_Main::cambioRiga(int livello)
{
    if (m_caricamentoDipendenti)
        return;
    const QModelIndex corrente = griglia(livello)->currentIndex();
    if (!corrente.isValid())
        return;
    const services::TModelloGriglia &m = Modello(livello);
    const int r = corrente.row();
    switch (livello) {
    case kLivelloAziende:
        if (const int codice = GetCodiceAziendaSelezionata(); codice != 0) {
            L_Azienda->setText(m.Testo(r, 3));
            // The 0 stands where a department's code would go, as the departments' branch shows.
            // If the count cannot be had, the label keeps its earlier text.
            if (const auto conta = services::ContaDipendentiAttivi(codice, 0))
                L_AziDipAtt->setText(services::TestoDipendentiAttivi(*conta));
            m_azienda = codice;
            // The code column carries a second value under RuoloNumero, and the button is enabled
            // when that is 1. A cell without one converts to 0 and disables it.
            PSB_UploadPortale->setEnabled(m.Dato(r, services::kColonnaCodiceAzienda, services::RuoloNumero).toInt()
                                          == 1);
        }
        break;
    case kLivelloReparti:
        if (const int codice = GetCodiceRepartoSelezionato(); codice != 0) {
            L_Reparto->setText(m.Testo(r, 1));
            if (const auto conta = services::ContaDipendentiAttivi(m_azienda, codice))
                L_RepDipAtt->setText(services::TestoDipendentiAttivi(*conta));
            m_reparto = codice;
        }
        break;
    case kLivelloDipendenti:
        if (!m.Testo(r, 1).isEmpty()) {
            L_Dipendente->setText(m.Testo(r, 1));
            if (const int codice = GetCodiceDipendenteSelezionato(); codice != 0)
                m_dipendente = codice;
        }
        break;
    case kLivelloVisite:
        // Unlike the other levels, the code is taken as it is, 0 included, so an empty list of
        // visits clears m_visita and the quick print is worked out again on that basis.
        m_visita = GetCodiceVisitaSelezionata();
        m_visite->AbilitaStampaVeloce();
        break;
    default:
        break;
    }
}

// Searches by typing in the name column of the list that has the focus. The four lists share one
// m_ricerca, which receives the key with its time and gives back the text to look for; Backspace
// has a call of its own.
void TF_Main::TastoGriglia(int livello, QChar tasto, qint64 istanteMs)
{
    const QString testo = tasto == u'\b' ? m_ricerca->Backspace(istanteMs) : m_ricerca->Tasto(tasto, istanteMs);
    const int riga = services::CercaRigaPerTesto(Modello(livello), scheda(livello)->ColonnaNome(), testo);
    // With no match the selection stays where it is, although the key has already been handed to
    // m_ricerca.
    if (riga < 0)
        return;
    scheda(livello)->SelezionaRiga(riga);
    griglia(livello)->scrollTo(Modello(livello).index(riga, 0));
}

} // namespace vorkan::main
