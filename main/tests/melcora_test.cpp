// "Melcora": the invoice-track sheet of the main window, written through the office layer
// into a copy of the practice's template and read back.
#include "main/f_main.h"
#include "main/foglimelcora.h"
#include "main/foglivisite.h"
#include "main/tests/finestramain.h"

#include "core/files/cartelle.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/ml_dtedit.h"
#include "tests/support/controlli.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/ufficioinstallato.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>

#include <optional>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// The expected text is the price in cents, with the decimal comma left out. The input counts
// ten-thousandths, so 125000 stands for 12,50 and becomes 1250.
TEST(PrezzoMelcora, ItalianTwoDecimalsWithoutTheComma)
{
    // The third case pins the zero before the decimals: 5000 is 0,50 and gives 050, not 50. The
    // last pins the floor: -30000 is 3,00 below zero and gives a plain 0, with neither sign nor
    // decimals.
    const std::pair<qint64, QString> casi[] = {
        {125000, u"1250"_qs}, {12345000, u"123450"_qs}, {5000, u"050"_qs}, {-30000, u"0"_qs},
    };
    // The input is added to the failure text, since the loop gives the cases no names of their
    // own.
    for (const auto &[unita, atteso] : casi)
        EXPECT_EQ(main::PrezzoMelcora(core::Money::FromUnits(unita)), atteso) << unita;
}

