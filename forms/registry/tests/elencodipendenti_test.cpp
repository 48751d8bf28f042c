/*
 * Generates the health surveillance list of a company's employees from seeded visits and
 * vaccinations, and checks the grid text, its highlighting, its merged cells and the Excel and
 * Word exports. Most checks run on the generator itself: Genera fills a grid from the options, and
 * the fixture flattens that grid into strings that can be compared whole. The dates in the options
 * are fixed, so what counts as expired does not depend on the day the tests run. The window test
 * goes through the same list from the buttons, where the list has to be generated before it can be
 * exported.
 */
#include "core/documents/ufficio.h"
#include "forms/registry/elencodipendentitosvani.h"
#include "forms/registry/f_elencodipendentitosvani.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/tests/dati_laboratorio.h"
#include "tests/admin/ambienteadmin.h"
#include "tests/support/dialoghimodali.h"

#include <QFont>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>


using namespace vorkan;
using namespace vorkan::forms;

namespace {

// On top of the laboratory data: employee 7 with a medical visit inside the control
// period, a programme exam done twice, another exam near the visit and three
// vaccinations; 8 without visits; 9 dismissed; 10 in the second department with an
// expired visit and one vaccination.
const QString kVisite = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = 'STATO DEL DIPENDENTE';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9060, 'STATO DEL DIPENDENTE', 1, 'IN FORZA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9061, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
UPDATE DIPENDENTI SET STATO = 1 WHERE COD_DIP = 7;
UPDATE DIP_STORICO SET ULT_DES_MAN = 'turni' WHERE COD_DIP = 7;
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (8, 1, 4, 'VERDI ANNA', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (9, 1, 4, 'BIANCHI LUCA', 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (10, 1, 5, 'NERI GINO', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, DAT_SCAD, IDONEIT, NOT_IDO_NEW)
  VALUES (501, 1, 7, 100, '07/01/2024', '07/01/2025', 1, 'senza limitazioni');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_SCA, VAL_RIS, NOTE)
  VALUES (502, 1, 7, 101, '06/20/2024', 1, 'nella norma', 'ok');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (503, 1, 7, 101, '01/10/2023', 'vecchia');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (504, 1, 7, 103, '07/10/2024', 'ritmo');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (505, 1, 7, 103, '01/10/2022');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (501, 1, 1, '01/01/2020', '01/01/2030');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (501, 1, 1, '07/01/2024', '07/01/2034');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (501, 1, 2, '01/01/2015', '01/01/2025');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, DAT_SCAD) VALUES (601, 1, 10, 100, '01/01/2022', '01/01/2023');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (601, 1, 1, '01/01/2022', '01/01/2032');
)SQL"_qs;

class ElencoDipendenti : public test::ProvaLaboratorio
{
protected:
    // The base class is constructed first, so its tables and rows are in place when these
    // statements update and extend them.
    ElencoDipendenti() { t.Esegui(kVisite); }

    // The two dates split expiries into three groups. The visit of employee 7 expires on 1 July
    // 2025, after oggi but before controllo, and is marked silver; that of employee 10 expired on
    // 1 January 2023 and is marked grey; anything beyond 1 September 2025 is left plain.
    static OpzioniElencoDipendenti Opzioni()
    {
        OpzioniElencoDipendenti o;
        o.oggi = QDate(2025, 6, 1);
        o.controllo = QDate(2025, 9, 1);
        return o;
    }
    // The grid's rows from the fourth, cells joined by "|", with "*" after a bold cell and
    // "#grey"/"#silver" after a coloured one.
    static QStringList Righe(ElencoDipendentiTosvani &e)
    {
        services::TModelloGriglia &g = e.Griglia();
        QStringList righe;
        // The fixed heading rows are skipped; the tests read them separately where they matter.
        for (int r = ElencoDipendentiTosvani::kRigheFisse; r < g.rowCount(); ++r) {
            QStringList celle;
            for (int c = 0; c < ElencoDipendentiTosvani::kColonne; ++c) {
                QString t = g.Testo(r, c);
                const QVariant sfondo = g.Dato(r, c, Qt::BackgroundRole);
                // Bold in column 0 is left unmarked, so names and departments appear as plain text
                // in the expected rows.
                if (g.Dato(r, c, Qt::FontRole).value<QFont>().bold() && c != 0)
                    t += u'*';
                // An invalid value means that the cell has no background of its own. Any colour
                // other than 192, 192, 192 is reported as grey.
                if (sfondo.isValid())
                    t += sfondo.value<QColor>() == QColor(192, 192, 192) ? u"#silver"_qs : u"#grey"_qs;
                celle << t;
            }
            // Empty cells are dropped at the end of a row only. The leading ones stay, so
            // "||||ECG" still shows that the text is in column 4.
            while (!celle.isEmpty() && celle.last().isEmpty())
                celle.removeLast();
            righe << celle.join(u'|');
        }
        return righe;
    }
};

