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
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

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

void Xml(benchmark::State &state, core::Database &db, bench::Misura &esito)
{
    records::TRL_Vis_Titmus lista(&db);
    if (!lista.CaricaPerVisita(core::TFiltroVisita(), false) || lista.Conta() < kXml)
        throw std::runtime_error("righe per la prova XML mancanti");
    // The plain side holds the same names and values as texts, as a program without the
    // record would.
    std::vector<std::string> nomi;
    std::vector<std::vector<std::string>> testi;
    for (int i = 0; i < kXml; ++i) {
        pugi::xml_document d;
        pugi::xml_node n = d.append_child("visTitmus");
        lista.Elemento(i)->ScriviXML(n);
        std::vector<std::string> riga;
        for (const pugi::xml_node f : n.children()) {
            if (i == 0)
                nomi.emplace_back(f.name());
            riga.emplace_back(f.child_value());
        }
        testi.push_back(std::move(riga));
    }
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("visite");
        for (const auto &riga : testi) {
            pugi::xml_node n = radice.append_child("visTitmus");
            for (size_t k = 0; k < riga.size(); ++k)
                n.append_child(nomi[k].c_str()).text().set(riga[k].c_str());
        }
        size_t letti = 0;
        for (const pugi::xml_node n : radice.children())
            for (const std::string &nome : nomi)
                letti += QString::fromUtf8(n.child_value(nome.c_str())).size();
        benchmark::DoNotOptimize(letti);
        m.Aggiungi(false, c);
    };
    auto record = [&] {
        const bench::Cronometro c;
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("visite");
        for (int i = 0; i < kXml; ++i)
            lista.Elemento(i)->ScriviXML(radice.append_child("visTitmus"));
        int letti = 0;
        for (const pugi::xml_node n : radice.children())
            letti += records::TR_Vis_Titmus::LeggiXML(n, 1, 1, &db)->GetTIPO_OCCHIALI() >= 0 ? 1 : 0;
        m.Aggiungi(true, c);
        if (letti != kXml)
            state.SkipWithError("lettura XML diversa dalla scrittura");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    esito = m;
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
        bench::RegistraConfronto("Titmus/XML_vs_pugixml", 5, [&](benchmark::State &s) { Xml(s, db, xml); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Carica", carica, kObiettivoCarica, righe);
        bench::StampaConfronto("XML", xml, kObiettivoXml, kXml);
    });
}
