// Grids written as Word tables on the base template "documento_base", measured in the same
// run against their baselines:
//  - 2,000 employee rows of 13 columns through EsportaGrigliaWord, against unzipping the
//    template, appending the same texts as a plain w:tbl with pugixml and zipping it again
//    with libzip at the layer's compression level. Target: at most 3 times the raw time.
//  - the same rows in 100 groups through EsportaGrigliaWordABlocchi, against one group.
//    Target: at most 2 times the single block.
// Everything happens in a temporary folder that stands in for the user's folders.
//
//   build/bench/vorkan_bench_griglieword

#include "bench/documentogrezzo.h"
#include "bench/misura.h"
#include "bench/pacchettodocx.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "documents/output/office/griglieufficio.h"
#include "documents/output/office/pacchetto.h"
#include "services/modellogriglia.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <sstream>

using namespace vorkan;

namespace {

constexpr double kObiettivoGriglia = 3.0;
constexpr double kObiettivoBlocchi = 2.0;
constexpr int kRighe = 2000;
constexpr int kColonne = 13;
constexpr int kGruppi = 100;

// A letterhead-sized base template: a few paragraphs and Bookmark1.
void CreaBase(const QString &cartella)
{
    QByteArray corpo;
    for (int i = 0; i < 5; ++i)
        corpo += "<w:p><w:r><w:t>Studio medico del lavoro, elenco dei dipendenti</w:t></w:r></w:p>";
    corpo += "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"Bookmark1\"/><w:bookmarkEnd w:id=\"0\"/></w:p>";
    const QList<core::VoceZip> voci = bench::VociDocx(corpo);
    QDir().mkpath(cartella);
    if (!core::ScriviVociZip(cartella + u"documento_base.docx"_qs, voci))
        std::abort();
}

// The employee list: column 1 the company, which changes every kRighe / gruppi rows.
void Riempi(services::TModelloGriglia &g, int gruppi)
{
    QStringList titoli;
    for (int c = 0; c < kColonne; ++c)
        titoli.append(u"Colonna %1"_qs.arg(c));
    g.ImpostaIntestazione({}, titoli);
    for (int r = 0; r < kRighe; ++r) {
        const int riga = g.AggiungiRiga();
        g.ImpostaTesto(riga, 0, QString::number(r + 1));
        g.ImpostaTesto(riga, 1, u"AZIENDA %1 S.R.L."_qs.arg(r / (kRighe / gruppi)));
        for (int c = 2; c < kColonne; ++c)
            g.ImpostaTesto(riga, c, u"Dipendente %1 dato %2"_qs.arg(r).arg(c));
    }
}

// The raw path: the template unzipped, a plain table of the grid's texts appended before
// the section properties with pugixml, and the parts zipped again with libzip.
void GrigliaGrezza(const QString &base, const QList<QStringList> &testi, const QString &destinazione)
{
    bench::RiscriviDocumentoGrezzo(base, destinazione, [&testi](pugi::xml_document &doc) {
        pugi::xml_node corpo = doc.child("w:document").child("w:body");
        pugi::xml_node tbl = corpo.insert_child_before("w:tbl", corpo.child("w:sectPr"));
        for (const QStringList &riga : testi) {
            pugi::xml_node tr = tbl.append_child("w:tr");
            for (const QString &cella : riga)
                tr.append_child("w:tc").append_child("w:p").append_child("w:r").append_child("w:t").text().set(
                    cella.toUtf8().constData());
        }
    });
}

void BM_GrigliaWord(benchmark::State &state)
{
    QTemporaryDir base;
    const QString prototipi = core::GetCartellaPrototipi();
    services::TModelloGriglia g;
    Riempi(g, 1);
    const QString grezzo = base.filePath(u"grezzo.docx"_qs);
    QString nostro = base.filePath(u"nostro.docx"_qs);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            bench::Cronometro c;
            GrigliaGrezza(prototipi + u"documento_base.docx"_qs, documents::TestiGriglia(g), grezzo);
            m.Aggiungi(false, c);
        },
        [&] {
            bench::Cronometro c;
            if (!documents::EsportaGrigliaWord(g, nostro, 0, false))
                std::abort();
            m.Aggiungi(true, c);
        },
        "raw_ms");
    bench::StampaConfronto("grid of 2000 x 13 to DOCX", m, kObiettivoGriglia, kRighe);
}

void BM_GrigliaWordABlocchi(benchmark::State &state)
{
    QTemporaryDir base;
    services::TModelloGriglia unico, blocchi;
    Riempi(unico, 1);
    Riempi(blocchi, kGruppi);
    const QString uno = base.filePath(u"uno.docx"_qs);
    const QString cento = base.filePath(u"cento.docx"_qs);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            bench::Cronometro c;
            if (!documents::EsportaGrigliaWordABlocchi(unico, uno, 0, false))
                std::abort();
            m.Aggiungi(false, c);
        },
        [&] {
            bench::Cronometro c;
            if (!documents::EsportaGrigliaWordABlocchi(blocchi, cento, 0, false))
                std::abort();
            m.Aggiungi(true, c);
        },
        "one_block_ms");
    bench::StampaConfronto("2000 rows in 100 blocks against one block", m, kObiettivoBlocchi, kRighe);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    QCoreApplication app(argc, argv);
    // The benchmark's own installation, whose templates folder holds the base template.
    const QString programma = base.filePath(u"programma/"_qs);
    QDir().mkpath(programma);
    core::ImpostaCartellaProgramma(programma);
    QFile file(programma + u"Impostazioni.xml"_qs);
    if (!file.open(QIODevice::WriteOnly)
        || file.write("<?xml version=\"1.0\"?>\n<Impostazioni><Root>" + QFile::encodeName(base.path())
                      + "/</Root></Impostazioni>\n")
            < 0)
        return 1;
    file.close();
    // Written long before, as an installation's: a fresh file is parsed again on every call.
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
        return 1;
    file.close();
    CreaBase(core::GetCartellaPrototipi());
    bench::RegistraConfronto("BM_GrigliaWord", 5, BM_GrigliaWord);
    bench::RegistraConfronto("BM_GrigliaWordABlocchi", 5, BM_GrigliaWordABlocchi);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