TEST_F(ElencoDipendenti, TheListShowsEachEmployeesSurveillanceState)
{
    ElencoDipendentiTosvani e(1, db());
    // ASSERT, since the grid read below means nothing if the generation failed.
    ASSERT_TRUE(e.Genera(Opzioni()));
    services::TModelloGriglia &g = e.Griglia();
    EXPECT_EQ(g.Testo(0, 0), u"Officine: Sarde"_qs);
    EXPECT_EQ(g.Testo(1, 0), u"CAGLIARI (CA) Via Roma 1"_qs);
    EXPECT_EQ(g.Testo(2, 4), u"Programma Sorveglianza Sanitaria"_qs);
    // Of repeated records the latest is shown: the exam of 20/06/2024 hides the one of 2023, and
    // the vaccination expiring in 2034 hides the one expiring in 2030. An exam of the programme
    // that was not done is listed by name alone. An employee without visits counts as expired,
    // with no date after the wording, and the dismissed one is left out.
    EXPECT_EQ(Righe(e),
              (QStringList{
                  u"Saldatura"_qs,
                  u"ROSSI MARIO|SALDATORE turni|01/07/2024|01/07/2025*#silver|AUDIOMETRIA|20/06/2024|ANNUALE|nella "
                  u"norma|ok|IDONEO|senza limitazioni"_qs,
                  u"||||EMOCROMO"_qs,
                  u"||||ECG|10/07/2024||ritmo"_qs,
                  u"||||ANTITETANICA|sc. 01/07/2034"_qs,
                  u"||||Epatite B*#grey|sc. 01/01/2025*#grey"_qs,
                  u"VERDI ANNA|||IDONEITA' SCADUTA<BR>*#grey"_qs,
                  u"Uffici"_qs,
                  u"NERI GINO||01/01/2022|IDONEITA' SCADUTA<BR>01/01/2023*#grey"_qs,
                  u"||||ANTITETANICA|sc. 01/01/2032"_qs,
              }));
    // The block's columns are merged down over its rows.
    EXPECT_TRUE(e.Unioni().contains(UnioneCelle{4, 0, 5, 1}));
    // The figures are first row, first column, rows and columns. Employee 7 starts at grid row 4,
    // after three heading rows and the department, and takes five rows (three exams and two
    // vaccinations). Employee 10 starts at row 11 and takes two.
    EXPECT_TRUE(e.Unioni().contains(UnioneCelle{4, 10, 5, 1}));
    EXPECT_TRUE(e.Unioni().contains(UnioneCelle{11, 3, 2, 1}));

    // Same dates, with dismissed employees let in: the one left out above now appears, and is
    // expired for want of a visit.
    OpzioniElencoDipendenti tutti = Opzioni();
    tutti.includiLicenziati = true;
    ASSERT_TRUE(e.Genera(tutti));
    EXPECT_TRUE(Righe(e).contains(u"BIANCHI LUCA|||IDONEITA' SCADUTA<BR>*#grey"_qs));
}

