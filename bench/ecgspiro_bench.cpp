// The WinSpiroPro and Edan report pick-ups in a folder of 5,000 PDFs against a raw directory
// listing of the same folder.
#include "bench/elencocartella.h"
#include "instruments/ecg/ecg.h"
#include "instruments/spirometri/mirspiro.h"

#include <QApplication>
#include <QDir>

using namespace vorkan;

namespace {

// Counts only the files that must not match; the folder ends up with one more, hence the kFile + 1
// given as the expected listing size.
constexpr int kFile = 5000;

// 5,000 reports of other patients and the one looked for, named last.
void Riempi(const QString &cartella, const QString &modello, const QString &cercato)
{
    QDir().mkpath(cartella);
    // The bound is inclusive on purpose: 0 to 4999 give names such as "PAZIENTE 000000.pdf" to
    // "PAZIENTE 004999.pdf", and the extra pass at 5000 writes cercato.
    for (int i = 0; i <= kFile; ++i) {
        QFile f(cartella + u'/' + (i == kFile ? cercato : modello.arg(i, 6, 10, QChar(u'0'))));
        // A file that fails to open is skipped here without a word; the raw listing then counts
        // fewer than kFile + 1 entries and stops the run with an error.
        if (f.open(QIODevice::WriteOnly))
            f.write("%PDF-1.4\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString wsp = base.filePath(u"wsp"_qs);
    Riempi(wsp, u"PAZIENTE %1.pdf"_qs, u"VERDINI NICOLA.pdf"_qs);
    const QString edan = base.filePath(u"edan"_qs);
    Riempi(edan, u"ECG_%1_15032024.pdf"_qs, u"ECG_RSSNNA75D42B354X_15032024.pdf"_qs);
    // Expanded once, outside the timed lambda, so the Edan figure covers the folder search alone.
    const QString filtro = instruments::EspandiEspressioneEdan(u"IDPAZIENTE*ORA"_qs, u"RSSNNA75D42B354X"_qs,
                                                               u"ROSSI ANNA"_qs, u"15032024"_qs);
    // The registered lambdas hold these by reference and fill them during RunSpecifiedBenchmarks,
    // so they must outlive that call and be printed only after it.
    bench::Misura winSpiroPro, edanEcg;
    bench::RegistraConfronto("Spirometri/PdfWinSpiroPro_vs_QDir", 10, [&](benchmark::State &s) {
        bench::ConfrontaConElenco(
            s, wsp, kFile + 1,
            [&] {
                QStringList righe;
                return instruments::CercaPdfWinSpiroPro(wsp, u"VERDINI"_qs, u"NICOLA"_qs, righe);
            },
            winSpiroPro);
    });
    bench::RegistraConfronto("Ecg/PdfEdan_vs_QDir", 10, [&](benchmark::State &s) {
        bench::ConfrontaConElenco(
            s, edan, kFile + 1, [&] { return instruments::CercaPdfEdan(edan, filtro); }, edanEcg);
    });
    benchmark::RunSpecifiedBenchmarks();
    bench::StampaConfronto("WinSpiroPro PDF of the employee among 5,000 files", winSpiroPro, 2.0, kFile);
    bench::StampaConfronto("Edan PDF of the expression among 5,000 files", edanEcg, 2.0, kFile);
    benchmark::Shutdown();
    return 0;
}
