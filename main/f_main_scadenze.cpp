/*
 * Opens the report windows behind the main window's buttons for deadlines, suspended fitness,
 * overdue further checks, open examinations and statistics. The deadline and statistics buttons
 * first ask for a kind: the selection dialog writes its number to a local variable, and unless it
 * is confirmed nothing opens. That number then picks the window, through a table for deadlines and
 * a switch for statistics. The other buttons open their list directly, and the one for open
 * examinations also raises a shared flag around the call.
 */
#include "main/f_main.h"

#include "billing/widgets/f_gestionecontrollofatture.h"
#include "core/base/notificatore.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/selezionaelenchi.h"
#include "reports/statistiche.h"
#include "reports/widgets/f_attivitascadenze.h"
#include "reports/widgets/f_ricercadipendentiidoneitasospese.h"
#include "reports/widgets/f_ricercadispositiviimpiantati.h"
#include "reports/widgets/f_scadenzaservizi.h"
#include "reports/widgets/f_scadenzeprimosoccorso.h"
#include "reports/widgets/f_scadenzesopralluoghi.h"
#include "reports/widgets/f_scadenzevaccinazioni.h"
#include "reports/widgets/f_scadenzevisite.h"
#include "reports/widgets/f_statisticaesamimese.h"
#include "reports/widgets/f_statisticaidonei.h"
#include "reports/widgets/f_statistichedottori.h"
#include "reports/widgets/f_statistichegenerale.h"
#include "reports/widgets/f_statistichevisitemansione.h"

#include <functional>

namespace vorkan::main {

void TF_Main::PSB_ScadenzeClick()
{
    int tipo = 0;
    if (core::SelezionaTipoScadenza(u"Seleziona il tipo di Scadenze da controllare."_qs, tipo)
        != core::EsitoDialogo::Confermato)
        return;
    // The window of each deadline kind.
    const std::pair<int, std::function<void()>> finestre[] = {
        {1, [this] { reports::ApriScadenzeVisite(this); }},
        {2, [this] { reports::ApriScadenzeSopralluoghi(this); }},
        {3, [this] { reports::ApriScadenzeVaccinazioni(this); }},
        {4, [this] { reports::ApriScadenzePrimoSoccorso(6, this); }},
        {5, [this] { reports::ApriRicercaIdoneitaSospese(this); }},
        {6, [this] { reports::ApriScadenzePrimoSoccorso(7, this); }},
        {7, [this] { billing::ApriControlloFatture(this); }},
        {8, [this] { reports::ApriRicercaDispositiviImpiantati(this); }},
        {9, [this] { reports::ApriScadenzaServizi(this); }},
        {10, [this] { reports::ApriAttivitaScadenze(this); }},
    };
    // The number chosen is not the code handed to the window: choice 4 opens
    // ApriScadenzePrimoSoccorso with 6, and choice 6 opens the same window with 7.
    for (const auto &[numero, apri] : finestre) {
        if (numero == tipo) {
            apri();
            return;
        }
    }
    // Reached for a number with no entry in the table, such as 11.
    core::Informa(core::MessaggioFunzioneNonDisponibile);
}

void TF_Main::PSB_IdoSosClick() { reports::ApriElencoIdoneitaSospese(this); }

void TF_Main::PSB_EsaIntClick() { reports::ApriAccertamentiIntegrativiScaduti(this); }

void TF_Main::PSB_EsamiLaboratorioClick()
{
    // The start checks leave the open visits' count alone while their list is shown.
    RicercaEsamiApertiInCorso = true;
    // The flag covers exactly the time of this call, so it must be raised before it and lowered
    // after it.
    reports::ApriVisiteEsamiAperti(this);
    RicercaEsamiApertiInCorso = false;
}

void TF_Main::PSB_StatisticheClick()
{
    int tipo = 0;
    if (core::SelezionaTipoStatistica(u"Seleziona il tipo di Statistica."_qs, tipo) != core::EsitoDialogo::Confermato)
        return;
    switch (tipo) {
    case reports::kStatVisitePerDottore:
        reports::ApriStatisticheDottori(this);
        break;
    case reports::kStatVisiteMansioni:
        reports::ApriStatisticheVisiteMansione(this);
        break;
    case reports::kStatIdoneitaDipendenti:
        reports::ApriStatisticaIdonei(this);
        break;
    case reports::kStatEsamiMese:
        reports::ApriStatisticaEsamiMese(this);
        break;
    // A kind without a window of its own goes to the general statistics, which receive its number
    // to tell the kinds apart.
    default:
        reports::ApriStatisticheGenerale(tipo, this);
    }
}

} // namespace vorkan::main
