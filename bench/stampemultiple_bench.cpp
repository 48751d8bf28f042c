// The company's batch prints at file level, each against its raw baseline in the same run:
// - Stampe/CertificatiMultipli: N certificates (VORKAN_BENCH_RIGHE, 200) filled at file
//   level from a template of four bookmarks, merged on "documento_base_multiple" (a section
//   each, numbered from 1) and converted to PDF in one LibreOffice run, against copying the
//   template N times and converting one document of N pages. Target: at most 3 times the
//   raw time.
// - Stampe/EsamiMultipli: N exam reports converted to PDF in one LibreOffice run, as the
//   exam batch does, against one run per report. Target: at least 3 times faster (ratio at
//   most 0.33).
// Both paths run once untimed first (LibreOffice's files cached), then alternate.
//
//   build/bench/vorkan_bench_stampemultiple
//   VORKAN_BENCH_RIGHE=40 build/bench/vorkan_bench_stampemultiple   (quick run)

#include "bench/installazione.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/stampe/stampemultiplemodelli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

using namespace vorkan;

namespace {

constexpr double kObiettivoCertificati = 3.0;
constexpr double kObiettivoEsami = 1.0 / 3.0;

void Salva(documents::TDocumentoWord &word, const QString &file)
{
    if (const core::Esito e = word.Salva(file); !e)
        throw std::runtime_error(e.messaggio.toStdString());
}

// A paragraph of text before the last section's properties.
void Paragrafo(documents::TDocumentoWord &word, const char *testo)
{
    pugi::xml_node corpo = word.Corpo();
    corpo.insert_child_before("w:p", corpo.child("w:sectPr")).append_child("w:r").append_child("w:t").text().set(testo);
}

// The certificate: a heading and four bookmarks, a paragraph each.
void CreaModello(const QString &file)
{
    documents::TDocumentoWord word;
    word.Nuovo();
    Paragrafo(word, "CERTIFICATO DI IDONEITA'");
    for (const char16_t *s : {u"nominativoDipendente", u"dataVisita", u"mansione", u"esitoVisitaMedica"})
        documents::ParagrafoSegnalibro(word, {}, QString::fromUtf16(s));
    Salva(word, file);
}

// The certificate of employee i filled into its work file.
void Compila(const QString &modello, int i, const QString &file)
{
    documents::TDocumentoWord word;
    if (!word.Apri(modello))
        std::abort();
    word.ImpostaSegnalibro(u"DIPENDENTE %1"_qs.arg(i, 4, 10, QChar(u'0')), u"nominativoDipendente"_qs, true);
    word.ImpostaSegnalibro(u"03/03/2025"_qs, u"dataVisita"_qs, true);
    word.ImpostaSegnalibro(u"Saldatore"_qs, u"mansione"_qs, true);
    word.ImpostaSegnalibro(u"Idoneo alla mansione specifica"_qs, u"esitoVisitaMedica"_qs, true);
    Salva(word, file);
}

// A document of that many pages, one certificate's text on each.
void CreaDocumentoPagine(int pagine, const QString &file)
{
    documents::TDocumentoWord word;
    word.Nuovo();
    for (int i = 0; i < pagine; ++i) {
        Paragrafo(word, "CERTIFICATO DI IDONEITA' DIPENDENTE 0000 03/03/2025 Saldatore Idoneo alla mansione specifica");
        if (i + 1 < pagine)
            word.InserisciInterruzionePagina();
    }
    Salva(word, file);
}

void Converti(const QList<documents::Conversione> &conversioni)
{
    if (const core::Esito e = documents::ConvertiDocumenti(conversioni, documents::FormatoConversione::Pdf); !e)
        throw std::runtime_error((e.messaggio + u' ' + e.dettagli).toStdString());
}

void Certificati(benchmark::State &state, const QTemporaryDir &base, int n, bench::Misura &m)
{
    const QString modello = base.filePath(u"certificato.docx"_qs);
    CreaModello(modello);
    const QString pagine = base.filePath(u"pagine.docx"_qs);
    CreaDocumentoPagine(n, pagine);
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            QTemporaryDir lavoro(base.filePath(u"grezzo-XXXXXX"_qs));
            bench::Cronometro c;
            for (int i = 0; i < n; ++i)
                if (!QFile::copy(modello, lavoro.filePath(u"temp%1.docx"_qs.arg(i + 1))))
                    std::abort();
            Converti({{pagine, lavoro.filePath(u"pagine.pdf"_qs)}});
            m.Aggiungi(false, c);
        },
        [&] {
            QTemporaryDir lavoro(base.filePath(u"nostro-XXXXXX"_qs));
            bench::Cronometro c;
            QStringList documenti;
            for (int i = 0; i < n; ++i) {
                documenti << lavoro.filePath(u"temp%1.docx"_qs.arg(i + 1));
                Compila(modello, i, documenti.last());
            }
            documents::UnioneMultipla u;
            u.pdf = true;
            if (!documents::UnisciSuBaseMultipla(documenti, u, lavoro.path(), lavoro.filePath(u"MULTIPLA.PDF"_qs)))
                std::abort();
            m.Aggiungi(true, c);
        },
        "raw_ms");
}

void Esami(benchmark::State &state, const QTemporaryDir &base, int n, bench::Misura &m)
{
    const QString modello = base.filePath(u"referto.docx"_qs);
    CreaModello(modello);
    QStringList referti;
    for (int i = 0; i < n; ++i) {
        referti << base.filePath(u"referto%1.docx"_qs.arg(i + 1));
        Compila(modello, i, referti.last());
    }
    const auto conversioni = [&](const QString &cartella) {
        QList<documents::Conversione> c;
        for (const QString &r : referti)
            c.append({r, QDir(cartella).filePath(QFileInfo(r).completeBaseName() + u".pdf"_qs)});
        return c;
    };
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            QTemporaryDir lavoro(base.filePath(u"grezzo-XXXXXX"_qs));
            bench::Cronometro c;
            for (const documents::Conversione &una : conversioni(lavoro.path()))
                Converti({una});
            m.Aggiungi(false, c);
        },
        [&] {
            QTemporaryDir lavoro(base.filePath(u"nostro-XXXXXX"_qs));
            bench::Cronometro c;
            Converti(conversioni(lavoro.path()));
            m.Aggiungi(true, c);
        },
        "raw_ms");
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "documenti", 200, [](const QTemporaryDir &base, int n) {
        bench::InstallaInBase(base);
        QDir().mkpath(core::GetCartellaPrototipi());
        {
            documents::TDocumentoWord word;
            word.Nuovo();
            Paragrafo(word, "CARTA INTESTATA DELLO STUDIO");
            Salva(word, core::GetCartellaPrototipi() + u"documento_base_multiple"_qs + core::GetEstensioneDocumento(1));
        }
        bench::Misura certificati, esami;
        bench::RegistraConfronto("Stampe/CertificatiMultipli", 2,
                                 [&](benchmark::State &s) { Certificati(s, base, n, certificati); });
        bench::RegistraConfronto("Stampe/EsamiMultipli", 1, [&](benchmark::State &s) { Esami(s, base, n, esami); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("certificate batch (fill, merge, one PDF conversion)", certificati,
                               kObiettivoCertificati, n);
        bench::StampaConfronto("exam batch PDF reports (one LibreOffice run against one per report)", esami,
                               kObiettivoEsami, n);
        core::ImpostaCartellaProgramma({});
    });
}
