/*
 * Composes a certificate for the default visit, writes it as ODT and converts it with LibreOffice,
 * then judges the result twice. The PDF's text shows that the wording survived, while the XML
 * inside the ODT shows fonts and line height, which plain text cannot show.
 */
#include "core/files/archiviozip.h"
#include "documents/composer/rich/certificato.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tests/strumenti.h"
#include "tests/support/attese.h"

#include <QTextDocument>
#include <QTextDocumentWriter>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class CertificatoOdt : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so that the preparation of the archive already finds it.
        altreImpostazioni = test::kTempoLibreOffice;
        ArchivioComposizione::SetUp();
    }
};

// The composed certificate written as the print window's stand-in generator writes it,
// then converted by LibreOffice: the text reads, and the fonts and spacings are kept.
TEST_F(CertificatoOdt, TheComposedCertificateBecomesAnOdtAndAPdf)
{
    auto visita = Visita();
    OpzioniCertificatoIdoneita opzioni;
    // The last check on the PDF's text looks for the sentence about a new visit, which goes with
    // this option.
    opzioni.prossimaVisita = true;
    QTextDocument documento;
    QStringList avvisi;
    ASSERT_TRUE(ScriviCertificatoIdoneita(documento, *visita, 8, opzioni, avvisi).ok);
    QTemporaryDir dir;
    const QString odt = dir.filePath(u"certificato.odt"_qs);
    QTextDocumentWriter scrittore(odt, "odf");
    ASSERT_TRUE(scrittore.write(&documento));
    const QString pdf = dir.filePath(u"certificato.pdf"_qs);
    VORKAN_ASSERT_OK(ConvertiDocumento(odt, pdf));

    const QString testo = test::TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(u"CERTIFICATO DI IDONEITA'"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Pinna Sara"_qs));
    EXPECT_TRUE(testo.contains(u"Da sottoporre a nuova visita"_qs));

    // An ODT is a ZIP archive whose body and automatic styles are in content.xml. If that entry
    // were not found, contenuto would stay empty and the checks below would fail.
    QList<core::VoceZip> voci;
    VORKAN_ASSERT_OK(core::LeggiVociZip(odt, voci));
    QString contenuto;
    for (const core::VoceZip &v : voci)
        if (v.nome == u"content.xml"_qs)
            contenuto = QString::fromUtf8(v.dati);
    // Both font names must appear in the XML itself: the PDF could be readable with substituted
    // fonts. The line height checked after them is 20 pixels inside Qt, since 20 * 72 / 96 = 15
    // points.
    EXPECT_TRUE(contenuto.contains(u"Verdana"_qs));
    EXPECT_TRUE(contenuto.contains(u"Georgia"_qs));
    // 15 points kept as written: Qt's pixels at 96 dpi back to points.
    EXPECT_TRUE(contenuto.contains(u"style:line-height-at-least=\"15pt\""_qs)) << contenuto.toStdString();
}

} // namespace
