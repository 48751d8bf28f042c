/*
 * Checks that a conversion batch larger than one LibreOffice run takes comes out complete, by
 * converting 260 copies of one workbook and looking at every destination.
 */
#include "statutory/allegato3bmassivo.h"

#include "statutory/widgets/tests/modelliditest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// LibreOffice leaves the files past about 250 of one run unconverted: a batch of 300
// companies still gets every workbook.
TEST(ConversioniMassive, MoreWorkbooksThanOneLibreOfficeRunTakesAreAllConverted)
{
    QTemporaryDir dir;
    const QString xls = dir.filePath(u"modello.xls"_qs);
    const QString xlsx = dir.filePath(u"modello.xlsx"_qs);
    test::ScriviModelloExcel(xls);
    // Converted once and then copied, so that each source is a real workbook.
    ASSERT_TRUE(documents::ConvertiDocumento(xls, xlsx, documents::FormatoConversione::Xlsx));
    QList<documents::Conversione> conversioni;
    // 260 is just past the limit of about 250.
    for (int i = 0; i < 260; ++i) {
        const QString sorgente = dir.filePath(QString::number(i) + u".xlsx"_qs);
        ASSERT_TRUE(QFile::copy(xlsx, sorgente));
        conversioni.append({sorgente, dir.filePath(QString::number(i) + u".xls"_qs)});
    }
    const core::Esito e = statutory::ConvertiInXlsAGruppi(conversioni);
    ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
    // A missing file has size 0, so this also catches a workbook dropped while e.ok is true.
    for (const documents::Conversione &c : conversioni)
        EXPECT_GT(QFileInfo(c.destinazione).size(), 0) << c.destinazione.toStdString();
}

} // namespace
