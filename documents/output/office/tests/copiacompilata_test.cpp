// The filled copy of a DOCX that the code below the office layer asks for: texts and
// inline pictures at bookmarks, written beside an untouched template and converted by
// LibreOffice.
#include "documents/output/office/tests/controllodocx.h"
#include "documents/output/office/tests/strumenti.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/ufficioinstallato.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using Testo = core::ModelliUfficio::TestoSegnalibro;
using Immagine = core::ModelliUfficio::ImmagineSegnalibro;

namespace {

// Each test gets a new installation and temporary folder, so file names such as copia.docx can be
// reused between tests.
class CopiaCompilata : public ::testing::Test
{
protected:
    CopiaCompilata()
    {
        installazione.ImpostaRoot(installazione.Cartella(), {}, test::kTempoLibreOffice);
    }
    // A 192 x 96 JPEG at 96 dpi: 2 x 1 inches.
    QString Jpeg(const QString &nome, Qt::GlobalColor colore) const
    {
        QImage i(192, 96, QImage::Format_RGB32);
        i.fill(colore);
        // 3780 dots per metre are 3780 * 0.0254 = 96.01 dots per inch, 96 when rounded. The
        // picture sizes expected in the first test rest on this density.
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        const QString file = dir.filePath(nome);
        EXPECT_TRUE(i.save(file, "JPG"));
        return file;
    }
    // The order of the names matters: the first test reads back four paragraphs in the order of
    // its four bookmarks.
    QString Modello(const QString &nome, const QStringList &segnalibri) const
    {
        const QString file = dir.filePath(nome);
        test::ScriviModelloConSegnalibri(test::kLettera, file, segnalibri);
        return file;
    }
    // Comparing hashes of the whole file before and after catches even a rewrite that leaves the
    // text as it was.
    static QByteArray Impronta(const QString &file)
    {
        return QCryptographicHash::hash(test::InstallazioneDiProva::LeggiFile(file), QCryptographicHash::Sha256);
    }

    test::InstallazioneDiProva installazione;
    test::UfficioInstallato ufficio;
    QTemporaryDir dir;
};

TEST_F(CopiaCompilata, TextsAndScaledPicturesGoToTheCopyAndTheTemplateStaysUnchanged)
{
    const QString modello =
        Modello(u"modello.docx"_qs, {u"immagine1"_qs, u"immagine2"_qs, u"nominativo"_qs, u"risultato"_qs});
    // Taken before the call, as the value to compare with once the copy has been made.
    const QByteArray prima = Impronta(modello);
    const QString copia = dir.filePath(u"copia.docx"_qs);
    // In a text, true replaces the bookmark and false inserts the text and keeps the bookmark.
    // "manca" is not in the template, and the call must still succeed. In a picture, the last
    // value is the scale.
    const core::Esito e = core::GetModelliUfficio()->CompilaCopiaDocumentoWord(
        modello, copia,
        {{u"nominativo"_qs, u"ROSSI ANNA"_qs, true}, {u"risultato"_qs, u"Normale "_qs, false},
         {u"manca"_qs, u"nessuno"_qs, true}},
        {{u"immagine1"_qs, Jpeg(u"a.jpg"_qs, Qt::red), 0.9}, {u"immagine2"_qs, Jpeg(u"b.jpg"_qs, Qt::blue), 1.0}});
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_EQ(Impronta(modello), prima);

    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(copia));
    test::ControllaDocx(letto);
    // The inserted text keeps its bookmark, the replacing one takes its place.
    EXPECT_EQ(test::TestiParagrafi(copia), (QStringList{u""_qs, u""_qs, u"ROSSI ANNA"_qs, u"Normale x"_qs}));
    EXPECT_TRUE(letto.EsisteSegnalibro(u"risultato"_qs));
    EXPECT_FALSE(letto.EsisteSegnalibro(u"nominativo"_qs));
    // Extents are in EMU, 914400 to the inch. At 0.9 the first picture is 0.9 * 1828800 = 1645920
    // wide and 0.9 * 914400 = 822960 high; at 1.0 the second keeps its 1828800.
    const pugi::xpath_node_set estensioni = letto.Corpo().select_nodes(".//wp:inline/wp:extent");
    ASSERT_EQ(estensioni.size(), 2u);
    EXPECT_EQ(estensioni[0].node().attribute("cx").as_llong(), 1645920); // 90 % of 2 inches
    EXPECT_EQ(estensioni[0].node().attribute("cy").as_llong(), 822960);
    EXPECT_EQ(estensioni[1].node().attribute("cx").as_llong(), 1828800);

