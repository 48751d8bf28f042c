/*
 * Checks the workbook of an employee's spirometries, made by filling a copy of a template. The
 * fixture stores three yearly measurements and a blank template; the tests run the export, then
 * read the copy in the temporary folder, with the employee's data in rows 1 and 2 and the
 * measurements from row 6. Variants cover a template in the old format and an employee who does
 * not exist.
 */
#include "documents/output/elenchi/elenchispirometrie.h"
#include "documents/output/elenchi/tests/elenchiditest.h"
#include "records/exams/registrazione.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Three spirometries of Pinna Sara a year apart, the last without FEV1 and predicted FVC.
class ElencoSpirometrie : public test::ArchivioElenchi
{
protected:
    void SetUp() override
    {
        ArchivioElenchi::SetUp();
        records::RegistraModuliEsami();
        QString sql;
        // Each string fills the five measurement columns of the insert below, in its order:
        // measured FEV1, measured FVC, their ratio, predicted FEV1, predicted FVC. They go to
        // visits 140, 141 and 142, dated 1 February of 2023, 2024 and 2025.
        const QStringList valori{u"'3,00', '4,00', '75', '4,00', '5,00'"_qs, u"'3,30', '4,40', '75', '4,00', '5,00'"_qs,
                                 u"'', '4,84', '80', '4,00', ''"_qs};
        for (int i = 0; i < 3; ++i)
            sql += u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (%1, 7, 50, 2, '02/01/%2');\n"
                   "INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FEV1_M, M_FVC_M, FEV1_FVC_M, M_FEV1_T, M_FVC_T)"
                   " VALUES (%1, 7, %3);\n"_qs.arg(140 + i)
                       .arg(2023 + i)
                       .arg(valori[i]);
        t.Esegui(sql);
        CreaPrototipo(u"elenco spirometrie"_qs);
    }
    // The copy keeps the template's name and changes folder, so the template itself is not the
    // file being filled.
    QString Copia() const { return core::GetCartellaTemp() + u"elenco spirometrie.xlsx"_qs; }
};

TEST_F(ElencoSpirometrie, OneRowPerSpirometryWithPercentagesAndTheChangeFromTheRowAbove)
{
    EsportaElencoSpirometrie(7, 50, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(aperture.Percorsi(), QStringList{Copia()});
    const auto righe = Righe(Copia());
    EXPECT_EQ(Cella(righe, 1, 1), u"Pinna Sara"_qs);
    EXPECT_EQ(Cella(righe, 1, 6), u"Officine Sarde Srl"_qs);
    EXPECT_EQ(Cella(righe, 1, 10), u"MAGAZZINIERE"_qs);
    EXPECT_EQ(Cella(righe, 2, 1), u"F"_qs);
    // Percentages are measured over predicted: 3,00 of 4,00 gives 75,0 and 4,40 of 5,00 gives
    // 88,0. The last three columns are changes from the row above: FEV1 from 3,00 to 3,30 is 10,0,
    // the ratio from 75 to 80 is 6,7. A missing value blanks what depends on it: the third row has
    // no FEV1 change and no percentages, yet FVC from 4,40 to 4,84 still gives 10,0. The first row
    // has nothing above it.
    const QList<QStringList> attese{
        {u"01/02/2023"_qs, {}, u"14"_qs, u"3,00"_qs, u"4,00"_qs, u"75"_qs, u"4,00"_qs, u"75,0"_qs, u"5"_qs, u"80,0"_qs,
         {}, {}, {}},
        {u"01/02/2024"_qs, {}, u"15"_qs, u"3,30"_qs, u"4,40"_qs, u"75"_qs, u"4,00"_qs, u"82,5"_qs, u"5"_qs, u"88,0"_qs,
         u"10,0"_qs, u"10,0"_qs, u"0,0"_qs},
        {u"01/02/2025"_qs, {}, u"16"_qs, {}, u"4,84"_qs, u"80"_qs, u"4,00"_qs, {}, {}, {}, {}, u"10,0"_qs, u"6,7"_qs},
    };
    for (int i = 0; i < attese.size(); ++i) {
        QStringList riga;
        for (int c = 0; c <= 12; ++c)
            riga << Cella(righe, 6 + i, c);
        EXPECT_EQ(riga, attese[i]) << "riga " << 6 + i;
    }
    // The row after the third spirometry is blank, so her other visits add no rows.
    EXPECT_EQ(Cella(righe, 9, 0), QString());
}

TEST_F(ElencoSpirometrie, AnXlsTemplateIsFilledThroughItsModernCopy)
{
    // LibreOffice converts the template once; a loaded machine may take long.
    altreImpostazioni = u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs;
    // The settings are written after the timeout is assigned, otherwise the file would not contain
    // it.
    ScriviTitolare();
    const QString xlsx = core::GetCartellaPrototipi() + u"elenco spirometrie.xlsx"_qs;
    {
        // The old-format template is made from the blank one; the block ends the workbook's life
        // before its file is removed below.
        documents::TExcel x;
        ASSERT_TRUE(x.Create(xlsx));
        ASSERT_TRUE(x.SalvaConNome(core::GetCartellaPrototipi() + u"elenco spirometrie.XLS"_qs));
    }
    // With the modern file gone, the export has only the XLS to start from.
    ASSERT_TRUE(QFile::remove(xlsx));
    EsportaElencoSpirometrie(7, 50, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(aperture.Percorsi(), QStringList{Copia()});
    const auto righe = Righe(Copia());
    EXPECT_EQ(Cella(righe, 1, 1), u"Pinna Sara"_qs);
    EXPECT_EQ(Cella(righe, 8, 0), u"01/02/2025"_qs);
}

TEST_F(ElencoSpirometrie, AnEmployeeNotFoundLeavesTheCopyBlank)
{
    // No employee has code 999: the copy is still made and opened, but its name cell stays empty.
    EsportaElencoSpirometrie(7, 999, db());
    EXPECT_EQ(aperture.Percorsi(), QStringList{Copia()});
    EXPECT_EQ(Cella(Righe(Copia()), 1, 1), QString());
}

} // namespace
