// SalvaRecord inserts of a 40-column record, each committed at once (no unit of work
// around them), against raw prepared inserts through the Firebird client (ibase.h,
// prepared once, one transaction and commit per row). Both paths send the same
// INSERT ... RETURNING with the key as 0, and the BEFORE INSERT trigger assigns it from
// the generator, into the same table of one fresh database (the raw path on its own
// attachment). Every iteration inserts one row through each path, alternating which goes
// first, so that both meet the same machine load; the Time column is the record layer's,
// fbclient_us the raw one.
//
// Target: at most 1.3 times the raw time. What the raw side leaves out, from callgrind
// (10,000 rows, instructions a row): the record side 357 k, the raw side 329 k (the
// engine's execute 292 k on both sides, transaction start 13 k and commit 21 k on both).
// The raw rows are made from the records' values and their texts encoded before its clock
// starts, so it leaves out the values taken from the members (RiempiValori, 6.7 k), the
// texts encoded into the parameter buffer (bind 9.8 k against its 0.9 k) and the count of
// rows written that every write reads (3.4 k): without them 1.03 times. The time ratio
// runs about 0.1 above the instruction ratio on a loaded machine (1.18 to 1.22 at loads of
// 20 to 30, 1.07 to 1.13 at 16, at an instruction ratio of 1.08), so 1.2 would leave no
// margin.
//
//   build/bench/vorkan_bench_inserimento                         (10,000 rows)
//   VORKAN_BENCH_RIGHE=1000 build/bench/vorkan_bench_inserimento (quick run)
//   VORKAN_BENCH_FORCED_WRITES=1 ...                             (forced writes on)

#include "bench/misura.h"
#include "bench/tabellaprova.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.3;

// The rows to insert, made before timing; the same seed gives both paths the same values.
std::vector<std::unique_ptr<bench::RecordDipendente>> generaRecord(core::Database &db, int n)
{
    bench::GeneratoreDipendenti gen;
    std::vector<std::unique_ptr<bench::RecordDipendente>> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        out.push_back(std::make_unique<bench::RecordDipendente>(core::tstrInsert, &db));
        gen.Riempi(*out.back());
    }
    return out;
}

qint64 conta(core::Database &db)
{
    return db.Seleziona(u"SELECT COUNT(*) FROM "_qs + bench::kTabella).valore(0, 0).toInt64();
}

void Inserimento(benchmark::State &state, bool forcedWrites, int righe, bench::Misura &esito)
{
    bench::DatabaseProva prova(forcedWrites);
    std::vector<bench::grezzo::Riga> dati;
    dati.reserve(size_t(righe));
    for (auto &r : generaRecord(prova.db(), righe)) {
        r->RiempiValori(false);
        dati.push_back(bench::grezzo::DaValori(r->GetValori()));
    }
    auto record = generaRecord(prova.db(), righe);
    bench::grezzo::Connessione conn(prova.Percorso());
    bench::grezzo::Inserimento ins(conn, bench::TestoInsert());

    bench::Misura m;
    size_t i = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        bench::grezzo::Transazione tr(conn, true);
        const qint64 chiave = ins.Esegui(tr, dati[i]);
        tr.Conferma();
        m.Aggiungi(false, c);
        if (chiave <= 0)
            state.SkipWithError("chiave non assegnata dal trigger");
    };
    auto salva = [&] {
        bench::RecordDipendente *r = record[i].get();
        const bench::Cronometro c;
        const bool ok = core::SalvaRecord(r, false, false);
        m.Aggiungi(true, c);
        if (!ok || r->IdDipendente <= 0 || r->GetStato() != core::tstrUpdate)
            state.SkipWithError(("SalvaRecord fallito: " + r->GetUltimoErrore()).toStdString().c_str());
        // A saved record keeps its value list and last statement: freed here, as a window
        // would, so that ten thousand of them do not pile up in fresh memory.
        record[i].reset();
    };
    for (auto _ : state) {
        if (i % 2) {
            grezzo();
            salva();
        } else {
            salva();
            grezzo();
        }
        state.SetIterationTime(m.UltimoRecord());
        ++i;
    }
    if (conta(prova.db()) != 2 * qint64(righe))
        state.SkipWithError("righe inserite diverse da quelle attese");
    m.Riporta(state, 1e6, "fbclient_us");
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "righe", 10000, [](const QTemporaryDir &, int righe) {
        const bool forcedWrites = bench::ForcedWritesDaAmbiente();
        benchmark::AddCustomContext("forced_writes", forcedWrites ? "on" : "off");
        bench::Misura esito;
        // One iteration per row: exactly the requested number of inserts.
        benchmark::RegisterBenchmark("Inserimento/SalvaRecord_vs_fbclient",
                                     [&](benchmark::State &s) { Inserimento(s, forcedWrites, righe, esito); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(righe);
        benchmark::RunSpecifiedBenchmarks();
        esito.Stampa(righe, kObiettivo, righe, forcedWrites);
    });
}
