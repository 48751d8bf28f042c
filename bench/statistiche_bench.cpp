// The counting statistics on an archive made by the demo generator, against the raw
// Firebird client (ibase.h) in the same run:
// - Statistiche/<kind>_vs_fbclient for kind 3 (invalids), 5 (pre-existing conditions, with
//   one condition chosen) and 6 (fitness, "una visita nel periodo") over every company:
//   12,500 employees with 4 visits each, an invalidity and a conditions row added to every
//   visit. Each kind's statement is fetched raw, every column of every row read. Target: at
//   most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, fbclient_ms the
// raw one.
//
//   build/bench/vorkan_bench_statistiche                           (12,500 employees)
//   VORKAN_BENCH_RIGHE=1000 build/bench/vorkan_bench_statistiche   (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"
#include "reports/statistiche.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kAziende = 50;
constexpr int kReparti = 5;
constexpr int kVisite = 4;
const QDate kRiferimento(2025, 11, 30);

core::TFiltroVisitaNormopatologie &Condizioni()
{
    static core::TFiltroVisitaNormopatologie filtro = [] {
        core::TFiltroVisitaNormopatologie f;
        f.SetIPE_ART(true);
        return f;
    }();
    return filtro;
}

reports::ParametriStatistica Parametri(int tipo)
{
    reports::ParametriStatistica p;
    p.Tipo = tipo;
    p.DaData = kRiferimento.addYears(-3);
    p.AData = kRiferimento;
    p.Oggi = kRiferimento;
    p.SoloUltimaVisita = false;
    p.Normopatologie = &Condizioni();
    p.TipoNormopatologie = reports::kNormoEta;
    return p;
}

// An invalidity and a conditions row on every visit, some of them set.
void AggiungiSottoRecord(core::Database &db)
{
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INAIL, INPS)"
                                     " SELECT COD_VIS, COD_AZI, MOD(COD_VIS, 7) * 5, MOD(COD_VIS, 3) * 10,"
                                     " MOD(COD_VIS, 2) * 20 FROM VISITE"_qs));
    (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR)"
                                     " SELECT COD_VIS, COD_AZI, IIF(MOD(COD_VIS, 3) = 0, 'S', 'N'),"
                                     " IIF(MOD(COD_VIS, 4) = 0, 'D', NULL) FROM VISITE"_qs));
}

void Statistica(benchmark::State &state, int tipo, core::Database &db, const QString &percorso,
                bench::Misura &esito)
{
    const reports::ParametriStatistica p = Parametri(tipo);
    Connessione conn(percorso);
    Lettura lettura(conn, reports::ComandoStatistica(p, &db).Letterale());
    bench::ConfrontaRicerca(state, conn, lettura, "voci", "statistica non calcolata", esito, [&](bench::Misura &m) {
        reports::RisultatoStatistica r;
        QString errore;
        const bench::Cronometro c;
        const bool ok = reports::CalcolaStatistica(p, r, errore, &db);
        m.Aggiungi(true, c);
        return ok ? r.Voci.size() : 0;
    });
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(
        argc, argv, "dipendenti", kAziende * kReparti * 50, [](const QTemporaryDir &base, int dipendenti) {
            const bench::OpzioniGeneratore o = bench::GeneraArchivioAziende(
                base.filePath(u"statistiche.fdb"_qs), kRiferimento, kAziende, kReparti, dipendenti, kVisite);
            core::Database db;
            bench::ApriArchivio(db, o.file);
            AggiungiSottoRecord(db);
            const std::pair<int, const char *> tipi[] = {{reports::kStatInvalidi, "Invalidi"},
                                                          {reports::kStatNormopatologie, "Normopatologie"},
                                                          {reports::kStatIdoneita, "Idoneita"}};
            std::map<int, bench::Misura> misure;
            for (const auto &[tipo, nome] : tipi) {
                const int t = tipo;
                bench::RegistraConfronto((std::string("Statistiche/") + nome + "_vs_fbclient").c_str(), 5,
                                         [&, t](benchmark::State &s) { Statistica(s, t, db, o.file, misure[t]); });
            }
            benchmark::RunSpecifiedBenchmarks();
            for (const auto &[tipo, nome] : tipi)
                bench::StampaConfronto(nome, misure[tipo], kObiettivo,
                                       o.aziende * o.repartiPerAzienda * o.dipendentiPerReparto);
        });
}
