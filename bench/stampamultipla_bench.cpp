// The company multiple print of the quick prints on an archive made by the demo generator,
// against a raw render of the same layout in the same run:
// - StampaMultipla/StampaVisiteAzienda_vs_QPdfWriter: the fitness certificates of the 200
//   visits of one company (50 employees with 4 visits each, every visit with its risks,
//   programme exams and history rows), each composed and filled from its layout into a
//   working PDF, one after the other as the run of the "Stampa V." button makes them;
//   against the same layouts already filled, read by QTextDocument and written by
//   QPdfWriter with the same page, one PDF per visit. Target: at most 1.5 times the raw
//   time, per visit. The merge of the PDFs into one is not timed here.
// The two paths alternate within every iteration; the Time column is ours, pdf_ms the raw one.
//
//   build/bench/vorkan_bench_stampamultipla
//   VORKAN_BENCH_RIGHE=10 build/bench/vorkan_bench_stampamultipla   (employees; quick run)

#include "bench/cartellabench.h"
#include "bench/installazione.h"
#include "bench/misura.h"
#include "core/codes/stampeveloci.h"
#include "core/db/dm_ostrel.h"
#include "documents/output/rapporti/reportfastreport.h"
#include "documents/output/rapporti/stampeveloci.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using namespace vorkan::bench::cartella;

namespace {

constexpr double kObiettivo = 1.5;

// A one-page certificate layout with a component for every key the visit's certificate
// fills, as the practice's own layout names them.
QString Layout(const QStringList &valori)
{
    QString righe;
    for (const QString &riga : valori) {
        const QString chiave = riga.section(u'=', 0, 0);
        if (!chiave.isEmpty())
            righe += u"<tr><td>"_qs + chiave + u"</td><td><p id=\""_qs + chiave + u"\">x</p></td></tr>\n"_qs;
    }
    return u"<html><body><h2>GIUDIZIO DI IDONEIT\u00c0 ALLA MANSIONE SPECIFICA</h2>\n<table width=\"100%\">\n"_qs
        + righe + u"</table>\n<p>Il medico competente</p></body></html>\n"_qs;
}

// The raw path's page: what EsportaPdf writes, without the rest of the run.
void PdfGrezzo(const QString &html, const QString &file)
{
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setCreator(u"."_qs);
    QTextDocument documento;
    documento.setHtml(html);
    documento.print(&pdf);
}

void Rimuovi(const QStringList &file)
{
    for (const QString &f : file)
        QFile::remove(f);
}

void Stampa(benchmark::State &state, records::TRL_Visita &visite, const documents::RichiestaStampaMultipla &r,
            const QStringList &compilati, bench::Misura &esito)
{
    bench::Misura m;
    const QString temp = core::GetCartellaTempWindows();
    auto grezzo = [&] {
        QStringList scritti;
        const bench::Cronometro c;
        for (qsizetype i = 0; i < compilati.size(); ++i) {
            scritti << temp + u"grezzo_"_qs + QString::number(i) + u".pdf"_qs;
            PdfGrezzo(compilati[i], scritti.back());
        }
        m.Aggiungi(false, c);
        Rimuovi(scritti);
    };
    auto nostro = [&] {
        const bench::Cronometro c;
        const documents::EsitoStampaMultipla e = documents::StampaVisiteAzienda(visite, r);
        m.Aggiungi(true, c);
        if (!e.esclusi.isEmpty() || e.temporanei.size() != visite.Conta())
            state.SkipWithError("visite non stampate");
        Rimuovi(e.temporanei);
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro, "pdf_ms");
    state.counters["visite"] = visite.Conta();
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    // The reports need a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::Programma<QApplication>(argc, argv, "dipendenti", 50, [](const QTemporaryDir &base, int dipendenti) {
        bench::InstallaInBase(base);
        // The run's lookups read through the data module, as in the program.
        core::TDM_Ostrel dm;
        core::Database &db = dm.IBDB_Ostrel;
        const int azienda = PreparaArchivio(db, base.filePath(u"stampamultipla.fdb"_qs), dipendenti);
        records::TRL_Visita visite(&db);
        CaricaVisite(db, azienda, visite);

        documents::RichiestaStampaMultipla r;
        r.azienda = azienda;
        r.opzioni = documents::CaricaOpzioniCertificatoCartella(true);
        const records::TR_Visita &prima = *visite.Elemento(0);
        const QString nomeLayout = core::GetFileLayoutStampaVeloce(core::GetPrototipoVeloce(3, prima.GetTIP_VIS()));
        const QString layout = core::GetCartellaPrototipi() + nomeLayout;
        bench::Scrivi(layout, Layout(documents::ValoriCertificatoCartella(*visite.Elemento(0), r.opzioni, false)).toUtf8());
        // The raw path renders the layouts our path fills, filled beforehand.
        QStringList compilati;
        for (int i = 0; i < visite.Conta(); ++i) {
            records::TR_Visita &v = *visite.Elemento(i);
            QString errore;
            const auto report = documents::TReportFastReport::Create(
                layout, documents::ValoriCertificatoCartella(v, r.opzioni, false), {}, errore);
            if (!report)
                throw std::runtime_error(errore.toStdString());
            compilati << report->Html();
        }

        bench::Misura misura;
        bench::RegistraConfronto("StampaMultipla/StampaVisiteAzienda_vs_QPdfWriter", 3,
                                 [&](benchmark::State &s) { Stampa(s, visite, r, compilati, misura); });
        benchmark::RunSpecifiedBenchmarks();
        if (misura.Completa())
            std::printf("per visit: %.2f ms, raw %.2f ms; ", misura.Media(true) * 1e3 / visite.Conta(),
                        misura.Media(false) * 1e3 / visite.Conta());
        bench::StampaConfronto("stampa multipla", misura, kObiettivo, visite.Conta());
        records::SostituisciPersonalizzazioniCorrenti(nullptr);
        core::ImpostaCartellaProgramma({});
    });
}
