// The base-tables window filled as it opens (every code-table entry of every kind loaded
// by description, the kind list and the grid's model written, sorted by kind) against a
// raw fetch of the same SELECT through the Firebird client. A report of the window's
// cost beside the raw time; the load alone is measured by vorkan_bench_codici.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_tabellebase
//   VORKAN_BENCH_RIGHE=2000 ... (quick run)

#include "bench/misura.h"
#include "bench/schematabelle.h"
#include "bench/tabellecodici.h"
#include "forms/registry/f_gestione_tabelle_lista.h"
#include "forms/registry/modellotabelle.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vorkan;

namespace {

void Riempimento(benchmark::State &state, bench::DatabaseProva &archivio, int attese, bench::Misura &esito)
{
    bench::grezzo::Connessione conn(archivio.Percorso());
    bench::TabelleGrezze grezzo(conn, "SELECT * FROM TABELLE ORDER BY DESCRIZ");
    bench::Misura m;
    auto passoGrezzo = bench::PassoLetturaGrezza(state, m, grezzo, conn, attese);
    auto passoFinestra = [&] {
        forms::TF_Gestione_Tabelle_Lista finestra(&archivio.db());
        const bench::Cronometro c;
        const bool ok = finestra.Carica();
        m.Aggiungi(true, c);
        if (!ok || finestra.Modello->rowCount() != attese)
            state.SkipWithError("riempimento fallito");
    };
    bench::ConfrontaPercorsi(state, m, passoGrezzo, passoFinestra);
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QApplication>(argc, argv, "righe", 20000, [](const QTemporaryDir &, int righe) {
        bench::DatabaseProva archivio(false, test::kSchemaTabelle.split(u';', Qt::SkipEmptyParts));
        bench::RiempiTabelleCodici(archivio, righe);
        bench::Misura esito;
        bench::RegistraConfronto("TabelleBase/Finestra_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Riempimento(s, archivio, righe, esito); });
        benchmark::RunSpecifiedBenchmarks();
        if (esito.Completa())
            std::printf("window fill %.1f ms, raw %.1f ms, ratio %.2f, %d rows\n", esito.Media(true) * 1e3,
                        esito.Media(false) * 1e3, esito.Media(true) / esito.Media(false), righe);
    });
}
