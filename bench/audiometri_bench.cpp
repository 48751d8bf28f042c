// The audiometers' pick-ups in a folder of 5,000 files against a raw directory listing of
// the same folder: AudioConsole's PDF of the patient's code and Maestro's last XML report.
#include "bench/elencocartella.h"
#include "instruments/audiometri/audioconsoledb.h"
#include "instruments/audiometri/maestro.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

using namespace vorkan;

namespace {

constexpr int kFile = 5000;

void Riempi(const QString &cartella, const QString &modello)
{
    QDir().mkpath(cartella);
    for (int i = 0; i < kFile; ++i) {
        QFile f(cartella + u'/' + modello.arg(i, 6, 10, QChar(u'0')));
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Reports of 5,000 patients, the one looked for the last by name.
    const QString pdf = base.filePath(u"pdf"_qs);
    Riempi(pdf, u"Audiogramma 20240315%1.pdf"_qs);
    const QString codice = u"20240315%1"_qs.arg(kFile - 1, 6, 10, QChar(u'0'));
    const QString xml = base.filePath(u"xml"_qs);
    Riempi(xml, u"RSSNNA75D42B354X_%1.xml"_qs);
    const QDate oggi = QDate::currentDate();
    bench::Misura audioConsole, maestro;
    bench::RegistraConfronto("Audiometri/PdfAudioConsole_vs_QDir", 10, [&](benchmark::State &s) {
        bench::ConfrontaConElenco(
            s, pdf, kFile, [&] { return instruments::CercaPdfAudioConsole(pdf, codice, oggi); }, audioConsole);
    });
    bench::RegistraConfronto("Audiometri/ReportMaestro_vs_QDir", 10, [&](benchmark::State &s) {
        bench::ConfrontaConElenco(
            s, xml, kFile, [&] { return instruments::UltimoReportMaestro(xml); }, maestro);
    });
    benchmark::RunSpecifiedBenchmarks();
    bench::StampaConfronto("AudioConsole PDF of the patient among 5,000 files", audioConsole, 2.0, kFile);
    bench::StampaConfronto("Maestro's last of 5,000 XML reports", maestro, 2.0, kFile);
    benchmark::Shutdown();
    return 0;
}