// Fixture for a run of the command from the click to the written file. SetUp prepares the switch,
// the rows and the office layer, and only then starts the window. ScriviModello and Esegui are
// left to the test, because one test needs the template to be absent. The sheet lands on the
// Desktop, so the tests clear it through SvuotaDesktop.
class Melcora : public Comandi
{
protected:
    // Optional so that it can be built in the middle of SetUp, after the rows and before the
    // window, and ended at a chosen point in TearDown.
    std::optional<test::UfficioInstallato> ufficio;
    void SetUp() override
    {
        // The lambda answers true for this one switch and false for any other, so the window
        // starts with the Melcora button and without the commands of other customers.
        AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClientePervina; });
        Crea();
        // ALFA and ACME belong to the health body "MELCORA", GAMMA to one of another spelling.
        // Each priced visit to bill gets a row; the audiometry has no external code, the
        // spirometry no price.
        for (const QString &sql : {
                 // The order of the statements matters. The UPDATE of VISITE sets the visit type
                 // only on rows already there, so visits 14 and 15, inserted after it without
                 // TIP_VIS, have none, and the ECG row of the sheet ends before the type column.
                 // The two bodies differ in case and in a trailing space: GAMMA's visit 17 is
                 // billed and priced at 50, yet it must not appear in the sheet or in its total.
                 u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (4, 'AS', 'MELCORA', 'ASTI', 'AT', 'Via A')"_qs,
                 u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (5, 'AS', 'Melcora ', 'ASTI', 'AT', 'Via B')"_qs,
                 u"UPDATE AZIENDE SET COD_ASL = 4, PAR_IVA = '01234567890' WHERE COD_AZI = 1"_qs,
                 u"UPDATE AZIENDE SET COD_ASL = 5 WHERE COD_AZI = 3"_qs,
                 u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, COD_ASL, PAR_IVA) VALUES (4, 'ACME SPA', 'S', 4, '09876543210')"_qs,
                 u"UPDATE TABELLE SET ESA_COD = 'VM01' WHERE TABELLA = 'ESAMI' AND CODICE = 1"_qs,
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, ESA_COD, VISIBILE) VALUES (30003, 'ESAMI', 3, 'ELETTROCARDIOGRAMMA', 'ECG', 'S')"_qs,
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, ESA_COD, VISIBILE) VALUES (30004, 'ESAMI', 4, 'SPIROMETRIA', 'SP', 'S')"_qs,
                 u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'MARIO', COD_FIS = 'RSSMRA80A01H501U' WHERE COD_DIP = 1"_qs,
                 u"UPDATE DIPENDENTI SET COGNOME = 'VERDI', NOME = 'ANNA' WHERE COD_DIP = 2"_qs,
                 u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_AZI, STATO) VALUES (8, 'BLU ADA', 'BLU', 'ADA', 4, 1)"_qs,
                 u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_AZI, STATO) VALUES (9, 'BIANCHI PIA', 3, 1)"_qs,
                 u"UPDATE VISITE SET FATTURA = 'S', TIP_VIS = 1"_qs,
                 u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, FATTURA) VALUES (14, 2, 1, 3, '%1-01-05', 'S')"_qs.arg(kAnno),
                 u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, FATTURA) VALUES (15, 2, 1, 4, '%1-01-06', 'S')"_qs.arg(kAnno),
                 u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, FATTURA, TIP_VIS) VALUES (16, 8, 4, 1, '%1-02-07', 'S', 1)"_qs.arg(kAnno),
                 u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, FATTURA, TIP_VIS) VALUES (17, 9, 3, 1, '%1-02-07', 'S', 1)"_qs.arg(kAnno),
                 u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO) VALUES (1, 1, 'E', 12.5)"_qs,
                 u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO) VALUES (1, 2, 'E', 20)"_qs,
                 u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO) VALUES (1, 3, 'E', 30)"_qs,
                 u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO) VALUES (1, 4, 'E', 0)"_qs,
                 u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO) VALUES (4, 1, 'E', 40)"_qs,
                 u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO) VALUES (3, 1, 'E', 50)"_qs,
             })
            altra->Esegui(sql);
        // Installed before the window, as the program does: its office commands need it.
        ufficio.emplace();
        // The window starts last, with the switch, the rows and the office layer already in place.
        Avvia(kAdmin);
        // ScriviModello saves straight into this folder and does not make it itself.
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    }
    void TearDown() override
    {
        // The office layer goes first, while the switches it was installed under are still on.
        ufficio.reset();
        SpegniInterruttori();
    }
    // The practice's template: a title row, the code columns kept as text.
    void ScriviModello()
    {
        // The helper returns void because the ASSERT macros leave the function with a plain
        // return.
        documents::TExcel excel;
        ASSERT_TRUE(excel.CreaNuovo());
        ASSERT_TRUE(excel.ScriviCella(u"A1"_qs, u"Tipo"_qs));
        ASSERT_TRUE(excel.ScriviCella(u"F1"_qs, u"Importo"_qs));
        // "@" is the spreadsheet's text format. Columns B to E receive digits that must not turn
        // into numbers: the VAT number 09876543210 and a date such as 0702 followed by the year
        // would both lose their leading zero.
        ASSERT_TRUE(excel.ImpostaFormatoColonna(u"B:E"_qs, u"@"_qs));
        ASSERT_TRUE(excel.SalvaConNome(core::GetCartellaPrototipi() + main::kModelloMelcora));
    }
    // Clicks "Melcora" with the period of this year, or cancels the period.
    void Esegui(bool conferma = true)
    {
        // What a test reads from the messages afterwards then belongs to this click alone.
        a.Messaggi().Pulisci();
        // The answer is set up before the click, because the click does not return until the
        // period dialog has been closed.
        AlProssimoDialogo<core::TF_Filtro_Da_Data_A_Data>([conferma](core::TF_Filtro_Da_Data_A_Data *f) {
            // The whole year is given, so the period itself leaves out none of the visits that
            // SetUp adds.
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(kAnno.toInt(), 1, 1));
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(kAnno.toInt(), 12, 31));
            if (conferma)
                test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
            else
                f->reject();
        });
        // The click runs the command to its end, so the file, the messages and the recorded
        // openings can be checked on the next line.
        test::Controllo<QPushButton>(*finestra, u"PSB_PervinaMelcora"_qs)->click();
    }
    QStringList Foglio()
    {
        // The pattern must match the whole name, so an .xlsx file is not listed. The names come
        // without their folder, which is why SvuotaDesktop joins them to the Desktop path again.
        return QDir(core::GetCartellaDesktop()).entryList({u"Melcora *.xls"_qs}, QDir::Files);
    }
    void SvuotaDesktop()
    {
        for (const QString &f : Foglio())
            QFile::remove(QDir(core::GetCartellaDesktop()).filePath(f));
    }
    // Records the paths the program asks to open. The tests learn the name of the written file
    // from here, as only its beginning is fixed.
    RegistratoreAperture aperture;
};

