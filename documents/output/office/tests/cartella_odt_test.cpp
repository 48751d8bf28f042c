/*
 * Takes one composed medical record through the whole output chain: a QTextDocument, an ODT file,
 * a LibreOffice PDF and finally plain text. The fixture fills the test archive first, and the test
 * then asks for visit 130 and follows the headings through the text with a moving search position.
 * Conversion needs a working LibreOffice.
 */
#include "documents/composer/rich/cartella.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tests/strumenti.h"
#include "tests/support/attese.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class CartellaOdt : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // Assigned before the base SetUp runs, so that the longer LibreOffice time is already in
        // place when the archive is prepared.
        altreImpostazioni = test::kTempoLibreOffice;
        ArchivioComposizione::SetUp();
        // The rows go in after the base SetUp, and before the test body asks for its visit.
        t.Esegui(test::kDatiCartella);
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kVisiteCartella);
    }
};

// The composed preventive record written as ODT and converted by LibreOffice: its text,
// with runs of blanks collapsed, shows the section headings in order.
TEST_F(CartellaOdt, TheComposedRecordBecomesAnOdtAndAPdf)
{
    auto visita = Visita(130);
    QTextDocument documento;
    QStringList avvisi;
    ASSERT_TRUE(ScriviCartella(documento, *visita, 10, {}, avvisi).ok);
    QTemporaryDir dir;
    const QString odt = dir.filePath(u"cartella.odt"_qs);
    QTextDocumentWriter scrittore(odt, "odf");
    ASSERT_TRUE(scrittore.write(&documento));
    const QString pdf = dir.filePath(u"cartella.pdf"_qs);
    VORKAN_ASSERT_OK(ConvertiDocumento(odt, pdf));

    // Text taken from a PDF breaks lines and pads columns, so a heading of several words would not
    // match without this.
    const QString testo = test::TestoPdf(pdf).replace(QRegularExpression(u"\\s+"_qs), u" "_qs);
    const QStringList titoli{
        u"VISITA MEDICA PREVENTIVA"_qs, u"Dati Generali"_qs,          u"Dati Occupazionali"_qs,
        u"Anamnesi Lavorativa"_qs,      u"Anamnesi Familiare"_qs,     u"Anamnesi Personale"_qs,
        u"Sostanze Stupefacenti"_qs,    u"Vaccinazioni"_qs,           u"Allergie"_qs,
        u"Invalidità riconosciute"_qs,  u"Esame clinico generale"_qs, u"Apparato Cardio-Vascolare"_qs};
    // Each heading is searched from the end of the last one found: the first has 24 characters, so
    // found at 0 it moves the search to 24. A heading that is missing leaves the position alone,
    // and the following ones are still checked.
    qsizetype da = 0;
    for (const QString &titolo : titoli) {
        const qsizetype dove = testo.indexOf(titolo, da);
        EXPECT_GE(dove, 0) << titolo.toStdString() << "\n" << testo.toStdString();
        if (dove >= 0)
            da = dove + titolo.size();
    }
    EXPECT_TRUE(testo.contains(u"Pinna Sara"_qs));
}

} // namespace
