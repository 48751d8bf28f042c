#include "services/aziendaesportata.h"

#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"
#include "services/registro.h"

namespace vorkan::services {

bool AziendaEsportata(int codiceAzienda, core::Database *db)
{
    if (codiceAzienda == 0)
        return false;
    // On the portable copy itself every company is open.
    if (records::PersonalizzazioniCorrenti && records::PersonalizzazioniCorrenti->GetOFFLINE())
        return false;
    records::TRL_Azienda lista(db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    if (!lista.Carica(filtro, true)) {
        if (!lista.GetUltimoErrore().isEmpty())
            qCWarning(registroServizi).noquote()
                << "company" << codiceAzienda << "not read for its export state:" << lista.GetUltimoErrore();
        return false;
    }
    return lista.GetCorrente()->GetOFFLINE();
}

} // namespace vorkan::services
