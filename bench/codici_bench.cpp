// Two comparisons on the code tables, each against the raw Firebird client.
// Loading every entry of every kind by description (TRL_Tabelle(0).Carica, as the
// base-tables window reads them) against a raw fetch of the same SELECT.
// Writing the code tables as the exchange's XML (TRL_Tabelle::ScriviXML: every entry
// loaded into records, kind by kind, each kind by description) against one raw
// SELECT * FROM TABELLE through the Firebird client whose rows are written straight
// into the same kind of pugixml tree, one element per column. Targets: the load at most
// 1.5 times the raw time, the XML at most 2 times. The raw XML side leaves out the order
// the file is written in: its SELECT has no ORDER BY, where the record side's sorts every
// entry by description. Counted with callgrind (2,000 entries, six writes), the record
// side runs 1,308 M instructions against the raw side's 862 M (1.52 times); the sort is
// 205 M of them in the engine's execute (0.08 M on the raw side) and 77 M more in its
// fetch (698 M against 621 M). Without it the record side is at 1.19 times the raw
// instructions.
// The two alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_codici                          (20,000 entries in 79 kinds)
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_codici  (quick run)

#include "bench/misura.h"
#include "bench/schematabelle.h"
#include "bench/tabellecodici.h"
#include "core/base/costanti.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <tuple>

using namespace vorkan;

namespace {

constexpr double kObiettivoCarica = 1.5;
constexpr double kObiettivoXml = 2.0;

int contaRighe(const pugi::xml_document &d)
{
    int n = 0;
    for (pugi::xml_node r : d.first_child().child("tabelle").children("tabella")) {
        (void)r;
        ++n;
    }
    return n;
}

// The list's statement for kind 0 with no criterion and the description order.
constexpr const char *kSelectTutte = "SELECT * FROM TABELLE ORDER BY DESCRIZ";

void Caricamento(benchmark::State &state, bench::DatabaseProva &archivio, int attese, bench::Misura &esito)
{
    bench::grezzo::Connessione conn(archivio.Percorso());
    bench::TabelleGrezze grezzo(conn, kSelectTutte);
    bench::Misura m;
    auto passoGrezzo = bench::PassoLetturaGrezza(state, m, grezzo, conn, attese);
    auto passoRecord = [&] {
        const bench::Cronometro c;
        core::TRL_Tabelle lista(0, &archivio.db());
        const bool ok = lista.Carica(core::TFiltroTabelle(), false, u"DESCRIZ"_qs);
        m.Aggiungi(true, c);
        if (!ok || lista.Conta() != attese)
            state.SkipWithError("caricamento fallito");
    };
    bench::ConfrontaPercorsi(state, m, passoGrezzo, passoRecord);
    state.counters["righe"] = attese;
    esito = m;
}

void ScritturaXml(benchmark::State &state, bench::DatabaseProva &archivio, int attese, bench::Misura &esito)
{
    bench::grezzo::Connessione conn(archivio.Percorso());
    bench::TabelleGrezze grezzo(conn, "SELECT * FROM TABELLE");
    bench::Misura m;
    auto passoGrezzo = [&] {
        pugi::xml_document documento;
        const bench::Cronometro c;
        bench::grezzo::Transazione tr(conn, false);
        const int righe = grezzo.Scrivi(tr, documento.append_child("archivio"));
        tr.Conferma();
        m.Aggiungi(false, c);
        if (righe != attese)
            state.SkipWithError("righe lette diverse da quelle inserite");
    };
    auto passoRecord = [&] {
        pugi::xml_document documento;
        const bench::Cronometro c;
        core::TRL_Tabelle lista(0, &archivio.db());
        const core::Esito e = lista.ScriviXML(documento.append_child("archivio"));
        m.Aggiungi(true, c);
        if (!e.ok || contaRighe(documento) != attese)
            state.SkipWithError(("scrittura fallita: " + e.dettagli).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, passoGrezzo, passoRecord);
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "righe", 20000, [](const QTemporaryDir &, int righe) {
        const bool forcedWrites = bench::ForcedWritesDaAmbiente();
        bench::DatabaseProva archivio(forcedWrites, test::kSchemaTabelle.split(u';', Qt::SkipEmptyParts));
        bench::RiempiTabelleCodici(archivio, righe);
        bench::Misura caricate;
        bench::RegistraConfronto("Tabelle/Carica_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Caricamento(s, archivio, righe, caricate); });
        bench::Misura esito;
        bench::RegistraConfronto("Tabelle/ScriviXML_vs_fbclient_pugixml", 5,
                                 [&](benchmark::State &s) { ScritturaXml(s, archivio, righe, esito); });
        benchmark::RunSpecifiedBenchmarks();
        for (const auto &[etichetta, misura, obiettivo] :
             {std::tuple{"Carica", &caricate, kObiettivoCarica}, std::tuple{"ScriviXML", &esito, kObiettivoXml}}) {
            if (!misura->Completa())
                continue;
            std::printf("%s: ", etichetta);
            misura->Stampa(1.0, obiettivo, righe, forcedWrites);
        }
    });
}
