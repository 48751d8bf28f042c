/*
 * Connects the employees' buttons to their methods and holds those that edit, delete and start
 * visits. Selezionati turns the highlighted rows into employee codes, MansioneComune checks that
 * those employees share a job role, and VisiteMultiple goes on only if they do. Modifica and
 * Cancella instead act on a single employee and pass the context shared with the window to the
 * loading helpers.
 */
#include "main/schedadipendenti.h"

#include "core/base/globali.h"
#include "core/documents/ufficio.h"
#include "forms/registry/f_dipendente.h"
#include "forms/visit/f_visitanuovamultipla.h"
#include "main/comandilivello.h"
#include "main/comandisenzaufficio.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"
#include "services/aziendaesportata.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "shell/start/messaggimain.h"
#include "shell/start/statoapplicazione.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>

#include <algorithm>

namespace vorkan::main {

using namespace records;

// The context is held by reference and must outlive the tab; the colour function is moved on to
// the base class.
SchedaDipendenti::SchedaDipendenti(ContestoSchede &contesto, services::DelegatoGriglia::ColoreCella colore,
                                   QWidget *parent)
    : SchedaLista(kLivelloDipendenti, u"ASG_DatiDipendenti"_qs, u"PSB_AggiornaDipendente"_qs, std::move(colore), parent)
    , m_contesto(contesto)
{
    AggiungiComando(u"PSB_ModificaDipendente"_qs, u"Modifica"_qs, [this] { Modifica(false); });
    AggiungiComando(u"PSB_DocDip"_qs, u"Doc. Dip."_qs, [this] { Modifica(true); });
    AggiungiComando(u"PSB_CancellaDipendente"_qs, u"Cancella"_qs, [this] { Cancella(); });
    AggiungiComando(u"PSB_VisiteMultipleDipendenti"_qs, u"Visite Mul."_qs, [this] { VisiteMultiple(); });
    AggiungiComando(u"PSB_CambiaAziendaDipendente"_qs, u"Cambia Az"_qs, [this] { CambiaAzienda(); });
    AggiungiComando(u"PSB_CambiaRepartoDipendente"_qs, u"Cambia Rep"_qs, [this] { CambiaReparto(); });
    AggiungiComando(u"PSB_StampaVeloceDip"_qs, u"Stampa V."_qs, [this] { StampaVeloce(); });
    AggiungiComando(u"PSB_StampaDipendente"_qs, u"Stampa"_qs, [this] { Stampa(); });
    m_richieste = AggiungiVariante(u"PSB_StampaDipZoltera"_qs, u"Richieste"_qs, [this] { Richieste(); });
    AggiungiComando(u"PSB_ImportaDipendenti"_qs, u"Imp. Dip."_qs, [this] { Importa(); });
    AggiungiVariante(u"PSB_EsportaDipendentiXml"_qs, u"Esp.Dip."_qs, [this] { EsportaXml(); });
    AggiungiVariante(u"PSB_ImportaDipendentiXml"_qs, u"Imp.Dip."_qs, [this] { ImportaXml(); });
    m_esportaFoglio = AggiungiVariante(u"PSB_EsportaDipendentiXls"_qs, u"Esp.Dip."_qs, [this] { EsportaFoglio(); });
    AggiungiVariante(u"PSB_EsportaDipReparto"_qs, u"Esp.Dip.R."_qs, [this] { EsportaReparto(); });
    AggiungiVariante(u"PSB_ImpAbbottDrugTest"_qs, u"Imp. DrugT"_qs, [this] { ImportaDrugTest(); });
}

void SchedaDipendenti::AggiornaComandiSenzaUfficio()
{
    // Each button is marked when its own interface is absent: the spreadsheet one for the export,
    // the Word templates for the requests.
    SegnaSenzaUfficio(m_esportaFoglio, !core::GetGriglieUfficio());
    SegnaSenzaUfficio(m_richieste, !core::GetModelliUfficio());
}

// Returns the codes of the selected rows from top to bottom and, if righe is given, appends the
// matching row numbers to it.
QList<int> SchedaDipendenti::Selezionati(QList<int> *righe) const
{
    QModelIndexList selezionate = Griglia()->selectionModel()->selectedRows();
    // Qt returns selected rows in no guaranteed order; model indexes compare by row first, so
    // sorting restores the order seen in the grid.
    std::sort(selezionate.begin(), selezionate.end());
    QList<int> codici;
    for (const QModelIndex &i : std::as_const(selezionate)) {
        const int codice = Modello().Dato(i.row(), 0, services::RuoloCodice).toInt();
        // A row without a code is skipped in both lists, which keeps them parallel: codici[i]
        // belongs to righe[i], provided righe was empty at the start.
        if (codice == 0)
            continue;
        codici.append(codice);
        if (righe)
            righe->append(i.row());
    }
    return codici;
}

// Fills codici and righe even when it returns false, since the selection is read before the roles
// are compared.
bool SchedaDipendenti::MansioneComune(QList<int> &codici, QList<int> &righe) const
{
    // The codes are replaced but the rows are appended, so callers must pass righe empty.
    codici = Selezionati(&righe);
    QStringList linee;
    // A set keeps one entry per role: employees with roles 5, 5 and 8 leave two entries, and the
    // check fails.
    QSet<int> mansioni;
    for (const int codice : std::as_const(codici)) {
        TRL_Dipendente lista;
        core::TFiltroDipendente filtro;
        filtro.SetCodice(codice);
        // An employee who cannot be loaded is left out of the comparison, yet his code stays in
        // codici.
        if (!lista.Carica(filtro, {}, true))
            continue;
        TR_Dipendente *dipendente = lista.GetCorrente();
        TRL_Dip_Storico *storico = dipendente->GetStorico();
        // The most recent history row tells the job role; an employee without one adds no line.
        if (!storico || storico->Conta() == 0)
            continue;
        TR_Dip_Storico *ultimo = storico->Elemento(0);
        mansioni.insert(ultimo->GetMANSION());
        // One line per compared employee, name and role, for the details of the message below.
        linee.append(dipendente->GetNOM_DIP() + u' ' + ultimo->GetMansione()->GetDESCRIZ());
    }
    // Zero entries also pass, so an empty selection gives true and the caller has to test codici
    // as well.
    if (mansioni.size() <= 1)
        return true;
    shell::Informa(u"I dipendenti selezionati NON hanno tutti la stessa mansione.\r\nPer ulteriori informazioni "
                   "clicca sul bottone Dettagli."_qs,
                   linee.join(u"\r\n"_qs));
    return false;
}

void SchedaDipendenti::RiscriviUltimaVisita(int codiceDipendente)
{
    services::TModelloGriglia &m = Modello();
    // Searches the rows by employee code, as the visit may concern someone other than the current
    // row; an employee not listed leaves the grid unchanged.
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.Dato(r, 0, services::RuoloCodice).toInt() == codiceDipendente) {
            (void)services::RiscriviRigaDipendente(codiceDipendente, m, r, true);
            // Stops at the first match, so a single row is rewritten.
            return;
        }
}

