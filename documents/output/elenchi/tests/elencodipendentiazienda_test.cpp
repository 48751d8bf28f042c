/*
 * Checks the company's list of employees, a Word table whose columns depend on the options of a
 * filter. The fixture spreads three employees over two sites; most tests fill a filter, write the
 * list and compare the rows read back from the document: title first, then headers, then one
 * numbered row per employee, with extra heading rows when the list is grouped. Others check that
 * data of another company with the same codes stays out, and that the dispatcher asks its
 * questions in the right order. Pinna Sara is the only employee with prescriptions, so filtering
 * on them leaves her row alone.
 */
#include "core/base/orologio.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/elenchi/elencodipendentiazienda.h"
#include "documents/output/elenchi/stampeelenchi.h"
#include "documents/output/elenchi/tests/elenchiditest.h"
#include "documents/output/widgets/f_filtrostampaelencodipendenti.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QAbstractButton>
#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Company 7 over two sites: Pinna Sara and Atzori Marco in "Magazzino" of the main site,
// Zedda Luca in "Officina" of "Sede nord".
class ElencoDipendentiAzienda : public test::ArchivioElenchiWord
{
protected:
    void SetUp() override
    {
        // The base set-up inserts employees 51 and 52, which the updates below change, so it has
        // to run before them.
        ArchivioElenchiWord::SetUp();
        t.Esegui(
            u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 7, 'Sede nord', 'Sassari', 'SS');\n"
            "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 7, 3);\n"
            "UPDATE DIPENDENTI SET COD_REP = 5 WHERE COD_DIP = 52;\n"
            "UPDATE DIPENDENTI SET COGNOME = 'Atzori', NOME = 'Marco' WHERE COD_DIP = 51;\n"
            "UPDATE DIPENDENTI SET COGNOME = 'Zedda', NOME = 'Luca' WHERE COD_DIP = 52;\n"
            "UPDATE VISITE SET NOTE = 'rivedere tra sei mesi' WHERE COD_VIS = 120;\n"
            "UPDATE AZIENDE SET NOM_AZI = 'Società Sarda' WHERE COD_AZI = 7;"_qs);
    }
    // Writes the list with the given filter and returns its rows. The checks are EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value; callers therefore
    // assert the number of rows before indexing them.
    QList<QStringList> Scrivi(const FiltroElencoDipendenti &f)
    {
        QString file;
        EXPECT_TRUE(ScriviElencoDipendentiAzienda(7, f, false, file, db()));
        EXPECT_EQ(file, core::GetCartellaTemp() + u"Elenco dipendenti.docx"_qs);
        return test::RigheTabella(file);
    }
    // The title carries the current date, so it is taken from the program's own clock rather than
    // written into the tests.
    static QString Oggi() { return core::Oggi().toString(u"dd/MM/yyyy"_qs); }
};

// Splits the expected cells at the bars and keeps the empty ones: two bars in a row stand for a
// blank cell, such as the state or the next visit of Pinna Sara.
QStringList Celle(const char16_t *testi) { return QString::fromUtf16(testi).split(u'|'); }

