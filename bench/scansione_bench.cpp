// Saving 50 A4 pages scanned at 300 dpi as one PDF (SalvaPaginePdf: a temporary file renamed
// over the target, a page per image) against a raw QPdfWriter drawing the same images onto
// the file in the same run.
#include "bench/misura.h"
#include "instruments/scansione/paginepdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace vorkan;

namespace {

constexpr int kPagine = 50;
// A4 at 300 dpi.
constexpr QSize kA4{2480, 3508};

// A grey page with lines of "text", different on every page so that no image is shared.
QImage Pagina(int numero)
{
    QImage pagina(kA4, QImage::Format_Grayscale8);
    pagina.fill(245);
    QPainter p(&pagina);
    p.setPen(QPen(QColor(40, 40, 40), 6));
    for (int riga = 0; riga < 60; ++riga) {
        const int y = 200 + riga * 52;
        p.drawLine(200, y, 200 + (riga * 37 + numero * 91) % 1900 + 150, y);
    }
    return pagina;
}

void PdfGrezzo(const QList<QImage> &pagine, const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QPdfWriter pdf(&file);
    pdf.setResolution(72);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter;
    for (qsizetype i = 0; i < pagine.size(); ++i) {
        pdf.setPageSize(QPageSize(QSizeF(pagine[i].size()), QPageSize::Point, {}, QPageSize::ExactMatch));
        if (i == 0)
            painter.begin(&pdf);
        else
            pdf.newPage();
        painter.drawImage(QRect(QPoint(0, 0), pagine[i].size()), pagine[i]);
    }
    painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QList<QImage> pagine;
    for (int i = 0; i < kPagine; ++i)
        pagine.append(Pagina(i));
    const QString grezzo = base.filePath(u"grezzo.pdf"_qs);
    const QString nostro = base.filePath(u"scansione.pdf"_qs);
    bench::Misura m;
    bench::RegistraConfronto("Scansione/SalvaPaginePdf_vs_QPdfWriter", 4, [&](benchmark::State &s) {
        bench::ConfrontaPercorsi(
            s, m,
            [&] {
                const bench::Cronometro c;
                PdfGrezzo(pagine, grezzo);
                m.Aggiungi(false, c);
            },
            [&] {
                const bench::Cronometro c;
                QList<int> saltate;
                QString errore;
                if (!instruments::SalvaPaginePdf(pagine, nostro, saltate, errore) || !saltate.isEmpty())
                    std::abort();
                m.Aggiungi(true, c);
            },
            "qpdfwriter_ms");
    });
    benchmark::RunSpecifiedBenchmarks();
    bench::StampaConfronto("50 A4 pages at 300 dpi saved as one PDF", m, 1.3, kPagine);
    std::printf("file sizes: ours %lld bytes, raw %lld bytes\n", QFile(nostro).size(), QFile(grezzo).size());
    benchmark::Shutdown();
    return 0;
}
