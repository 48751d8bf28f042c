/*
 * Checks the search that lists a company's employees for a period and marks the rows whose data
 * would distort the health report. The fixture fills a temporary database before each test, and
 * Cerca reduces each row to a short string so that a whole list and its order can be compared at
 * once. The tests vary the signing doctor, or add rows of a second company whose codes clash with
 * those of the first.
 */
#include "statutory/controllodatirelazione.h"

#include "statutory/tests/archiviocontrollodati.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

class ControlloDatiRelazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(test::ArchivioControlloDati()); }

    // Name, mark and visit date of each row, in order.
    QStringList Cerca(const QString &dottore = {})
    {
        // An empty mark leaves two spaces in a row, and a missing visit date gives an empty text,
        // so a row with a mark and no visit ends in a space.
        QList<RigaControlloDati> righe;
        QString errore;
        EXPECT_TRUE(CercaControlloDatiRelazioneSanitaria(1, {2025, 1, 1}, {2025, 12, 31}, dottore, righe, errore, db()))
            << qPrintable(errore);
        QStringList uscita;
        for (const RigaControlloDati &r : righe)
            uscita << r.dipendente + u' ' + r.segno + u' ' + r.dataVisita.toString(u"dd/MM"_qs);
        return uscita;
    }
};

TEST_F(ControlloDatiRelazione, MarksTheDataThatWouldMisleadTheReport)
{
    // Rows come in order of name. The visit of 31/12 is found, so the last day of the period is
    // included.
    EXPECT_EQ(Cerca(), (QStringList{u"BIANCHI ANNA (L) "_qs, u"BLU SARA  31/12"_qs, u"GIALLI PIERO (M) 01/05"_qs,
                                    u"NERI PAOLA (I) 01/06"_qs, u"ROSSI MARIO  01/04"_qs}));
}

TEST_F(ControlloDatiRelazione, TheRowCarriesTheEmployeeAndVisitTexts)
{
    QList<RigaControlloDati> righe;
    QString errore;
    ASSERT_TRUE(CercaControlloDatiRelazioneSanitaria(1, {2025, 1, 1}, {2025, 12, 31}, {}, righe, errore, db()));
    ASSERT_EQ(righe.size(), 5);
    // This row has a date of its own ahead of the visit fields, and those are all empty. In the
    // (M) row it is the reverse: a visit is present and the last two texts, the jobs, differ.
    EXPECT_EQ(righe[0], (RigaControlloDati{u"(L)"_qs, 2, u"BIANCHI ANNA"_qs, u"LICENZIATO"_qs, {2025, 3, 1}, {}, {},
                                           {}, {}}));
    EXPECT_EQ(righe[2], (RigaControlloDati{u"(M)"_qs, 5, u"GIALLI PIERO"_qs, u"ATTIVO"_qs, {}, {2025, 5, 1},
                                           u"IDONEO"_qs, u"MAGAZZINIERE"_qs, u"SALDATORE"_qs}));
}

// The doctor's name selects visits, not employees: all five rows are still listed, also the one
// without a visit.
TEST_F(ControlloDatiRelazione, ADoctorSeesOnlyTheVisitsHeSigned)
{
    // NERI's later visit is another doctor's: his own earlier one, with its judgement, counts.
    EXPECT_EQ(Cerca(u"DR ROSSO"_qs), (QStringList{u"BIANCHI ANNA (L) "_qs, u"BLU SARA  31/12"_qs,
                                                  u"GIALLI PIERO (M) 01/05"_qs, u"NERI PAOLA  01/02"_qs,
                                                  u"ROSSI MARIO  01/04"_qs}));
}

// A visit is its code and company, an employee his code and company: another company's
// visit of ROSSI's visit code, or of an employee of NERI's code, is not theirs.
TEST_F(ControlloDatiRelazione, AnotherCompanysVisitOfTheSameCodeIsNotTheEmployees)
{
    const struct {
        const char *caso;
        const char16_t *sql;
    } casi[] = {
        {"ROSSI's visit code", u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA)"
                               " VALUES (1, 2, 7, 1, 1, '2025-08-08', 'DR BIANCO')"},
        {"NERI's employee code",
         u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO) VALUES (4, 2, 'NERI ALTRA', 1);"
         "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, IDONEIT, FIRMA)"
         " VALUES (9, 2, 4, 1, 1, '2025-09-09', 1, 'DR BIANCO')"},
    };
    // The inserted rows stay, so the second case runs with those of the first in place. Their
    // dates, 08/08 and 09/09, are later than the visits expected in the list, so they would take
    // over if the company were ignored in matching.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        t.Esegui(QString::fromUtf16(c.sql));
        EXPECT_EQ(Cerca(), (QStringList{u"BIANCHI ANNA (L) "_qs, u"BLU SARA  31/12"_qs, u"GIALLI PIERO (M) 01/05"_qs,
                                        u"NERI PAOLA (I) 01/06"_qs, u"ROSSI MARIO  01/04"_qs}));
    }
}

} // namespace
