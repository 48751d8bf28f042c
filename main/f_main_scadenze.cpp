#include "main/f_main.h"

#include "billing/widgets/f_gestionecontrollofatture.h"
#include "core/base/notificatore.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/selezionaelenchi.h"
#include "reports/widgets/f_scadenzevisite.h"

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
    else if (tipo == 7) // "Pagamenti fatture"
        billing::ApriControlloFatture(this);
    else
        core::Informa(u"Funzione non ancora disponibile"_qs);
}

} // namespace vorkan::main
