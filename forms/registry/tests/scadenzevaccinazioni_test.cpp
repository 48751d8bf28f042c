/*
 * Checks the two windows that hold vaccination expiry rules: tetanus vaccines, counted in days and
 * ordered by priority, and the others, counted in months. A test fills the grids through their
 * models, confirms, then reads VAC_SCADENZE or VAC_SCADENZE_NO_TETAN back with SQL or through a
 * second window. The last test follows the saved rules into the due date that a visit's
 * vaccination record computes.
 */
#include "forms/registry/f_scadenzevaccinazioni.h"
#include "forms/registry/tests/righe.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class ScadenzeVaccinazioni : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The vaccines already in the table are removed first, because the tests address grid rows
        // by position and compare whole lists.
        t.Esegui(u"DELETE FROM TABELLE WHERE TABELLA = 'VACCINAZIONI'"_qs);
        // Codes and descriptions sort differently on purpose: "1 DOSE" has code 2 but comes before
        // "RICHIAMO" with code 1. Difterite-Tetano mentions tetanus without being named
        // ANTITETANICA, and by default neither window lists it.
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9101, 'VACCINAZIONI', 1, 'ANTITETANICA RICHIAMO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9102, 'VACCINAZIONI', 2, 'ANTITETANICA 1 DOSE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9103, 'VACCINAZIONI', 3, 'Epatite B', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9104, 'VACCINAZIONI', 4, 'Difterite-Tetano', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9105, 'VACCINAZIONI', 5, 'Antinfluenzale', 'S');
)SQL"_qs);
    }
    // Turns each row into "description=number", so that one comparison covers the row order and
    // the values together.
    static QStringList Righe(const GrigliaScadenze &g)
    {
        QStringList out;
        for (int r = 0; r < g.Conta(); ++r)
            out << g.Descrizione(r) + u'=' + g.Numero(r);
        return out;
    }
    QString Tabella(const QString &sql) { return test::Righe(t, sql); }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(ScadenzeVaccinazioni, TetanusCourseStartsFromTheTetanusVaccinesAndMovesRows)
{
    TF_AntitetanicaScadenze f;
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(Righe(f.ASG_Vac_Scad), (QStringList{u"ANTITETANICA 1 DOSE=0"_qs, u"ANTITETANICA RICHIAMO=0"_qs}));
    // Only the days can be edited.
    EXPECT_FALSE(f.ASG_Vac_Scad.modello->item(0, 0)->isEditable());
    EXPECT_TRUE(f.ASG_Vac_Scad.modello->item(0, 1)->isEditable());

    // With no stored rules the rows are in description order: row 0 is code 2 and row 1 is code 1.
    f.ASG_Vac_Scad.modello->item(0, 1)->setText(u"30"_qs);
    f.ASG_Vac_Scad.modello->item(1, 1)->setText(u"3650"_qs);
    f.ASG_Vac_Scad.vista->selectRow(1);
    f.I_SuClick();
    EXPECT_EQ(f.ASG_Vac_Scad.vista->currentIndex().row(), 0);
    // Moving up from the first row must change nothing; the check below would show a swap or a
    // lost row.
    f.I_SuClick(); // already first
    EXPECT_EQ(Righe(f.ASG_Vac_Scad), (QStringList{u"ANTITETANICA RICHIAMO=3650"_qs, u"ANTITETANICA 1 DOSE=30"_qs}));
    f.I_Conferma->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Priority is the row position counted from 1, whatever the vaccine code: RICHIAMO, moved to
    // the top, is stored as priority 1, code 1, 3650 days.
    EXPECT_EQ(Tabella(u"SELECT PRIORITA, COD_VAC, GG_SCAD FROM VAC_SCADENZE ORDER BY PRIORITA"_qs),
              u"1,1,3650;2,2,30"_qs);

    // Stored rules come back in their order; moving down swaps the priorities.
    TF_AntitetanicaScadenze g;
    ASSERT_TRUE(g.Carica());
    EXPECT_EQ(Righe(g.ASG_Vac_Scad), (QStringList{u"ANTITETANICA RICHIAMO=3650"_qs, u"ANTITETANICA 1 DOSE=30"_qs}));
    g.ASG_Vac_Scad.vista->selectRow(0);
    g.I_GiuClick();
    g.I_GiuClick(); // already last
    // The selection travels with the moved row, which is what lets repeated clicks keep moving the
    // same vaccine.
    EXPECT_EQ(g.ASG_Vac_Scad.vista->currentIndex().row(), 1);
    g.I_Conferma->click();
    EXPECT_EQ(Tabella(u"SELECT PRIORITA, COD_VAC FROM VAC_SCADENZE ORDER BY PRIORITA"_qs), u"1,2;2,1"_qs);
}

