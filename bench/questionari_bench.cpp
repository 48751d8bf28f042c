// The upper-limb, spine, musculoskeletal and night-work questionnaires on a copy of the
// template database, 2,000 records of each, every figure against a raw path in the same
// run:
// - <Modulo>/PerVisita_vs_fbclient: 2,000 CaricaPerVisita calls with the exactly-one flag,
//   one visit each, against 2,000 raw prepare-execute-fetch runs of the same single-row
//   SELECT through the Firebird client. Target: at most 1.5 times.
// - <Modulo>/XML_vs_pugixml: ScriviXML and LeggiXML of the 2,000 records, against
//   building and reading the same elements with plain pugixml calls. Target: at most 2.5
//   times. The plain side holds every value as its text and reads it back as text.
//   Counted with callgrind (the musculoskeletal questionnaire, 28 children, 2,000
//   records, six runs), the record side runs 978.7 M instructions against 512.7 M (1.91
//   times); of these, 180.9 M make each value from its member (the three-state answers
//   as letters), 79.6 M check that each child holds one text node and 37.4 M convert
//   each text back within its column's limits. Without them it runs at 1.33 times.
// - <Modulo>/Confronto_vs_plain: 2,000 ConfrontaImportazione calls (three columns
//   differ in each, one a text only by letter case; the log given), against the same
//   columns compared field by field as two plain arrays of numbers and texts, the
//   differing ones copied and logged. Target: at most 4 times. The plain side leaves out
//   what the merge decides by the column: counted with callgrind (the night-work
//   questionnaire, 2,000 records, eleven runs), ConfrontaImportazione runs 193.8 M
//   instructions against at most 60.4 M for the plain side (which counts its untimed
//   copy of the arrays too), 3.2 times. Of the record side, 71.2 M build the two stored
//   values of each column that differs and compare them by the column's rule (line
//   ends, spaces, the zero date), 30.1 M make the log line from the column's text and
//   15.0 M walk the column table; without them it runs at 1.28 times.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms (plain_ms) the raw one. VORKAN_BENCH_SOLO=Arti (Rachide, QueMusSch,
// QueLavNot) measures one module only.
//
//   build/bench/vorkan_bench_questionari
//   build/bench/vorkan_bench_questionari --benchmark_filter=Arti

#include "bench/caricaesame.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_rachide.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using namespace vorkan;