TEST_F(Melcora, TheCopiedTemplateGetsARowPerPricedLineAndTheirTotal)
{
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_PervinaMelcora"_qs)->isVisibleTo(finestra.get()));
    // A sheet left by a run that stopped early would otherwise still be on the Desktop.
    SvuotaDesktop();
    ScriviModello();
    Esegui();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'\n').toStdString();
    // This has to be an ASSERT: the next line takes the first path, which an empty list does not
    // have.
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString file = aperture.Percorsi().first();
    // The two folders are compared in their absolute form, so a trailing separator makes no
    // difference.
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(core::GetCartellaDesktop()).absolutePath());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(u"Melcora "_qs)) << file.toStdString();

    documents::TExcel excel;
    ASSERT_TRUE(excel.Create(file)) << excel.GetErrore().toStdString();
    QList<QStringList> letto;
    ASSERT_TRUE(excel.LeggiFoglio(letto));
    // By company, then by exam: the ECG of ALFA before its medical visit of an earlier day.
    const QString anno = kAnno;
    // ACME comes first though its visit of 7 February is the latest: company goes before date.
    // Dates are day, month and year without separators, so 0501 is 5 January. The template has
    // only Tipo and Importo; the two titles in columns K and L are added by the command. The total
    // stands in column F after two empty rows: 4000 + 3000 + 1250 = 8250, that is 82,50. The
    // audiometry, the spirometry and GAMMA's visit add nothing to it.
    const QList<QStringList> attese{
        {u"Tipo"_qs, {}, {}, {}, {}, u"Importo"_qs, {}, {}, {}, {}, u"Cognome lavoratore"_qs, u"Nome lavoratore"_qs},
        {u"SLA"_qs, u"09876543210"_qs, {}, u"VM01"_qs, u"0702"_qs + anno, u"4000"_qs, {}, {}, u"VISITA MEDICA"_qs,
         u"ACME SPA"_qs, u"BLU"_qs, u"ADA"_qs, u"Preventiva"_qs},
        {u"SLA"_qs, u"01234567890"_qs, {}, u"ECG"_qs, u"0501"_qs + anno, u"3000"_qs, {}, {}, u"ELETTROCARDIOGRAMMA"_qs,
         u"ALFA SRL"_qs, u"VERDI"_qs, u"ANNA"_qs},
        {u"SLA"_qs, u"01234567890"_qs, u"RSSMRA80A01H501U"_qs, u"VM01"_qs, u"1001"_qs + anno, u"1250"_qs, {}, {},
         u"VISITA MEDICA"_qs, u"ALFA SRL"_qs, u"ROSSI"_qs, u"MARIO"_qs, u"Preventiva"_qs},
        {},
        {},
        {{}, {}, {}, {}, {}, u"8250"_qs},
    };
    // The loop below indexes both lists by the same row, so their sizes must agree before it runs.
    ASSERT_EQ(letto.size(), attese.size());
    // The columns run to the longer of the two rows, so an unexpected extra cell fails as well.
    // value() gives an empty text past the end of a row, which makes a short row equal to one
    // padded with empty cells.
    for (qsizetype r = 0; r < attese.size(); ++r)
        for (qsizetype c = 0; c < std::max(letto[r].size(), attese[r].size()); ++c)
            EXPECT_EQ(letto[r].value(c), attese[r].value(c)) << "row " << r + 1 << " column " << c + 1;

    // The template stays as it was.
    documents::TExcel modello;
    // The template is opened again from its folder. Still having its title row alone proves that
    // the rows went into the copy.
    ASSERT_TRUE(modello.Create(core::GetCartellaPrototipi() + main::kModelloMelcora));
    QList<QStringList> righeModello;
    ASSERT_TRUE(modello.LeggiFoglio(righeModello));
    EXPECT_EQ(righeModello.size(), 1);
    SvuotaDesktop();
}

