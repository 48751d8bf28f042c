/*
 * Takes a composed spirometry report through Qt's ODT writer and LibreOffice to PDF, and checks
 * that the table rows, the outcome and the patient's name survive the trip. The fixture registers
 * the exam modules and loads the visits that the report is composed from.
 */
#include "documents/composer/rich/spirometria.h"
#include "documents/composer/rich/tests/refertiditest.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tests/strumenti.h"
#include "records/exams/registrazione.h"
#include "tests/support/attese.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class SpirometriaOdt : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // The exam modules are registered and the timeout is set before the base set-up; the test
        // rows are inserted after it.
        records::RegistraModuliEsami();
        altreImpostazioni = test::kTempoLibreOffice;
        ArchivioComposizione::SetUp();
        t.Esegui(test::VociRefertiDiTest());
        t.Esegui(test::kVisiteReferti);
    }
};

// The composed spirometry report written as ODT and converted by LibreOffice: its text,
// with runs of blanks collapsed, shows the table's labels and values.
TEST_F(SpirometriaOdt, TheReportBecomesAnOdtAndAPdf)
{
    auto visita = Visita(130);
    auto contesto = Contesto();
    QTextDocument documento;
    ASSERT_TRUE(ScriviSpirometria(documento, *visita, 11, {}, *contesto).ok);
    QTemporaryDir dir;
    const QString odt = dir.filePath(u"spirometria.odt"_qs);
    QTextDocumentWriter scrittore(odt, "odf");
    ASSERT_TRUE(scrittore.write(&documento));
    const QString pdf = dir.filePath(u"spirometria.pdf"_qs);
    VORKAN_ASSERT_OK(ConvertiDocumento(odt, pdf));

    // The columns are padded with blanks and bars in the text, so collapsing the blanks lets a row
    // be compared without knowing the column widths.
    const QString testo = test::TestoPdf(pdf).replace(QRegularExpression(u"\\s+"_qs), u" "_qs);
    // The last column agrees with measured over theoretical: 4,20 / 4,00 is 105, 3,1 / 4,0 is 77,5
    // and 2,5 / 2,0 is 125. A measured value that is not a number, "abc", is still shown but
    // leaves that column empty. The decimal sign differs between rows: 4,20 in the best value,
    // 4.20 in the plain FVC row.
    for (const QString &atteso :
         {u"| Parametro | Un.mis. | Misur. | Teor. | %T. |"_qs, u"| Miglior FVC | L | 4,20 | 4,00 | 105 |"_qs,
          u"| Miglior FEV1 | L | 3,1 | 4,0 | 77,5 |"_qs, u"| FVC | L | 4.20 | 4.00 | 105 |"_qs,
          u"| FEV1/FVC% | % | abc | 80 | |"_qs, u"| FEF 75% | L/m\" | 2,5 | 2,0 | 125 |"_qs, u"Esito: Nella norma"_qs,
          u"Pinna Sara"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
}

} // namespace
