/*
 * Puts the edit and delete buttons on the departments' tab and runs both through the shared steps
 * of SchedaLista. The selected department lives in the window's context, which the visits' tab
 * reads too. Editing stores the code there, opens the record under its lock and reloads the list,
 * while deleting clears it and relies on CancellaPerCodice to take the row away without a reload.
 */
#include "main/schedareparti.h"

#include "core/base/globali.h"
#include "forms/registry/f_reparto.h"
#include "main/comandilivello.h"
#include "records/company/reparto.h"
#include "records/settings/personalizzazioni.h"
#include "services/aziendaesportata.h"
#include "shell/start/messaggimain.h"

#include <QPushButton>

namespace vorkan::main {

using namespace records;

SchedaReparti::SchedaReparti(ContestoSchede &contesto, QWidget *parent)
    : SchedaLista(kLivelloReparti, u"ASG_DatiReparti"_qs, u"PSB_AggiornaReparto"_qs, {}, parent)
    , m_contesto(contesto)
{
    AggiungiComando(u"PSB_ModificaReparto"_qs, u"Modifica"_qs, [this] { Modifica(); });
    AggiungiComando(u"PSB_CancellaReparto"_qs, u"Cancella"_qs, [this] { Cancella(); });
}

void SchedaReparti::Modifica()
{
    // Owns the record that reparto points to, so it must outlive the lambda that opens the form.
    TRL_Reparto lista;
    TR_Reparto *reparto = CaricaCorrente(kReparto, lista, m_contesto.reparto, m_contesto.azienda);
    if (!reparto)
        return;
    (void)ApriBloccato(reparto->GetCOD_AZI(), services::MessaggioAziendaEsportata, kReparto.tabella,
                       reparto->GetCOD_REP(), [&] { (void)forms::ApriReparto(*reparto, window()); });
    (void)m_contesto.carica(kLivelloReparti, false);
}

void SchedaReparti::Cancella()
{
    if (core::ModalitaSlave) {
        shell::Informa(kSlave);
        return;
    }
    if (!Amministratore()) {
        shell::Informa(kNonAmministratore);
        return;
    }
    const int codice = CodiceCorrente();
    if (!ConfermaCancellazione(codice, u"Sei sicuro di voler cancellare il Reparto selezionato?"_qs))
        return;
    // Cleared as soon as the user confirms, so it stays 0 even if the deletion is then refused;
    // codice was read beforehand and still names the row.
    m_contesto.reparto = 0;
    const auto *p = records::PersonalizzazioniCaricate();
    // Settings that are not loaded count as the option being off.
    const bool conDipendenti = p && p->GetNON_CANC_REP_CON_DIP();
    (void)CancellaPerCodice<TRL_Reparto, TR_Reparto>(
        kReparto, codice, m_contesto.azienda, {}, [&](TR_Reparto &reparto) {
            // The employees are looked up only when the option is on, thanks to the short circuit.
            return conDipendenti && reparto.HaDipendenti() ? u"Non è possibile cancellare un reparto che ha dei "
                                                             "dipendenti, perchè è stato impostato in Utilità -> "
                                                             "Personalizzazioni."_qs
                                                           : QString();
        });
}

} // namespace vorkan::main
