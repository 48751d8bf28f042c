// The office-document layer against its raw baselines, measured in the same run:
//  - a certificate of three pages with 50 bookmarks filled and saved, 200 times,
//    against unzipping and re-zipping the same template 200 times with libzip.
//    Target: at most 3 times the raw time.
//  - 50 DOCX files converted to PDF in one LibreOffice run against 50 runs of one file.
//    Target: the single run at least 3 times faster.
// Everything happens in a temporary folder that stands in for the user's folders.
//
//   build/bench/vorkan_bench_office
//   VORKAN_BENCH_OFFICE=10 build/bench/vorkan_bench_office   (quick run: 10 documents)

#include "bench/misura.h"
#include "bench/pacchettodocx.h"
#include "core/files/archiviozip.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>
#include <vector>

using namespace vorkan;

namespace {

// Upper limit: the fill passes when its time is at most this many times the raw time. The next
// constant has the same value but is a lower limit, the least speed-up wanted from the single
// conversion run.
constexpr double kObiettivoRiempimento = 3.0;
constexpr double kObiettivoConversione = 3.0;
constexpr int kSegnalibri = 50;
// Repetitions on each path within one benchmark iteration, so a sample times 200 documents and not
// one.
constexpr int kRiempimenti = 200;

int DocumentiDaAmbiente(int predefiniti)
{
    // An unset or non-numeric variable gives 0 from toInt, so 0, negative and unreadable values
    // all fall back to the default: "10" gives 10, "-3" gives 50.
    const int n = qgetenv("VORKAN_BENCH_OFFICE").toInt();
    return n > 0 ? n : predefiniti;
}

// A template of three pages: paragraphs of text with a bookmark in every other one.
QString CreaModello(const QString &cartella)
{
    QByteArray corpo;
    const QByteArray testo = "Il medico competente, visti gli accertamenti sanitari eseguiti, esprime il giudizio "
                             "di idoneita alla mansione specifica indicata dal datore di lavoro. ";
    for (int i = 0; i < 3 * 12; ++i) {
        corpo += "<w:p><w:r><w:t xml:space=\"preserve\">" + testo + testo + "</w:t></w:r>";
        // With 36 paragraphs and 50 bookmarks this holds on every pass, so campo0 to campo35 each
        // wrap a bold placeholder run after the text.
        if (i < kSegnalibri)
            corpo += "<w:bookmarkStart w:id=\"" + QByteArray::number(i) + "\" w:name=\"campo" + QByteArray::number(i)
                + "\"/><w:r><w:rPr><w:b/></w:rPr><w:t>[campo]</w:t></w:r><w:bookmarkEnd w:id=\""
                + QByteArray::number(i) + "\"/>";
        corpo += "</w:p>";
    }
    // The bookmarks left over, campo36 to campo49, go into 14 paragraphs of their own with nothing
    // between start and end. The 36 has to match the 3 * 12 above, or names would be repeated or
    // left out.
    for (int i = 36; i < kSegnalibri; ++i)
        corpo += "<w:p><w:bookmarkStart w:id=\"" + QByteArray::number(i) + "\" w:name=\"campo" + QByteArray::number(i)
            + "\"/><w:bookmarkEnd w:id=\"" + QByteArray::number(i) + "\"/></w:p>";
    const QList<core::VoceZip> voci = bench::VociDocx(corpo);
    const QString file = cartella + u"/certificato.docx"_qs;
    if (!core::ScriviVociZip(file, voci))
        std::abort();
    return file;
}

// The raw path: every entry read and written again into a new archive.
void RicomprimiGrezzo(const QString &modello, const QString &destinazione)
{
    int errore = 0;
    zip_t *in = zip_open(QFile::encodeName(modello).constData(), ZIP_RDONLY, &errore);
    // Truncating lets every repetition write to the same destination without keeping entries from
    // the previous one.
    zip_t *out = zip_open(QFile::encodeName(destinazione).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    // Owns the uncompressed bytes of all entries until the function returns. libzip reads its
    // sources only in zip_close, so a buffer local to the loop would be gone by then.
    std::vector<std::vector<char>> dati;
    const zip_int64_t n = zip_get_num_entries(in, 0);
    dati.reserve(size_t(n));
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(in, zip_uint64_t(i), 0, &st);
        dati.emplace_back(st.size);
        zip_file_t *f = zip_fopen_index(in, zip_uint64_t(i), 0);
        zip_fread(f, dati.back().data(), st.size);
        zip_fclose(f);
        // The final 0 leaves ownership with dati: libzip neither copies nor frees the buffer.
        zip_source_t *s = zip_source_buffer(out, dati.back().data(), st.size, 0);
        zip_file_add(out, st.name, s, ZIP_FL_OVERWRITE);
    }
    // The compression and the writing happen here, so this call must stay inside the timed
    // function and run while dati is alive.
    zip_close(out);
    // The input was only read, so it is dropped without writing anything back.
    zip_discard(in);
}

void Riempi(const QString &modello, const QString &destinazione)
{
    documents::TDocumentoWord d;
    if (!d.Apri(modello))
        std::abort();
    // The value comes first and the bookmark name second; the names must match the campo0 to
    // campo49 that CreaModello writes.
    for (int i = 0; i < kSegnalibri; ++i)
        d.ImpostaSegnalibro(u"Valore del campo "_qs + QString::number(i), u"campo"_qs + QString::number(i), true);
    if (!d.Salva(destinazione))
        std::abort();
}

void BM_RiempimentoModello(benchmark::State &state)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    // The template is built once, before either path is timed, and both paths read this same file.
    const QString modello = CreaModello(base.path());
    const QString grezzo = base.filePath(u"grezzo.docx"_qs);
    const QString nostro = base.filePath(u"nostro.docx"_qs);
    bench::Misura m;
    bench::ConfrontaPercorsi(
        state, m,
        [&] {
            bench::Cronometro c;
            for (int i = 0; i < kRiempimenti; ++i)
                RicomprimiGrezzo(modello, grezzo);
            // The flag tells the paths apart: false files the time under the raw path, true under
            // the document layer.
            m.Aggiungi(false, c);
        },
        [&] {
            bench::Cronometro c;
            for (int i = 0; i < kRiempimenti; ++i)
                Riempi(modello, nostro);
            m.Aggiungi(true, c);
        });
    bench::StampaConfronto("fill 50 bookmarks and save, 200 times", m, kObiettivoRiempimento, kRiempimenti);
}

