// The Allegato 3B positives and the drug-related visit XML on a copy of the template
// database, each against a raw path in the same run:
// - Esiti/CaricaPositivi_vs_fbclient: TRL_Vis_Esiti_All3b::CaricaPositivi over 50,000
//   rows (no filter), against the same SELECT fetched raw. Target: at most 2 times.
// - VisMedDroghe/XML_vs_pugixml: ScriviXML and LeggiXML of 5,000 records, against
//   building and reading the same elements with plain pugixml calls. Target: at most 1.5.
//
//   build/bench/vorkan_bench_esiti_droghe
//   VORKAN_BENCH_RIGHE=5000 build/bench/vorkan_bench_esiti_droghe   (rows; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_vismed_droghe.h"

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

// Both targets are multiples of the raw path's time. They are used only in main, where
// StampaConfronto receives them next to the measured figures.
constexpr double kObiettivoPositivi = 2.0;
constexpr double kObiettivoXml = 1.5;
// The record count of the XML comparison is fixed: the row count requested for a quick run changes
// only the database side.
constexpr int kXml = 5000;

// Inserts one record for each visit code from 1 to righe, all inside a single unit of work. A
// failed save throws before Commit is reached, so no benchmark starts on a partly filled table.
// For v = 5 the row has date 6 January 2016, DRO_ESITO 2 and DRO_INV_SERT 2.
void Riempi(core::Database &db, int righe)
{
    core::UnitOfWork lavoro(&db);
    for (int v = 1; v <= righe; ++v) {
        records::TR_Vis_Esiti_All3b r(core::tstrInsert, &db);
        r.SetCOD_VIS(v);
        r.SetCOD_AZI(1);
        // The offset runs from 0 to 364, so the dates stay within 2016 and repeat from v = 365,
        // which falls on 1 January again.
        r.SetDRO_DAT_LAB(QDate(2016, 1, 1).addDays(v % 365));
        r.SetDRO_LABORAT(u"Laboratorio analisi"_qs);
        r.SetDRO_ESITO(1 + v % 2);
        r.SetDRO_INV_SERT(v % 3);
        if (!core::SalvaRecord(&r, false, false))
            throw std::runtime_error(r.GetUltimoErrore().toStdString());
    }
    // The raw path reads through its own connection, which can see these rows only once they are
    // committed.
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// Times the list load against the raw fetch of the whole table. The connection and the raw
// statement are built once, ahead of the alternating rounds.
void Positivi(benchmark::State &state, core::Database &db, const QString &percorso, int righe, bench::Misura &esito)
{
    Connessione conn(percorso);
    Lettura lettura(conn, u"SELECT * FROM VIS_ESITI_A3B"_qs);
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, righe); };
    auto record = [&] {
        // A new list for each round, built before the stopwatch starts, so every load begins
        // empty.
        records::TRL_Vis_Esiti_All3b lista(&db);
        const bench::Cronometro c;
        const bool ok = lista.CaricaPositivi(core::TFiltro_Esiti_All_3B(), false);
        m.Aggiungi(true, c);
        // The check follows the timing and stays out of the figure. Equality requires that the
        // template brings no rows of its own in this table and that the default filter drops none.
        if (!ok || lista.Conta() != righe)
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    // Replaces the caller's figures rather than adding to them: if the library runs this function
    // again, the last run is the one printed.
    esito = m;
}

// The records are built in memory and never saved here; the comparison is about writing and
// reading elements.
void Xml(benchmark::State &state, core::Database &db, bench::Misura &esito)
{
    std::vector<std::unique_ptr<records::TR_Vis_VisMed_Droghe>> visite;
    for (int i = 0; i < kXml; ++i) {
        auto r = std::make_unique<records::TR_Vis_VisMed_Droghe>(core::tstrInsert, &db);
        // Values go from 1 to 6 and never 0, which the count of records read back relies on.
        r->SetTIP_ACC(1 + i % 6);
        r->SetNAUSEA(1 + i % 2);
        r->SetPS_MOT(u"Trauma lieve"_qs);
        r->SetNOT_VMT(u"Nessuna nota"_qs);
        r->SetSENSORI(1 + i % 2);
        visite.push_back(std::move(r));
    }
    // The plain side holds the same names and texts, as a program without the record would.
    std::vector<std::vector<std::pair<std::string, std::string>>> testi;
    for (const auto &r : visite) {
        // The scratch document dies at the end of each pass, so names and texts are copied into
        // strings instead of keeping pugixml's pointers.
        pugi::xml_document d;
        pugi::xml_node n = d.append_child("visMedDroghe");
        r->ScriviXML(n);
        std::vector<std::pair<std::string, std::string>> riga;
        for (const pugi::xml_node f : n.children())
            riga.emplace_back(f.name(), f.child_value());
        testi.push_back(std::move(riga));
    }
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("visite");
        for (const auto &riga : testi) {
            pugi::xml_node n = radice.append_child("visMedDroghe");
            for (const auto &[nome, testo] : riga)
                n.append_child(nome.c_str()).text().set(testo.c_str());
        }
        size_t letti = 0;
        // The names of the first record serve for all nodes, which assumes that every record
        // writes the same elements. The conversion to QString is part of the work being compared.
        for (const pugi::xml_node n : radice.children())
            for (const auto &[nome, testo] : testi.front())
                letti += QString::fromUtf8(n.child_value(nome.c_str())).size();
        // Keeps the compiler from discarding the reads, whose sum is otherwise unused.
        benchmark::DoNotOptimize(letti);
        m.Aggiungi(false, c);
    };
    auto record = [&] {
        const bench::Cronometro c;
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("visite");
        for (const auto &r : visite)
            r->ScriviXML(radice.append_child("visMedDroghe"));
        int letti = 0;
        // Each record read back with a positive TIP_ACC counts 1, so a complete round trip gives
        // exactly kXml.
        for (const pugi::xml_node n : radice.children())
            letti += records::TR_Vis_VisMed_Droghe::LeggiXML(n, 1, 1, &db)->GetTIP_ACC() > 0 ? 1 : 0;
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
    return bench::Programma(argc, argv, "esiti_droghe", 50000, [](const QTemporaryDir &base, int richieste) {
        // At least one row, even when zero or a negative number is requested.
        const int righe = std::max(richieste, 1);
        core::Database db;
        const QString percorso = base.filePath(u"esiti.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, righe);
        // The registered lambdas hold references to these, to db and to percorso, so all must stay
        // alive until RunSpecifiedBenchmarks returns. The figures are filled in there and can be
        // printed only afterwards.
        bench::Misura positivi, xml;
        bench::RegistraConfronto("Esiti/CaricaPositivi_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Positivi(s, db, percorso, righe, positivi); });
        bench::RegistraConfronto("VisMedDroghe/XML_vs_pugixml", 5, [&](benchmark::State &s) { Xml(s, db, xml); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("CaricaPositivi", positivi, kObiettivoPositivi, righe);
        bench::StampaConfronto("XML", xml, kObiettivoXml, kXml);
    });
}
