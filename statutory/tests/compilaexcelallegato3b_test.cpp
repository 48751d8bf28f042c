/*
 * Checks the Allegato 3B workbook cell by cell: the fixture fills a new workbook from sample data,
 * saves it and reads the values back from the saved file. The layout hangs on a base row a, 25
 * without diseases and 26 with one, and most expected rows are offsets from it. The first test
 * covers the fixed layout, the second the rows that diseases and named risks add, the last the
 * call without a workbook.
 */
#include "statutory/compilaexcelallegato3b.h"

#include "documents/output/office/excel.h"
#include "statutory/oggetti_allegato3b.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

// Every coded risk's subject men hold 100 + its code, so a row names its risk.
TOggetto_Allegato3B_2016 Dati()
{
    TOggetto_Allegato3B_2016 d;
    d.Anno = u"2025"_qs;
    d.RagioneSociale = u"Officine Sarde"_qs;
    d.ComuneSede = u"Cagliari"_qs;
    d.ProvinciaSede = u"CA"_qs;
    d.IndirizzoSede = u"Via Roma 1"_qs;
    d.CognomeMedico = u"Rossi"_qs;
    d.NomeMedico = u"Anna"_qs;
    d.Soggetti = {7, 5};
    d.Visitati = {6, 4};
    // Index 0 of each judgement is unused here; 1 is men and 2 women. Judgements 2 and 7 add up in
    // one row: 1 + 1 = 2 men and 0 + 1 = 1 woman partially fit.
    d.GiudiziIdoneita[1] = {0, 3, 2};
    d.GiudiziIdoneita[2] = {0, 1, 0};
    d.GiudiziIdoneita[7] = {0, 1, 1};
    d.GiudiziIdoneita[4] = {0, 0, 1};
    // Different hundreds for sex and kind: code 5 gives 105 and 205 subject, 305 and 405 unfit, so
    // a swapped column or row shows at once.
    for (int c = 1; c < 27; ++c) {
        d.SoggettiRischio[size_t(c)] = {0, 100 + c, 200 + c};
        d.InidoneiRischio[size_t(c)] = {0, 300 + c, 400 + c};
    }
    d.AltriRischiSoggetti = {2, 1};
    d.AlcolControllati = {4, 3};
    d.AlcolDipendenzaConfermata = {1, 2};
    d.DrogheControllati = {5, 6};
    d.DrogheDipendenzaConfermata = {3, 4};
    return d;
}

// Holds the folder, the reopened workbook and the warnings that a test looks at after Compila.
class CompilaExcel : public ::testing::Test
{
protected:
    // Fills a new workbook, saves it and opens the saved file for reading.
    void Compila(const TOggetto_Allegato3B_2016 &d, const QStringList &nonDefiniti = {})
    {
        // A separate object from letto, so that the cells are read from the saved file and not
        // from memory.
        documents::TExcel x;
        ASSERT_TRUE(x.CreaNuovo());
        ASSERT_TRUE(CompilaExcelAllegato3B(&x, d, avvisi, nonDefiniti));
        const QString file = dir.filePath(u"a3b.xlsx"_qs);
        ASSERT_TRUE(x.SalvaConNome(file));
        ASSERT_TRUE(letto.Create(file));
    }
    QString Cella(const QString &colonna, int riga)
    {
        // EXPECT and not ASSERT, which needs a function returning void; a failed read gives an
        // empty text and the test goes on.
        QString valore;
        EXPECT_TRUE(letto.LeggiRange(colonna + QString::number(riga), valore));
        return valore;
    }

    // Declared before letto, so that it is destroyed after it and the folder goes once the
    // workbook object is gone.
    QTemporaryDir dir;
    documents::TExcel letto;
    QStringList avvisi;
};