void BM_ConversioneInUnaChiamata(benchmark::State &state)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    const QString modello = CreaModello(base.path());
    const int n = DocumentiDaAmbiente(50);
    QList<documents::Conversione> conversioni;
    for (int i = 0; i < n; ++i) {
        const QString docx = base.filePath(u"doc%1.docx"_qs.arg(i));
        // Filling the documents stays outside the measured loop, so only conversion is timed.
        Riempi(modello, docx);
        conversioni.append({docx, base.filePath(u"doc%1.pdf"_qs.arg(i))});
    }
    // Declared outside the loop because the counters and the summary need them afterwards. They
    // keep the last iteration's times, which is the whole result as main asks for one iteration.
    double una = 0;
    double molte = 0;
    for (auto _ : state) {
        bench::Cronometro c1;
        if (!documents::ConvertiDocumenti(conversioni, documents::FormatoConversione::Pdf))
            std::abort();
        una = c1.Secondi();
        bench::Cronometro c2;
        // Converts the same sources to the same PDF paths again, one call per file, so both
        // timings cover equal work.
        for (const documents::Conversione &c : conversioni)
            if (!documents::ConvertiDocumento(c.sorgente, c.destinazione))
                std::abort();
        molte = c2.Secondi();
        // Only the single run becomes the reported time; the separate runs appear as a counter.
        state.SetIterationTime(una);
    }
    state.counters["separate_s"] = molte;
    // For example, 10 s for the single run and 50 s for the separate ones give 5, above the target
    // of 3.
    state.counters["speedup"] = molte / una;
    std::printf("convert %d DOCX: one run %.1f s, %d runs %.1f s, speed-up %.1f (target >= %.1f)\n", n, una, n, molte,
                molte / una, kObiettivoConversione);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_RiempimentoModello", BM_RiempimentoModello)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // One iteration is already long: with the default 50 documents it makes one batch call and 50
    // single ones.
    benchmark::RegisterBenchmark("BM_ConversioneInUnaChiamata", BM_ConversioneInUnaChiamata)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    // Takes the benchmark flags out of argc and argv, and must come before the run for a filter to
    // have effect.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