TEST_F(ElencoDipendentiAzienda, TheListIsNumberedUnderTheCompanysTitleWithoutTheEmployeeCode)
{
    const QList<QStringList> righe = Scrivi({});
    // Title, headers and three employees.
    ASSERT_EQ(righe.size(), 5);
    // No period, no "Visite dal"; the accented letter as a letter and an apostrophe.
    EXPECT_EQ(righe[0], QStringList{u"Azienda: Societa' SardaData: "_qs + Oggi()});
    EXPECT_EQ(righe[1],
              Celle(u"Ord.|Dipendente|Data nascita|Stato|Mansione Dipend.|Mansione Ult.Vis.|Ult.visita (*)"
                    u"|Periodicita' (*)|Pros.visita (*)|Idoneita' (*)|Note idoneita' (*)|Reparto"));
    // Employees come in order of name and the number follows that order, so Atzori Marco is 1
    // although his code is higher than Pinna Sara's.
    EXPECT_EQ(righe[2].mid(0, 2), Celle(u"1|Atzori Marco"));
    // The prescription keeps the blanks around it, so the list shows the text as it is stored.
    EXPECT_EQ(righe[3],
              Celle(u"2|Pinna Sara|05/04/2008||MAGAZZINIERE|MAGAZZINIERE|15/03/2025|ANNUALE||"
                    u"Idoneo con prescrizioni| evitare sollevamenti oltre 15 kg |Magazzino"));
    EXPECT_EQ(righe[4].mid(0, 2), Celle(u"3|Zedda Luca"));
    EXPECT_EQ(righe[4].last(), u"Officina"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(ElencoDipendentiAzienda, TheOptionsReplaceTheirColumnsAndOnlyPrescriptionsStay)
{
    struct Caso {
        bool note; // the last visit's notes, else its prescriptions
        const char16_t *intestazione;
        const char16_t *ultima;
    };
    // The two options are switched in turn, so the last column is either the notes or the
    // prescriptions of the same visit.
    for (const Caso &caso : {Caso{true, u"Note", u"rivedere tra sei mesi"},
                             Caso{false, u"Prescrizioni/Limitazioni", u" evitare sollevamenti oltre 15 kg "}}) {
        SCOPED_TRACE(caso.note);
        FiltroElencoDipendenti f;
        f.daDataVisita = QDate(2025, 1, 1);
        f.aDataVisita = QDate(2025, 12, 31);
        f.stampaRischi = true;
        f.stampaPss = true;
        f.stampaNoteUltimaVisita = caso.note;
        f.stampaPrescrizioniLimitazioni = !caso.note;
        // Drops the job role at the last visit. The twelve usual columns also lose fitness, its
        // notes and the department, and gain the programme, the risks and the chosen text: eleven
        // in all.
        f.eliminaColonnaMansioneUltimaVisita = true;
        f.soloConPrescrizioniLimitazioni = true;
        const QList<QStringList> righe = Scrivi(f);
        ASSERT_EQ(righe.size(), 3); // Atzori Marco visited in the period but has no prescriptions
        // With both dates set the title cell gains the period, again joined without a separator.
        EXPECT_EQ(
            righe[0],
            QStringList{u"Azienda: Societa' SardaData: "_qs + Oggi() + u"Visite dal 01/01/2025 al 31/12/2025"_qs});
        EXPECT_EQ(righe[1],
                  Celle(u"Ord.|Dipendente|Data nascita|Stato|Mansione Dipend.|Ult.visita (*)|Periodicita' (*)"
                        u"|Pros.visita (*)|Programma Sorveglianza Sanitaria|Rischi")
                      + QStringList{QString::fromUtf16(caso.intestazione)});
        // The programme with each exam's latest visit, empty for one never done; both sorted.
        EXPECT_EQ(righe[2],
                  Celle(u"1|Pinna Sara|05/04/2008||MAGAZZINIERE|15/03/2025|ANNUALE||"
                        u"- AUDIOMETRIA (ANNUALE - 10/03/2024 )- SPIROMETRIA (BIENNALE -  )"
                        u"- VISITA MEDICA (ANNUALE - 15/03/2025 )"
                        u"|- Movimentazione manuale dei carichi- Rumore")
                      + QStringList{QString::fromUtf16(caso.ultima)});
    }
}

TEST_F(ElencoDipendentiAzienda, AListLeftWithoutEmployeesKeepsItsTitleAndHeaders)
{
    // Blank prescriptions count as none.
    t.Esegui(u"UPDATE VISITE SET NOT_IDO_NEW = '   ' WHERE COD_VIS = 120;"_qs);
    FiltroElencoDipendenti f;
    f.soloConPrescrizioniLimitazioni = true;
    const QList<QStringList> righe = Scrivi(f);
    // Only title and headers remain. Scrivi has also checked that the write succeeded, so an empty
    // list is not a failure here.
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0], QStringList{u"Azienda: Societa' SardaData: "_qs + Oggi()});
    // value() gives an empty string for a missing cell, so a short header fails the comparison
    // instead of stopping the run.
    EXPECT_EQ(righe[1].value(0), u"Ord."_qs);
    EXPECT_EQ(righe[1].value(1), u"Dipendente"_qs);
}

