// The visit-deadline search on an archive made by the demo generator, against the raw
// Firebird client (ibase.h) in the same run:
// - Scadenze/CercaScadenzeVisite_vs_fbclient: the search with every case on (the medical
//   visit chosen for the protocol case) over 12,500 employees with 4 visits each, against
//   the same eight case queries fetched raw, every column of every row read. Target: at
//   most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, fbclient_ms the
// raw one.
//
//   build/bench/vorkan_bench_scadenze                           (12,500 employees)
//   VORKAN_BENCH_RIGHE=1000 build/bench/vorkan_bench_scadenze   (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/identity/ricerche.h"
#include "reports/scadenzevisite.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kAziende = 50;
constexpr int kReparti = 5;
constexpr int kVisite = 4;
const QDate kRiferimento(2025, 11, 30);

reports::ParametriScadenze Parametri(core::Database &db)
{
    reports::ParametriScadenze p;
    p.DaData = kRiferimento.addMonths(-6);
    p.AData = kRiferimento.addMonths(6);
    p.Oggi = kRiferimento;
    p.InScadenza = p.MaiVisitati = p.DaRivisitare = p.EsameProtocolloMaiFatto = true;
    p.Compie50 = p.Compie40 = p.ConMansione = p.SoloPreventiva = true;
    p.CodiciEsami = {core::GetCodiceEsameVisitaMedica(&db)};
    return p;
}

void Scadenze(benchmark::State &state, core::Database &db, const QString &percorso, bench::Misura &esito)
{
    const reports::ParametriScadenze p = Parametri(db);
    Connessione conn(percorso);
    std::vector<std::unique_ptr<Lettura>> letture;
    for (const auto &[caso, comando] : reports::ComandiScadenzeVisite(p, &db))
        letture.push_back(std::make_unique<Lettura>(conn, comando.Letterale()));
    bench::Misura m;
    int righeGrezze = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        righeGrezze = 0;
        for (const auto &l : letture) {
            int n = 0;
            benchmark::DoNotOptimize(l->LeggiTutto(tr, n));
            righeGrezze += n;
        }
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    size_t trovate = 0;
    auto nostro = [&] {
        std::vector<reports::TDati_Scadenza_Visite> r;
        QStringList errori;
        const bench::Cronometro c;
        const bool ok = reports::CercaScadenzeVisite(p, r, &errori, &db);
        m.Aggiungi(true, c);
        trovate = r.size();
        if (!ok || r.empty())
            state.SkipWithError("scadenze non cercate");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["scadenze"] = double(trovate);
    state.counters["righe"] = righeGrezze;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(
        argc, argv, "dipendenti", kAziende * kReparti * 50, [](const QTemporaryDir &base, int dipendenti) {
            bench::OpzioniGeneratore o;
            o.file = base.filePath(u"scadenze.fdb"_qs);
            o.riferimento = kRiferimento;
            o.aziende = kAziende;
            o.repartiPerAzienda = kReparti;
            o.dipendentiPerReparto = std::max(1, dipendenti / (kAziende * kReparti));
            o.visitePerDipendente = kVisite;
            bench::ArchivioGenerato archivio;
            if (const core::Esito e = bench::GeneraArchivio(o, archivio); !e)
                throw std::runtime_error((e.messaggio + u' ' + e.dettagli).toStdString());
            core::Database db;
            bench::ApriArchivio(db, o.file);
            bench::Misura misura;
            bench::RegistraConfronto("Scadenze/CercaScadenzeVisite_vs_fbclient", 5,
                                     [&](benchmark::State &s) { Scadenze(s, db, o.file, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("scadenze delle visite", misura, kObiettivo,
                                   o.aziende * o.repartiPerAzienda * o.dipendentiPerReparto);
        });
}
