#include "main/f_main.h"

#include "core/base/notificatore.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/selezionaelenchi.h"
#include "reports/statistiche.h"
#include "reports/widgets/f_ricercadispositiviimpiantati.h"
#include "reports/widgets/f_scadenzevisite.h"
#include "reports/widgets/f_statisticaesamimese.h"
#include "reports/widgets/f_statisticaidonei.h"
#include "reports/widgets/f_statistichedottori.h"
#include "reports/widgets/f_statistichegenerale.h"
#include "reports/widgets/f_statistichevisitemansione.h"

namespace vorkan::main {

void TF_Main::PSB_ScadenzeClick()
{
    int tipo = 0;
    if (core::SelezionaTipoScadenza(u"Seleziona il tipo di Scadenze da controllare."_qs, tipo)
        != core::EsitoDialogo::Confermato)
        return;
    // The windows of the other deadline kinds are still to come.
    if (tipo == 1)
        reports::ApriScadenzeVisite(this);
    else if (tipo == 8)
        reports::ApriRicercaDispositiviImpiantati(this);
    else
        core::Informa(u"Funzione non ancora disponibile"_qs);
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
    default:
        reports::ApriStatisticheGenerale(tipo, this);
    }
}

} // namespace vorkan::main