TEST_F(ElencoDipendentiAzienda, TheVisitsOfThePeriodSpanTwoColumnsWithTheInvalidities)
{
    // The invalidity hangs on visit 110, of 10/03/2024, so whether it shows depends on the period
    // as well as on the option.
    t.Esegui(u"INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INPS) VALUES (110, 7, 30, 5);"_qs);
    struct Caso {
        bool invalidita;
        QDate da;
        const char16_t *visite;
    };
    // The first two cases differ only in the option, which adds 30 and 5 at the end. The third
    // keeps the option but starts in 2025: visit 110 falls outside, and its exams and invalidity
    // go with it.
    const Caso casi[] = {
        {false, QDate(2024, 1, 1),
         u"VISITA MEDICA (Periodica) 15/03/2025 ANNUALEVISITA MEDICA (Preventiva) 10/03/2024 ANNUALE"
         u"AUDIOMETRIA 10/03/2024 ANNUALE"},
        {true, QDate(2024, 1, 1),
         u"VISITA MEDICA (Periodica) 15/03/2025 ANNUALEVISITA MEDICA (Preventiva) 10/03/2024 ANNUALE"
         u"AUDIOMETRIA 10/03/2024 ANNUALEInv. Civile 30Inv. Inps 5"},
        {true, QDate(2025, 1, 1), u"VISITA MEDICA (Periodica) 15/03/2025 ANNUALE"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(QString::fromUtf16(caso.visite).toStdString());
        FiltroElencoDipendenti f;
        f.daDataVisita = caso.da;
        f.aDataVisita = QDate(2025, 12, 31);
        f.stampaVisiteEffettuate = true;
        f.stampaInvalidita = caso.invalidita;
        f.soloConPrescrizioniLimitazioni = true;
        QString file;
        ASSERT_TRUE(ScriviElencoDipendentiAzienda(7, f, false, file, db()));
        const QList<QStringList> righe = test::RigheTabella(file);
        ASSERT_EQ(righe.size(), 3);
        EXPECT_EQ(righe[1].value(7), u"Elenco Visite"_qs);
        // The header keeps two cells, the second one blank, while the employee's row merges them
        // into one.
        EXPECT_EQ(righe[1].value(8), QString());
        // The visits' cell over two columns: one cell fewer than the header.
        ASSERT_EQ(righe[2].size(), righe[1].size() - 1);
        EXPECT_EQ(righe[2].value(7), QString::fromUtf16(caso.visite));
        // Because of the merged cell, index 8 in this row stands under the header of index 9.
        EXPECT_EQ(righe[2].value(8), u"Idoneo con prescrizioni"_qs);
    }
}

// Visits and employees are keyed by code and company: another company's employee of
// Pinna's code, with a later visit of her visit's code, its risk and its invalidity,
// lends her none of them.
TEST_F(ElencoDipendentiAzienda, AnotherCompanysVisitOfTheSameCodesIsNotHers)
{
    // Employee 50 and visit 110 exist in both companies. The other visit is of 1 June 2025, later
    // than Pinna Sara's last one of 15/03/2025, so matching by code alone would make it her latest
    // and bring in its notes, prescriptions and risk.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (8, 'Altra');\n"
             "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_AZI) VALUES (50, 'Pinna Altra', 8);\n"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_SCA, NOTE, NOT_IDO_NEW)"
             " VALUES (110, 8, 50, 1, '06/01/2025', 1, 'ALTRA NOTA', 'ALTRA PRESCRIZIONE');\n"
             "INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (110, 8, 9);\n"
             "INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INAIL) VALUES (110, 8, 40);"_qs);
    FiltroElencoDipendenti f;
    f.daDataVisita = QDate(2024, 1, 1);
    f.aDataVisita = QDate(2025, 12, 31);
    f.stampaRischi = true;
    f.stampaNoteUltimaVisita = true;
    f.soloConPrescrizioniLimitazioni = true;
    QList<QStringList> righe = Scrivi(f);
    ASSERT_EQ(righe.size(), 3);
    // The number is skipped and the rest compared whole: date, risks and notes must all come from
    // company 7.
    EXPECT_EQ(righe[2].mid(1), Celle(u"Pinna Sara|05/04/2008||MAGAZZINIERE|MAGAZZINIERE|15/03/2025|ANNUALE||"
                                     u"Idoneo con prescrizioni|- Movimentazione manuale dei carichi- Rumore"
                                     u"|rivedere tra sei mesi"));
    // The filter is emptied first, otherwise the risks and notes asked for above would still be
    // columns of the second list.
    f = {};
    f.daDataVisita = QDate(2024, 1, 1);
    f.aDataVisita = QDate(2025, 12, 31);
    f.stampaVisiteEffettuate = true;
    f.stampaInvalidita = true;
    f.soloConPrescrizioniLimitazioni = true;
    righe = Scrivi(f);
    ASSERT_EQ(righe.size(), 3);
    // Neither the visit of June nor the 40 of the other company's invalidity appears, although the
    // period takes in both visits of code 110.
    EXPECT_EQ(righe[2].value(7), u"VISITA MEDICA (Periodica) 15/03/2025 ANNUALEVISITA MEDICA (Preventiva) 10/03/2024 "
                                 u"ANNUALEAUDIOMETRIA 10/03/2024 ANNUALE"_qs);
}

