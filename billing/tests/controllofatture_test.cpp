/*
 * Tests the list of invoices and the heading text that describes its criteria, on four invoices
 * inserted by SetUp. A table of criteria is run through both functions, with Estremi reducing the
 * rows to number and year so that content and order are compared at once. A last load without
 * criteria then checks the formatted cells. Amounts are expected in Italian form, so the fixture
 * sets that default locale and TearDown restores the earlier one.
 */
#include "billing/controllofatture.h"

#include "tests/support/databasetemporaneo.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

class ControlloFatture : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The invoices cover a part payment, no payment, a payment in the second slot alone, and
        // one whose company 7 is not in AZIENDE and which has no state.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT, DAT_PA1, IMP_PA1, TIP_PA1, STATO)
  VALUES (1, '10', 2025, '2025-03-01', 1234.5, '2025-03-20', 1000, 'B', 'A');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT, STATO) VALUES (1, '9', 2025, '2025-02-01', 50, 'N');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT, DAT_PA2, IMP_PA2, TIP_PA2, STATO)
  VALUES (2, '3', 2024, '2024-06-30', 80, '2024-07-10', 80, 'C', 'P');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT) VALUES (7, '4', 2024, '2024-01-15', 10)
)SQL"_qs);
    }
    void TearDown() override { QLocale::setDefault(m_locale); }
    QStringList Estremi(const CriteriControlloFatture &c)
    {
        QList<RigaControlloFatture> righe;
        QString errore;
        EXPECT_TRUE(CaricaControlloFatture(c, righe, errore, db())) << errore.toStdString();
        QStringList e;
        // The second word of "Nr. 10/2025 del 01/03/2025" is "10/2025".
        for (const RigaControlloFatture &r : righe)
            e << r.estremi.section(u' ', 1, 1);
        return e;
    }

private:
    // Initialised when the fixture is built, before SetUp changes the default, so it holds the
    // locale to go back to.
    QLocale m_locale;
};

TEST_F(ControlloFatture, FiltersAndRows)
{
    // Year "0" and an empty year both mean no year filter. Rows come by year and then by number as
    // a number: 9/2025 precedes 10/2025, which a text order would reverse. The last case finds
    // nothing because invoice 4/2024 has no state, and state 1 does not match that.
    struct Caso {
        CriteriControlloFatture criteri;
        QStringList estremi;
        QString testo;
    } casi[] = {
        {{0, u"0"_qs, {}, {}, 0}, {u"3/2024"_qs, u"4/2024"_qs, u"9/2025"_qs, u"10/2025"_qs}, u""_qs},
        {{0, u""_qs, {}, {}, 0}, {u"3/2024"_qs, u"4/2024"_qs, u"9/2025"_qs, u"10/2025"_qs}, u""_qs},
        {{1, u"2025"_qs, {}, {}, 0}, {u"9/2025"_qs, u"10/2025"_qs}, u"Anno  2025"_qs},
        {{0, u"0"_qs, QDate(2025, 1, 1), QDate(2025, 2, 28), 0}, {u"9/2025"_qs},
         u" Periodo fatture dal 01/01/2025 al 28/02/2025"_qs},
        // A range whose start follows its end is left out of the filter and the heading.
        {{0, u"0"_qs, QDate(2025, 3, 1), QDate(2025, 1, 1), 0},
         {u"3/2024"_qs, u"4/2024"_qs, u"9/2025"_qs, u"10/2025"_qs}, u""_qs},
        {{0, u"0"_qs, {}, {}, 2}, {u"3/2024"_qs}, u" Stato fattura Pagato"_qs},
        {{0, u"2024"_qs, {}, {}, 1}, {}, u"Anno  2024 Stato fattura Non pagato"_qs},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(Estremi(c.criteri), c.estremi) << c.testo.toStdString();
        EXPECT_EQ(TestoCriteriControlloFatture(c.criteri), c.testo);
    }
    QList<RigaControlloFatture> righe;
    QString errore;
    ASSERT_TRUE(CaricaControlloFatture({}, righe, errore, db()));
    ASSERT_EQ(righe.size(), 4);
    // The invoice of a company no longer stored, with no state set.
    EXPECT_FALSE(righe[1].aziendaTrovata);
    EXPECT_EQ(righe[1].azienda, QString());
    EXPECT_EQ(righe[1].stato, QString());
    // Only a second payment: the cell begins with the line break.
    EXPECT_EQ(righe[0].pagamenti, u"\r\n10/07/2024 E.80,00 Contanti"_qs);
    EXPECT_EQ(righe[0].stato, u"Pagata"_qs);
    EXPECT_EQ(righe[3].azienda, u"Officine Sarde"_qs);
    EXPECT_EQ(righe[3].estremi, u"Nr. 10/2025 del 01/03/2025"_qs);
    EXPECT_EQ(righe[3].importo, u"E. 1.234,50"_qs);
    EXPECT_EQ(righe[3].pagamenti, u"20/03/2025 E.1.000,00 Bonifico"_qs);
    EXPECT_EQ(righe[3].stato, u"Acconto"_qs);
}
