// The DIA Reader export read and its analyte pictures shown, against a raw pugixml parse with
// base64 and JPEG decode of the same file; the pick-up of the newest file of a folder of
// 5,000 PDFs against a raw directory listing.
#include "bench/elencocartella.h"
#include "bench/misura.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "instruments/droghe/analiti.h"
#include "instruments/droghe/diareader.h"
#include "instruments/droghe/testdroghe.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTableWidget>

#include <pugixml.hpp>

using namespace vorkan;

namespace {

// Must equal the number of names in ScriviEsportazione and of pictures the raw path has to decode;
// the grid check in Esportazione looks at row 7, the last of these eight.
constexpr int kAnaliti = 8;
constexpr int kReferti = 5000;

// A JPEG of about 300 KB: noise does not compress.
QByteArray Jpeg300k()
{
    // With the fixed seed below, the pixels are the same in every run, so timings of different
    // runs compare the same work.
    QImage i(420, 420, QImage::Format_RGB32);
    QRandomGenerator g(7);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            i.setPixel(x, y, g.generate());
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "JPG", 90);
    return dati;
}

QString ScriviEsportazione(const QString &cartella)
{
    // Encoded once and repeated for each analyte. Base64 turns 3 bytes into 4 characters, so 300
    // KB become about 400 KB and the whole export about 3.2 MB.
    const QByteArray immagine = Jpeg300k().toBase64();
    const char *nomi[kAnaliti] = {"MDMA 500", "MOP 300", "MTD 300", "MET 500",
                                  "AMP 500",  "COC 300", "THC 50",  "BUP 10"};
    QByteArray xml = "<?xml version=\"1.0\"?><Export><Cassette><SampleId>ROSSI ANNA</SampleId><Comment1>70</Comment1>";
    for (const char *nome : nomi)
        xml += QByteArray("<Analyte><Name>") + nome + "</Name><Result>Negativo</Result><Image>" + immagine
            + "</Image></Analyte>";
    xml += "</Cassette></Export>";
    const QString file = cartella + u"/export.xml"_qs;
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(xml);
    return file;
}

void Esportazione(benchmark::State &state, const QString &file, bench::Misura &esito)
{
    bench::Misura m;
    auto nostro = [&] {
        // The page with the buprenorphine row: every analyte has its row.
        forms::PaginaTestDroghe pagina(nullptr);
        pagina.Imposta(true);
        // The clock starts after the page is built, so creating the widgets is not counted; the
        // checks after Aggiungi stay out of the time too.
        const bench::Cronometro c;
        instruments::TXMLExportType e;
        QString errore;
        QStringList avvisi;
        // SkipWithError marks the run as failed but does not leave the lambda: the steps below
        // still run.
        if (!instruments::CaricaExportTestDroghe(file, e, errore))
            state.SkipWithError("esportazione non letta");
        instruments::MostraImmaginiAnaliti(pagina, e.Cassette, avvisi);
        m.Aggiungi(true, c);
        const auto *griglia = pagina.findChild<QTableWidget *>(u"ASG_SostanzeTestDroghe"_qs);
        // Rows count from 0, so row 7 is the eighth. The null test on the grid must come before
        // cellWidget.
        if (!avvisi.isEmpty() || !griglia || griglia->cellWidget(7, 6) == nullptr)
            state.SkipWithError("immagini non mostrate");
    };
    auto grezzo = [&] {
        const bench::Cronometro c;
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QByteArray dati = f.readAll();
        pugi::xml_document doc;
        doc.load_buffer(dati.constData(), size_t(dati.size()));
        int immagini = 0;
        // pugixml gives an empty node for a missing element, so a wrong structure means zero turns
        // of the loop and is caught by the count below.
        for (const pugi::xml_node a : doc.child("Export").child("Cassette").children("Analyte")) {
            QImage i;
            immagini += i.loadFromData(QByteArray::fromBase64(a.child("Image").child_value()), "JPG") ? 1 : 0;
        }
        m.Aggiungi(false, c);
        if (immagini != kAnaliti)
            state.SkipWithError("immagini grezze non lette");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro, "pugixml_base64_ms");
    // Assigned, not added: if the benchmark function is called again, the last call's figures
    // remain for the final print.
    esito = m;
}

void Prelievo(benchmark::State &state, const QString &cartella, bench::Misura &esito)
{
    bench::ConfrontaConElenco(
        state, cartella, kReferti, [&] { return instruments::UltimaEsportazioneDIAReader(cartella); }, esito);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    // Must precede QApplication, which picks its platform plugin when constructed; offscreen lets
    // the page exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString file = ScriviEsportazione(base.path());
    const QString referti = base.filePath(u"referti"_qs);
    QDir().mkpath(referti);
    for (int i = 0; i < kReferti; ++i) {
        // The number is padded to six digits, so 42 gives 20240305000042.pdf and name order
        // follows creation order, up to 20240305004999.pdf.
        QFile f(referti + u"/20240305%1.pdf"_qs.arg(i, 6, 10, QChar(u'0')));
        if (f.open(QIODevice::WriteOnly))
            f.write("%PDF-1.4\n");
    }
    // The registered lambdas hold references to these and run only inside RunSpecifiedBenchmarks,
    // so they must outlive that call and be printed after it.
    bench::Misura esportazione, prelievo;
    bench::RegistraConfronto("Strumenti/EsportazioneDIAReader_vs_pugixml", 10,
                             [&](benchmark::State &s) { Esportazione(s, file, esportazione); });
    bench::RegistraConfronto("Strumenti/UltimoReferto_vs_QDir", 10,
                             [&](benchmark::State &s) { Prelievo(s, referti, prelievo); });
    benchmark::RunSpecifiedBenchmarks();
    bench::StampaConfronto("DIA Reader export, 8 pictures of 300 KB", esportazione, 1.5, kAnaliti);
    bench::StampaConfronto("newest of 5,000 PDFs", prelievo, 2.0, kReferti);
    benchmark::Shutdown();
    return 0;
}