TEST_F(ElencoDipendentiAzienda, TheContractAndFurtherJobRoleGoBelowTheJobRoleAsAtTheLastMedicalVisit)
{
    // Pinna Sara's last medical visit is of 15/03/2025: the row of 2024 holds then, the later
    // one today (its further text is the job role's own).
    t.Esegui(test::VoceTabella(9181, core::TipoTabella::TipoLavoro, 2, u"Tempo determinato"_qs)
             + u"UPDATE DIP_STORICO SET ULT_DES_MAN = ' turni ' WHERE COD_DIP = 50;\n"
               "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, TIP_LAV, ULT_DES_MAN)"
               " VALUES (50, 7, '06/01/2025', 1, 2, 'notturni');"_qs);
    // The list without options is the reference: the cases below may change the job role's cell of
    // one row and nothing else.
    const QList<QStringList> senza = Scrivi({});
    ASSERT_EQ(senza.size(), 5);
    ASSERT_EQ(senza[3].value(1), u"Pinna Sara"_qs);
    struct Caso {
        bool ulteriori, contratto;
        const char16_t *mansione;
    };
    // "notturni" comes from today's history row and belongs to the job role itself. The options
    // add data of the row in force on 15/03/2025: "turni", stripped of its blanks, and the
    // permanent contract. The fixed-term contract of June is not shown, because it started after
    // that visit.
    for (const Caso &caso : {Caso{true, false, u"MAGAZZINIERE notturni turni"},
                             Caso{false, true, u"MAGAZZINIERE notturniTempo indeterminato"},
                             Caso{true, true, u"MAGAZZINIERE notturni turniTempo indeterminato"}}) {
        SCOPED_TRACE(QString::fromUtf16(caso.mansione).toStdString());
        FiltroElencoDipendenti f;
        f.stampaUlterioriInfoMansione = caso.ulteriori;
        f.stampaContrattoLavoro = caso.contratto;
        const QList<QStringList> righe = Scrivi(f);
        ASSERT_EQ(righe.size(), 5);
        // Starting from the reference row and replacing only cell 4 proves that the other columns
        // are untouched.
        QStringList pinna = senza[3];
        pinna[4] = QString::fromUtf16(caso.mansione);
        EXPECT_EQ(righe[3], pinna);
        // Without a history row the other rows stay as they are.
        EXPECT_EQ(righe[2], senza[2]);
        EXPECT_EQ(righe[4], senza[4]);
    }
    // The further text already shown is not repeated.
    t.Esegui(u"DELETE FROM DIP_STORICO WHERE COD_DIP = 50 AND TIP_LAV = 2;"_qs);
    FiltroElencoDipendenti f;
    f.stampaUlterioriInfoMansione = true;
    EXPECT_EQ(Scrivi(f).value(3).value(4), u"MAGAZZINIERE turni"_qs);
}

TEST_F(ElencoDipendentiAzienda, GroupsBySiteAndDepartmentRepeatTheHeadersAndLeaveTheirColumnsOut)
{
    FiltroElencoDipendenti f;
    f.raggruppaStabilimentoReparto = true;
    const QList<QStringList> righe = Scrivi(f);
    // The department is missing from the headers, since the group's heading already gives it.
    const QStringList intestazione = Celle(u"Ord.|Dipendente|Data nascita|Stato|Mansione Dipend.|Mansione Ult.Vis."
                                           u"|Ult.visita (*)|Periodicita' (*)|Pros.visita (*)|Idoneita' (*)"
                                           u"|Note idoneita' (*)");
    // Spacing rows have one empty cell for each column, unlike the headings, which are a single
    // cell.
    const QStringList vuota(intestazione.size());
    // The title, five rows for each of the two groups (blank, site, blank, department, headers)
    // and three employees: 1 + 10 + 3.
    ASSERT_EQ(righe.size(), 14);
    EXPECT_EQ(righe[0], QStringList{u"Azienda: Societa' SardaData: "_qs + Oggi()});
    EXPECT_EQ(righe[1], vuota);
    EXPECT_EQ(righe[2], QStringList{u"STABILIMENTO : Sede nord"_qs}); // one cell over every column
    EXPECT_EQ(righe[3], vuota);
    EXPECT_EQ(righe[4], QStringList{u"REPARTO : Officina"_qs});
    EXPECT_EQ(righe[5], intestazione);
    // Groups follow the names of the sites, so "Sede nord" comes first and Zedda Luca, last in the
    // plain list, is number 1 here.
    EXPECT_EQ(righe[6].mid(0, 2), Celle(u"1|Zedda Luca"));
    EXPECT_EQ(righe[7], vuota);
    EXPECT_EQ(righe[8], QStringList{u"STABILIMENTO : Stabilimento principale"_qs});
    EXPECT_EQ(righe[9], vuota);
    EXPECT_EQ(righe[10], QStringList{u"REPARTO : Magazzino"_qs});
    EXPECT_EQ(righe[11], intestazione);
    // The numbering runs on from the group before instead of starting again at 1.
    EXPECT_EQ(righe[12].mid(0, 2), Celle(u"2|Atzori Marco"));
    EXPECT_EQ(righe[13].mid(0, 2), Celle(u"3|Pinna Sara"));
    EXPECT_EQ(righe[13].size(), intestazione.size());
}

