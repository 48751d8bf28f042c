// The company window's save of its services on a copy of the template database, against
// the raw Firebird client (ibase.h) in the same run:
// - Servizi/SalvaPerAzienda_vs_fbclient: TRL_Azi_Servizi::SalvaPerAzienda of a company's
//   1,000 services (every column filled, notes in the text blob), replacing the 1,000
//   stored ones, against one DELETE ... WHERE COD_AZI = ? and the same 1,000 rows inserted
//   through one prepared INSERT (each note written as a blob) in one transaction.
//   Target: at most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_servizi                             (1,000 services)
//   VORKAN_BENCH_RIGHE=5000 build/bench/vorkan_bench_servizi     (a longer list)

#include "bench/misura.h"
#include "bench/servizigrezzi.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/company/servizi.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kAzienda = 1;

void Salvataggio(benchmark::State &state, core::Database &db, const QString &percorso, int n, bench::Misura &esito)
{
    const std::vector<bench::Servizio> righe = bench::Servizi(n, kAzienda);
    records::TRL_Azi_Servizi lista(&db);
    bench::RiempiServizi(lista, db, righe);

    Connessione conn(percorso);
    bench::ServiziGrezzi servizi(conn);
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, true);
        servizi.Esegui(tr, kAzienda, righe);
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    auto record = [&] {
        const bench::Cronometro c;
        const bool ok = lista.SalvaPerAzienda(kAzienda);
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError(("salvataggio fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    // The first saves prepare the statements and fill the table: not timed.
    record();
    grezzo();
    m = {};
    bench::AlternaPercorsi(state, m, grezzo, record);
    m.Riporta(state, 1e3, "fbclient_ms");
    state.counters["servizi"] = n;
    if (db.Seleziona(u"SELECT COUNT(*) FROM AZ_SERVIZI WHERE COD_AZI = 1"_qs).valore(0, 0).toInt64() != n)
        state.SkipWithError("righe salvate diverse da quelle attese");
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "servizi", 1000, [](const QTemporaryDir &base, int servizi) {
        core::Database db;
        const QString percorso = base.filePath(u"servizi.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        bench::Misura salva;
        bench::RegistraConfronto("Servizi/SalvaPerAzienda_vs_fbclient", 10,
                                 [&](benchmark::State &s) { Salvataggio(s, db, percorso, servizi, salva); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("SalvaPerAzienda", salva, kObiettivo, servizi);
    });
}
