// The company list of the main window's "Esporta Azi." on an archive of the demo generator,
// against the raw Firebird client in the same run:
// - MainWindow/ElencoAziende_vs_fbclient: ScriviElencoAziende of every company (the load,
//   the ";" lines, Windows-1252 and the file written beside and renamed), against the same
//   SELECT * FROM AZIENDE ORDER BY NOM_AZI fetched raw, every column of every row read, and
//   the list's bytes (encoded once before timing) written with a plain QFile. Target: at
//   most 1.5 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, fbclient_ms the
// raw one.
//
//   build/bench/vorkan_bench_elencoaziende                           (5,000 companies)
//   VORKAN_BENCH_RIGHE=500 build/bench/vorkan_bench_elencoaziende    (quick run)

#include "bench/generatore.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "main/elencoaziende.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 1.5;

void Elenco(benchmark::State &state, core::Database &db, const QString &percorso, const QTemporaryDir &base,
            int attese, bench::Misura &esito)
{
    const QString nostroFile = base.filePath(u"elenco.csv"_qs);
    const QString grezzoFile = base.filePath(u"grezzo.csv"_qs);
    if (const core::Esito e = main::ScriviElencoAziende(nostroFile, &db); !e)
        throw std::runtime_error((e.messaggio + u' ' + e.dettagli).toStdString());
    QFile letto(nostroFile);
    if (!letto.open(QIODevice::ReadOnly))
        throw std::runtime_error("elenco non scritto");
    const QByteArray byte = letto.readAll();
    letto.close();

    Connessione conn(percorso);
    Lettura lettura(conn, u"SELECT * FROM AZIENDE ORDER BY NOM_AZI"_qs);
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int righe = 0;
        benchmark::DoNotOptimize(lettura.LeggiTutto(tr, righe));
        tr.Conferma();
        QFile f(grezzoFile);
        const bool scritto = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(byte) == byte.size();
        f.close();
        m.Aggiungi(false, c);
        if (!scritto || righe != attese)
            state.SkipWithError("lettura o scrittura grezza non riuscita");
    };
    auto nostro = [&] {
        const bench::Cronometro c;
        const core::Esito e = main::ScriviElencoAziende(nostroFile, &db);
        m.Aggiungi(true, c);
        if (!e)
            state.SkipWithError("elenco delle aziende non scritto");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["aziende"] = attese;
    state.counters["kB"] = double(byte.size()) / 1024.0;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "aziende", 5000, [](const QTemporaryDir &base, int aziende) {
        bench::OpzioniGeneratore o;
        o.file = base.filePath(u"studio.fdb"_qs);
        o.aziende = aziende;
        o.repartiPerAzienda = 1;
        o.dipendentiPerReparto = 1;
        o.visitePerDipendente = 1;
        bench::GeneraArchivioOEccezione(o);
        core::Database db;
        bench::ApriArchivio(db, o.file);
        const int attese = int(db.Seleziona(u"SELECT COUNT(*) FROM AZIENDE"_qs).valore(0, 0).toInt64());
        bench::Misura misura;
        bench::RegistraConfronto("MainWindow/ElencoAziende_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Elenco(s, db, o.file, base, attese, misura); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("elenco aziende", misura, kObiettivo, attese);
        db.Close();
    });
}
