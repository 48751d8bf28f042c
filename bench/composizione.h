#pragma once

// The timed side of the composer benchmarks: a composer run over the visits one after the
// other, as the multiple print runs it.

#include "bench/misura.h"
#include "core/codes/cachetabelle.h"
#include "core/db/contoistruzioni.h"
#include "core/db/database.h"
#include "core/db/lettureinblocco.h"
#include "documents/composer/contestocomposizione.h"
#include "records/employee_visit/visita.h"

#include <benchmark/benchmark.h>

namespace vorkan::bench {

// One read transaction, one reading of each code-table entry and the record lists read in
// blocks (core::LettureInBlocco) for the whole run, and a composition context per visit.
// compone(visit, context) gives what it produced (paragraphs, keys) or -1 when the visit
// was not composed, which fails the run with errore. Gives the total produced; the time
// goes into m, and the SELECTs run per visit into the counter "letture_visita".
template<typename Compone>
qsizetype TempoComposizione(benchmark::State &state, Misura &m, core::Database &db, records::TRL_Visita &visite,
                            const char *errore, Compone compone)
{
    const core::ContoIstruzioni prima = core::IstruzioniEseguite();
    const Cronometro c;
    qsizetype prodotti = 0;
    {
        const core::AmbitoLettura lettura(&db);
        const core::CacheTabelle tabelle(&db);
        const core::LettureInBlocco blocchi(&db);
        for (int i = 0; i < visite.Conta(); ++i) {
            documents::ContestoComposizione contesto(&db);
            const qsizetype n = compone(*visite.Elemento(i), contesto);
            if (n < 0)
                state.SkipWithError(errore);
            else
                prodotti += n;
        }
    }
    m.Aggiungi(true, c);
    if (visite.Conta() > 0)
        state.counters["letture_visita"] = double(core::IstruzioniEseguite().letture - prima.letture)
            / double(visite.Conta());
    benchmark::DoNotOptimize(prodotti);
    return prodotti;
}

} // namespace vorkan::bench
