// The start-up schema step on a database that is already current (only its probes run)
// against one raw catalogue query that lists every column with its type and length,
// prepared, run and fetched through the Firebird client. The step runs at every start:
// target at most 20 times the raw query.
//
//   build/bench/vorkan_bench_aggiornamento_avvio

#include "bench/aggiornamentoprova.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/nuovodatabase.h"
#include "shell/upgrade/schemabase.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 20.0;

const QString kCatalogo = u"SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH"
                          " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                          " WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"_qs;

// An oldest-release database with the place lists, brought up to date by two starts (a
// step that needs a column of a later one completes at the second).
void CreaCorrente(const QString &percorso)
{
    core::Database db;
    bench::CreaDatabaseBase(db, percorso, false);
    core::LuoghiDiRiferimento luoghi;
    if (const core::Esito letti = core::LeggiLuoghiDiRiferimento(QString::fromUtf8(VORKAN_DATA_DIR), luoghi); !letti)
        throw std::runtime_error(letti.messaggio.toStdString());
    if (const core::Esito scritti = core::InserisciLuoghiDiRiferimento(db, luoghi); !scritti)
        throw std::runtime_error(scritti.dettagli.toStdString());
    for (int volta = 0; volta < 2; ++volta) {
        QStringList tempi;
        shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &db);
    }
    db.Close();
}

void Avvio(benchmark::State &state, const QString &percorso, bench::Misura &misura)
{
    bench::grezzo::Connessione c(percorso);
    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = percorso;
    db.SetParametri(p);
    if (!db.Open().ok)
        throw std::runtime_error("open");
    int colonne = 0;
    for (auto _ : state) {
        {
            bench::Cronometro t;
            bench::grezzo::Lettura lettura(c, kCatalogo);
            bench::grezzo::Transazione tr(c, false);
            benchmark::DoNotOptimize(lettura.LeggiTutto(tr, colonne));
            tr.Conferma();
            misura.Aggiungi(false, t);
        }
        {
            QStringList tempi;
            bench::Cronometro t;
            shell::ContestoAggiornamento ctx(db, tempi, QDateTime::currentDateTime());
            shell::AggiornamentoAvvio(ctx);
            misura.Aggiungi(true, t);
            state.SetIterationTime(misura.UltimoRecord());
            if (ctx.ContaErrori() != 0)
                throw std::runtime_error(ctx.Errori().toStdString());
        }
    }
    state.counters["columns"] = colonne;
    misura.Riporta(state, 1e3, "fbclient_ms");
    db.Close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    int codice = 0;
    try {
        QTemporaryDir dir;
        bench::IsolaPerAggiornamento(dir);
        const QString percorso = dir.filePath(u"corrente.fdb"_qs);
        CreaCorrente(percorso);
        bench::Misura esito;
        benchmark::RegisterBenchmark("AggiornamentoAvvio/current_vs_catalogue_query",
                                     [&](benchmark::State &s) { Avvio(s, percorso, esito); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RunSpecifiedBenchmarks();
        esito.Stampa(1.0, kObiettivo, 0, false);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        codice = 1;
    }
    benchmark::Shutdown();
    return codice;
}