TEST_F(Melcora, AMissingTemplateIsNamedAndACancelledPeriodDoesNothing)
{
    SvuotaDesktop();
    // A template saved by another test would hide the case.
    QFile::remove(core::GetCartellaPrototipi() + main::kModelloMelcora);
    // The template is already missing here, yet cancelling gives no message: the period is asked
    // first, and the template is looked for only once it is confirmed.
    Esegui(false);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    Esegui();
    // The message carries the full path, folder and file name, so the user can see where the
    // template is expected.
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Il modello "_qs + core::GetCartellaPrototipi() + main::kModelloMelcora
                                                + u" non è stato trovato."_qs});
    // The failed command must leave no half-made sheet on the Desktop and open nothing.
    EXPECT_TRUE(Foglio().isEmpty());
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

// "Esporta Vis." through the office layer: the file on the Desktop read back.
class FoglioVisite : public Melcora
{
protected:
    // The base SetUp has already started a window under the Melcora switch. Avvia runs again after
    // the switches change, so that the window under test is one started with the visits export on.
    void SetUp() override
    {
        Melcora::SetUp();
        AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteEsportazioneVisite; });
        Avvia(kAdmin);
    }
};

TEST_F(FoglioVisite, TheWrittenSheetReadsBackAsItsGridWithDatesAndCodesAsText)
{
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_EsportaVisite"_qs)->isVisibleTo(finestra.get()));
    const QDate da(kAnno.toInt(), 1, 1), al(kAnno.toInt(), 12, 31);
    // Capturing by reference is fine here: the dialog is answered during the click below, while
    // both dates are still in scope.
    AlProssimoDialogo<core::TF_Filtro_Da_Data_A_Data>([&](core::TF_Filtro_Da_Data_A_Data *f) {
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(da);
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(al);
        test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
    });
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_EsportaVisite"_qs)->click();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'\n').toStdString();
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString file = aperture.Percorsi().first();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(core::GetCartellaDesktop()).absolutePath());
    EXPECT_TRUE(file.endsWith(u".xlsx"_qs)) << file.toStdString();

    documents::TExcel excel;
    ASSERT_TRUE(excel.Create(file)) << excel.GetErrore().toStdString();
    QList<QStringList> letto;
    ASSERT_TRUE(excel.LeggiFoglio(letto));

    // The expected content is not written out by hand. The grid is filled again for the same
    // period and compared with the file, so this test checks the writing and the reading back,
    // while the next one checks what the grid holds.
    QStandardItemModel griglia;
    ASSERT_TRUE(main::RiempiFoglioVisite(da, al, griglia));
    ASSERT_EQ(griglia.columnCount(), 27);
    // The file has one row more than the grid, for the titles. Grid row r is therefore letto[r +
    // 1], and row r + 2 as a spreadsheet counts.
    ASSERT_EQ(letto.size(), griglia.rowCount() + 1);
    for (int c = 0; c < 27; ++c)
        EXPECT_EQ(letto[0].value(c), griglia.headerData(c, Qt::Horizontal).toString()) << "title " << c + 1;
    for (int r = 0; r < griglia.rowCount(); ++r)
        for (int c = 0; c < 27; ++c) {
            QString atteso = griglia.index(r, c).data().toString();
            // The leading apostrophe marks a text cell; it is not part of the value.
            if (atteso.startsWith(u'\''))
                atteso.remove(0, 1);
            EXPECT_EQ(letto[r + 1].value(c), atteso) << "row " << r + 2 << " column " << c + 1;
        }
    // ACME's visit: its VAT number keeps the leading zero, the date is the text written.
    QStringList acme;
    // If no row matches, acme stays empty, value() gives empty texts and the checks below fail
    // instead of reading out of range.
    for (const QStringList &riga : letto)
        if (riga.value(0) == u"ACME SPA"_qs)
            acme = riga;
    EXPECT_EQ(acme.value(1), u"09876543210"_qs);
    EXPECT_EQ(acme.value(3), u"BLU ADA"_qs);
    EXPECT_EQ(acme.value(16), u"VISITA MEDICA"_qs);
    EXPECT_EQ(acme.value(17), u"07/02/"_qs + kAnno);
    EXPECT_EQ(acme.value(22), u"Preventiva"_qs);
    // The dates and the VAT number are text cells, not dates or numbers that a spreadsheet
    // would show in its own form.
    for (int r = 1; r < letto.size(); ++r) {
        // CellaTestoExcel counts rows and columns from 1, hence the + 1 on both: list column 17,
        // the visit date, is its column 18. Empty cells are passed over, as they hold no text to
        // keep.
        for (int c : QList<int>{1, 6, 17, 19}) {
            if (!letto[r].value(c).isEmpty()) {
                EXPECT_TRUE(CellaTestoExcel(file, r + 1, c + 1)) << "row " << r + 1 << " column " << c + 1;
            }
        }
    }
    QFile::remove(file);
}