TEST_F(ElencoDipendenti, AVaccinationWhoseRulesCannotBeReadIsListedAsNotKnown)
{
    // The added vaccination has no stored expiry, so one would have to be worked out from the
    // rules in the dropped table. The other vaccination of the same visit has its own date and
    // must come out unchanged.
    t.Esegui(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (601, 1, 2, '01/01/2022');\n"
             u"DROP TABLE VAC_SCADENZE;\n"_qs);
    ElencoDipendentiTosvani e(1, db());
    ASSERT_TRUE(e.Genera(Opzioni()));
    const QStringList righe = Righe(e);
    // Guards the subtraction below. The two rows wanted are the last ones because employee 10
    // closes the list.
    ASSERT_GE(righe.size(), 2);
    EXPECT_EQ(righe.mid(righe.size() - 2),
              (QStringList{u"||||ANTITETANICA|sc. 01/01/2032"_qs, u"||||Epatite B|regola non disponibile"_qs}));
}

TEST_F(ElencoDipendenti, ACompanyWithoutDepartmentsGivesTheHeadingsAlone)
{
    // The company exists but has no department, so this is an empty list and not a failure: Genera
    // still returns true.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Vuota')"_qs);
    ElencoDipendentiTosvani e(2, db());
    ASSERT_TRUE(e.Genera(Opzioni()));
    EXPECT_EQ(e.Griglia().rowCount(), ElencoDipendentiTosvani::kRigheFisse);
}

TEST_F(ElencoDipendenti, TheWindowExportsToExcelWithTextColumnsAndToWord)
{
    ModelloBase();
    TF_ElencoDipendentiTosvani f(1, db());
    // The window is not shown, so isVisible would be false for all its children; isVisibleTo tells
    // whether the button would appear along with the window. It becomes available once the list
    // has been generated.
    EXPECT_FALSE(f.Button2->isVisibleTo(&f));
    EXPECT_EQ(f.MLDTE_DtCtrlScadIdo->LeggiData(), QDate::currentDate().addMonths(3));
    f.Button1Click();
    EXPECT_TRUE(f.Button2->isVisibleTo(&f));
    // The merges worked out by the generator must reach the table view too: the company name spans
    // the full width.
    EXPECT_EQ(f.ASG_Dipendenti->columnSpan(0, 0), ElencoDipendentiTosvani::kColonne);

    const QString xlsx = File(u"elenco.xlsx"_qs);
    QStringList filtri;
    {
        // Answers the save dialog with the chosen path and notes the filters it offers. The timer
        // must exist before the click, which waits on that dialog.
        const auto timer = test::RispondiFile(xlsx, [&](const QFileDialog &d) { filtri = d.nameFilters(); });
        f.B_ExcelClick();
    }
    EXPECT_EQ(filtri, QStringList{u"Excel (*.xlsx)"_qs});
    ASSERT_TRUE(QFile::exists(xlsx)) << messaggi.Testi().join(u'\n').toStdString();
    // Columns 2, 3 and 5 hold text, not dates; the first data row is the sheet's fifth.
    EXPECT_TRUE(test::CellaTestoExcel(xlsx, 5, 3));
    EXPECT_TRUE(test::CellaTestoExcel(xlsx, 5, 4));
    EXPECT_TRUE(test::CellaTestoExcel(xlsx, 5, 6));
    EXPECT_EQ(test::LeggiCellaExcel(xlsx, 1, 1), u"Officine: Sarde"_qs);
    // The sheet counts from 1 and the grid from 0, so grid row 4, column 2 is cell 5, 3. The date
    // reads back exactly as the grid shows it.
    EXPECT_EQ(test::LeggiCellaExcel(xlsx, 5, 3), u"01/07/2024"_qs);
    // The exported file is also opened, and the recorder keeps its path. The Word export below
    // adds the second entry, which is how the test learns the name of the document.
    EXPECT_EQ(aperture.Percorsi(), QStringList{xlsx});

    f.Button2Click();
    ASSERT_EQ(aperture.Percorsi().size(), 2) << messaggi.Testi().join(u'\n').toStdString();
    const QString docx = aperture.Percorsi().last();
    EXPECT_TRUE(docx.endsWith(u".docx"_qs));
    EXPECT_TRUE(QFile::exists(docx));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

} // namespace