    const QString pdf = dir.filePath(u"copia.pdf"_qs);
    const core::Esito convertito = core::GetUfficioDocumenti()->ConvertiInPdf(copia, pdf);
    ASSERT_TRUE(convertito) << convertito.messaggio.toStdString();
    EXPECT_TRUE(test::TestoPdf(pdf).contains(u"ROSSI ANNA"_qs));
    // pdfimages prints two heading lines before its rows. Dropping them leaves one row per
    // picture, here two.
    const QString elenco = test::Esegui(u"pdfimages"_qs, {u"-list"_qs, pdf}).second;
    EXPECT_EQ(elenco.split(u'\n', Qt::SkipEmptyParts).mid(2).size(), 2) << elenco.toStdString();
}

TEST_F(CopiaCompilata, PicturesNeedTheFirstBookmarkThenEachItsOwnAndAFailureWritesNothing)
{
    const QString a = Jpeg(u"a.jpg"_qs, Qt::red);
    const QString b = Jpeg(u"b.jpg"_qs, Qt::blue);
    const QString rotta = dir.filePath(u"rotta.jpg"_qs);
    // The file exists but holds no image, which makes this case differ from a missing file.
    test::InstallazioneDiProva::ScriviFile(rotta, "non una jpeg");
    const QString senzaPrimo = Modello(u"senza_primo.docx"_qs, {u"immagine2"_qs, u"nominativo"_qs});
    const QString soloPrimo = Modello(u"solo_primo.docx"_qs, {u"immagine1"_qs, u"nominativo"_qs});
    // A null errore means that the call must succeed. The first two cases show the rule for
    // pictures: without immagine1 they are all skipped, even though immagine2 has its bookmark,
    // but once immagine1 is there a missing immagine2 is an error.
    const struct {
        const char *caso;
        QString modello;
        QList<Immagine> immagini;
        const char *errore; // in the message; none when the copy is written
    } casi[] = {
        {"no first bookmark: texts only", senzaPrimo, {{u"immagine1"_qs, a, 0.9}, {u"immagine2"_qs, b, 1.0}}, nullptr},
        {"second bookmark missing", soloPrimo, {{u"immagine1"_qs, a, 0.9}, {u"immagine2"_qs, b, 1.0}}, "immagine2"},
        {"unreadable picture", soloPrimo, {{u"immagine1"_qs, rotta, 0.9}}, "rotta.jpg"},
        {"missing template", dir.filePath(u"manca.docx"_qs), {}, "manca.docx"},
    };
    for (const auto &c : casi) {
        const QString copia = dir.filePath(u"copia.docx"_qs);
        // The destination already has content before each call. A success must overwrite it, and a
        // failure must leave it as it is, which also rules out a half-written copy.
        test::InstallazioneDiProva::ScriviFile(copia, "precedente");
        const core::Esito e = core::GetModelliUfficio()->CompilaCopiaDocumentoWord(
            c.modello, copia, {{u"nominativo"_qs, u"ROSSI ANNA"_qs, true}}, c.immagini);
        if (c.errore) {
            EXPECT_FALSE(e) << c.caso;
            // The name may be in the message or in its details, so both are searched together.
            EXPECT_TRUE((e.messaggio + e.dettagli).contains(QString::fromLatin1(c.errore)))
                << c.caso << ": " << e.messaggio.toStdString();
            EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(copia), "precedente") << c.caso;
            // After a failure the destination still holds plain text, which could not be opened as
            // a DOCX below.
            continue;
        }
        ASSERT_TRUE(e) << c.caso << ": " << e.messaggio.toStdString();
        EXPECT_TRUE(test::TestiParagrafi(copia).contains(u"ROSSI ANNA"_qs)) << c.caso;
        documents::TDocumentoWord letto;
        ASSERT_TRUE(letto.Apri(copia));
        // The one case that succeeds is the one whose pictures are skipped. A new successful case
        // with pictures placed would need its own expectation here.
        EXPECT_TRUE(letto.Corpo().select_nodes(".//w:drawing").empty()) << c.caso;
    }
}

} // namespace
