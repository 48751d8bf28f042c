// The spirometry bookmark list of the batch print of one exam over a period, on an archive
// made by the demo generator, against the raw Firebird client (ibase.h) in the same run:
// - Spirometria/PopolaSegnalibriSpirometria_vs_fbclient: the lists of the 500 spirometry
//   visits of one company (125 employees with 4 visits each, each with its spirometry row),
//   one after the other; against the same visit, employee and company rows, the spirometry
//   rows and the employees' history and departments fetched raw, every column of every row
//   read. Target: at most 5 times the raw time.
//
//   build/bench/vorkan_bench_segnalibrispirometria
//   VORKAN_BENCH_RIGHE=10 build/bench/vorkan_bench_segnalibrispirometria   (employees; quick run)

#include "bench/cartellabench.h"
#include "bench/composizione.h"
#include "bench/misura.h"
#include "core/base/listavalori.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/segnalibrispirometria.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorkan;
using namespace vorkan::bench::cartella;

namespace {

constexpr double kObiettivo = 5.0;
const QStringList kAltreTabelle{u"VIS_SPIRO"_qs, u"DIP_STORICO"_qs, u"REPARTI"_qs};

// Every visit of the archive made a spirometry with its measured and predicted values.
int PreparaSpirometrie(core::Database &db, const QString &file, int dipendenti)
{
    const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(file, kRiferimento, dipendenti, dipendenti,
                                                                       kVisite);
    bench::ApriArchivio(db, o.file);
    const int spirometria = bench::VoceTabella(db, core::TipoTabella::Esame, u"SPIROMETRIA"_qs);
    db.Esegui(core::ComandoSql(u"UPDATE VISITE SET COD_ESA = %1"_qs.arg(spirometria)));
    db.Esegui(core::ComandoSql(
        u"INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FVC_M, M_FVC_T, M_FEV1_M, M_FEV1_T, FVC_M, FVC_T, FEV1_FVC_M,"
        " FEV1_FVC_T, PEF_M, PEF_T, PEF_2575_M, PEF_2575_T, FEF_25_M, FEF_25_T, FEF_50_M, FEF_50_T, FEF_75_M,"
        " FEF_75_T, ALTEZZA, PESO) SELECT COD_VIS, COD_AZI, '4.10', '4,00', '3,35', '3,30', '4,05', '4,00', '82',"
        " '80', '8,9', '9,1', '3,8', '4,0', '7,2', '7,6', '4,4', '4,6', '2,0', '2,1', 175, 72 FROM VISITE"_qs));
    records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
    return bench::PrimaAzienda(db);
}

void Segnalibri(benchmark::State &state, core::Database &db, const QString &percorso, int azienda, bench::Misura &esito)
{
    // The batch print's options: the workplace's town, no quick-print keys.
    ConfrontaComposizioni(state, db, percorso, azienda, kAltreTabelle, "lista non composta", 50, esito,
                          [&](records::TR_Visita &visita, documents::ContestoComposizione &contesto) {
                              core::ListaValori segnalibri;
                              documents::PopolaSegnalibriSpirometria(visita, false, segnalibri, false, contesto);
                              return segnalibri.Valore(u"FVCPercentuale"_qs).isEmpty() ? qsizetype(-1)
                                                                                       : segnalibri.Conta();
                          });
}

} // namespace

int main(int argc, char **argv)
{
    records::RegistraModuliEsami();
    return bench::Programma<QCoreApplication>(
        argc, argv, "dipendenti", 125, [](const QTemporaryDir &base, int dipendenti) {
            const QString file = base.filePath(u"spirometria.fdb"_qs);
            core::Database db;
            const int azienda = PreparaSpirometrie(db, file, dipendenti);
            bench::Misura misura;
            bench::RegistraConfronto("Spirometria/PopolaSegnalibriSpirometria_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Segnalibri(s, db, file, azienda, misura); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("segnalibri della spirometria", misura, kObiettivo, dipendenti * kVisite);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
