// Loading a 40-column table into record objects through a list loader (CaricaRecord),
// against the same rows fetched raw through the Firebird client (ibase.h, buffers read
// without conversions). Target: the record layer takes at most 1.5 times the raw time.
// What the raw side leaves out is the records themselves: by instruction counts (callgrind,
// 10,000 rows) the engine's fetch is about 80,000 instructions a row on both sides, and the
// record side adds about 23,000: the texts decoded into their own strings (about 40 %, half
// of it allocation), the moment column made a local QDateTime (about 9 %), the record built
// and each value set into its member. Each row reads its columns by the positions found at
// the first row, not by name.
// The two loads alternate within every iteration, so that both meet the same machine
// load; the Time column is the record layer's, fbclient_ms the raw one, first_ratio the
// ratio of the untimed first loads (fresh memory for the records).
//
//   build/bench/vorkan_bench_caricamento                          (100,000 rows)
//   VORKAN_BENCH_RIGHE=10000 build/bench/vorkan_bench_caricamento (quick run)
//   VORKAN_BENCH_FORCED_WRITES=1 ...                              (forced writes on)

#include "bench/misura.h"
#include "bench/tabellaprova.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;

void Caricamento(benchmark::State &state, bench::DatabaseProva &prova, int attese, bench::Misura &esito)
{
    bench::grezzo::Connessione conn(prova.Percorso());
    bench::grezzo::Lettura lettura(conn, bench::TestoSelect());
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, attese); };
    auto record = [&] {
        bench::ListaDipendenti lista(&prova.db());
        const bench::Cronometro c;
        const bool ok = lista.CaricaTutti();
        m.Aggiungi(true, c); // freeing the records is not part of the load
        if (!ok || lista.Conta() != attese || lista.GetCorrente()->IdDipendente <= 0)
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    // The first loads prepare the statements and cache the pages, and the record layer
    // meets fresh memory: reported apart as first_ratio, not in the timed figures.
    grezzo();
    record();
    const bench::Misura prima = m;
    m = {};
    bench::AlternaPercorsi(state, m, grezzo, record);
    m.Riporta(state, 1e3, "fbclient_ms");
    if (prima.Completa())
        state.counters["first_ratio"] = prima.Media(true) / prima.Media(false);
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "righe", 100000, [](const QTemporaryDir &, int righe) {
        const bool forcedWrites = bench::ForcedWritesDaAmbiente();
        benchmark::AddCustomContext("forced_writes", forcedWrites ? "on" : "off");
        bench::DatabaseProva prova(forcedWrites);
        bench::RiempiTabella(prova, righe);
        bench::Misura esito;
        bench::RegistraConfronto("Caricamento/CaricaRecord_vs_fbclient", 3,
                                 [&](benchmark::State &s) { Caricamento(s, prova, righe, esito); });
        benchmark::RunSpecifiedBenchmarks();
        esito.Stampa(1.0, kObiettivo, righe, forcedWrites);
    });
}