TEST_F(ElencoDipendentiAzienda, ADepartmentChangeWithinASiteStartsItsOwnGroupUnderTheSameSite)
{
    // Two sites with two departments each.
    t.Esegui(
        u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Ufficio', 7, 2);\n"
        "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (7, 'Verniciatura', 7, 3);\n"
        "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COD_AZI)"
        " VALUES (53, 'Sanna Anna', 'Sanna', 'Anna', 7, 7);\n"
        "UPDATE DIPENDENTI SET COD_REP = 6 WHERE COD_DIP = 51;"_qs);
    FiltroElencoDipendenti f;
    f.raggruppaStabilimentoReparto = true;
    QStringList righe;
    // Each row becomes one string: number and name for employees, "Ord." for headers, the text for
    // headings and an empty string for spacing rows. The sequence of the groups can then be
    // compared in one go.
    for (const QStringList &r : Scrivi(f))
        righe << (r.size() > 1 && !r[0].isEmpty() && r[0] != u"Ord."_qs ? r[0] + u'|' + r[1] : r.value(0));
    righe.removeFirst(); // the title
    // A new department in the same site adds a blank, its heading and the headers, but does not
    // repeat the site. Pinna Sara comes before Atzori Marco because "Magazzino" precedes
    // "Ufficio": the department counts before the name.
    EXPECT_EQ(righe, (QStringList{u""_qs, u"STABILIMENTO : Sede nord"_qs, u""_qs, u"REPARTO : Officina"_qs,
                                  u"Ord."_qs, u"1|Zedda Luca"_qs, u""_qs, u"REPARTO : Verniciatura"_qs, u"Ord."_qs,
                                  u"2|Sanna Anna"_qs, u""_qs, u"STABILIMENTO : Stabilimento principale"_qs, u""_qs,
                                  u"REPARTO : Magazzino"_qs, u"Ord."_qs, u"3|Pinna Sara"_qs, u""_qs,
                                  u"REPARTO : Ufficio"_qs, u"Ord."_qs, u"4|Atzori Marco"_qs}));
}

TEST_F(ElencoDipendentiAzienda, TheDispatcherAsksTheOutputThenTheFilterAndPrintsEvenWhenItIsCancelled)
{
    // Must exist before the print and last until the checks, because it receives previews only
    // while it is registered.
    test::AnteprimeRegistrate anteprime;
    QStringList viste;
    const auto risposte = test::QuandoModale([&](QWidget *w) {
        // The filter is closed with its cancel button, while the choice of output is answered with
        // PDF; both leave a mark in the order they appear.
        if (auto *f = qobject_cast<TF_FiltroStampaElencoDipendenti *>(w)) {
            viste << u"filtro"_qs;
            test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
        } else if (auto *d = qobject_cast<core::TF_DlgErrMsg *>(w)) {
            viste << u"uscita"_qs;
            for (QToolButton *b : d->findChildren<QToolButton *>())
                if (b->text() == u"&PDF"_qs && b->isVisible())
                    b->click();
        }
    });
    // Number 15 is this list. Cancelling the filter does not stop it, and the call still returns
    // true.
    EXPECT_TRUE(StampaElenco(15, 7, 0));
    // The output is asked before the filter, and each of the two once.
    EXPECT_EQ(viste, (QStringList{u"uscita"_qs, u"filtro"_qs}));
    // The extension is in capitals, which matters where the file system tells upper and lower case
    // apart.
    const QString pdf = core::GetCartellaTemp() + u"Elenco dipendenti.PDF"_qs;
    EXPECT_TRUE(QFile::exists(pdf));
    // The preview receives the PDF and no other document, such as the Word file of the same name.
    EXPECT_EQ(anteprime.percorsi, QStringList{pdf});
}

} // namespace
