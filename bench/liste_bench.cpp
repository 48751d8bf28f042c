// The main window's lists on archives made by the demo generator, each against the raw
// Firebird client (ibase.h) in the same run:
// - Liste/CaricaAziende_vs_fbclient: CaricaAziende of every company into the grid model,
//   against the same SELECT fetched raw, every column of every row read. Target: at most
//   2 times the raw time.
// - Liste/CaricaDipendenti_vs_fbclient: CaricaGrigliaDipendenti of one department of
//   1,000 employees with their history rows and 10 visits each, against the same joined
//   query fetched raw. Target: at most 3 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, fbclient_ms the
// raw one.
//
//   build/bench/vorkan_bench_liste                           (5,000 companies)
//   VORKAN_BENCH_RIGHE=500 build/bench/vorkan_bench_liste    (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "services/grigliaaziende.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivoAziende = 2.0;
constexpr double kObiettivoDipendenti = 3.0;
constexpr int kDipendentiReparto = 1000;

// An archive of the generator, opened.
QString Genera(const QTemporaryDir &base, const QString &nome, int aziende, int reparti, int dipendenti, int visite,
               core::Database &db)
{
    bench::OpzioniGeneratore o;
    o.file = base.filePath(nome);
    o.aziende = aziende;
    o.repartiPerAzienda = reparti;
    o.dipendentiPerReparto = dipendenti;
    o.visitePerDipendente = visite;
    bench::GeneraArchivioOEccezione(o);
    bench::ApriArchivio(db, o.file);
    return o.file;
}

void Aziende(benchmark::State &state, core::Database &db, const QString &percorso, int attese, bench::Misura &esito)
{
    Connessione conn(percorso);
    Lettura lettura(conn, u"SELECT AZIENDE.*, LEFT(AZI_NOT, 100) AS NOTE FROM AZIENDE ORDER BY NOM_AZI"_qs);
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, attese); };
    auto nostro = [&] {
        services::TModelloGriglia g;
        const bench::Cronometro c;
        const bool ok = services::CaricaAziende({}, g, &db);
        m.Aggiungi(true, c);
        if (!ok || g.rowCount() != attese)
            state.SkipWithError("elenco delle aziende non caricato");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["aziende"] = attese;
    esito = m;
}

void Dipendenti(benchmark::State &state, core::Database &db, const QString &percorso, bench::Misura &esito)
{
    const auto rep = db.Seleziona(u"SELECT FIRST 1 COD_REP, COD_AZI FROM REPARTI ORDER BY COD_REP"_qs);
    services::CriteriGrigliaDipendenti criteri;
    criteri.reparto = rep.valore(0, 0).toInt();
    criteri.azienda = rep.valore(0, 1).toInt();
    const int attese = int(
        db.Seleziona(
              core::ComandoSql(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_REP = "_qs).Parametro(criteri.reparto))
            .valore(0, 0)
            .toInt64());
    Connessione conn(percorso);
    Lettura lettura(conn, services::TestoQueryGrigliaDipendenti(criteri));
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, attese); };
    auto nostro = [&] {
        services::TModelloGriglia g;
        const bench::Cronometro c;
        const bool ok = services::CaricaGrigliaDipendenti(criteri, g, &db);
        m.Aggiungi(true, c);
        if (!ok || g.rowCount() != attese)
            state.SkipWithError("elenco dei dipendenti non caricato");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["dipendenti"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "aziende", 5000, [](const QTemporaryDir &base, int aziende) {
        core::Database dbAziende;
        const QString aziendeFdb = Genera(base, u"aziende.fdb"_qs, aziende, 1, 1, 1, dbAziende);
        core::Database dbDipendenti;
        const QString dipendentiFdb = Genera(base, u"dipendenti.fdb"_qs, 1, 1, kDipendentiReparto, 10, dbDipendenti);
        bench::Misura misuraAziende, misuraDipendenti;
        bench::RegistraConfronto("Liste/CaricaAziende_vs_fbclient", 5, [&](benchmark::State &s) {
            Aziende(s, dbAziende, aziendeFdb, aziende, misuraAziende);
        });
        bench::RegistraConfronto("Liste/CaricaDipendenti_vs_fbclient", 5, [&](benchmark::State &s) {
            Dipendenti(s, dbDipendenti, dipendentiFdb, misuraDipendenti);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("aziende", misuraAziende, kObiettivoAziende, aziende);
        bench::StampaConfronto("dipendenti", misuraDipendenti, kObiettivoDipendenti, kDipendentiReparto);
    });
}
