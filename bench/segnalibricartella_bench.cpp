// The medical record's bookmark list of the main window's quick print over a period, on an
// archive made by the demo generator, against the raw Firebird client (ibase.h) in the same
// run:
// - Cartella/PopolaSegnalibriCartella_vs_fbclient: the lists, with the pictures, of the
//   500 visits of one company (125 employees with 4 visits each, every visit preventive
//   with its sub-records as the medical record's benchmark adds them), one after the
//   other; against the same visit, employee and company rows, the twelve sub-tables and
//   the employees' history, departments and sites fetched raw, every column of every row
//   read. Target: at most 8 times the raw time.
//
//   build/bench/vorkan_bench_segnalibricartella
//   VORKAN_BENCH_RIGHE=10 build/bench/vorkan_bench_segnalibricartella   (employees; quick run)

#include "bench/cartellabench.h"
#include "bench/composizione.h"
#include "bench/misura.h"
#include "core/base/listavalori.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/segnalibricartella.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorkan;
using namespace vorkan::bench::cartella;

namespace {

constexpr double kObiettivo = 8.0;
const QStringList kAltreTabelle{u"DIP_STORICO"_qs, u"REPARTI"_qs, u"AZ_STABILIMENTI"_qs};

void Segnalibri(benchmark::State &state, core::Database &db, const QString &percorso, int azienda, bench::Misura &esito)
{
    // The quick print's options: habits printed, exposure values kept, no days.
    ConfrontaComposizioni(state, db, percorso, azienda, kAltreTabelle, "lista non composta", 140, esito,
                          [&](records::TR_Visita &visita, documents::ContestoComposizione &contesto) {
                              core::ListaValori segnalibri;
                              QStringList avvisi;
                              documents::PopolaSegnalibriCartella(visita, false, false, true, false, false, 0, true,
                                                                  segnalibri, avvisi, contesto);
                              return qsizetype(segnalibri.Conta());
                          });
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QCoreApplication>(
        argc, argv, "dipendenti", 125, [](const QTemporaryDir &base, int dipendenti) {
            const QString file = base.filePath(u"segnalibri.fdb"_qs);
            core::Database db;
            const int azienda = PreparaArchivio(db, file, dipendenti);
            bench::Misura misura;
            bench::RegistraConfronto("Cartella/PopolaSegnalibriCartella_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Segnalibri(s, db, file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("segnalibri della cartella", misura, kObiettivo, dipendenti * kVisite);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
