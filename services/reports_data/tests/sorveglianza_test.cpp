/*
 * Checks the yearly health surveillance counts against a small archive whose expected results can
 * be worked out by hand. Each test starts from the rows loaded by SetUp, adds or changes some
 * where needed, then calls a counting function with a company, a worker criterion and a period or
 * year. Results come back through output parameters, mostly as male/female pairs, with workers of
 * unknown sex named in a separate list. The expected numbers depend on single fixture rows, so a
 * changed row can shift the results of several tests.
 */
#include "services/reports_data/sorveglianza.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/corsaconteggi.h"
#include "services/reports_data/lettura.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <tuple>

using namespace vorkan;
using namespace vorkan::services::reports;

namespace {

using test::Tabella;

// Company 1: two male namesakes (1, 2), a woman dismissed in August (3), a woman hired
// in September and not under surveillance (4), a worker of unknown sex (5). The medical
// visit carries the drug and alcohol test flags.
QString ArchivioSorveglianza()
{
    // The placeholders are the table names for sex, employee state, fitness and exam; their
    // existing entries are deleted first so that the codes mean what is written here. Visits 1 to
    // 5 are the ones that count for company 1 in 2025. The others are there to be left out: 6 is
    // marked NO_AL3B, 7 is an audiometry, 8 is from 2024 and 9 belongs to company 2.
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31001, '%1', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31002, '%1', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31003, '%2', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31004, '%2', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31005, '%3', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31006, '%3', 2, 'Idoneo con Limitazioni', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31007, '%3', 3, 'NON IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31008, '%3', 4, 'SOSPENSIONE IN ATTESA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, ALL3B_TEST_DROGHE, ALL3B_TEST_ALCOL)
  VALUES (31009, '%4', 1, 'VISITA MEDICA', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31010, '%4', 2, 'AUDIOMETRIA', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (1, 1, 'ROSSI MARIO', 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (2, 1, 'ROSSI MARIO', 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN, DAT_LIC)
  VALUES (3, 1, 'PIRAS ANNA', 2, 2, 'S', '2025-08-15');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN, DAT_ASS)
  VALUES (4, 1, 'DEIDDA LIA', 2, 1, 'N', '2025-09-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (5, 1, 'MELIS PAOLO', 0, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (6, 2, 'ALTRO', 1, 1, 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (1, 1, 1, 1, '2025-02-10', 1, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, GG_IDO, NO_AL3B)
  VALUES (2, 1, 1, 1, '2025-05-10', 2, 90, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (3, 1, 2, 1, '2025-03-01', 1, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (4, 1, 3, 1, '2025-01-20', 3, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B, VAL_RIS)
  VALUES (5, 1, 4, 1, '2025-10-01', 4, 'N', 'negativo');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (6, 1, 5, 1, '2025-04-01', 1, 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (7, 1, 1, 2, '2025-06-01', 3, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (8, 1, 1, 1, '2024-06-01', 3, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (9, 2, 6, 1, '2025-06-01', 3, 'N');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (1, 1, '2025-02-10', 'I.1.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (2, 1, '2025-02-10', 'I.1.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (3, 1, '2025-02-10', 'I.1.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (4, 1, '2025-01-20', 'II.2', 'Dermatite');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (8, 1, '2024-06-01', 'X', 'Vecchia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (9, 2, '2025-06-01', 'X', 'Altra azienda');
INSERT INTO VIS_TEST_DROGHE (COD_VIS, COD_AZI, T_AMP, T_COC) VALUES (4, 1, 'P', 'P');
INSERT INTO VIS_TEST_DROGHE (COD_VIS, COD_AZI, T_AMP, T_BUP) VALUES (5, 1, 'N', 'P');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, DRO_INV_SERT, ALC_MAN_NID) VALUES (4, 1, 'P', 'S', 'Carrellista');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_CON_DIP) VALUES (5, 1, 'N', 'S')
)SQL"_qs.arg(Tabella(core::TipoTabella::Sesso), Tabella(core::TipoTabella::StatoDipendente),
             Tabella(core::TipoTabella::Idoneita), Tabella(core::TipoTabella::Esame));
}

// The period is the whole of 2025; kAl also serves as the day on which a worker must be in
// service.
const QDate kDal(2025, 1, 1), kAl(2025, 12, 31);

// The tests change rows, and one drops a table, so they rely on the base class giving each of them
// a fresh archive.
class Sorveglianza : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(ArchivioSorveglianza()); }
    // Left at its defaults throughout, so it narrows nothing; the tests select by company and
    // period.
    core::TFiltroDipendente criterio;
    // Shared by all calls of one test, so an error from an earlier call is still in the list when
    // a later check looks at it.
    QStringList errori;
};

TEST_F(Sorveglianza, WorkersInService)
{
    LavoratoriAttivi attivi;
    ASSERT_TRUE(ContaLavoratoriAttivi(1, criterio, true, kAl, attivi, errori, db()));
    // The men are employees 1 and 2 and the woman is 4, hired on 1 September; 3 left on 15 August.
    // Employee 4 has SOR_SAN 'N', so the pair under surveillance loses her and becomes 2 and 0.
    EXPECT_EQ(attivi.attivi, (ContatoriSesso{2, 1}));
    EXPECT_EQ(attivi.sorvegliati, (ContatoriSesso{2, 0}));
    // The worker of unknown sex is in neither pair: he is named instead.
    const SenzaSesso melis{{5, u"MELIS PAOLO"_qs}};
    EXPECT_EQ(attivi.senzaSesso, melis);

    SorvegliatiAlleDate date;
    ASSERT_TRUE(ContaLavoratoriSorvegliatiAlleDate(1, criterio, 2025, date, errori, db()));
    // The two dates lie on either side of employee 3's dismissal: she is still counted on 30 June
    // and gone by 31 December. Employee 4 is in neither pair, as she is not under surveillance.
    EXPECT_EQ(date.al31Dicembre, (ContatoriSesso{2, 0}));
    EXPECT_EQ(date.al30Giugno, (ContatoriSesso{2, 1}));
    EXPECT_EQ(date.senzaSesso, melis);
}

TEST_F(Sorveglianza, OccupationalDiseases)
{
    ContatoriSesso conta;
    QList<MalattiaProfessionale> malattie;
    SenzaSesso senzaSesso;
    ASSERT_TRUE(ContaMalattieProfessionali(1, criterio, 0, {}, kDal, kAl, conta, malattie, senzaSesso, errori, db()));
    // The second report of employee 1 counts once; his namesake counts on his own.
    EXPECT_EQ(conta, (ContatoriSesso{2, 1}));
    // Four disease rows of 2025 give two lines: visits 1, 2 and 3 share I.1.01 and visit 4 has
    // II.2. The rows of visits 8 and 9 fall outside the year or the company.
    ASSERT_EQ(malattie.size(), 2);
    // The lines follow the disease dates, not the identifiers: II.2 is of 20 January and I.1.01 of
    // 10 February. The disease of 1 April added below therefore comes third.
    EXPECT_EQ(malattie[0].testo, u"II.2 - Dermatite"_qs);
    EXPECT_EQ(malattie[0].conta, (ContatoriSesso{0, 1}));
    EXPECT_EQ(malattie[1].testo, u"I.1.01 - Ipoacusia"_qs);
    EXPECT_EQ(malattie[1].conta, (ContatoriSesso{2, 0}));
    EXPECT_TRUE(senzaSesso.isEmpty());

    // A disease of the worker of unknown sex has its line and no count: he is named.
    t.Esegui(u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL)"
             " VALUES (6, 1, '2025-04-01', 'III.1', 'Tendinite')"_qs);
    // Outputs are emptied before they are reused, so that the second set of expectations does not
    // depend on what the first call left in them.
    conta = {};
    malattie.clear();
    ASSERT_TRUE(ContaMalattieProfessionali(1, criterio, 0, {}, kDal, kAl, conta, malattie, senzaSesso, errori, db()));
    EXPECT_EQ(conta, (ContatoriSesso{2, 1}));
    ASSERT_EQ(malattie.size(), 3);
    // Visit 6 is marked NO_AL3B, yet its disease is listed: the mark that leaves a visit out of
    // the fitness judgements does not hide a disease.
    EXPECT_EQ(malattie[2].testo, u"III.1 - Tendinite"_qs);
    EXPECT_EQ(malattie[2].conta, (ContatoriSesso{}));
    EXPECT_EQ(senzaSesso, (SenzaSesso{{5, u"MELIS PAOLO"_qs}}));
}

// A worker is his employee code: two employees of one name with one disease on one day
// count 2, one employee with it on two visits of one day counts 1.
TEST_F(Sorveglianza, OccupationalDiseasesByWorker)
{
    // Gives employee 1 a second visit on 10 February with the same disease, so that only the
    // employee code can tell one worker seen twice from two workers.
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NO_AL3B) VALUES (30, 1, 1, 2, '2025-02-10', 'N');\n"
             "UPDATE VISITE SET DAT_VIS = '2025-02-10' WHERE COD_VIS = 1;\n"
             "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (30, 1, '2025-02-10', 'I.1.01', 'Ipoacusia');\n"_qs);
    // filtro is not passed to the count. It names the employees who keep I.1.01 in that case, and
    // the loop tests it to decide whether employee 2's row must be moved away.
    const struct {
        const char *caso;
        QString filtro;
        ContatoriSesso atteso;
    } casi[] = {
        {"two employees of one name", u"1, 2"_qs, {2, 0}},
        {"one employee, two visits of one day", u"1"_qs, {1, 0}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Puts all four rows back on I.1.01, so no case depends on the one before it. In the
        // second case visit 3, the only row of employee 2, then moves to 'Z'; visits 1, 2 and 30
        // remain, all of employee 1, and the count drops from 2 to 1.
        t.Esegui(u"UPDATE VIS_MAL_PRO SET IDENT = 'I.1.01' WHERE COD_VIS IN (1, 2, 3, 30)"_qs);
        if (c.filtro == u"1"_qs)
            t.Esegui(u"UPDATE VIS_MAL_PRO SET IDENT = 'Z' WHERE COD_VIS = 3"_qs);
        ContatoriSesso conta;
        QList<MalattiaProfessionale> malattie;
        SenzaSesso senzaSesso;
        ASSERT_TRUE(ContaMalattieProfessionali(1, criterio, 0, {}, kDal, kAl, conta, malattie, senzaSesso, errori, db()));
        // Looked up by text because the list also holds Dermatite and, in the second case, the
        // line for 'Z', so a fixed position would be fragile.
        const auto ipoacusia = std::find_if(malattie.cbegin(), malattie.cend(), [](const MalattiaProfessionale &m) {
            return m.testo == u"I.1.01 - Ipoacusia"_qs;
        });
        // Must be fatal: the next line dereferences the iterator.
        ASSERT_NE(ipoacusia, malattie.cend());
        EXPECT_EQ(ipoacusia->conta, c.atteso);
    }
}

TEST_F(Sorveglianza, FitnessJudgements)
{
    // The first index of giudizi is the judgement, the second the sex: 0 unknown, 1 male, 2
    // female.
    GiudiziIdoneita g;
    // The argument true skips visits marked NO_AL3B, which leaves out visit 6 and with it employee
    // 5.
    ASSERT_TRUE(ContaGiudiziIdoneita(1, criterio, 0, {}, true, kDal, kAl, g, errori, db()));
    EXPECT_EQ(g.visitati, (ContatoriSesso{2, 2}));
    // The temporary "Idoneo con Limitazioni" is code 7.
    EXPECT_EQ(g.giudizi[7][1], 1);
    // This one is employee 2. Employee 1 was also judged IDONEO in February, but only his May
    // judgement counts, the one with 90 days; otherwise this would be 2. His audiometry of June,
    // judged unfit, does not replace it either.
    EXPECT_EQ(g.giudizi[1][1], 1);
    // Employee 3, whose visit 4 is judged NON IDONEO.
    EXPECT_EQ(g.giudizi[4][2], 1);
    // Employee 4's pending suspension has a row of its own and also produces the warning checked
    // below, which quotes her name and the description from the table.
    EXPECT_EQ(g.giudizi[11][2], 1);
    EXPECT_EQ(g.giudizi[1][0], 0);
    EXPECT_EQ(g.avvisi, QStringList{u"- DEIDDA LIA, stato idoneità : SOSPENSIONE IN ATTESA"_qs});
    // Only a worker counted is named.
    EXPECT_TRUE(g.senzaSesso.isEmpty());

    // Without skipping, the excluded visit of the worker of unknown sex counts.
    GiudiziIdoneita tutti;
    ASSERT_TRUE(ContaGiudiziIdoneita(1, criterio, 0, {}, false, kDal, kAl, tutti, errori, db()));
    // Visit 6 is judged IDONEO, so it lands in row 1 under unknown sex. The visitati pair has no
    // place for such a worker and stays at 2 and 2; the list of names accounts for him.
    EXPECT_EQ(tutti.giudizi[1][0], 1);
    EXPECT_EQ(tutti.visitati, (ContatoriSesso{2, 2}));
    EXPECT_EQ(tutti.senzaSesso, (SenzaSesso{{5, u"MELIS PAOLO"_qs}}));
}

TEST_F(Sorveglianza, AlcoholAndDrugChecks)
{
    ControlliAlcolDroghe c;
    ASSERT_TRUE(ContaControlliAlcolDroghe(1, criterio, 0, {}, kDal, kAl, c, errori, db()));
    // The tested workers are employees 1 to 4, whose exam 1 carries both test flags. Employee 1
    // has two such visits and counts once; employee 5's visit is marked NO_AL3B.
    EXPECT_EQ(c.drogheControllati, (ContatoriSesso{2, 2}));
    // Two positive substances count the worker once; buprenorphine alone counts not.
    EXPECT_EQ(c.droghePositivi, (ContatoriSesso{0, 1}));
    // Confirmation comes from DRO_ESITO 'P' and referral from DRO_INV_SERT 'S', both on visit 4.
    // Visit 5 has the outcome 'N', so it adds nothing.
    EXPECT_EQ(c.drogheConfermati, (ContatoriSesso{0, 1}));
    EXPECT_EQ(c.drogheInviatiSert, (ContatoriSesso{0, 1}));
    EXPECT_EQ(c.drogheDipendenze, (ContatoriSesso{}));
    EXPECT_EQ(c.alcolControllati, (ContatoriSesso{2, 2}));
    // The two alcohol results belong to different women: ALC_MAN_NID is filled in for employee 3
    // on visit 4, while ALC_CON_DIP is 'S' for employee 4 on visit 5.
    EXPECT_EQ(c.alcolNonIdonei, (ContatoriSesso{0, 1}));
    EXPECT_EQ(c.alcolDipendenze, (ContatoriSesso{0, 1}));
}

TEST_F(Sorveglianza, RiskExposures)
{
    // Risks 1 and 2 share statutory code 5, 3 is outside the list. Employee 7 has no
    // visit and is in service: his own risks count as exposures.
    t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = '%1';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31101, '%1', 1, 'RUMORE', 'S', 5);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31102, '%1', 2, 'VIBRAZIONI', 'S', 5);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31103, '%1', 3, 'STRESS', 'S', 0);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31104, '%1', 4, 'CHIMICO', 'S', 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (7, 1, 'SANNA ELISA', 2, 1, 'S');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (7, 1, 1);
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (7, 2, 1);
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (7, 3, 1);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (2, 1, 1);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (2, 1, 3);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, NON_IDO) VALUES (3, 1, 4, 'S');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (4, 1, 1);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (4, 1, 2)
)SQL"_qs.arg(Tabella(core::TipoTabella::RischioDipendente)));
    // Each row of the results holds three numbers by sex: unknown, male, female.
    RischiEsposizioni r;
    // One woman among the workers: the two exposed women of row 5 are capped to one.
    ASSERT_TRUE(ContaRischiEsposizioni(1, criterio, 2025, 0, {}, {}, {}, {{5, 1}, {5, 5}}, r, errori, db()));
    using Riga = std::array<int, 3>;
    // The man is employee 1, through visit 2. The women are employee 3, through visit 4, and
    // employee 7, through her own risks. Each of them has both risk 1 and risk 2, but since these
    // share code 5 she counts once, giving two women before the cap.
    EXPECT_EQ(r.esposti[5], (Riga{0, 1, 1}));
    EXPECT_EQ(r.esposti[3], (Riga{0, 1, 0}));
    // Employee 7 has no visit, so among the women only employee 3 was both exposed and visited.
    EXPECT_EQ(r.visitati[5], (Riga{0, 1, 1}));
    EXPECT_EQ(r.visitati[3], (Riga{0, 1, 0}));
    // Limitations without per-risk judgements apply to every risk of the visit; a
    // per-risk unfit mark to its own risk only.
    EXPECT_EQ(r.prescrizioni[5], (Riga{0, 1, 0}));
    // Visit 3 is judged IDONEO without limitations, so employee 2 has nothing to add here.
    EXPECT_EQ(r.prescrizioni[3], (Riga{0, 0, 0}));
    // Visit 4 is unfit as a whole, which puts employee 3 in row 5. Visit 3 is judged fit, so
    // employee 2 reaches row 3 only through the NON_IDO mark on risk 4.
    EXPECT_EQ(r.nonIdonei[5], (Riga{0, 0, 1}));
    EXPECT_EQ(r.nonIdonei[3], (Riga{0, 1, 0}));
    // Risks whose statutory code is 0 are grouped by description and sex. Only STRESS is such a
    // risk, for employee 7 and employee 1, hence two lines.
    ASSERT_EQ(r.altri.size(), 2);
    EXPECT_EQ(r.altri[0].chiave, u"STRESS=F"_qs);
    // Employee 7 is exposed through her own risk without any visit: exposed 1, all the rest 0. In
    // the line for men, employee 1's visit 2 adds the visit and its limitations.
    EXPECT_EQ(std::tie(r.altri[0].visitati, r.altri[0].esposti, r.altri[0].prescrizioni, r.altri[0].nonIdonei),
              std::make_tuple(0, 1, 0, 0));
    EXPECT_EQ(r.altri[1].chiave, u"STRESS=M"_qs);
    EXPECT_EQ(std::tie(r.altri[1].visitati, r.altri[1].esposti, r.altri[1].prescrizioni, r.altri[1].nonIdonei),
              std::make_tuple(1, 1, 1, 0));
    // Employee 2's risks all carry a code: he is in none of these totals.
    EXPECT_EQ(r.altriEsposti, (ContatoriSesso{1, 1}));
    // Fewer than the exposed, as employee 7 was not visited.
    EXPECT_EQ(r.altriVisitati, (ContatoriSesso{1, 0}));
    EXPECT_EQ(r.altriPrescrizioni, (ContatoriSesso{1, 0}));
    EXPECT_EQ(r.altriNonIdonei, (ContatoriSesso{}));
}

