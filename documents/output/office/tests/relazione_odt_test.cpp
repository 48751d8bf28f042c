/*
 * Composes a health report into a QTextDocument, writes it as ODT with Qt's writer, has
 * LibreOffice convert that file to PDF and looks for the expected words in the PDF's text. The
 * fixture supplies the database and the longer LibreOffice timeout that the conversion runs with.
 */
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/relazionesanitaria.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/composer/tests/relazioneditest.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tests/strumenti.h"
#include "records/company/azienda.h"
#include "tests/support/attese.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class RelazioneOdt : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // The timeout setting is assigned before the base set-up runs, while the SQL that adds the
        // report's data is executed after it.
        altreImpostazioni = test::kTempoLibreOffice;
        ArchivioComposizione::SetUp();
        t.Esegui(test::ArchivioRelazione());
        t.Esegui(test::ArchivioRelazioneCompleta());
    }
};

// The composed health report written as ODT and converted by LibreOffice.
TEST_F(RelazioneOdt, TheComposedReportBecomesAnOdtAndAPdf)
{
    auto azienda = CaricaAzienda(db(), 1);
    ASSERT_TRUE(azienda);
    QTextDocument documento;
    QStringList avvisi;
    OpzioniRelazioneSanitaria o;
    o.datiGeneraliAzienda = true;
    // The period covers the whole of 2025, both end dates given explicitly.
    VORKAN_ASSERT_OK(ScriviRelazioneSanitaria(documento, *azienda, 2, o, {2025, 1, 1}, {2025, 12, 31}, {}, avvisi));
    QTemporaryDir dir;
    const QString odt = dir.filePath(u"relazione.odt"_qs);
    // The format is named outright, so it does not depend on the file's extension.
    QTextDocumentWriter scrittore(odt, "odf");
    ASSERT_TRUE(scrittore.write(&documento));
    const QString pdf = dir.filePath(u"relazione.pdf"_qs);
    VORKAN_ASSERT_OK(ConvertiDocumento(odt, pdf));

    // Line breaks and column gaps in the extracted text become single spaces, so a phrase is found
    // even where the PDF layout splits it.
    const QString testo = test::TestoPdf(pdf).replace(QRegularExpression(u"\\s+"_qs), u" "_qs);
    const qsizetype accertamenti = testo.indexOf(u"ACCERTAMENTI SANITARI"_qs);
    EXPECT_GE(accertamenti, 0) << testo.toStdString();
    // A missing "REPARTO: " gives -1 and fails this check too, so it covers both presence and
    // order.
    EXPECT_GT(testo.indexOf(u"REPARTO: "_qs), accertamenti);
    EXPECT_TRUE(testo.contains(u"Officine Sarde"_qs));
}

} // namespace
