// The Titmus record on a copy of the template database, each against a raw path in the
// same run:
// - Titmus/Carica_vs_fbclient: TRL_Vis_Titmus::CaricaPerVisita with an empty filter over
//   10,000 rows, against the same SELECT fetched raw through the Firebird client.
//   Target: at most 2 times the raw time.
// - Titmus/XML_vs_pugixml: ScriviXML and LeggiXML of 5,000 records, against building and
//   reading the same 99 elements with plain pugixml calls. Target: at most 1.5 times.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_titmus
//   VORKAN_BENCH_RIGHE=5000 build/bench/vorkan_bench_titmus   (rows; quick run)

#include "bench/caricaesame.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/exams/vis_titmus.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;

namespace {

constexpr double kObiettivoCarica = 2.0;
constexpr double kObiettivoXml = 1.5;
constexpr int kXml = 5000;

// Rows of company 1, visits 1 to n, with some positions, acuities and notes set.
void Riempi(core::Database &db, int righe)
{
    core::UnitOfWork lavoro(&db);
    for (int v = 1; v <= righe; ++v) {
        records::TR_Vis_Titmus r(core::tstrInsert, &db);
        r.SetCOD_VIS(v);
        r.SetCOD_AZI(1);
        r.SetTL_VB_BUONA(v % 2 == 0);
        r.GetTL_AB_VALORI()[v % 12] = true;
        r.GetTV_FOL_VALORI()[v % 15] = true;
        r.SetTL_AB_VISUS(v % 12);
        r.SetCV_BIN_TOT(v % 180);
        r.SetTIPO_OCCHIALI(v % 6);
        r.SetTL_NOTE(u"Porta occhiali da lettura"_qs);
        if (!core::SalvaRecord(&r, false, false))
            throw std::runtime_error(r.GetUltimoErrore().toStdString());
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "titmus", 10000, [](const QTemporaryDir &base, int richieste) {
        const int righe = std::max(richieste, kXml);
        core::Database db;
        const QString percorso = base.filePath(u"titmus.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, righe);
        bench::Misura carica, xml;
        bench::RegistraConfronto("Titmus/Carica_vs_fbclient", 5, [&](benchmark::State &s) {
            bench::CaricaEsame<records::TRL_Vis_Titmus>(s, db, percorso, u"VIS_TITMUS"_qs, righe, carica);
        });
        bench::RegistraConfronto("Titmus/XML_vs_pugixml", 5, [&](benchmark::State &s) {
            records::TRL_Vis_Titmus lista(&db);
            bench::XmlEsame<records::TR_Vis_Titmus>(s, lista, db, "visTitmus", kXml, xml);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Carica", carica, kObiettivoCarica, righe);
        bench::StampaConfronto("XML", xml, kObiettivoXml, kXml);
    });
}
