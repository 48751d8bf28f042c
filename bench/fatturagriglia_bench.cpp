// The 35-column grid invoice for 500 employees (a medical visit and an exam of three grid
// codes each) filled into the first table of its template and saved, measured in the same
// run against unzipping the template, appending 500 copies of the anchor row with pugixml
// and zipping it again. Target: at most 3 times the raw time.
//
//   build/bench/vorkan_bench_fatturagriglia

#include "bench/documentogrezzo.h"
#include "bench/misura.h"
#include "bench/pacchettodocx.h"
#include "core/files/archiviozip.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/pacchetto.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/stampe/fatturagriglia.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <sstream>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kDipendenti = 500;

// Header, company row, titles, the anchor row, a spare row and the totals, 35 columns.
void CreaModello(const QString &file)
{
    QByteArray tabella = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>";
    for (int c = 0; c < 35; ++c)
        tabella += "<w:gridCol w:w=\"300\"/>";
    tabella += "</w:tblGrid>";
    for (int r = 0; r < 6; ++r) {
        tabella += "<w:tr>";
        for (int c = 0; c < 35; ++c)
            tabella += r == 1 && c == 0 ? "<w:tc><w:p><w:r><w:t>Cliente:</w:t></w:r></w:p></w:tc>"
                                        : "<w:tc><w:p/></w:tc>";
        tabella += "</w:tr>";
    }
    tabella += "</w:tbl><w:p/>";
    if (!core::ScriviVociZip(file, bench::VociDocx(tabella)))
        std::abort();
}

QList<services::reports::TRecInfoVisiteFattura> Visite()
{
    QList<services::reports::TRecInfoVisiteFattura> visite;
    for (int d = 0; d < kDipendenti; ++d) {
        services::reports::TRecInfoVisiteFattura v;
        v.dipendente = u"DIPENDENTE %1 01/01/1980"_qs.arg(d, 4, 10, QChar(u'0'));
        v.mansione = u"Saldatore"_qs;
        v.dataVisita = QDate(2025, 3, 1);
        v.esame = u"VISITA MEDICA"_qs;
        v.tipoVisita = u"Periodica"_qs;
        visite << v;
        v.esame = u"Esami ematici"_qs;
        v.tipoVisita.clear();
        v.codiceEsternoEsame = u"AZO, GLI, CRE"_qs;
        visite << v;
    }
    return visite;
}

// The raw path: the anchor row copied 500 times before itself with pugixml.
void GrigliaGrezza(const QString &modello, const QString &destinazione)
{
    bench::RiscriviDocumentoGrezzo(modello, destinazione, [](pugi::xml_document &doc) {
        pugi::xml_node tbl = doc.child("w:document").child("w:body").child("w:tbl");
        pugi::xml_node ancora = tbl.child("w:tr").next_sibling("w:tr").next_sibling("w:tr").next_sibling("w:tr");
        for (int d = 0; d < kDipendenti; ++d)
            tbl.insert_copy_before(ancora, ancora);
    });
}

void BM_GrigliaFattura(benchmark::State &state)
{
    QTemporaryDir base;
    const QString modello = base.filePath(u"fatturaBorveda.docx"_qs);
    CreaModello(modello);
    const QList<services::reports::TRecInfoVisiteFattura> visite = Visite();
    const QString grezzo = base.filePath(u"grezzo.docx"_qs);
    const QString nostro = base.filePath(u"nostro.docx"_qs);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            bench::Cronometro c;
            GrigliaGrezza(modello, grezzo);
            m.Aggiungi(false, c);
        },
        [&] {
            bench::Cronometro c;
            documents::TDocumentoWord documento;
            documents::TTabellaWord tabella;
            if (!documento.Apri(modello) || !documento.Tabella(1, tabella)
                || !documents::CompilaGrigliaFattura(tabella, u"Officine Deidda"_qs, visite, {}, true)
                || !documento.Salva(nostro))
                std::abort();
            m.Aggiungi(true, c);
        },
        "raw_ms");
    bench::StampaConfronto("35-column grid invoice of 500 employees", m, kObiettivo, kDipendenti);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::RegistraConfronto("BM_GrigliaFattura", 5, BM_GrigliaFattura);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
