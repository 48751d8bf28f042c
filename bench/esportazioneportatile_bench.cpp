// The portable copy export of 50 companies (database only, no documents) on an archive of the
// demo generator, against the engine's own tools run raw on the same file in the same run:
// - EsportazionePortatile/Esporta_vs_gbak: EseguiEsportazionePortatile with every company
//   chosen (the engine's page copy, the preparation, the backup and restore that leaves no
//   deleted row, the checked archive, the companies marked offline and back), against
//   `gbak -b` of the database followed by `gbak -c` of that backup. Target: at most 1.5
//   times the raw time. The timed step lines of the last export follow the figures.
//
//   build/bench/vorkan_bench_esportazioneportatile
//   VORKAN_BENCH_RIGHE=500 build/bench/vorkan_bench_esportazioneportatile   (employees; quick run)

#include "bench/generatore.h"
#include "bench/installazione.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "exchange/esportazioneportatile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;
constexpr int kAziende = 50;
constexpr int kReparti = 2;
constexpr int kVisite = 1;
const QDate kRiferimento(2024, 6, 5);

void Gbak(const QStringList &argomenti)
{
    QProcess p;
    p.start(u"gbak"_qs, argomenti);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("gbak failed: " + p.readAllStandardError().toStdString());
}

// The timed step lines of the last export, where the time goes.
QStringList g_passi;

void Esporta(benchmark::State &state, core::Database &db, const QString &file, const QTemporaryDir &base,
             bench::Misura &esito)
{
    QList<exchange::AziendaScelta> aziende;
    const core::fb::ResultSet rs = db.Seleziona(core::ComandoSql(u"SELECT NOM_AZI, COD_AZI FROM AZIENDE ORDER BY COD_AZI"_qs));
    for (int i = 0; i < rs.ContaRighe(); ++i)
        aziende << exchange::AziendaScelta{rs.valore(i, 0).toString(), rs.valore(i, 1).toInt64()};
    const QString fbk = base.filePath(u"grezzo.fbk"_qs);
    const QString copia = base.filePath(u"grezzo.fdb"_qs);
    bench::Misura m;
    // gbak is another process: the embedded engine lets it in only with this one detached.
    auto grezzo = [&] {
        QFile::remove(fbk);
        QFile::remove(copia);
        db.Close();
        const bench::Cronometro c;
        Gbak({u"-b"_qs, u"-g"_qs, file, fbk});
        Gbak({u"-c"_qs, fbk, copia});
        m.Aggiungi(false, c);
        if (!db.Open())
            throw std::runtime_error("cannot reopen the archive");
    };
    auto nostro = [&] {
        exchange::OpzioniEsportazionePortatile o;
        o.aziende = aziende;
        o.documenti = false;
        o.prototipiImmagini = false;
        o.archivio = base.filePath(u"portatile.zip"_qs);
        const bench::Cronometro c;
        const exchange::EsitoEsportazionePortatile r = exchange::EseguiEsportazionePortatile(db, o);
        m.Aggiungi(true, c);
        g_passi = r.log.filter(u" => "_qs);
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(r.log.join(u'\n')));
            state.SkipWithError("esportazione non riuscita");
        }
        // The companies come back for the next round.
        db.Esegui(core::ComandoSql(u"UPDATE AZIENDE SET OFFLINE = 'N'"_qs));
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro, "gbak_ms");
    state.counters["aziende"] = double(aziende.size());
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", kAziende * kReparti * 20, [](const QTemporaryDir &base, int dipendenti) {
        bench::InstallaInBase(base);
        const bench::OpzioniGeneratore o = bench::GeneraArchivioAziende(base.filePath(u"studio.fdb"_qs), kRiferimento,
                                                                        kAziende, kReparti, dipendenti, kVisite);
        core::Database db;
        bench::ApriArchivio(db, o.file);
        bench::Misura misura;
        bench::RegistraConfronto("EsportazionePortatile/Esporta_vs_gbak", 3,
                                 [&](benchmark::State &s) { Esporta(s, db, o.file, base, misura); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("esportazione verso il portatile", misura, kObiettivo, o.aziende);
        for (const QString &p : g_passi)
            std::printf("  %s\n", qUtf8Printable(p));
        db.Close();
        core::ImpostaCartellaProgramma({});
    });
}
