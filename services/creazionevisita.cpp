/*
 * Stores a new visit in one unit of work. Each step runs only while esito is still good, so the
 * first failure skips the rest, including the commit, and leads to the rollback. The code stays in
 * a local variable until the commit succeeds.
 */
#include "services/creazionevisita.h"

#include "core/db/database.h"
#include "records/company/riepilogoazienda.h"
#include "records/employee_visit/nuovavisita.h"

namespace vorkan::services {

core::Esito CreaNuovaVisita(const records::ParametriNuovaVisita &p, bool alzaUltimaVisita, int &codiceNuovo,
                            core::Database *db, const AggiuntaNuovaVisita &aggiunta)
{
    codiceNuovo = 0;
    int codice = 0;
    core::Esito esito;
    try {
        core::UnitOfWork lavoro(core::DatabaseOPredefinito(db));
        esito = records::CreaNuovaVisitaConEsito(p, codice, db);
        if (esito && alzaUltimaVisita)
            if (const records::DataRiepilogo r =
                    records::AggiornaDataUltimaVisitaAzienda(p.codiceAzienda, false, p.dataVisita, db);
                !r)
                esito = core::Esito::fallito(r.errore);
        // An empty std::function tests false here; calling one would throw std::bad_function_call.
        if (esito && aggiunta)
            esito = aggiunta(codice);
        if (esito && !lavoro.Commit())
            esito = core::Esito::fallito(lavoro.Errore());
        if (!esito)
            lavoro.Rollback();
    } catch (const core::fb::Error &e) {
        esito = core::Esito::fallito(e.messaggio());
    }
    if (esito)
        codiceNuovo = codice;
    return esito;
}

} // namespace vorkan::services