// Here a is 25: totals from a + 2 = 27, coded risks from a + 12 = 37, other risks at a + 32 = 57,
// alcohol at a + 36 = 61 and drugs in the row after.
TEST_F(CompilaExcel, WithoutDiseasesTheTotalsStartAtRow27)
{
    Compila(Dati());
    EXPECT_EQ(Cella(u"C"_qs, 1), u"2025"_qs);
    EXPECT_EQ(Cella(u"C"_qs, 7), u"Cagliari (CA) Via Roma 1"_qs);
    EXPECT_EQ(Cella(u"C"_qs, 18), u"Rossi Anna"_qs);
    EXPECT_EQ(Cella(u"C"_qs, 24), u"0"_qs);
    EXPECT_EQ(Cella(u"G"_qs, 24), u"0"_qs);
    // Subject, visited, fit, partially fit (2 and the temporary 7), temporarily and permanently unfit.
    const QStringList uomini{u"7"_qs, u"6"_qs, u"3"_qs, u"2"_qs, u"0"_qs, u"0"_qs};
    const QStringList donne{u"5"_qs, u"4"_qs, u"2"_qs, u"1"_qs, u"0"_qs, u"1"_qs};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Cella(u"C"_qs, 27 + i), uomini[i]) << 27 + i;
        EXPECT_EQ(Cella(u"G"_qs, 27 + i), donne[i]) << 27 + i;
    }
    // The coded risks from a+12 in the sheet's order.
    for (int i = 0; i < 20; ++i) {
        // The sheet's order is not the order of the codes, so the expected value comes from the
        // code found at this position.
        const int codice = kRischiFoglio2016[i];
        EXPECT_EQ(Cella(u"C"_qs, 37 + i), QString::number(100 + codice)) << codice;
        EXPECT_EQ(Cella(u"D"_qs, 37 + i), QString::number(200 + codice)) << codice;
        EXPECT_EQ(Cella(u"J"_qs, 37 + i), QString::number(400 + codice)) << codice;
    }
    EXPECT_EQ(Cella(u"C"_qs, 57), u"2"_qs);
    EXPECT_EQ(Cella(u"D"_qs, 57), u"1"_qs);
    // The alcohol and drug rows, the confirmed dependences in G and I.
    EXPECT_EQ((QStringList{Cella(u"C"_qs, 61), Cella(u"D"_qs, 61), Cella(u"G"_qs, 61), Cella(u"I"_qs, 61)}),
              (QStringList{u"4"_qs, u"3"_qs, u"1"_qs, u"2"_qs}));
    EXPECT_EQ((QStringList{Cella(u"C"_qs, 62), Cella(u"D"_qs, 62), Cella(u"G"_qs, 62), Cella(u"I"_qs, 62)}),
              (QStringList{u"5"_qs, u"6"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_TRUE(avvisi.isEmpty());
}

// One disease moves a to 26, and the two named risks push the alcohol and drug rows down by two
// more.
TEST_F(CompilaExcel, DiseasesAndNamedRisksGetTheirOwnRows)
{
    TOggetto_Allegato3B_2016 d = Dati();
    d.MalattieProfessionali.append({u"I.1.01 - Ipoacusia"_qs, u"I.1.01"_qs, u"Ipoacusia"_qs, {2, 1}});
    // POLVERI for both sexes, RUMORE ALTO for men only.
    d.AltriRischi = {{u"POLVERI=F"_qs, 1, 2, 0, 0}, {u"POLVERI=M"_qs, 3, 4, 0, 1}, {u"RUMORE ALTO=M"_qs, 5, 6, 0, 0}};
    d.GiudiziIdoneita[11] = {0, 0, 1};
    Compila(d, {u"- PIRAS ANNA"_qs});

    EXPECT_EQ(Cella(u"B"_qs, 25), u"I.1.01 - Ipoacusia"_qs);
    EXPECT_EQ(Cella(u"C"_qs, 25), u"2"_qs);
    EXPECT_EQ(Cella(u"G"_qs, 25), u"1"_qs);
    EXPECT_EQ(Cella(u"C"_qs, 28), u"7"_qs); // the totals from a + 2 = 28
    EXPECT_EQ(Cella(u"C"_qs, 38), QString::number(100 + kRischiFoglio2016[0]));
    // The named risks from a + 33 in list order; the men-only risk keeps its women's zeros.
    const QStringList polveri{u"POLVERI"_qs, u"4"_qs, u"2"_qs, u"3"_qs, u"1"_qs, u"1"_qs, u"0"_qs};
    const QStringList rumore{u"RUMORE ALTO"_qs, u"6"_qs, u"0"_qs, u"5"_qs, u"0"_qs, u"0"_qs, u"0"_qs};
    const QStringList colonne{u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"F"_qs, u"I"_qs, u"J"_qs};
    for (int i = 0; i < colonne.size(); ++i) {
        EXPECT_EQ(Cella(colonne[i], 59), polveri[i]) << colonne[i].toStdString();
        EXPECT_EQ(Cella(colonne[i], 60), rumore[i]) << colonne[i].toStdString();
    }
    EXPECT_EQ(Cella(u"C"_qs, 64), u"4"_qs); // alcohol at a + 36 + 2
    EXPECT_EQ(Cella(u"C"_qs, 65), u"5"_qs); // drugs at a + 37 + 2
    // The names passed in nonDefiniti come back in a single warning; the first test, without them,
    // expects none.
    EXPECT_EQ(avvisi, QStringList{u"Trovati dipendenti con stato idoneità non definito : \r\n- PIRAS ANNA\r\n"_qs});

    // Excel 97 through LibreOffice.
    const QString xls = dir.filePath(u"a3b.xls"_qs);
    ASSERT_TRUE(letto.SalvaConNome(xls));
    EXPECT_GT(QFileInfo(xls).size(), 0);
}

// A null workbook makes the call return false and add no warning.
TEST_F(CompilaExcel, NothingWithoutAWorkbook)
{
    EXPECT_FALSE(CompilaExcelAllegato3B(nullptr, Dati(), avvisi, {}));
    EXPECT_TRUE(avvisi.isEmpty());
}

} // namespace
