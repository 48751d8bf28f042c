/*
 * Builds the visits' tab and carries out its edit, delete, multiple-visit and print commands. They
 * start from the row current in the grid or from the window's shared context, where several of
 * them store the chosen visit for the other tabs and for the print request. Editing and deleting
 * go through the shared steps of SchedaLista, adding the check that the user may see the visit.
 * Changes are then passed back through the context's callbacks, which reload the list and refresh
 * the employee's data.
 */
#include "main/schedavisite.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/utenti.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/rapporti/stampeveloci.h"
#include "forms/visit/apertura.h"
#include "forms/visit/f_visitanuovamultipla.h"
#include "main/comandilivello.h"
#include "main/comandisenzaufficio.h"
#include "main/registro.h"
#include "main/richiestaword.h"
#include "records/company/riepilogoazienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "services/aziendaesportata.h"
#include "services/modellogriglia.h"
#include "services/visitevisibili.h"
#include "shell/start/f_login.h"
#include "shell/start/messaggimain.h"
#include "shell/start/stampevisita.h"
#include "shell/start/statoapplicazione.h"

#include <QPushButton>
#include <QTableView>

namespace vorkan::main {

using namespace records;

namespace {

// A user who could not be read at the login sees no visit.
bool VisitaAccessibile(TR_Visita &visita) { return services::VisitaVisibile(visita, core::VisibilitaUtenteCorrente()); }

} // namespace

// The buttons appear on the tab in the order of these calls. Only the quick print and QUELM
// buttons are kept as members, because their state changes after construction. The context is held
// by reference and must outlive the tab.
SchedaVisite::SchedaVisite(ContestoSchede &contesto, QWidget *parent)
    : SchedaLista(kLivelloVisite, u"ASG_DatiVisiteEsami"_qs, u"PSB_AggiornaVisita"_qs, {}, parent)
    , m_contesto(contesto)
{
    AggiungiComando(u"PSB_ModificaVisita"_qs, u"Modifica"_qs, [this] { Modifica(false); });
    AggiungiComando(u"PSB_DocDipVis"_qs, u"Doc. Dip."_qs, [this] { Modifica(true); });
    AggiungiComando(u"PSB_CancellaVisita"_qs, u"Cancella"_qs, [this] { Cancella(); });
    AggiungiComando(u"PSB_VisitaMultiplaVisite"_qs, u"Visite Mul."_qs, [this] { VisitaMultipla(); });
    AggiungiComando(u"PSB_CopiaVisita"_qs, u"Copia V.M."_qs, [this] { Copia(); });
    AggiungiComando(u"PSB_IncollaVisita"_qs, u"Incolla V.M."_qs, [this] { Incolla(); });
    m_stampaVeloce = AggiungiComando(u"PSB_StampaFlashVisita"_qs, u"Stampa V."_qs, [this] { StampaVeloce(); });
    AggiungiComando(u"PSB_StampaVisita"_qs, u"Stampa"_qs, [this] { Stampa(); });
    m_quelm = AggiungiVariante(u"PSB_StampaQuelm"_qs, u"QUELM"_qs, [this] { StampaQuelm(); });
    // The document signed on the terminal-server client, back into its owner's folder.
    AggiungiVariante(u"PSB_UploadVisite"_qs, u"Upload"_qs, [] { (void)core::CaricaUltimoFile(); });
    // Until a visit row is current.
    m_stampaVeloce->setEnabled(false);
}

void SchedaVisite::AbilitaStampaVeloce() { m_stampaVeloce->setEnabled(true); }

void SchedaVisite::AggiornaComandiSenzaUfficio()
{
    // The second argument is true when the office interface is missing, hence the negation.
    SegnaSenzaUfficio(m_quelm, !core::GetModelliUfficio());
    // Both conditions are needed: a visit code can remain in the context while the window stands
    // at another level, for example visit 11 with the employees' level current, and the button
    // must then stay disabled.
    m_stampaVeloce->setEnabled(m_contesto.livello == kLivelloVisite && m_contesto.visita != 0);
}

void SchedaVisite::Modifica(bool documenti)
{
    // Holds the record until the end of the method, so visita can still be read after the tab's
    // list has been reloaded.
    TRL_Visita lista;
    TR_Visita *visita = CaricaCorrente(kVisita, lista, m_contesto.visita, m_contesto.azienda);
    if (!visita)
        return;
    const int codice = visita->GetCOD_VIS();
    // Comes before the year question and the lock, so a user without access is neither asked
    // anything nor blocks the record for others.
    if (!VisitaAccessibile(*visita)) {
        shell::Informa(core::MessaggioAccessoNonAbilitato);
        return;
    }
    // Compares calendar years, not elapsed time: a visit of 31 December opened on 1 January brings
    // up the question, while one of last January opened in December does not.
    const bool continua = visita->GetDAT_VIS().year() == core::Oggi().year()
        || core::Chiedi(u"La visita che si sta modificando NON è dell'anno corrente.\r\nSi desidera continuare "
                        "ugualmente?"_qs,
                        {core::mbNo, core::mbSi});
    // A "No" skips only the opening; the reload and the refresh of the employee below still run.
    if (continua)
        (void)ApriBloccato(visita->GetCOD_AZI(), services::MessaggioAziendaEsportata, kVisita.tabella, codice,
                           [&] { (void)forms::ApriVisita(*visita, m_contesto.reparto, documenti, false, window()); });
    (void)m_contesto.carica(kLivelloVisite, false);
    // Takes the employee from the record rather than from the context, so the refresh concerns the
    // one the visit belongs to.
    m_contesto.visiteCambiate(visita->GetCOD_DIP());
}

void SchedaVisite::Cancella()
{
    // The visits tab's own rights.
    if (!Amministratore()) {
        shell::Informa(kNonAmministratore);
        return;
    }
    if (!m_contesto.datiSensibili()) {
        shell::Informa(u"I dati sensibili sono disabilitati, riattivarli."_qs);
        return;
    }
    const int codice = CodiceCorrente();
    if (!ConfermaCancellazione(codice, u"Sei sicuro di voler cancellare la Visita selezionata?"_qs))
        return;
    // Unlike the departments' tab, the code is stored and not cleared, and it stays there after a
    // successful deletion.
    m_contesto.visita = codice;
    // Filled inside the callback below, because the record belongs to a list local to
    // CancellaPerCodice and no longer exists once that returns.
    int azienda = 0, dipendente = 0;
    bool medica = false;
    const bool cancellata = CancellaPerCodice<TRL_Visita, TR_Visita>(kVisita, codice, m_contesto.azienda,
                                                                     [&](TR_Visita &visita) {
                                                                         // Checked on the loaded record, before the export
                                                                         // and lock checks; the message is the same one given
                                                                         // for missing administrative rights.
                                                                         if (!VisitaAccessibile(visita))
                                                                             return kNonAmministratore;
                                                                         azienda = visita.GetCOD_AZI();
                                                                         dipendente = visita.GetCOD_DIP();
                                                                         medica = visita.IsVisitaMedica();
                                                                         // An empty reason means no objection, and the
                                                                         // deletion goes on.
                                                                         return QString();
                                                                     },
                                                                     {});
    // Deleting a visit that is not a medical one ends here: neither the employee's data nor the
    // company's last date is refreshed.
    if (!cancellata || !medica)
        return;
    m_contesto.visiteCambiate(dipendente);
    // The visit is already gone at this point, so a failed recomputation is only logged and does
    // not turn the deletion into an error.
    if (const DataRiepilogo esito = AggiornaDataUltimaVisitaAzienda(azienda, true, {}); !esito)
        qCWarning(registroMain).noquote()
            << "Last visit date of company" << azienda << "not recomputed:" << esito.errore;
}

void SchedaVisite::VisitaMultipla()
{
    const int scelta = shell::ChiediScelta(u"Tipo di inserimento visite multiple"_qs, core::TipoMessaggio::Domanda,
                                           {u"&Protocollo"_qs, u"&Utilità/Default"_qs, u"&Annulla"_qs});
    // Answers are numbered from PrimaScelta in the order of the captions: protocol is PrimaScelta,
    // default is PrimaScelta + 1, cancel is PrimaScelta + 2. Whatever is not one of the first two
    // leaves without opening or reloading anything.
    if (scelta != core::PrimaScelta && scelta != core::PrimaScelta + 1)
        return;
    if (scelta == core::PrimaScelta)
        forms::ApriVisitaNuovaMultiplaProtocollo(m_contesto.azienda, m_contesto.dipendente, shell::DottoreCorrente,
                                                 window());
    else
        forms::ApriVisitaNuovaMultiplaDefault(m_contesto.azienda, m_contesto.dipendente, shell::DottoreCorrente,
                                              window());
    (void)m_contesto.carica(kLivelloVisite, false);
}

// Prints.

void SchedaVisite::StampaVeloce()
{
    const int visita = CodiceCorrente();
    if (visita == 0)
        return;
    const int corrente = m_contesto.aziendaCorrente();
    // The company current in the window wins; the one in the context is the fallback. With
    // aziendaCorrente() at 0 and azienda at 7, company 7 is used.
    const int azienda = corrente != 0 ? corrente : m_contesto.azienda;
    const QList<int> spuntate = shell::CaricaStampeVisita(visita);
    quint32 maschera = 0;
    shell::GetAttributiVisita(azienda, visita, maschera);
    documents::StampaVeloceVisita(window(), azienda, visita, spuntate, maschera);
}

void SchedaVisite::Stampa()
{
    // Type 0 is what the print request receives when no visit is selected or when the visit's mask
    // is 0; in both cases no chooser appears.
    int tipo = 0;
    if (const int visita = CodiceCorrente(); visita != 0) {
        m_contesto.visita = visita;
        quint32 maschera = 0;
        shell::GetAttributiVisita(m_contesto.azienda, visita, maschera);
        if (maschera != 0) {
            const std::optional<int> scelto = ChiediStampa(maschera);
            // No value means the chooser was left without a choice, so nothing is printed; a
            // chosen type, whatever its number, goes on.
            if (!scelto)
                return;
            tipo = *scelto;
        }
    }
    m_contesto.stampa(tipo, {}, {}, 0);
}

void SchedaVisite::StampaQuelm()
{
    const int riga = Griglia()->currentIndex().row();
    // The text shown in column 1 of the grid is the key for the exam lookup, so moving or
    // reformatting that column would break this command. Without a current row the text is empty.
    const QString descrizione = riga >= 0 ? Modello().Testo(riga, 1) : QString();
    core::TRL_Esame esami;
    core::TFiltroTabelle filtro;
    filtro.SetDESCRIZ(descrizione);
    // An empty description stops here before the load, which would otherwise run with an empty
    // filter.
    if (descrizione.isEmpty() || !esami.Carica(filtro, false, {})) {
        // A read failure is logged with its cause, while the user sees the same "not found"
        // message in both cases.
        if (!esami.GetUltimoErrore().isEmpty())
            qCWarning(registroMain).noquote() << "Exam" << descrizione << "not read:" << esami.GetUltimoErrore();
        core::Errore(u"Esame non trovato in tabella esami."_qs);
        return;
    }
    const QString modello = esami.Elemento(0)->GetDOC_QUELM();
    if (modello.trimmed().isEmpty()) {
        core::Errore(u"L' esame selezionato non contiene nessun documento di stampa QUELM."_qs);
        return;
    }
    StampaRichiestaWord(m_contesto.azienda, m_contesto.dipendente, modello,
                        [&](TR_Dipendente &dipendente, const QString &nomeAzienda) {
                            // Builds the folder, then company, employee and exam joined by
                            // underscores: ALFA, BIANCHI and AUDIOMETRIA give
                            // ALFA_BIANCHI_AUDIOMETRIA.docx when cleaning changes nothing. The
                            // folder is prepended without adding a separator.
                            return core::GetCartellaTemp() + core::PulisciNomeFile(nomeAzienda) + u'_'
                                + core::PulisciNomeFile(dipendente.GetNOM_DIP()) + u'_'
                                + core::PulisciNomeFile(descrizione) + u".docx"_qs;
                        });
}

} // namespace vorkan::main
