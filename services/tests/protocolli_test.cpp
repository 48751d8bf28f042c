/*
 * Checks how the exams, risks and vaccinations of several job roles are merged into one result,
 * either from a department's rows or from the job roles' own defaults. Each merge takes the job
 * role codes in order, fills the structure passed to it and returns an outcome. Exams compete by
 * periodicity, while risks and vaccinations keep the first row met. One database is built for the
 * whole suite and shared, so a test that alters it has to restore it before ending.
 */
#include "services/protocolli.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::services;

namespace {

// Visit kinds as the protocol rows store them: "P", "R", "S".
constexpr int P = 1;
constexpr int R = 2;
constexpr int S = 3;

// Department 10 with job roles 1 to 3, department 20 sharing job role 1, and the
// job roles' own defaults. Periodicities: 1 ANNUALE, 2 BIENNALE, 3 BIENNALE/QUINQUENNALE,
// 4 TRIENNALE, 5 A CHIAMATA, 6 SU INDICAZIONE DEL MEDICO, 7 semestrale.
class Protocolli : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The rows overlap on purpose: exam 700 has
    // equal periodicities but different kinds in job roles 1 and 2, risk 5 has different values,
    // and vaccines T and B have different obligations, so each assertion shows which row won.
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<test::ArchivioDiTest>();
        s_db->Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10001, 'SCADENZE', 1, 'ANNUALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10002, 'SCADENZE', 2, 'BIENNALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10003, 'SCADENZE', 3, 'BIENNALE/QUINQUENNALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10004, 'SCADENZE', 4, 'TRIENNALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10005, 'SCADENZE', 5, 'A CHIAMATA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10006, 'SCADENZE', 6, 'SU INDICAZIONE DEL MEDICO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10007, 'SCADENZE', 7, 'semestrale');

INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 1, 100, 1, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 1, 200, 3, 1, 'R');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 1, 300, 5, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 1, 700, 1, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 2, 100, 2, 1, 'S');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 2, 200, 4, 1, 'S');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 2, 400, 6, 1, 'R');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 2, 700, 1, 1, 'S');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 3, 600, 1, 1, 'S');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 3, 100, 7, 1, 'R');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (20, 1, 100, 7, 1, 'S');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (20, 1, 800, 1, 1, 'S');

INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 100, 1, 'P');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 200, 3, 'R');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (2, 100, 2, 'S');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (2, 200, 4, 'S');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (3, 100, 7, 'R');

INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (10, 1, 5, 1, 1, '85', 2, 4, 'rumore');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (10, 1, 6, 1, 0, '', 0, 0, '');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (10, 2, 5, 1, 1, '90', 3, 8, 'rumore forte');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (10, 2, 7, 1, 0, '', 0, 0, '');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (10, 3, 8, 1, 0, '2', 1, 1, 'polveri');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (20, 1, 9, 1, 0, '', 0, 0, '');

INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (1, 5);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (1, 6);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (2, 6);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (2, 7);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (3, 9);

INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (10, 1, 'T', 'O', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (10, 1, 'B', 'R', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (10, 2, 'T', 'C', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (10, 2, 'A', 'C', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (10, 3, 'B', 'O', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (10, 3, 'C', 'R', 1);

INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (1, 'B', 'C');
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (2, 'T', 'O');
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (2, 'B', 'O');
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (3, 'A', 'R');
)SQL"_qs);
    }
    // Closes the database when the suite ends instead of leaving it to the destruction of statics
    // at program exit.
    static void TearDownTestSuite() { s_db.reset(); }

    using Voce = std::tuple<int, int, int>;
    // Reduces a programme to exam, rank and visit kind, in the order of p.esami. Comparing the
    // vectors therefore checks the order of the exams as well as their content.
    static std::vector<Voce> Voci(const ProgrammaUnito &p)
    {
        std::vector<Voce> v;
        for (const EsameProgramma &e : p.esami)
            v.emplace_back(e.esame, e.rango, e.tipoVisita);
        return v;
    }
    // Each exam's periodicity code and description, as "code:description".
    static QStringList Periodicita(const ProgrammaUnito &p)
    {
        QStringList v;
        for (const EsameProgramma &e : p.esami)
            v << QString::number(e.scadenza) + u':' + e.periodicita;
        return v;
    }

    static std::unique_ptr<test::ArchivioDiTest> s_db;
};

// A static data member that is not inline needs this definition outside the class. It stays null
// until SetUpTestSuite fills it.
std::unique_ptr<test::ArchivioDiTest> Protocolli::s_db;

TEST_F(Protocolli, DepartmentExamsTakeTheShortestPeriodicity)
{
    ProgrammaUnito p;
    // Job role 1 gives exams 100, 200, 300 and 700; job role 2 then improves 200 in place and
    // appends 400. A better periodicity replaces the entry without moving it, which is why 200
    // stays second.
    VORKAN_ASSERT_OK(UnisciProgrammiReparto(10, {1, 2, 0}, p, &s_db->db()));
    // 100: ANNUALE beats BIENNALE and keeps job role 1's kind. 200: TRIENNALE (36) beats
    // BIENNALE/QUINQUENNALE (42) and takes job role 2's kind. 700: a tie keeps the first.
    // Each exam keeps the periodicity of the row that gave its rank: the two unranked
    // ones stay apart.
    EXPECT_EQ(Voci(p), (std::vector<Voce>{{100, 12, P}, {200, 36, S}, {300, 999, P}, {700, 12, P}, {400, 999, R}}));
    // Code and description have to come from the same row as the rank: exam 200 shows 4:TRIENNALE
    // from job role 2, not job role 1's code 3.
    EXPECT_EQ(Periodicita(p),
              (QStringList{u"1:ANNUALE"_qs, u"4:TRIENNALE"_qs, u"5:A CHIAMATA"_qs, u"1:ANNUALE"_qs,
                           u"6:SU INDICAZIONE DEL MEDICO"_qs}));

    // A job role 0 in second place is skipped, the third is still used.
    VORKAN_ASSERT_OK(UnisciProgrammiReparto(10, {1, 0, 3}, p, &s_db->db()));
    // Job role 3 brings exam 100 down from 12 to 6 and its kind from P to R, then 600 is appended.
    // Exam 400 from the previous call is gone, because each merge starts the programme afresh.
    EXPECT_EQ(Voci(p), (std::vector<Voce>{{100, 6, R}, {200, 42, R}, {300, 999, P}, {700, 12, P}, {600, 12, S}}));
    // The description is stored in lower case, yet it still ranks as 6 months: case does not
    // matter when ranking.
    EXPECT_EQ(Periodicita(p).first(), u"7:semestrale"_qs);

    // Another department's rows never mix in; no department or no job role gives nothing.
    VORKAN_ASSERT_OK(UnisciProgrammiReparto(20, {1, 0, 0}, p, &s_db->db()));
    EXPECT_EQ(Voci(p), (std::vector<Voce>{{100, 6, S}, {800, 12, S}}));
    // An empty programme is a success here, not an error. It also replaces the two exams left in p
    // by the previous call.
    VORKAN_ASSERT_OK(UnisciProgrammiReparto(0, {1, 2, 3}, p, &s_db->db()));
    EXPECT_TRUE(p.esami.empty());
    // A negative job role is skipped just like 0.
    VORKAN_ASSERT_OK(UnisciProgrammiReparto(10, {0, -1, 0}, p, &s_db->db()));
    EXPECT_TRUE(p.esami.empty());
}

TEST_F(Protocolli, JobRoleDefaultExams)
{
    ProgrammaUnito p;
    VORKAN_ASSERT_OK(UnisciProgrammiMansioni({1, 2, 0}, p, &s_db->db()));
    // The defaults follow the same rule as the department's rows: 12 beats 24 for exam 100, and 36
    // beats 42 for exam 200.
    EXPECT_EQ(Voci(p), (std::vector<Voce>{{100, 12, P}, {200, 36, S}}));
    VORKAN_ASSERT_OK(UnisciProgrammiMansioni({1, 0, 3}, p, &s_db->db()));
    EXPECT_EQ(Voci(p), (std::vector<Voce>{{100, 6, R}, {200, 42, R}}));
    // A job role without defaults adds nothing.
    VORKAN_ASSERT_OK(UnisciProgrammiMansioni({9, 0, 2}, p, &s_db->db()));
    EXPECT_EQ(Voci(p), (std::vector<Voce>{{100, 24, S}, {200, 36, S}}));
}

TEST_F(Protocolli, AnyNumberOfJobRolesInTheOrderGiven)
{
    // Four codes, one more than the department tests pass, with 9 having no defaults at all. Job
    // role 1 comes last, so anything decided by order differs from the tests that start with it.
    const std::vector<int> mansioni{3, 9, 2, 1};
    ProgrammaUnito p;
    VORKAN_ASSERT_OK(UnisciProgrammiMansioni(mansioni, p, &s_db->db()));
    // Exam 100 meets 6, 24 and 12 in turn and keeps 6. Exam 200 meets 36 first, and the later 42
    // does not displace it.
    EXPECT_EQ(Voci(p), (std::vector<Voce>{{100, 6, R}, {200, 36, S}}));
    RischiUniti r;
    VORKAN_ASSERT_OK(UnisciRischiMansioni(mansioni, r, &s_db->db()));
    // Job role 3 gives 9, job role 2 gives 6 and 7, and job role 1 adds only 5, since its 6 is
    // already present.
    EXPECT_EQ(r.codici, (QList<int>{9, 6, 7, 5}));
    VaccinazioniUnite v;
    VORKAN_ASSERT_OK(UnisciVaccinazioniMansioni(mansioni, v, &s_db->db()));
    EXPECT_EQ(v.vaccini, (QStringList{u"A"_qs, u"T"_qs, u"B"_qs}));
    // vaccini and obblighi run in parallel: B is mandatory (1) through job role 2, met before job
    // role 1's row, which would have given 3.
    EXPECT_EQ(v.obblighi, (QList<int>{2, 1, 1}));
}

TEST_F(Protocolli, RisksAndVaccinationsKeepTheFirstOccurrence)
{
    RischiUniti r;
    VORKAN_ASSERT_OK(UnisciRischiReparto(10, {1, 2, 3}, r, &s_db->db()));
    EXPECT_EQ(r.codici, (QList<int>{5, 6, 7, 8}));
    // Guards the indexing below, which would read past the end of a shorter vector.
    ASSERT_EQ(r.info.size(), size_t(4));
    // Risk 5 is in job roles 1 and 2. The entry keeps job role 1's value 85 and its note as a
    // whole, so a later 90 neither replaces it nor mixes with it.
    EXPECT_EQ(r.info[0].codiceRischio, 5);
    EXPECT_EQ(r.info[0].unitaValore, 1);
    EXPECT_EQ(r.info[0].valore, u"85"_qs);
    EXPECT_EQ(r.info[0].unitaTempo, 2);
    EXPECT_EQ(r.info[0].tempo, 4);
    EXPECT_EQ(r.info[0].nota, u"rumore"_qs);
    // info follows the order of codici: index 3 is risk 8, whose row is job role 3's.
    EXPECT_EQ(r.info[3].nota, u"polveri"_qs);
    VORKAN_ASSERT_OK(UnisciRischiReparto(10, {1, 0, 3}, r, &s_db->db()));
    EXPECT_EQ(r.codici, (QList<int>{5, 6, 8}));

    VORKAN_ASSERT_OK(UnisciRischiMansioni({1, 0, 3}, r, &s_db->db()));
    EXPECT_EQ(r.codici, (QList<int>{5, 6, 9}));
    ASSERT_EQ(r.info.size(), size_t(3));
    // The defaults store only job role and risk, with no measurements. info still gets one entry
    // per risk, but left blank, so here the risk code must be read from codici and not from info.
    EXPECT_EQ(r.info[0].codiceRischio, 0);
    EXPECT_TRUE(r.info[0].valore.isEmpty());
    VORKAN_ASSERT_OK(UnisciRischiMansioni({1, 2, 0}, r, &s_db->db()));
    EXPECT_EQ(r.codici, (QList<int>{5, 6, 7}));

    VaccinazioniUnite v;
    VORKAN_ASSERT_OK(UnisciVaccinazioniReparto(10, {1, 2, 3}, v, &s_db->db()));
    EXPECT_EQ(v.vaccini, (QStringList{u"T"_qs, u"B"_qs, u"A"_qs, u"C"_qs}));
    // The stored letters O, R and C come back as 1, 2 and 3. T stays 1 although job role 2 has it
    // as C, and B stays 2 although job role 3 has it as O.
    EXPECT_EQ(v.obblighi, (QList<int>{1, 2, 3, 2}));
    VORKAN_ASSERT_OK(UnisciVaccinazioniReparto(10, {1, 0, 3}, v, &s_db->db()));
    EXPECT_EQ(v.vaccini, (QStringList{u"T"_qs, u"B"_qs, u"C"_qs}));
    EXPECT_EQ(v.obblighi, (QList<int>{1, 2, 2}));

    // The job roles' defaults: the first row met decides the obligation.
    VORKAN_ASSERT_OK(UnisciVaccinazioniMansioni({1, 2, 3}, v, &s_db->db()));
    EXPECT_EQ(v.vaccini, (QStringList{u"B"_qs, u"T"_qs, u"A"_qs}));
    // B is 3 because job role 1's row is met before job role 2's O. In the next call only job role
    // 2 is left, and the same vaccine becomes 1.
    EXPECT_EQ(v.obblighi, (QList<int>{3, 1, 2}));
    VORKAN_ASSERT_OK(UnisciVaccinazioniMansioni({0, 0, 2}, v, &s_db->db()));
    EXPECT_EQ(v.vaccini, (QStringList{u"T"_qs, u"B"_qs}));
    EXPECT_EQ(v.obblighi, (QList<int>{1, 1}));
}

// A periodicity that cannot be read is not a row without one: the department's and the
// job roles' merges fail with the table's message and hand back no programme.
TEST_F(Protocolli, APeriodicityThatCannotBeReadFailsTheMerge)
{
    Database *db = &s_db->db();
    // Statements left from earlier merges may still hold TABELLE, and Firebird can refuse to alter
    // a table in use, so they are released first. The added column is computed only when a row is
    // read: the ALTER itself goes through, and it is the later reading of TABELLE that fails on
    // the cast.
    db->LiberaIstruzioni();
    (void)db->Esegui(ComandoSql(u"ALTER TABLE TABELLE ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs));
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and the list's type could not be deduced.
    const auto unioni = {
        +[](ProgrammaUnito &p, Database *d) { return UnisciProgrammiReparto(10, {1, 2, 0}, p, d); },
        +[](ProgrammaUnito &p, Database *d) { return UnisciProgrammiMansioni({1, 2, 0}, p, d); },
    };
    for (const auto &unisci : unioni) {
        ProgrammaUnito p;
        const Esito e = unisci(p, db);
        // These checks are EXPECT and not ASSERT, so a failure does not leave the test before the
        // column is dropped again.
        EXPECT_FALSE(e.ok);
        // Only the beginning is compared, since the text after it depends on the database's own
        // error.
        EXPECT_TRUE(e.messaggio.startsWith(MessaggioTabellaNonLetta(u"TABELLE"_qs, {}))) << e.messaggio.toStdString();
        EXPECT_TRUE(p.esami.empty());
    }
    // The database belongs to the whole suite: with the column left in place, later merges that
    // read periodicities would fail too.
    db->LiberaIstruzioni();
    (void)db->Esegui(ComandoSql(u"ALTER TABLE TABELLE DROP GUASTO"_qs));
    ProgrammaUnito p;
    // The same call succeeds once the column is gone, so the failure came from the table and did
    // not stick to the connection.
    EXPECT_TRUE(UnisciProgrammiReparto(10, {1, 2, 0}, p, db).ok);
    EXPECT_FALSE(p.esami.empty());
}

TEST(ProtocolliErrori, AFailedLoadIsReported)
{
    // A database without tables.
    test::DatabaseTemporaneo vuoto;
    ProgrammaUnito p;
    // A leftover exam is put in beforehand, so that the empty list checked below proves that a
    // failed merge clears the programme and does not merely leave it untouched.
    p.esami.push_back({1, 1, 1, 1, u"ANNUALE"_qs});
    const Esito e = UnisciProgrammiReparto(10, {1, 0, 0}, p, &vuoto.db());
    EXPECT_FALSE(e.ok);
    // The details name the table whose loading failed, which tells this error apart from one on
    // the periodicities.
    EXPECT_TRUE(e.dettagli.contains(u"REP_MAN_PRG_SRV_SAN"_qs)) << e.dettagli.toStdString();
    EXPECT_TRUE(p.esami.empty());
    RischiUniti r;
    EXPECT_FALSE(UnisciRischiMansioni({1, 0, 0}, r, &vuoto.db()).ok);
    VaccinazioniUnite v;
    // The only job role is in third place, so the zeros before it must be skipped and the rows
    // still be requested for the error to appear.
    EXPECT_FALSE(UnisciVaccinazioniReparto(10, {0, 0, 1}, v, &vuoto.db()).ok);
}

} // namespace