// An import can bring company 1's visit codes into company 2: what hangs on company 2's
// visits 1, 2 and 4 (a disease, drug and alcohol checks, a risk) changes no count of company 1.
TEST_F(Sorveglianza, AnotherCompanysVisitOfTheSameCodeCountsThereAlone)
{
    // Flattens the counts into a list of strings, so that the states before and after can be
    // compared in one step and a difference shows in the output. It uses EXPECT because the ASSERT
    // macros cannot be used in a function that returns a value.
    const auto conti = [this] {
        const auto testo = [](const ContatoriSesso &c) { return u"%1/%2"_qs.arg(c.maschi).arg(c.femmine); };
        QStringList r;
        ContatoriSesso malattie;
        QList<MalattiaProfessionale> elenco;
        SenzaSesso senzaSesso;
        EXPECT_TRUE(
            ContaMalattieProfessionali(1, criterio, 0, {}, kDal, kAl, malattie, elenco, senzaSesso, errori, db()));
        r << testo(malattie);
        for (const MalattiaProfessionale &m : elenco)
            r << m.testo + testo(m.conta);
        ControlliAlcolDroghe c;
        EXPECT_TRUE(ContaControlliAlcolDroghe(1, criterio, 0, {}, kDal, kAl, c, errori, db()));
        for (const ContatoriSesso &x : {c.drogheControllati, c.droghePositivi, c.drogheConfermati, c.drogheInviatiSert,
                                        c.drogheDipendenze, c.alcolControllati, c.alcolNonIdonei, c.alcolInviatiCentro,
                                        c.alcolDipendenze})
            r << testo(x);
        RischiEsposizioni rischi;
        EXPECT_TRUE(ContaRischiEsposizioni(1, criterio, 2025, 0, {}, {}, {}, {}, rischi, errori, db()));
        r << QString::number(rischi.altri.size()) << testo(rischi.altriVisitati) << testo(rischi.altriNonIdonei);
        return r;
    };
    // Gives company 1's visit 2 a row for risk 1, so that company 2's row with the same visit and
    // risk codes, marked NON_IDO, has something it could be confused with.
    t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (2, 1, 1)"_qs);
    // Must be taken before company 2's rows are inserted, as it is the reference for the
    // comparison.
    const QStringList prima = conti();
    // The new visits repeat the dates of company 1's, so the period cannot keep them apart; only
    // the company code can. If rows were matched by visit code alone, the positive test on visit 2
    // would be charged to employee 1 and the positives would go from 0/1 to 1/1.
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (1, 2, 6, 1, '2025-02-10', 3, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (2, 2, 6, 1, '2025-05-10', 3, 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B) VALUES (4, 2, 6, 1, '2025-01-20', 3, 'N');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (4, 2, '2025-01-20', 'I.1.01', 'Ipoacusia');
INSERT INTO VIS_TEST_DROGHE (COD_VIS, COD_AZI, T_AMP, T_COC) VALUES (2, 2, 'P', 'P');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, DRO_INV_SERT, ALC_MAN_NID) VALUES (2, 2, 'P', 'S', 'Gruista');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, NON_IDO) VALUES (2, 2, 1, 'S')
)SQL"_qs);
    EXPECT_EQ(conti(), prima);
    // Also covers both runs of the lambda, which append to the same list.
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
}

