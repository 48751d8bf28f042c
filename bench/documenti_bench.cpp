// The document archive against its raw baseline, measured in the same run: the rows
// of the archive grid from a folder of 5,000 files against a raw QDir::entryInfoList
// of that folder that reads each file's date and size. Target: at most 2 times.
//
//   build/bench/vorkan_bench_documenti
//   VORKAN_BENCH_FILE=500 build/bench/vorkan_bench_documenti     (quick run)

#include "bench/cartellaarchivio.h"
#include "bench/misura.h"
#include "core/documents/archiviodocumenti.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 2.0;

void Griglia(benchmark::State &state, const QString &base, int n, bench::Misura &esito)
{
    const QString cartella = base + u"/archivio/"_qs;
    bench::ScriviCartellaArchivio(cartella, n);
    bench::Misura m;
    auto nostro = [&] {
        const bench::Cronometro c;
        const QList<core::RigaArchivio> righe = core::ElencaRigheArchivio(cartella, {});
        m.Aggiungi(true, c);
        if (righe.size() != n)
            state.SkipWithError("righe incomplete");
    };
    // The raw listing reads what the grid shows of each file too: its date and size.
    qint64 byte = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        const QFileInfoList voci = QDir(cartella).entryInfoList(QDir::Files);
        for (const QFileInfo &voce : voci)
            byte += voce.size() + voce.lastModified().time().msec();
        m.Aggiungi(false, c);
        if (voci.size() != n)
            state.SkipWithError("elenco incompleto");
    };
    nostro();
    grezzo(); // the first listings fill the caches
    m = {};
    bench::AlternaPercorsi(state, m, grezzo, nostro);
    benchmark::DoNotOptimize(byte);
    state.counters["entryInfoList_ms"] = m.Media(false) * 1e3;
    state.counters["ratio"] = m.Media(true) / m.Media(false);
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int n = qgetenv("VORKAN_BENCH_FILE").toInt() > 0 ? qgetenv("VORKAN_BENCH_FILE").toInt() : 5000;
    bench::Misura griglia;
    benchmark::RegisterBenchmark("Documenti/ArchivioGriglia_vs_entryInfoList",
                                 [&](benchmark::State &s) { Griglia(s, base.path(), n, griglia); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    if (griglia.Completa())
        std::printf("ElencaRigheArchivio %.2f ms, QDir::entryInfoList %.2f ms, ratio %.2f (target <= %.1f), %d files\n",
                    griglia.Media(true) * 1e3, griglia.Media(false) * 1e3, griglia.Media(true) / griglia.Media(false),
                    kObiettivo, n);
    benchmark::Shutdown();
    return 0;
}