TEST_F(ScadenzeVaccinazioni, BadDaysOrMonthsAreRefusedWithOneLineAndReplaceNothing)
{
    t.Esegui(u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 1, 365);\n"
             u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (2, 2, 30);\n"
             u"INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (3, 12);\n"_qs);
    // Covers text, a negative number, a decimal comma and an empty cell. Zero is not among them,
    // since it is an accepted value.
    for (const QString &sbagliato : {u"abc"_qs, u"-5"_qs, u"1,5"_qs, QString()}) {
        SCOPED_TRACE(sbagliato.toStdString());
        messaggi.Pulisci();
        TF_AntitetanicaScadenze f;
        ASSERT_TRUE(f.Carica());
        f.ASG_Vac_Scad.modello->item(0, 1)->setText(sbagliato);
        // A second bad row is added so that the single expected line proves the warning is not
        // repeated for each row.
        f.ASG_Vac_Scad.modello->item(1, 1)->setText(u"xx"_qs);
        f.I_Conferma->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(
            messaggi.Testi(),
            QStringList{u"Sono stati rilevati i seguenti avvertimenti:\r\nGiorni non impostati correttamente"_qs});

        messaggi.Pulisci();
        TF_ScadenzaVaccinazioniNonAntitetanica g;
        ASSERT_TRUE(g.Carica());
        // The stored rule for Epatite B takes row 0, so row 1 is Antinfluenzale, a vaccine that
        // has no rule yet.
        g.ASG_Vac_Scad_No_Tetan.modello->item(1, 1)->setText(sbagliato);
        g.PSB_Salva->click();
        EXPECT_NE(g.result(), QDialog::Accepted);
        EXPECT_EQ(messaggi.Testi(),
                  QStringList{u"Sono stati rilevati i seguenti avvertimenti:\r\nMesi non impostati correttamente"_qs});
    }
    // The rows inserted at the start must survive every refused confirmation, so the values have
    // to be checked before the old rules are replaced.
    EXPECT_EQ(Tabella(u"SELECT COD_VAC, GG_SCAD FROM VAC_SCADENZE ORDER BY PRIORITA"_qs), u"1,365;2,30"_qs);
    EXPECT_EQ(Tabella(u"SELECT COD_VAC, NR_MESI FROM VAC_SCADENZE_NO_TETAN"_qs), u"3,12"_qs);
}

TEST_F(ScadenzeVaccinazioni, OtherVaccinesListStoredRulesThenTheRestWithoutTetanus)
{
    // The vaccine of the stored rule now mentions tetanus: its rule still shows.
    t.Esegui(u"INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (4, 120);\n"
             u"INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (3, 60);\n"_qs);
    TF_ScadenzaVaccinazioniNonAntitetanica f;
    ASSERT_TRUE(f.Carica());
    QStringList righe = Righe(f.ASG_Vac_Scad_No_Tetan);
    // Two stored rules plus Antinfluenzale. The size is asserted first because the sort below
    // needs at least two elements.
    ASSERT_EQ(righe.size(), 3);
    // The stored rules come first, in the table's order.
    std::sort(righe.begin(), righe.begin() + 2);
    EXPECT_EQ(righe, (QStringList{u"Difterite-Tetano=120"_qs, u"Epatite B=60"_qs, u"Antinfluenzale=0"_qs}));
    f.PSB_Salva->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Saving writes a row for each listed vaccine, even one left at zero: Antinfluenzale was never
    // edited and is stored as "5,0".
    EXPECT_EQ(Tabella(u"SELECT COD_VAC, NR_MESI FROM VAC_SCADENZE_NO_TETAN ORDER BY COD_VAC"_qs), u"3,60;4,120;5,0"_qs);

    // Without its stored rule Difterite-Tetano drops out of the list. The two that remain follow
    // their descriptions, so code 5 comes before code 3.
    t.Esegui(u"DELETE FROM VAC_SCADENZE_NO_TETAN"_qs);
    TF_ScadenzaVaccinazioniNonAntitetanica g;
    ASSERT_TRUE(g.Carica());
    EXPECT_EQ(Righe(g.ASG_Vac_Scad_No_Tetan), (QStringList{u"Antinfluenzale=0"_qs, u"Epatite B=0"_qs}));
}

TEST_F(ScadenzeVaccinazioni, VisitVaccinationExpiryFollowsTheSavedRules)
{
    TF_AntitetanicaScadenze f;
    ASSERT_TRUE(f.Carica());
    f.ASG_Vac_Scad.modello->item(0, 1)->setText(u"180"_qs); // 1 DOSE: six months
    f.ASG_Vac_Scad.modello->item(1, 1)->setText(u"10"_qs);  // RICHIAMO: ten days
    f.I_Conferma->click();
    TF_ScadenzaVaccinazioniNonAntitetanica g;
    ASSERT_TRUE(g.Carica());
    g.ASG_Vac_Scad_No_Tetan.modello->item(1, 1)->setText(u"24"_qs); // Epatite B
    g.PSB_Salva->click();
    ASSERT_EQ(g.result(), QDialog::Accepted);

    struct Caso {
        int vaccino;
        QDate attesa;
    };
    // For code 2, 180 days count as six calendar months: 31 January gives 31 July, whereas adding
    // 180 days would give 30 July. For code 1, 10 days are added as days and give 10 February. For
    // code 3, 24 months give 31 January 2028.
    for (const Caso &c : {Caso{2, QDate(2026, 7, 31)}, Caso{1, QDate(2026, 2, 10)}, Caso{3, QDate(2028, 1, 31)},
                          Caso{5, QDate(2026, 1, 31)}}) {
        SCOPED_TRACE(c.vaccino);
        records::TR_Vis_Vaccinazione v(core::tstrInsert);
        v.SetCOD_VAC(c.vaccino);
        v.SetDAT_VAC(QDate(2026, 1, 31));
        // Antinfluenzale has 0 months: it falls due the day it was given.
        EXPECT_EQ(v.DataScadenzaVaccinazione(), c.attesa);
    }
}

} // namespace
