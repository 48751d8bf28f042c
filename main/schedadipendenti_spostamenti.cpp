// The employees' tab's moves of employees to another company or department.
#include "main/schedadipendenti.h"

#include "core/base/avanzamento.h"
#include "forms/visit/f_cambiarepartoazienda.h"
#include "main/comandilivello.h"
#include "services/aziendaesportata.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "services/spostamentidipendenti.h"
#include "shell/start/messaggimain.h"

#include <QSet>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace vorkan::main {

using namespace shell;

namespace {

// Asked by both moves, and only when two or more employees are selected.
const QString kPiuDipendenti = u"E' stato selezionato più di un dipendente. Vuoi procedere con lo spostamento di "
                               "tutti i dipendenti selezionati?"_qs;

} // namespace

// The moved employees keep their rows here, which are read again in place, whereas CambiaReparto
// takes them out of the list.
void SchedaDipendenti::CambiaAzienda()
{
    if (AziendaEsportata(m_contesto.azienda, services::MessaggioAziendaEsportata))
        return;
    // The current row becomes the window's selected employee; on a row without a code the earlier
    // selection is kept.
    if (const int corrente = CodiceCorrente(); corrente != 0)
        m_contesto.dipendente = corrente;
    QList<int> righe;
    const QList<int> codici = Selezionati(&righe);
    if (codici.isEmpty())
        return;
    // Copies for the dialog to work on, so the loaded company and department stay as they are.
    int reparto = m_contesto.reparto;
    int azienda = m_contesto.azienda;
    services::TModelloGriglia &m = Modello();
    if (codici.size() == 1) {
        if (!forms::ApriCambiaRepartoAzienda(false, true, codici.first(), reparto, azienda, window()))
            return;
        (void)services::RiscriviRigaDipendente(codici.first(), m, righe.first(), false);
        Informa(u"Cambio azienda ultimato."_qs);
        return;
    }
    // The question comes first: a refusal means the dialog is never opened.
    if (!core::Chiedi(kPiuDipendenti, {core::mbNo, core::mbSi})
        || !forms::ApriCambiaRepartoAziendaElenco(false, true, codici, reparto, azienda, window()))
        return;
    // The rows are found again by code rather than by the numbers collected earlier, so an
    // employee shown on several rows gets each of them rewritten.
    const QSet<int> spostati(codici.cbegin(), codici.cend());
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(m.rowCount(), u"Aggiornamento dati dipendenti"_qs);
    for (int r = 0; r < m.rowCount(); ++r) {
        if (const int codice = m.Dato(r, 0, services::RuoloCodice).toInt(); spostati.contains(codice))
            (void)services::RiscriviRigaDipendente(codice, m, r, true);
        // Advanced for the rows left alone too, since the total given at the opening is the whole
        // list.
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
    Informa(u"Cambio azienda ultimato."_qs);
}

void SchedaDipendenti::CambiaReparto()
{
    if (AziendaEsportata(m_contesto.azienda, services::MessaggioAziendaEsportata))
        return;
    QList<int> righe;
    const QList<int> codici = Selezionati(&righe);
    if (codici.isEmpty())
        return;
    services::TModelloGriglia &m = Modello();
    int reparto = m_contesto.reparto;
    // Holds only the rows whose move succeeded; these alone leave the list at the end.
    QList<int> righeSpostate;
    if (codici.size() == 1) {
        int azienda = m_contesto.azienda;
        if (!forms::ApriCambiaRepartoAzienda(true, false, codici.first(), reparto, azienda, window()))
            return;
        righeSpostate = righe;
    } else {
        // With several employees only the new department is asked, and the moves are then made
        // here one by one.
        if (!core::Chiedi(kPiuDipendenti, {core::mbNo, core::mbSi})
            || !forms::ScegliReparto(m_contesto.azienda, u"Cambia Reparto / Azienda del dipendente"_qs,
                                     u"Nuovo reparto"_qs, reparto, window()))
            return;
        QStringList errori;
        // A failed move does not stop the others. With rows 2, 5 and 7 selected and the second one
        // refused, rows 2 and 7 go and row 5 stays, its name and reason added to the errors.
        for (int i = 0; i < codici.size(); ++i) {
            if (const core::Esito e = services::SpostaDipendenteReparto(codici[i], reparto); e)
                righeSpostate.append(righe[i]);
            else
                errori.append(m.Testo(righe[i], 1) + u": "_qs + e.dettagli);
        }
        if (!errori.isEmpty())
            Errore(u"Impossibile spostare il dipendente."_qs, errori.join(u"\r\n"_qs));
    }
    // From the bottom, so that the row numbers above stay right.
    std::sort(righeSpostate.begin(), righeSpostate.end(), std::greater<>());
    // In the example above row 7 goes before row 2; the other way round, the employee of row 7
    // would already have slid to row 6.
    for (int r : std::as_const(righeSpostate))
        m.RimuoviRiga(r);
    m.AssicuraRigaVuota();
    // The topmost selected row number is kept, or the last row when the list is now shorter: first
    // row 4 with three rows left selects row 2.
    if (m.rowCount() > 0)
        SelezionaRiga(std::min(righe.first(), m.rowCount() - 1));
    // Left unsaid when every move failed, as the errors have already been shown.
    if (!righeSpostate.isEmpty())
        Informa(u"Cambio reparto ultimato."_qs);
}

} // namespace vorkan::main