// The employee's data come on his first row, from his own record and from the history
// row valid at that visit; a code that two employee rows share leaves them out, as a load
// by code finds nobody then.
TEST_F(FoglioVisite, EmployeeCellsComeFromHisRecordAndTheHistoryOfHisFirstVisit)
{
    for (const QString &sql : {
             // Ada's first visit is on 7 February, so the row of 1 January (ASTI) is valid and the
             // one of 1 March (ALBA) is not yet. Her second visit, on 1 April, falls after the
             // change. It is inserted without FATTURA and still expected in the grid: the export
             // is not limited to visits to bill. The last statement gives code 9 a second
             // employee, which makes GAMMA's visit ambiguous.
             u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, COM_DIP, PRO_DIP) VALUES (8, 4, '%1-01-01', 'ASTI', 'AT')"_qs
                 .arg(kAnno),
             u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, COM_DIP, PRO_DIP) VALUES (8, 4, '%1-03-01', 'ALBA', 'CN')"_qs
                 .arg(kAnno),
             u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, TIP_VIS) VALUES (18, 8, 4, 1, '%1-04-01', 2)"_qs
                 .arg(kAnno),
             u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_AZI, STATO) VALUES (9, 'BIANCHI PIA BIS', 4, 1)"_qs,
         })
        altra->Esegui(sql);
    QStandardItemModel griglia;
    // The grid is filled directly, so this test needs neither the button nor a written file.
    ASSERT_TRUE(main::RiempiFoglioVisite(QDate(kAnno.toInt(), 1, 1), QDate(kAnno.toInt(), 12, 31), griglia));
    const auto cella = [&](int r, int c) { return griglia.index(r, c).data().toString(); };
    int acme = -1, gamma = -1;
    for (int r = 0; r < griglia.rowCount(); ++r) {
        // The loop keeps the last match, so the checks below hold only if the company name stands
        // on the first of ACME's two rows and is blank on the second.
        if (cella(r, 0) == u"ACME SPA"_qs)
            acme = r;
        if (cella(r, 0) == u"GAMMA SRL"_qs)
            gamma = r;
    }
    // Both bounds are asserted first, because the checks read row acme and the row after it.
    ASSERT_GE(acme, 0);
    ASSERT_LT(acme + 1, griglia.rowCount());
    EXPECT_EQ(cella(acme, 3), u"BLU ADA"_qs);
    EXPECT_EQ(cella(acme, 4), u"BLU"_qs);
    EXPECT_EQ(cella(acme, 11), u"ASTI"_qs);
    EXPECT_EQ(cella(acme, 12), u"AT"_qs);
    // His second visit, after the history changed: his data are not repeated.
    EXPECT_EQ(cella(acme + 1, 17), u"01/04/"_qs + kAnno);
    for (int c : {3, 11, 12})
        EXPECT_EQ(cella(acme + 1, c), QString()) << c;
    ASSERT_GE(gamma, 0) << "GAMMA's visit is in the sheet";
    // Only the employee's cells are empty. The visit itself stays in the sheet, as the exam name
    // checked last shows.
    for (int c : {2, 3, 11, 14})
        EXPECT_EQ(cella(gamma, c), QString()) << c;
    EXPECT_EQ(cella(gamma, 16), u"VISITA MEDICA"_qs);
}

} // namespace
