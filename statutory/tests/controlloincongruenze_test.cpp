/*
 * Checks the consistency controls on a company's yearly counts, first on plain objects and then on
 * a small database. The plain tests cover the comparison of each risk with the totals, the filling
 * of head counts that all read zero, and the heading put before a company's messages. The database
 * tests run ControllaIncongruenze, which prepares the data object for a company and year and
 * leaves in the message list what was found, or why the preparation failed.
 */
#include "statutory/controlloincongruenze.h"

#include "core/base/globali.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/preparazioniallegato3b.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

// Used by both the plain and the database tests, which reach the same message by different ways.
// In both, RUMORE is the risk with code 9.
const QString kSoggettiM = u"Il nr. di dipendenti maschili soggetti a sorv. san. per il rischio RUMORE risulta "
                           "essere superiore al nr. di dipendenti totali maschili soggetti a sorv. san."_qs;

TEST(ControlloRischiAllegato3B, ComparesTheUncappedCountsWithTheTotals)
{
    TOggetto_Allegato3B_2016 d;
    d.Soggetti = {3, 2};
    d.Visitati = {2, 1};
    // The capped tables are never read: they cannot exceed.
    d.SoggettiRischio[1] = d.VisitatiRischio[1] = {0, 99, 99};
    // The last two numbers of each entry are men and women. Against totals of 3 and 2 subjects, 4
    // and 3 are both too many; of 2 and 1 visited, only the 2 women are. The leading 5 is higher
    // than the totals but gives no message.
    d.SoggettiRischioNonLimitati[9] = {5, 4, 3};  // men over, women over
    d.VisitatiRischioNonLimitati[9] = {5, 2, 2};  // men equal, women over
    d.SoggettiRischioNonLimitati[0] = {0, 3, 2};  // equal: nothing
    d.VisitatiRischioNonLimitati[26] = {0, 3, 0}; // the last code is checked
    // The list starts with an entry to show that the function adds to it and does not clear it.
    QStringList controlli{u"prima"_qs};
    ControllaRischiAllegato3B(d, controlli);
    // The order is checked too: within code 9 the subjects come before the visited and men before
    // women, and code 26 comes last.
    EXPECT_EQ(controlli,
              (QStringList{
                  u"prima"_qs,
                  kSoggettiM,
                  u"Il nr. di dipendenti femminili soggetti a sorv. san. per il rischio RUMORE risulta essere "
                  "superiore al nr. di dipendenti totali femminili soggetti a sorv. san."_qs,
                  u"Il nr. di dipendenti femminili visitati per il rischio RUMORE risulta essere superiore al nr. di "
                  "dipendenti totali femminili visitati."_qs,
                  u"Il nr. di dipendenti maschili visitati per il rischio INFRASUONI / ULTRASUONI risulta essere "
                  "superiore al nr. di dipendenti totali maschili visitati."_qs,
              }));
}

