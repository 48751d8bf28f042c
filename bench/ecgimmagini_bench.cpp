// The ECG report from pictures: three pictures and the employee's texts filled into a
// copy of the template and the copy converted to PDF through the office layer, against a
// raw "soffice --headless --convert-to pdf" of the same document already filled, each with
// a profile of its own as the layer's run has. Target: at most 1.5 times the raw time.
//
//   build/bench/vorkan_bench_ecgimmagini

#include "bench/misura.h"
#include "bench/pacchettodocx.h"
#include "core/documents/ufficio.h"
#include "documents/output/office/ufficiolibreoffice.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace vorkan;

namespace {

// Measures filling a Word template with texts and pictures and converting it to PDF, against
// soffice converting a document filled beforehand. The template and the pictures are generated at
// start-up in a temporary folder, so no sample files are needed. The office services must be
// registered before the first fill, which prepares the raw path's input. The raw time therefore
// covers the conversion alone, while the other covers fill and conversion.
constexpr double kObiettivo = 1.5;
constexpr int kImmagini = 3;
// Both the template's bookmarks and the values filled in come from this list, which keeps their
// names matched.
const QStringList kTesti{u"nominativo"_qs, u"comuneNascita"_qs, u"dataNascita"_qs, u"mansione"_qs, u"risultato"_qs};

QString CreaModello(const QString &cartella)
{
    QByteArray corpo;
    int id = 0;
    // Each paragraph has a label and a bookmark around a placeholder run. Start and end share an
    // id, and the ids run from 0 to 7 for five texts and three pictures. Names go into the XML
    // unescaped, so they must hold no markup characters.
    auto paragrafo = [&](const QString &nome) {
        corpo += "<w:p><w:r><w:t xml:space=\"preserve\">" + nome.toUtf8() + ": </w:t></w:r><w:bookmarkStart w:id=\""
            + QByteArray::number(id) + "\" w:name=\"" + nome.toUtf8() + "\"/><w:r><w:t>[campo]</w:t></w:r>"
            + "<w:bookmarkEnd w:id=\"" + QByteArray::number(id) + "\"/></w:p>";
        ++id;
    };
    for (const QString &t : kTesti)
        paragrafo(t);
    for (int i = 1; i <= kImmagini; ++i)
        paragrafo(u"immagine"_qs + QString::number(i));
    const QString file = cartella + u"/ecg da immagini.docx"_qs;
    if (!core::ScriviVociZip(file, bench::VociDocx(corpo)))
        std::abort();
    return file;
}

// A tracing-like picture the size of a scanned strip.
QString CreaImmagine(const QString &cartella, int n)
{
    QImage i(1600, 600, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setPen(QPen(Qt::red, 1));
    for (int x = 0; x < i.width(); x += 20)
        p.drawLine(x, 0, x, i.height());
    p.setPen(QPen(Qt::black, 2));
    // A flat line at y = 300 with a spike every 25 steps. The number n shifts the spikes, so the
    // pictures differ: with n = 1 the first starts at x = 192, where 24 + 1 = 25, and rises to y =
    // 100.
    for (int x = 0; x + 8 < i.width(); x += 8)
        p.drawLine(x, 300 + ((x / 8 + n) % 25 == 0 ? -200 : 0), x + 8, 300);
    p.end();
    const QString file = cartella + u"/tracciato"_qs + QString::number(n) + u".jpg"_qs;
    if (!i.save(file, "JPG"))
        std::abort();
    return file;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is built, so this has to come first; it
    // lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Pointers to its two services are registered below, so this object must outlive every use of
    // them.
    documents::UfficioFileLocali ufficio;
    core::RegistraUfficioDocumenti(&ufficio.Ufficio());
    core::RegistraModelliUfficio(&ufficio.Modelli());
    const QString modello = CreaModello(base.path());
    QList<core::ModelliUfficio::ImmagineSegnalibro> immagini;
    // The names immagine1 to immagine3 must equal the bookmarks written by CreaModello.
    for (int i = 1; i <= kImmagini; ++i)
        immagini.append({u"immagine"_qs + QString::number(i), CreaImmagine(base.path(), i),
                         i == 1 || i == kImmagini ? 0.9 : 1.0});
    QList<core::ModelliUfficio::TestoSegnalibro> testi;
    for (const QString &t : kTesti)
        testi.append({t, u"Valore di "_qs + t, t != u"risultato"_qs});
    const QString copia = base.filePath(u"copia.docx"_qs);
    const QString pdf = base.filePath(u"2024_03_15 ECG.pdf"_qs);
    // The raw path converts the document the layer fills, filled once beforehand.
    const QString compilato = base.filePath(u"compilato.docx"_qs);
    if (!core::GetModelliUfficio()->CompilaCopiaDocumentoWord(modello, compilato, testi, immagini))
        std::abort();
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);

    bench::Misura m;
    bench::RegistraConfronto("Ecg/DaImmagini_vs_soffice", 5, [&](benchmark::State &s) {
        bench::ConfrontaPercorsi(
            s, m,
            [&] {
                // A new folder per pass, made before the clock starts, holds the profile and the
                // PDF. soffice thus sets up a fresh profile each time, and a PDF from an earlier
                // pass cannot satisfy the check below.
                QTemporaryDir lavoro(base.filePath(u"grezzo-XXXXXX"_qs));
                const bench::Cronometro c;
                QProcess p;
                p.start(soffice, {u"--headless"_qs, u"--norestore"_qs,
                                  u"-env:UserInstallation="_qs + QUrl::fromLocalFile(lavoro.filePath(u"profilo"_qs)).toString(),
                                  u"--convert-to"_qs, u"pdf"_qs, u"--outdir"_qs, lavoro.path(), compilato});
                // start() does not wait for the conversion, so this wait is what brings it into
                // the measured time; it gives up after ten minutes.
                p.waitForFinished(600000);
                m.Aggiungi(false, c);
                if (p.exitCode() != 0 || !QFileInfo::exists(lavoro.filePath(u"compilato.pdf"_qs)))
                    s.SkipWithError("soffice non ha convertito");
            },
            [&] {
                const bench::Cronometro c;
                const core::Esito e = core::GetModelliUfficio()->CompilaCopiaDocumentoWord(modello, copia, testi, immagini);
                // A failed fill skips the conversion and passes its own outcome on, so the single
                // check below covers both steps.
                const core::Esito convertito = e ? core::GetUfficioDocumenti()->ConvertiInPdf(copia, pdf) : e;
                m.Aggiungi(true, c);
                if (!convertito)
                    s.SkipWithError("referto non prodotto");
            },
            "soffice_ms");
    });
    benchmark::RunSpecifiedBenchmarks();
    bench::StampaConfronto("ECG from three pictures, fill and convert", m, kObiettivo, kImmagini);
    benchmark::Shutdown();
    return 0;
}
