// The audiometry record on a copy of the template database, each against a raw path in
// the same run:
// - Audio/Carica_vs_fbclient: TRL_Vis_Audio::CaricaPerVisita with an empty filter over
//   20,000 rows, against the same SELECT fetched raw through the Firebird client.
//   Target: at most 2 times the raw time.
// - Audio/PerVisita_vs_fbclient: 2,000 per-visit loads with the exactly-one flag, against
//   2,000 raw prepare-execute-fetch runs of the same SELECT. Target: at most 1.5 times.
// - Audio/XML_vs_pugixml: ScriviXML and LeggiXML of 5,000 records, against building and
//   reading the same 72 elements with plain pugixml calls. Target: at most 1.5 times.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_esami
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_esami   (rows; quick run)

#include "bench/caricaesame.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/exams/vis_audio.h"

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
constexpr double kObiettivoPerVisita = 1.5;
constexpr double kObiettivoXml = 1.5;
constexpr int kPerVisita = 2000;
constexpr int kXml = 5000;

// Rows of company 1, visits 1 to n, thresholds and questionnaire filled.
void Riempi(core::Database &db, int righe)
{
    core::UnitOfWork lavoro(&db);
    for (int v = 1; v <= righe; ++v) {
        records::TR_Vis_Audio r(core::tstrInsert, &db);
        r.SetCOD_VIS(v);
        r.SetCOD_AZI(1);
        r.SetDD1(QString::number(v % 90));
        r.SetDS8(QString::number(v % 70));
        r.SetDSO4(u"-10"_qs);
        r.SetDIAGN(u"Ipoacusia neurosensoriale lieve"_qs);
        r.SetAMBIENTE(v % 2);
        r.SetTappoCerumeNo(true);
        r.SetESP_FRU(1 + v % 2);
        r.SetUSA_INS(1 + v % 3);
        r.SetNOT_SCA(u"Nessun disturbo riferito"_qs);
        if (!core::SalvaRecord(&r, false, false))
            throw std::runtime_error(r.GetUltimoErrore().toStdString());
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "esami", 20000, [](const QTemporaryDir &base, int richieste) {
        const int righe = std::max({richieste, kPerVisita, kXml});
        core::Database db;
        const QString percorso = base.filePath(u"esami.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, righe);
        bench::Misura carica, perVisita, xml;
        bench::RegistraConfronto("Audio/Carica_vs_fbclient", 5, [&](benchmark::State &s) {
            bench::CaricaEsame<records::TRL_Vis_Audio>(s, db, percorso, u"VIS_AUDIO"_qs, righe, carica);
        });
        bench::RegistraConfronto("Audio/PerVisita_vs_fbclient", 5, [&](benchmark::State &s) {
            bench::PerVisitaEsame<records::TRL_Vis_Audio>(s, db, percorso, u"VIS_AUDIO"_qs, kPerVisita, perVisita);
        });
        bench::RegistraConfronto("Audio/XML_vs_pugixml", 5, [&](benchmark::State &s) {
            records::TRL_Vis_Audio lista(&db);
            bench::XmlEsame<records::TR_Vis_Audio>(s, lista, db, "audiometria", kXml, xml);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Carica", carica, kObiettivoCarica, righe);
        bench::StampaConfronto("PerVisita", perVisita, kObiettivoPerVisita, kPerVisita);
        bench::StampaConfronto("XML", xml, kObiettivoXml, kXml);
    });
}