TEST(ControlloRischiAllegato3B, HeadCountsFromTheSubjectsOnlyWhenAllFourReadZero)
{
    struct Caso {
        QStringList teste; // M 30/06, M 31/12, F 30/06, F 31/12
        QStringList attese;
    };
    // These are the 7 men and 4 women of Soggetti, each used for both dates.
    const QStringList dalleVisite{u"7"_qs, u"7"_qs, u"4"_qs, u"4"_qs};
    // A missing text, one that is not a number and "-0" all read as zero, so the second case is
    // filled like the first. In the last two a single count other than zero is enough to leave all
    // four as they were, zeros included.
    const Caso casi[] = {
        {{u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs}, dalleVisite},
        {{{}, u"abc"_qs, u"0"_qs, u"-0"_qs}, dalleVisite},
        {{u"0"_qs, u"0"_qs, u"0"_qs, u"1"_qs}, {u"0"_qs, u"0"_qs, u"0"_qs, u"1"_qs}},
        {{u"2"_qs, u"0"_qs, u"0"_qs, u"0"_qs}, {u"2"_qs, u"0"_qs, u"0"_qs, u"0"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.teste.join(u'/').toStdString());
        TOggetto_Allegato3B_2016 d;
        d.Soggetti = {7, 4};
        d.Maschi3006 = c.teste[0];
        d.Maschi3112 = c.teste[1];
        d.Femmine3006 = c.teste[2];
        d.Femmine3112 = c.teste[3];
        ForzaDipendentiAllegato3B(d);
        EXPECT_EQ((QStringList{d.Maschi3006, d.Maschi3112, d.Femmine3006, d.Femmine3112}), c.attese);
    }
}

TEST(ControlloRischiAllegato3B, BlockOfOneCompany)
{
    const QString asterischi(44, u'*');
    EXPECT_EQ(BloccoIncongruenze(u"Officine Sarde"_qs, {u"a"_qs, u"b"_qs}),
              (QStringList{asterischi, u"AZIENDA Officine Sarde"_qs, asterischi, u"a"_qs, u"b"_qs}));
    // Without messages there is no block at all, so a company with nothing to report does not
    // leave a bare heading.
    EXPECT_TRUE(BloccoIncongruenze(u"Officine Sarde"_qs, {}).isEmpty());
}

// Two men under surveillance exposed to noise: ROSSI in service at 31/12 and not visited,
// PIRAS visited in the year and dismissed before 31/12. Two subjects for the risk, one
// in all.
class IncongruenzeSuArchivio : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        using test::Tabella;
        // The rows of the five lists are deleted first, so that the codes inserted here are the
        // only ones defined for them. The placeholders are filled in the order of the arguments
        // below, so %5 is the list of risks, where RUMORE is tied to code 9. The dismissal date of
        // 15/08 falls between the two head count dates, which makes the counts at 30/06 and 31/12
        // differ.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4', '%5');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (1, 'Stabilimento principale', 'Cagliari', 'CA', 'Via Porto 1', 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (11, 1, 'Saldatura', 1);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31001, '%1', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31003, '%2', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31004, '%2', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31005, '%3', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31009, '%4', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31101, '%5', 1, 'RUMORE', 'S', 9);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (1, 1, 11, 'ROSSI MARIO', 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN, DAT_LIC)
  VALUES (2, 1, 11, 'PIRAS LUCA', 1, 2, 'S', '2025-08-15');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (1, 1, 1);
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (2, 1, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (1, 1, 2, 1, '2025-03-01', 1, 'N');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (1, 1, 1)
)SQL"_qs.arg(Tabella(core::TipoTabella::Sesso), Tabella(core::TipoTabella::StatoDipendente),
             Tabella(core::TipoTabella::Idoneita), Tabella(core::TipoTabella::Esame),
             Tabella(core::TipoTabella::RischioDipendente)));
    }
    // This member is built with the fixture, before SetUp runs, so it gets the connection while
    // the rows are not there yet.
    PreparazioniArchivio preparazioni{db()};
    TOggetto_Allegato3B_2016 dati;
    QStringList controlli;
};

TEST_F(IncongruenzeSuArchivio, RiskSubjectsAboveTheTotalAreReported)
{
    // A value left from an earlier company must be replaced by the preparation, not kept.
    dati.RagioneSociale = u"di prima"_qs;
    ASSERT_TRUE(ControllaIncongruenze(preparazioni, 1, 0, 2025, false, {}, {}, dati, controlli));
    EXPECT_EQ(dati.RagioneSociale, u"Officine Sarde"_qs);
    // Only one man is in the total while two are subjects for the noise risk: 2 is more than 1,
    // which gives the message checked below.
    EXPECT_EQ(dati.Soggetti, (ContatoriSesso{1, 0}));
    ASSERT_FALSE(controlli.isEmpty());
    EXPECT_EQ(controlli[0], kSoggettiM);
    // Without the flag no head count is made up.
    EXPECT_EQ(dati.Maschi3006, u"0"_qs);
    EXPECT_EQ(dati.Maschi3112, u"0"_qs);
}

TEST_F(IncongruenzeSuArchivio, WithTheFlagTheHeadCountsStillReadTheActiveEmployees)
{
    // The fifth argument is the flag. With false, in the test above, both counts of men stay at 0;
    // with true they are 2 and 1. Since these are not zero, the women's zeros are left alone as
    // well.
    ASSERT_TRUE(ControllaIncongruenze(preparazioni, 1, 0, 2025, true, {}, {}, dati, controlli));
    // ROSSI is active at both dates, PIRAS at 30/06: nothing reads 0, nothing is forced.
    EXPECT_EQ((QStringList{dati.Maschi3006, dati.Maschi3112, dati.Femmine3006, dati.Femmine3112}),
              (QStringList{u"2"_qs, u"1"_qs, u"0"_qs, u"0"_qs}));
}

TEST_F(IncongruenzeSuArchivio, AFailedPreparationIsReturnedAndListed)
{
    // No company 99 was inserted. The failure gives exactly one message, so no comparison adds its
    // own to the list after it.
    EXPECT_FALSE(ControllaIncongruenze(preparazioni, 99, 0, 2025, true, {}, {}, dati, controlli));
    ASSERT_EQ(controlli.size(), 1);
    EXPECT_TRUE(controlli[0].startsWith(u"Errori occorsi durante la preparazione valori : "_qs))
        << controlli[0].toStdString();
}

} // namespace
