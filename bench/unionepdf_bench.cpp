// The joining of PDFs against the qpdf program on the same files, in the same run:
// - UnionePdf/UnisciPdf_vs_qpdf: 200 one-page PDFs joined into one by UnisciPdf, against
//   `qpdf --empty --pages <files> -- <target>`. Target: at most 1.5 times the raw time.
// The two paths alternate within every iteration; the Time column is ours, qpdf_ms the
// raw one.
//
//   build/bench/vorkan_bench_unionepdf
//   VORKAN_BENCH_RIGHE=20 build/bench/vorkan_bench_unionepdf   (files; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/files/pdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;

// A one-page A4 document with a line of text, as a scanned or printed page would be.
void PaginaPdf(const QString &file, int numero)
{
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(150);
    QPainter p(&pdf);
    p.drawText(QPointF(100, 200), u"Documento %1 - referto della visita medica"_qs.arg(numero));
}

void UnisciGrezzo(const QString &qpdf, const QStringList &file, const QString &destinazione)
{
    QProcess p;
    p.start(qpdf, QStringList{u"--empty"_qs, u"--pages"_qs} + file + QStringList{u"--"_qs, destinazione});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("qpdf failed: " + p.readAllStandardError().toStdString());
}

void Unisci(const QStringList &file, const QString &destinazione)
{
    QString errore;
    if (!core::UnisciPdf(file, destinazione, &errore))
        throw std::runtime_error("UnisciPdf failed: " + errore.toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    // The pages are painted: a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::Programma<QGuiApplication>(argc, argv, "file", 200, [](const QTemporaryDir &base, int quanti) {
        const QString qpdf = QStandardPaths::findExecutable(u"qpdf"_qs);
        if (qpdf.isEmpty())
            throw std::runtime_error("qpdf is missing: run scripts/install-deps");
        QStringList file;
        for (int i = 1; i <= quanti; ++i) {
            file << base.filePath(u"pagina_%1.pdf"_qs.arg(i, 3, 10, QChar(u'0')));
            PaginaPdf(file.last(), i);
        }
        const QString grezzo = base.filePath(u"qpdf.pdf"_qs);
        const QString nostro = base.filePath(u"unito.pdf"_qs);
        bench::Misura m;
        bench::RegistraConfronto("UnionePdf/UnisciPdf_vs_qpdf", 10, [&](benchmark::State &s) {
            bench::ConfrontaPercorsi(
                s, m,
                [&] {
                    bench::Cronometro c;
                    UnisciGrezzo(qpdf, file, grezzo);
                    m.Aggiungi(false, c);
                },
                [&] {
                    bench::Cronometro c;
                    Unisci(file, nostro);
                    m.Aggiungi(true, c);
                },
                "qpdf_ms");
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("pdf", m, kObiettivo, quanti);
    });
}