TEST_F(Sorveglianza, CodeTableReadOnceAgreesWithTheRecord)
{
    // Besides the fixture: a suspended worker, one dismissed without a date, a sex
    // written in lower case, a sex and a state without an entry, a hiring to come.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31201, '%1', 3, 'SOSPESO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31202, '%2', 3, 'femminile', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (8, 1, 'SOSPESO', 3, 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (9, 1, 'SENZA DATA', 1, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, DAT_ASS) VALUES (10, 1, 'NUOVO', 9, 9, '2025-10-01')
)SQL"_qs.arg(Tabella(core::TipoTabella::StatoDipendente), Tabella(core::TipoTabella::Sesso)));
    // Both the list and the code tables are loaded after the inserts above, so that the two sides
    // compare the same data.
    records::TRL_Dipendente lista(db());
    ASSERT_TRUE(lista.Carica(criterio, {}, false));
    // Six employees of the fixture plus the three just added, from both companies; it also proves
    // that the loop below does not pass by running over nothing.
    ASSERT_EQ(lista.Conta(), 9);
    VociDipendenti voci(db());
    ASSERT_TRUE(voci.Carica(errori));
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Dipendente *d = lista.Elemento(i);
        // The record's own methods are the reference: the values worked out from the tables read
        // once must match them for every employee.
        EXPECT_EQ(voci.SessoMF(*d), d->GetSessoMF()) << d->GetCOD_DIP();
        // The dates probe the edges: before the hirings of September and October, exactly on
        // employee 3's dismissal day, and at the end of the year. Both values of seSospeso are
        // tried because employee 8 is suspended.
        for (const QDate &data : {QDate(2025, 1, 1), QDate(2025, 8, 15), kAl})
            for (const bool seSospeso : {false, true})
                EXPECT_EQ(voci.IsAttivoAllaData(*d, data, seSospeso), d->IsAttivoAllaData(data, seSospeso))
                    << d->GetCOD_DIP() << " " << data.toString(Qt::ISODate).toStdString() << " " << seSospeso;
    }
}