namespace {

constexpr double kObiettivoPerVisita = 1.5;
constexpr double kObiettivoXml = 2.5;
constexpr double kObiettivoConfronto = 4.0;
constexpr int kRecord = 2000;

// The record of visit v: by column position k, numbers 1 or 2 (three-states, sides,
// codes and years alike), ticks on every third, one text in five filled to its width.
template<class R> void Riempi(R &r, int v)
{
    int k = 0;
    for (const auto &c : R::Colonne().Colonne()) {
        ++k;
        if (c.def.chiave)
            continue;
        std::visit(
            [&](auto membro) {
                auto &campo = r.*membro;
                using M = std::remove_cvref_t<decltype(campo)>;
                if constexpr (std::is_same_v<M, int>)
                    campo = (v + k) % 2 + 1;
                else if constexpr (std::is_same_v<M, bool>)
                    campo = (v + k) % 3 == 0;
                else if constexpr (std::is_same_v<M, QString>) {
                    if ((v + k) % 5 == 0) {
                        const QString t = u"Nota %1 riferita"_qs.arg(v);
                        campo = c.def.larghezza > 0 ? t.left(c.def.larghezza) : t;
                    }
                }
            },
            c.membro);
    }
    r.SetCOD_VIS(v);
    r.SetCOD_AZI(1);
}

// The incoming record of visit v: the stored one with three compared columns changed, the
// last a text that differs only in letter case.
template<class R> void Cambia(R &r, int v)
{
    std::vector<const typename core::TabellaColonne<R>::Colonna *> numeri, testi;
    for (const auto &c : R::Colonne().Colonne()) {
        if (!c.def.riga)
            continue;
        if (std::holds_alternative<QString R::*>(c.membro))
            testi.push_back(&c);
        else
            numeri.push_back(&c);
    }
    for (const auto *c : {numeri[size_t(v * 7) % numeri.size()], numeri[size_t(v * 13 + 3) % numeri.size()]})
        std::visit(
            [&](auto membro) {
                auto &campo = r.*membro;
                using M = std::remove_cvref_t<decltype(campo)>;
                if constexpr (std::is_same_v<M, int>)
                    campo = campo == 1 ? 2 : 1;
                else if constexpr (std::is_same_v<M, bool>)
                    campo = !campo;
            },
            c->membro);
    QString &testo = r.*std::get<QString R::*>(testi[size_t(v) % testi.size()]->membro);
    const QString maiuscolo = testo.toUpper();
    testo = maiuscolo != testo ? maiuscolo : testo.left(testo.size() - 1) + u'x';
}

template<class R> void Inserisci(core::Database &db)
{
    core::UnitOfWork lavoro(&db);
    for (int v = 1; v <= kRecord; ++v) {
        R r(core::tstrInsert, &db);
        Riempi(r, v);
        if (!core::SalvaRecord(&r, false, false))
            throw std::runtime_error(r.GetUltimoErrore().toStdString());
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The figures of one module.
struct Figure {
    bench::Misura perVisita, xml, confronto;
};

// Inserts the module's rows and registers its three comparisons.
template<class R, class L>
void Registra(const char *modulo, const char *elemento, core::Database &db, const QString &percorso, Figure &f,
              std::vector<std::unique_ptr<R>> &memorizzati, std::vector<std::unique_ptr<R>> &importati)
{
    Inserisci<R>(db);
    for (int v = 1; v <= kRecord; ++v) {
        memorizzati.push_back(std::make_unique<R>(core::tstrUpdate, &db));
        Riempi(*memorizzati.back(), v);
        importati.push_back(std::make_unique<R>(core::tstrInsert, &db));
        Riempi(*importati.back(), v);
        Cambia(*importati.back(), v);
    }
    const QString tabella = QString::fromUtf16(R::Tabella);
    const std::string nome(modulo);
    bench::RegistraConfronto((nome + "/PerVisita_vs_fbclient").c_str(), 5,
                             [&db, percorso, tabella, &f](benchmark::State &s) {
                                 bench::PerVisitaEsame<L>(s, db, percorso, tabella, kRecord, f.perVisita);
                             });
    bench::RegistraConfronto((nome + "/XML_vs_pugixml").c_str(), 5, [&db, elemento, &f](benchmark::State &s) {
        L lista(&db);
        bench::XmlEsame<R>(s, lista, db, elemento, kRecord, f.xml);
    });
    bench::RegistraConfronto((nome + "/Confronto_vs_plain").c_str(), 10,
                             [&memorizzati, &importati, &f](benchmark::State &s) {
                                 bench::ConfrontoEsame<R>(s, memorizzati, importati, f.confronto);
                             });
}

void Stampa(const char *modulo, const Figure &f)
{
    if (!f.perVisita.Completa() && !f.xml.Completa() && !f.confronto.Completa())
        return;
    std::printf("%s\n", modulo);
    bench::StampaConfronto("  PerVisita", f.perVisita, kObiettivoPerVisita, kRecord);
    bench::StampaConfronto("  XML", f.xml, kObiettivoXml, kRecord);
    bench::StampaConfronto("  Confronto", f.confronto, kObiettivoConfronto, kRecord);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "questionari", kRecord, [](const QTemporaryDir &base, int) {
        core::Database db;
        const QString percorso = base.filePath(u"questionari.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        const QByteArray solo = qgetenv("VORKAN_BENCH_SOLO");
        const auto scelto = [&](const char *modulo) { return solo.isEmpty() || solo == modulo; };
        Figure arti, rachide, mus, not_;
        std::vector<std::unique_ptr<records::TR_Vis_Arti_Superiori>> artiM, artiI;
        std::vector<std::unique_ptr<records::TR_Vis_Rachide>> rachideM, rachideI;
        std::vector<std::unique_ptr<records::TR_Vis_QueMusSch>> musM, musI;
        std::vector<std::unique_ptr<records::TR_Vis_QueLavNot>> notM, notI;
        if (scelto("Arti"))
            Registra<records::TR_Vis_Arti_Superiori, records::TRL_Vis_Arti_Superiori>("Arti", "visArtiSuperiori", db,
                                                                                      percorso, arti, artiM, artiI);
        if (scelto("Rachide"))
            Registra<records::TR_Vis_Rachide, records::TRL_Vis_Rachide>("Rachide", "visRachide", db, percorso, rachide,
                                                                        rachideM, rachideI);
        if (scelto("QueMusSch"))
            Registra<records::TR_Vis_QueMusSch, records::TRL_Vis_QueMusSch>("QueMusSch", "visQueMusSch", db, percorso,
                                                                            mus, musM, musI);
        if (scelto("QueLavNot"))
            Registra<records::TR_Vis_QueLavNot, records::TRL_Vis_QueLavNot>("QueLavNot", "visQueLavNot", db, percorso,
                                                                            not_, notM, notI);
        benchmark::RunSpecifiedBenchmarks();
        Stampa("Arti superiori", arti);
        Stampa("Rachide", rachide);
        Stampa("Questionario muscolo-scheletrico", mus);
        Stampa("Questionario lavoro notturno", not_);
    });
}