// Reloads the whole tab after the dialog, unlike the companies' tab, which rewrites just the
// edited row.
void SchedaDipendenti::Modifica(bool documenti)
{
    TRL_Dipendente lista;
    TR_Dipendente *dipendente = CaricaCorrente(kDipendente, lista, m_contesto.dipendente, m_contesto.azienda);
    // Without a loaded record neither the lock nor the reload is attempted.
    if (!dipendente)
        return;
    (void)ApriBloccato(dipendente->GetCOD_AZI(), services::MessaggioAziendaEsportata, kDipendente.tabella,
                       dipendente->GetCOD_DIP(),
                       [&] { (void)forms::ApriDipendente(*dipendente, documenti, window()); });
    (void)m_contesto.carica(kLivelloDipendenti, false);
}

void SchedaDipendenti::Cancella()
{
    // The user's rights are checked before the confirmation, so nobody is asked about a deletion
    // he may not make.
    if (!Amministratore()) {
        shell::Informa(kNonAmministratore);
        return;
    }
    const int codice = CodiceCorrente();
    if (!ConfermaCancellazione(codice, u"Sei sicuro di voler cancellare il Dipendente selezionato?"_qs))
        return;
    // The context changes only once the deletion is confirmed.
    m_contesto.dipendente = codice;
    const auto *p = records::PersonalizzazioniCaricate();
    // With no customisations loaded, existing visits do not prevent the deletion.
    const bool conVisite = p && p->GetNON_CANC_DIP_CON_VIS();
    (void)CancellaPerCodice<TRL_Dipendente, TR_Dipendente>(
        kDipendente, codice, m_contesto.azienda, {}, [&](TR_Dipendente &dipendente) {
            // The visits are looked up only when the setting is on; an empty string means there is
            // no objection.
            return conVisite && dipendente.HaVisite()
                ? u"Non è possibile cancellare un dipendente che ha delle visite, perchè è stato impostato in "
                  "Utilità -> Personalizzazioni."_qs
                : QString();
        });
}

void SchedaDipendenti::VisiteMultiple()
{
    QList<int> codici, righe;
    // The order matters: MansioneComune fills codici, and only then can isEmpty tell whether
    // anything was selected. The row numbers are not used here.
    if (MansioneComune(codici, righe) && !codici.isEmpty())
        (void)forms::ApriVisitaNuovaMultiplaDipendenti(m_contesto.azienda, codici, shell::DottoreCorrente, window());
}

} // namespace vorkan::main
