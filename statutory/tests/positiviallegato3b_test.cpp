/*
 * Runs the loader of test outcomes on a small archive and compares the rows, in order, with
 * hand-written lists. One test checks whole rows; the others use a fixture helper that keeps just
 * the workers' names, to check the filters by company, period and doctor and the match of employee
 * to company.
 */
#include "statutory/positiviallegato3b.h"

#include "statutory/tests/archiviopositivi.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

class PositiviAllegato3B : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(test::kArchivioPositivi); }
    QStringList Dipendenti(int azienda, const QDate &da, const QDate &a, const QString &dottore = {})
    {
        QList<PositivoAllegato3B> righe;
        QString errore;
        // EXPECT, not ASSERT: a fatal assertion needs a void function, and this one returns the
        // names.
        EXPECT_TRUE(CaricaPositiviAllegato3B(azienda, da, a, dottore, righe, errore, db())) << errore.toStdString();
        QStringList nomi;
        for (const PositivoAllegato3B &r : righe)
            nomi << r.dipendente;
        return nomi;
    }
};

TEST_F(PositiviAllegato3B, TheDescriptionJoinsWhatIsSet)
{
    QList<PositivoAllegato3B> righe;
    QString errore;
    // Company 0, null dates and an empty doctor leave the filters open, so rows of both companies
    // come back.
    ASSERT_TRUE(CaricaPositiviAllegato3B(0, {}, {}, {}, righe, errore, db()));
    EXPECT_EQ(righe, (QList<PositivoAllegato3B>{
                         {u"Officine Sarde"_qs, u"ROSSI MARIO"_qs, u"05/02/2025 LAB Positivo"_qs},
                         {u"Officine Sarde"_qs, u"PIRAS ANNA"_qs, u"Negativo Carrellista"_qs},
                         {u"Cantieri Navali"_qs, u"MELIS LUCA"_qs, u"Positivo"_qs}}));
}

TEST_F(PositiviAllegato3B, ByCompanyAndPeriodEachBoundOpenWhenUnset)
{
    struct Caso {
        int azienda;
        QDate da, a;
        QStringList attesi;
    };
    // The last case shows that the period does not go by the date in the description: ROSSI's
    // 05/02/2025 lies between its bounds, yet he is left out.
    const Caso casi[] = {
        {1, {}, {}, {u"ROSSI MARIO"_qs, u"PIRAS ANNA"_qs}},
        {0, {}, {2025, 6, 1}, {u"ROSSI MARIO"_qs, u"PIRAS ANNA"_qs}},
        {0, {2025, 3, 1}, {}, {u"PIRAS ANNA"_qs, u"MELIS LUCA"_qs}},
        {0, {2025, 2, 2}, {2025, 8, 31}, {u"PIRAS ANNA"_qs}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(Dipendenti(c.azienda, c.da, c.a), c.attesi) << c.azienda << c.da.toString().toStdString();
    // A doctor user sees the visits he signed.
    EXPECT_EQ(Dipendenti(0, {}, {}, u"DR A"_qs), (QStringList{u"ROSSI MARIO"_qs, u"MELIS LUCA"_qs}));
}

// Company 2's employee of ROSSI's code is not the tested worker of company 1's outcome.
TEST_F(PositiviAllegato3B, AnotherCompanysEmployeeOfTheSameCodeIsNotTheTestedOne)
{
    // Code 1 now exists in both companies, so a match on the code alone could bring in ROSSI
    // ALTRO.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 2, 'ROSSI ALTRO')"_qs);
    EXPECT_EQ(Dipendenti(1, {}, {}), (QStringList{u"ROSSI MARIO"_qs, u"PIRAS ANNA"_qs}));
}

} // namespace
