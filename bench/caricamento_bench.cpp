// Loading a 40-column table into record objects through a list loader (CaricaRecord),
// against the same rows fetched raw through the Firebird client in the same run.
// Target: the record layer takes at most 3 times the raw time.
//
//   build/bench/vorkan_bench_caricamento                          (100,000 rows)
//   VORKAN_BENCH_RIGHE=10000 build/bench/vorkan_bench_caricamento (quick run)
//   VORKAN_BENCH_FORCED_WRITES=1 ...                              (forced writes on)

#include "bench/tabellaprova.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace vorkan;
using Orologio = std::chrono::steady_clock;

namespace {

constexpr double kObiettivo = 3.0;
double g_grezzo = 0;  // seconds per load, raw
double g_record = 0;  // seconds per load, record layer

double secondi(Orologio::time_point da) { return std::chrono::duration<double>(Orologio::now() - da).count(); }

void Grezzo(benchmark::State &state, bench::grezzo::Connessione &conn, int attese)
{
    bench::grezzo::Lettura lettura(conn, bench::TestoSelect());
    double totale = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        bench::grezzo::Transazione tr(conn, false);
        int righe = 0;
        benchmark::DoNotOptimize(lettura.LeggiTutto(tr, righe));
        tr.Conferma();
        const double t = secondi(t0);
        state.SetIterationTime(t);
        totale += t;
        if (righe != attese)
            state.SkipWithError("righe lette diverse da quelle inserite");
    }
    g_grezzo = totale / double(state.iterations());
    state.counters["righe"] = attese;
}

void Record(benchmark::State &state, core::Database &db, int attese)
{
    double totale = 0;
    for (auto _ : state) {
        auto lista = std::make_unique<bench::ListaDipendenti>(&db);
        const auto t0 = Orologio::now();
        const bool ok = lista->CaricaTutti();
        const double t = secondi(t0);
        state.SetIterationTime(t);
        totale += t;
        if (!ok || lista->Conta() != attese || lista->GetCorrente()->IdDipendente <= 0)
            state.SkipWithError(("caricamento fallito: " + lista->GetUltimoErrore()).toStdString().c_str());
        // Freeing the records is not part of the load.
        state.PauseTiming();
        lista.reset();
        state.ResumeTiming();
    }
    g_record = totale / double(state.iterations());
    state.counters["righe"] = attese;
    if (g_grezzo > 0)
        state.counters["ratio"] = g_record / g_grezzo;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int righe = bench::RigheDaAmbiente(100000);
    const bool forcedWrites = bench::ForcedWritesDaAmbiente();
    benchmark::AddCustomContext("righe", std::to_string(righe));
    benchmark::AddCustomContext("forced_writes", forcedWrites ? "on" : "off");
    int codice = 0;
    try {
        bench::DatabaseProva prova(forcedWrites);
        bench::RiempiTabella(prova, righe);
        bench::grezzo::Connessione conn(prova.Percorso());
        // Registered in this order so that the raw time is known when the ratio is computed.
        benchmark::RegisterBenchmark("Caricamento/fbclient_grezzo",
                                     [&](benchmark::State &s) { Grezzo(s, conn, righe); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
        benchmark::RegisterBenchmark("Caricamento/CaricaRecord",
                                     [&](benchmark::State &s) { Record(s, prova.db(), righe); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
        benchmark::RunSpecifiedBenchmarks();
        if (g_grezzo > 0 && g_record > 0) {
            std::printf("record layer %.1f ms, raw %.1f ms, ratio %.2f (target <= %.1f), %d rows, forced writes %s\n",
                        g_record * 1e3, g_grezzo * 1e3, g_record / g_grezzo, kObiettivo, righe,
                        forcedWrites ? "on" : "off");
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        codice = 1;
    }
    benchmark::Shutdown();
    return codice;
}
