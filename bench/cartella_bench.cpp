// The medical record of the batch print on an archive made by the demo generator, against
// the raw Firebird client (ibase.h) in the same run:
// - Cartella/ScriviCartella_vs_fbclient: the records of the 300 preventive visits of one
//   company (75 employees with 4 visits each), every visit with risks, programme, previous
//   jobs, the three anamneses, vaccinations, allergies, substances, accidents, a disease and
//   invalidity, composed one after the other into a document each; against the same
//   visit, employee and company rows and the twelve sub-tables fetched raw, every column of
//   every row read. Target: at most 8 times the raw time. The raw side fetches the rows
//   and builds no document: counted with callgrind (10 employees, 40 visits, four runs),
//   the composition runs 809.2 M instructions against the raw reads' 147.6 M (5.48
//   times), and 336.3 M of them are the text document's own inserts
//   (QTextCursor::insertText 173.1 M, insertBlock 163.2 M); without them it runs at most
//   3.2 times the raw instructions. Time ratios run above the instruction ratio on a
//   loaded machine (5.8 to 7.5 at 300 visits).
// The generator writes none of the sub-records and periodic visits after the first: the
// rows are added to its archive with set-based SQL and every visit is made preventive.
//
//   build/bench/vorkan_bench_cartella
//   VORKAN_BENCH_RIGHE=10 build/bench/vorkan_bench_cartella   (employees; quick run)

#include "bench/cartellabench.h"
#include "bench/composizione.h"
#include "bench/misura.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/cartella.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace vorkan;
using namespace vorkan::bench::cartella;

namespace {

constexpr double kObiettivo = 8.0;

void Cartelle(benchmark::State &state, core::Database &db, const QString &percorso, int azienda, bench::Misura &esito)
{
    // The batch print's options: logo, ink saving and site off, the judgement on.
    documents::OpzioniCartella opzioni;
    opzioni.stampaDatiIdoneita = true;
    opzioni.stampaContrattoLavoro = true;
    ConfrontaComposizioni(state, db, percorso, azienda, {}, "cartella non composta", 0, esito,
                          [&](records::TR_Visita &visita, documents::ContestoComposizione &contesto) {
                              QTextDocument documento;
                              QStringList avvisi;
                              if (!documents::ScriviCartella(documento, visita, 10, opzioni, avvisi, contesto))
                                  return qsizetype(-1);
                              return qsizetype(documento.blockCount());
                          });
}

} // namespace

int main(int argc, char **argv)
{
    // Text layout needs a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::Programma<QGuiApplication>(
        argc, argv, "dipendenti", 75, [](const QTemporaryDir &base, int dipendenti) {
            const QString file = base.filePath(u"cartella.fdb"_qs);
            core::Database db;
            const int azienda = PreparaArchivio(db, file, dipendenti);
            bench::Misura misura;
            bench::RegistraConfronto("Cartella/ScriviCartella_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Cartelle(s, db, file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("cartelle", misura, kObiettivo, dipendenti * kVisite);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
