// The health-report template's bookmark list of one company, on an archive made by the demo
// generator, against the raw Firebird client (ibase.h) in the same run:
// - Relazione/PopolaSegnalibriRelazioneSanitaria_vs_fbclient: the list of a company of 20
//   departments of 100 employees with 3 visits each and their sub-records (as the medical
//   record's benchmark adds them, with a pathology checklist per visit), every option of the
//   report on; against the same visits, employees, history rows, risks, checklists,
//   accidents and vaccinations, with the company's other sub-tables, departments and sites,
//   fetched raw, every column of every row read. Target: at most 8 times the raw time.
//
//   build/bench/vorkan_bench_relazionesanitaria
//   VORKAN_BENCH_RIGHE=100 build/bench/vorkan_bench_relazionesanitaria   (employees; quick run)

#include "bench/cartellabench.h"
#include "bench/misura.h"
#include "bench/relazionebench.h"
#include "core/base/listavalori.h"
#include "core/db/database.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibrirelazione.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/settings/personalizzazioni.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorkan;
using namespace vorkan::bench::cartella;
using namespace vorkan::bench::relazione;

namespace {

constexpr double kObiettivo = 8.0;

void Relazione(benchmark::State &state, core::Database &db, const QString &percorso, int codice, bench::Misura &esito)
{
    const int attese = RigheAttese(db, codice, kAltreTabelle);
    LettureGrezze grezze(percorso, codice, kAltreTabelle);
    auto azienda = documents::CaricaAzienda(&db, codice);
    if (!azienda) {
        state.SkipWithError("azienda non trovata");
        return;
    }
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, grezze.conn, grezze.letture, attese); };
    auto nostro = [&] {
        const bench::Cronometro c;
        core::ListaValori segnalibri;
        {
            documents::ContestoComposizione contesto(&db);
            const core::Esito e = documents::PopolaSegnalibriRelazioneSanitaria(*azienda, {}, segnalibri, contesto);
            if (!e)
                state.SkipWithError(e.messaggio.toStdString().c_str());
        }
        m.Aggiungi(true, c);
        if (segnalibri.Conta() != 18)
            state.SkipWithError("lista incompleta");
        // The period's medical visits were there to report.
        const QString corpo = segnalibri.Valore(u"accertamentiSanitari"_qs);
        if (!corpo.contains(u"  VISITA MEDICA nr. "_qs) || !corpo.contains(u"NUMERO DIPENDENTI VISITATI: "_qs))
            state.SkipWithError("relazione senza visite");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QCoreApplication>(
        argc, argv, "dipendenti", 20 * kPerReparto, [](const QTemporaryDir &base, int dipendenti) {
            const QString file = base.filePath(u"relazione.fdb"_qs);
            core::Database db;
            const int azienda = PreparaRelazione(db, file, dipendenti);
            bench::Misura misura;
            bench::RegistraConfronto("Relazione/PopolaSegnalibriRelazioneSanitaria_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Relazione(s, db, file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("relazione sanitaria", misura, kObiettivo, dipendenti * kVisitePerDipendente);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
