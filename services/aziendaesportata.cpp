/*
 * Tells whether a company is open for editing here by reading its OFFLINE flag, after ruling out
 * code 0 and the portable copy without any read of the company.
 */
#include "services/aziendaesportata.h"

#include "core/base/esito.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"
#include "services/registro.h"

namespace vorkan::services {

EsportazioneAzienda AziendaEsportata(int codiceAzienda, core::Database *db)
{
    EsportazioneAzienda esito;
    if (codiceAzienda == 0)
        return esito;
    // On the portable copy itself every company is open.
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetOFFLINE))
        return esito;
    records::TRL_Azienda lista(db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    if (!lista.Carica(filtro, true)) {
        // An empty error text means the company does not exist, which leaves the state at its
        // default, open. Only a real read error gives NonLeggibile, with a message for the user.
        if (!lista.GetUltimoErrore().isEmpty()) {
            qCWarning(registroServizi).noquote()
                << "company" << codiceAzienda << "not read for its export state:" << lista.GetUltimoErrore();
            esito.stato = StatoEsportazioneAzienda::NonLeggibile;
            esito.errore = core::MessaggioTabellaNonLetta(u"AZIENDE"_qs, lista.GetUltimoErrore());
        }
        return esito;
    }
    if (lista.GetCorrente()->GetOFFLINE())
        esito.stato = StatoEsportazioneAzienda::Esportata;
    return esito;
}

} // namespace vorkan::services