TEST_F(Sorveglianza, FailedReadReportsNoCount)
{
    // Removing the table makes the read itself fail, which is a different outcome from finding no
    // diseases.
    t.Esegui(u"DROP TABLE VIS_MAL_PRO"_qs);
    // Starts from a value the count could not produce from these rows, so an unchanged pair proves
    // that a failed read leaves the output alone and does not set it to zero.
    ContatoriSesso conta{5, 5};
    QList<MalattiaProfessionale> malattie;
    SenzaSesso senzaSesso;
    EXPECT_FALSE(ContaMalattieProfessionali(1, criterio, 0, {}, kDal, kAl, conta, malattie, senzaSesso, errori, db()));
    EXPECT_EQ(conta, (ContatoriSesso{5, 5}));
    // Exactly one message, with a prefix that tells the user which count failed.
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u"Malattie professionali : "_qs));
}

TEST_F(Sorveglianza, RunReadsEachCompanyCriterionAndStatementOnce)
{
    // No worker of the fixture is given a COD_STA, so this criterion matches nobody.
    core::TFiltroDipendente sito;
    sito.SetCOD_STA(7);
    const auto attivi = [&](int azienda, const core::TFiltroDipendente &c) {
        LavoratoriAttivi conta;
        EXPECT_TRUE(ContaLavoratoriAttivi(azienda, c, true, kAl, conta, errori, db()));
        return conta.attivi;
    };
    const auto visitati = [&] {
        GiudiziIdoneita g;
        EXPECT_TRUE(ContaGiudiziIdoneita(1, criterio, 0, {}, true, kDal, kAl, g, errori, db()));
        return g.visitati;
    };
    {
        // The run is not passed to the counting functions: while this object lives, calls on the
        // same connection use what was already read. The block sets its end, and the inserts
        // inside it show which reads are repeated.
        const CorsaConteggi corsa(db());
        EXPECT_EQ(visitati(), (ContatoriSesso{2, 2}));
        // Companies and criteria are kept apart.
        EXPECT_EQ(attivi(1, criterio), (ContatoriSesso{2, 1}));
        // Company 2 has only employee 6. If the workers kept for company 1 were returned here, the
        // result would be 2 and 1.
        EXPECT_EQ(attivi(2, criterio), (ContatoriSesso{1, 0}));
        // Same company as before but another criterion: an empty pair shows that the criterion is
        // part of what tells the stored reads apart.
        EXPECT_EQ(attivi(1, sito), (ContatoriSesso{}));
        // A worker hired now is not seen by the run, which read company 1 once.
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (20, 1, 'NUOVO', 2, 1, 'S')"_qs);
        EXPECT_EQ(attivi(1, criterio), (ContatoriSesso{2, 1}));
        SorvegliatiAlleDate date;
        // A different function shares the same stored workers. With a fresh read the woman just
        // hired, who is under surveillance, would make this 2 and 1.
        ASSERT_TRUE(ContaLavoratoriSorvegliatiAlleDate(1, criterio, 2025, date, errori, db()));
        EXPECT_EQ(date.al31Dicembre, (ContatoriSesso{2, 0}));
        // Nor his visit: the statement of the visits was read once for the run.
        t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT, NO_AL3B)"
                 " VALUES (20, 1, 20, 1, '2025-07-01', 1, 'N')"_qs);
        EXPECT_EQ(visitati(), (ContatoriSesso{2, 2}));
    }
    // With the run over, the same calls read the archive again: employee 20 joins employee 4 among
    // the active women, and her July visit raises the visited women from 2 to 3. This also proves
    // that the rows inserted during the run were countable.
    EXPECT_EQ(attivi(1, criterio), (ContatoriSesso{2, 2}));
    EXPECT_EQ(visitati(), (ContatoriSesso{2, 3}));
}

} // namespace
