/*
 * Fills grids of employees, companies, departments, visits, invalidities, diagnoses and e-mails
 * from a seeded temporary archive and checks the cells. Each loader writes into a TModelloGriglia
 * given by the caller: text for display and, under separate roles, typed dates, numbers, codes and
 * picture indexes. The fixture seeds the archive for each test and keeps a model tester on the
 * grid; GriglieElenchi adds rows and a header of its own, for loaders that keep the caller's
 * columns. Tests without the archive cover the model, its row colours and the chart window.
 */
#include "core/db/database.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/grigliedipendenti.h"
#include "services/griglieelenchi.h"
#include "services/marcaturacella.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoreavanzamento.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services;

namespace {

// Company 1 with department 5 on site 10: Rossi (two history rows, two medical visits and a
// later audiometry, a forced deadline), Bianchi (no visit), Verdi ("DIMESSO", under
// surveillance). Company 2, another town, of the same doctor in its third slot.
const QString kDati = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'IDONEITA'' DIPENDENTE', 'STATO DEL DIPENDENTE', 'MANSIONI', 'SCADENZE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30011, 'IDONEITA'' DIPENDENTE', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30021, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30022, 'STATO DEL DIPENDENTE', 2, 'DIMESSO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30031, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30032, 'MANSIONI', 2, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30033, 'MANSIONI', 3, 'CARRELLISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30041, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, COM_LEG, PAR_IVA) VALUES (1, 'Officine Sarde', 'S', 'Dott. Pisu', 'CAGLIARI', '0123');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LA3, COM_LEG) VALUES (2, 'Altra Srl', 'S', 'Dott. Pisu', 'SASSARI');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, COM_LEG) VALUES (3, 'Chiusa Srl', 'N', 'Dott. Pisu', 'CAGLIARI');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LA4, COM_LEG) VALUES (4, 'Quarta Srl', 'S', 'Dott. Pisu', 'CAGLIARI');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (10, 'Sede', 'CAGLIARI', 'CA', 1);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 10);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COD_AZI, STATO, SOR_SAN, CON_PRI, DAT_NAS)
  VALUES (1, 'ROSSI MARIO', 'ROSSI', 'MARIO', 5, 1, 1, 'S', 'S', '1980-03-04');
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO, SOR_SAN) VALUES (2, 'BIANCHI LUCA', 5, 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COD_AZI, STATO, SOR_SAN)
  VALUES (3, 'VERDI ANNA', 'VERDI', 'ANNA', 5, 1, 2, 'S');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2020-01-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1, ULT_DES_MAN) VALUES (1, 1, '2023-01-01', 2, 3, ' turni ');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT, COD_MAN, COD_SCA, DAT_SCAD)
  VALUES (11, 1, 1, 1, '2022-05-01', 1, 1, 1, '2023-05-01');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT, COD_MAN, COD_MA1, COD_SCA, DAT_SCAD, DAT_SCA_FORCED)
  VALUES (12, 1, 1, 1, '2024-05-01', 1, 2, 3, 1, '2025-05-01', '2025-02-01');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS) VALUES (13, 1, 1, 2, '2024-09-01');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT, COD_SCA, DAT_SCAD)
  VALUES (31, 3, 1, 1, '2024-01-10', 1, 1, '2025-01-10');
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INAIL) VALUES (12, 1, 30, 0);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE, INAIL) VALUES (31, 1, 0, 10)
)SQL"_qs;

// Seeds kDati before each test. Employees 1 to 3 are of company 1, visits 11 to 13 belong to
// employee 1 and visit 31 to employee 3; the expected values below are worked out from these rows.
class Griglie : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kDati); }
    // The row whose first cell is the text.
    static int Riga(const TModelloGriglia &g, const QString &codice, int colonna = 0)
    {
        // Gives the first match from the top, or -1 when no row has the text. A row number holds
        // only until the next load or sort, so it is looked up again after one.
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.Testo(r, colonna) == codice)
                return r;
        return -1;
    }
    // Declared before the tester, which holds its address and so is destroyed first.
    TModelloGriglia g;
    // Every grid a test fills is checked against the model contract as it changes.
    QAbstractItemModelTester controllo{&g, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Griglie, EmployeesWithLatestHistoryAndMedicalVisit)
{
    CriteriGrigliaDipendenti c;
    c.reparto = 5;
    c.azienda = 1;
    ASSERT_TRUE(CaricaGrigliaDipendenti(c, g, db()));
    EXPECT_EQ(g.columnCount(), 11);
    EXPECT_EQ(g.Titolo(), u"Dipendenti -     (*) Dati ultima visita medica"_qs);
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ((QStringList{g.Testo(0, 1), g.Testo(1, 1), g.Testo(2, 1)}),
              (QStringList{u"BIANCHI LUCA"_qs, u"ROSSI MARIO"_qs, u"VERDI ANNA"_qs}));

    const int rossi = Riga(g, u"1"_qs);
    EXPECT_EQ(g.Testo(rossi, 2), u"04/03/1980"_qs);
    EXPECT_EQ(g.Dato(rossi, 1, RuoloImmagine).toInt(), 1);
    EXPECT_EQ(g.Dato(rossi, 0, RuoloCodice).toInt(), 1);
    // Today's job roles in bold, then the last visit's own: as the screen and the exports draw them.
    const QList<PezzoCella> mansione = PezziCella(g.Testo(rossi, 4));
    // The cell packs two pieces into one text. The bold one comes from the 2023 history row, roles
    // 2 and 3, not from the row of 2020; the plain one is that row's ' turni ', which keeps its
    // leading space and loses the trailing one.
    ASSERT_EQ(mansione.size(), 2);
    EXPECT_EQ(mansione[0].testo, u"MAGAZZINIERE, CARRELLISTA"_qs);
    EXPECT_TRUE(mansione[0].grassetto);
    EXPECT_EQ(mansione[1].testo, u" turni"_qs);
    EXPECT_FALSE(mansione[1].grassetto);
    // The visit's own roles, 2 and 3 of visit 12; they match today's roles only because the seed
    // gives both the same codes.
    EXPECT_EQ(g.Testo(rossi, 5), u"MAGAZZINIERE, CARRELLISTA"_qs);
    // Visit 12: the audiometry of 2024-09-01 is later but is not a medical visit, and visit 11 is
    // older.
    EXPECT_EQ(g.Testo(rossi, 6), u"01/05/2024"_qs);
    EXPECT_EQ(g.Testo(rossi, 7), u"ANNUALE"_qs);
    // The forced date, with its marker and the deadline picture (it is past).
    EXPECT_EQ(g.Testo(rossi, 8), u"01/02/2025"_qs);
    EXPECT_EQ(g.Dato(rossi, 8, RuoloData).toDate(), QDate(2025, 2, 1));
    EXPECT_EQ(g.Dato(rossi, 8, RuoloImmagineDestra).toInt(), 2);
    EXPECT_EQ(g.Dato(rossi, 8, RuoloImmagine).toInt(), 0);
    EXPECT_EQ(g.Testo(rossi, 9), u"IDONEO"_qs);

    const int bianchi = Riga(g, u"2"_qs);
    for (int col = 5; col <= 10; ++col)
        EXPECT_TRUE(g.Testo(bianchi, col).isEmpty()) << col;
    EXPECT_TRUE(PezziCella(g.Testo(bianchi, 4)).isEmpty()) << "no job role, nothing drawn";

    const int verdi = Riga(g, u"3"_qs);
    EXPECT_EQ(g.Testo(verdi, 6), u"10/01/2024"_qs);
    // Visit 31 does have a fitness and a deadline of 2025-01-10, but employee 3 is in state
    // DIMESSO, so both are held back. idoneitaDiTutti below brings back the fitness and not the
    // deadline.
    EXPECT_TRUE(g.Testo(verdi, 8).isEmpty());
    EXPECT_TRUE(g.Testo(verdi, 9).isEmpty());
    c.idoneitaDiTutti = true;
    ASSERT_TRUE(CaricaGrigliaDipendenti(c, g, db()));
    EXPECT_EQ(g.Testo(Riga(g, u"3"_qs), 9), u"IDONEO"_qs);
    EXPECT_TRUE(g.Testo(Riga(g, u"3"_qs), 8).isEmpty());
}

// Employees and visits are keyed by code and company: another company's employee of
// Rossi's code, visited later, lends him neither the latest visit's columns nor a visit
// of the searched period.
TEST_F(Griglie, AnotherCompanysEmployeeOfTheSameCodeLendsNoVisit)
{
    // The added visit 51 is of company 2 and dated 2025-03-01, later than the visits of company 1,
    // so a join on the employee code alone would change the date checked below.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_AZI, STATO) VALUES (1, 'ROSSI ALTRO', 2, 1);\n"
             "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT, COD_MAN, COD_SCA, DAT_SCAD)"
             " VALUES (51, 1, 2, 1, '2025-03-01', 1, 1, 1, '2026-03-01')"_qs);
    CriteriGrigliaDipendenti c;
    c.azienda = 1;
    ASSERT_TRUE(CaricaGrigliaDipendenti(c, g, db()));
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.Testo(Riga(g, u"1"_qs), 6), u"01/05/2024"_qs);
    c.visitaDa = QDate(2025, 1, 1);
    c.visitaA = QDate(2025, 12, 31);
    // Two outcomes are accepted: the load answers false, or it succeeds without a row for employee
    // 1. The && keeps Riga from searching the grid after a failed load.
    EXPECT_FALSE(CaricaGrigliaDipendenti(c, g, db()) && Riga(g, u"1"_qs) >= 0);
}

TEST_F(Griglie, EmployeeColumnsAndCriteria)
{
    CriteriGrigliaDipendenti c;
    c.azienda = 1;
    c.conReparto = true;
    c.escludiCessati = true;
    ASSERT_TRUE(CaricaGrigliaDipendenti(c, g, db()));
    EXPECT_EQ(g.columnCount(), 12);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.Testo(0, 11), u"Officina"_qs);

    // The criteria are reset before each search, because a value left over from the last one would
    // still narrow the next.
    c = {};
    c.azienda = 1;
    c.stabilimento = 10;
    c.conStabilimento = true;
    c.esame = 2;
    ASSERT_TRUE(CaricaGrigliaDipendenti(c, g, db()));
    // Two columns more than the plain eleven, though only the site was asked for; the site is the
    // last of them.
    EXPECT_EQ(g.columnCount(), 13);
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.Testo(0, 12), u"Sede"_qs);

    c = {};
    c.azienda = 1;
    c.visitaDa = QDate(2024, 1, 1);
    c.visitaA = QDate(2024, 1, 31);
    ASSERT_TRUE(CaricaGrigliaDipendenti(c, g, db()));
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.Testo(0, 0), u"3"_qs);

    // The second argument is the department, 0 meaning the whole company. Both give 2, as employee
    // 3 is not counted and the other two share department 5.
    EXPECT_EQ(ContaDipendentiAttivi(1, 0, db()), 2);
    EXPECT_EQ(ContaDipendentiAttivi(1, 5, db()), 2);
    EXPECT_EQ(TestoDipendentiAttivi(2), u"   2 dipendenti attivi"_qs);

    // Neither department nor company: the header and one empty row.
    ASSERT_TRUE(CaricaGrigliaDipendenti(CriteriGrigliaDipendenti{}, g, db()));
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_TRUE(g.RigaVuota(0));
}

TEST_F(Griglie, CompaniesOfADoctor)
{
    // This list looks at the first three doctor slots: company 1 matches in MED_LAV and company 2
    // in MED_LA3, while company 4 has the name in MED_LA4. Company 3 fails on ATTIVA being N.
    ASSERT_TRUE(CaricaGrigliaAziendeDottore(u"Dott. Pisu"_qs, {}, false, {}, g, db()));
    EXPECT_EQ(g.Titolo(), u"AZIENDE DEL DOTTOR \"DOTT. PISU\""_qs);
    EXPECT_EQ(g.columnCount(), 9);
    // Not the closed company, not the one naming him in the fourth slot.
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(Riga(g, u"Chiusa Srl"_qs), -1);
    EXPECT_EQ(Riga(g, u"Quarta Srl"_qs), -1);
    EXPECT_EQ(g.Testo(Riga(g, u"Officine Sarde"_qs), 1), u"0123"_qs);

    ASSERT_TRUE(CaricaGrigliaAziendeDottore(u"Dott. Pisu"_qs, u"SASSARI"_qs, false, {}, g, db()));
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.Testo(0, 0), u"Altra Srl"_qs);
    // With the flag and a list of codes, company 1 alone remains and the second column gets
    // another caption.
    ASSERT_TRUE(CaricaGrigliaAziendeDottore(u"Dott. Pisu"_qs, {}, true, {1}, g, db()));
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.TitoliColonne().at(1), u"C.O.E."_qs);
    // A search that finds nothing still succeeds and leaves one blank row, so RigaVuota, and not
    // the row count, tells an empty result.
    ASSERT_TRUE(CaricaGrigliaAziendeDottore(u"Dott. Nessuno"_qs, {}, false, {}, g, db()));
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_TRUE(g.RigaVuota(0));
}

TEST_F(Griglie, InvalidsOfAllCompaniesOrNone)
{
    t.Esegui(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (20, 'Sede 2', 'SASSARI', 'SS', 2);\n"
        "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Uffici', 2, 20);\n"
        "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COD_AZI, STATO)"
        " VALUES (4, 'NERI ELIO', 'NERI', 'ELIO', 6, 2, 1);\n"
        "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, COD_MAN) VALUES (41, 4, 2, 1, '2024-02-02', 1);\n"
        "INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INPS) VALUES (41, 2, 5)"_qs);
    // Company 0 takes in both companies with grades; employee 3 has INAIL 10 in visit 31 but is
    // DIMESSO.
    ASSERT_TRUE(CaricaGrigliaInvalidi(0, g, db()));
    EXPECT_EQ(g.columnCount(), 11);
    // Rossi and Neri; Verdi is no longer in service.
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.Testo(0, 1), u"NERI ELIO"_qs);
    EXPECT_EQ(g.Testo(0, 8), u"5"_qs);
    EXPECT_EQ(g.Testo(1, 1), u"ROSSI MARIO"_qs);
    // Column 5 holds the civil grade and column 8 the INPS one: visit 12 has CIVILE 30, visit 41
    // INPS 5.
    EXPECT_EQ(g.Testo(1, 5), u"30"_qs);
    EXPECT_TRUE(g.Testo(1, 0).isEmpty());

    // A new grid shows that a search without invalids sets no header: it answers false and leaves
    // no columns, unlike the loaders that succeed with a blank row. Company 3 has no employees.
    TModelloGriglia vuota;
    EXPECT_FALSE(CaricaGrigliaInvalidi(3, vuota, db()));
    EXPECT_EQ(vuota.columnCount(), 0);
}

// A visit is its code and company: another company's visit of Rossi's visit code lends
// him none of its grades, nor takes his.
TEST_F(Griglie, AnInvalidityIsOfItsVisitsCompany)
{
    t.Esegui(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (20, 'Sede 2', 'SASSARI', 'SS', 2);\n"
        "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Uffici', 2, 20);\n"
        "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COD_AZI, STATO)"
        " VALUES (4, 'NERI ELIO', 'NERI', 'ELIO', 6, 2, 1);\n"
        "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, COD_MAN) VALUES (12, 4, 2, 1, '2024-02-02', 1);\n"
        "INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INPS) VALUES (12, 2, 5)"_qs);
    // 0 is both companies, then each alone. Visit code 12 now exists in companies 1 and 2, so a
    // join on the code alone would mix INPS 5 into the row with civil grade 30.
    for (const int azienda : {0, 1, 2}) {
        SCOPED_TRACE(azienda);
        ASSERT_TRUE(CaricaGrigliaInvalidi(azienda, g, db()));
        // Name, civil grade and INPS grade go into one text, so a borrowed grade shows: employee 1
        // must have nothing after the slash, employee 4 nothing before it.
        QStringList righe;
        for (int r = 0; r < g.rowCount(); ++r)
            righe << g.Testo(r, 1) + u' ' + g.Testo(r, 5) + u'/' + g.Testo(r, 8);
        QStringList attese;
        if (azienda != 1)
            attese << u"NERI ELIO /5"_qs;
        if (azienda != 2)
            attese << u"ROSSI MARIO 30/"_qs;
        EXPECT_EQ(righe, attese);
    }
}

// An employee is his code and company: company 2's employee of Rossi's code, visited
// later, neither hides Rossi's grade nor lends him his name.
TEST_F(Griglie, AnInvalidityIsOfItsOwnCompanysEmployee)
{
    t.Esegui(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (20, 'Sede 2', 'SASSARI', 'SS', 2);\n"
        "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Uffici', 2, 20);\n"
        "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COD_AZI, STATO)"
        " VALUES (1, 'ROSSI ALTRO', 'ROSSI', 'ALTRO', 6, 2, 1);\n"
        "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, COD_MAN) VALUES (50, 1, 2, 1, '2024-09-01', 1)"_qs);
    ASSERT_TRUE(CaricaGrigliaInvalidi(1, g, db()));
    QStringList righe;
    for (int r = 0; r < g.rowCount(); ++r)
        righe << g.Testo(r, 1) + u' ' + g.Testo(r, 5) + u'/' + g.Testo(r, 8);
    EXPECT_EQ(righe, (QStringList{u"ROSSI MARIO 30/"_qs}));
}

TEST_F(Griglie, EmailsByKind)
{
    t.Esegui(u"INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO, FOR_EMA)"
             " VALUES ('A', 1, 0, 'SC', 'a@b.it', 's@t.it', '2024-03-01', '10:00:00', 'Scadenze di marzo', 'T');\n"
             "INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO, FOR_EMA)"
             " VALUES ('A', 1, 0, 'DO', 'a@b.it', 's@t.it', '2024-03-02', '11:00:00', 'Documenti', 'T')"_qs);
    ASSERT_TRUE(CaricaGrigliaEmail(g, 1, 1, 0, db()));
    ASSERT_EQ(g.rowCount(), 2);
    // The captions the company and employee windows show.
    EXPECT_EQ(g.headerData(2, Qt::Horizontal).toString(), u"Tipo Email"_qs);
    EXPECT_EQ(g.headerData(3, Qt::Horizontal).toString(), u"Email Destinatario"_qs);
    const int sc = Riga(g, u"Scadenze"_qs, 2);
    ASSERT_GE(sc, 0);
    EXPECT_EQ(g.Testo(sc, 0), u"01/03/2024"_qs);
    EXPECT_EQ(g.Testo(sc, 4), u"Scadenze di marzo"_qs);
    EXPECT_GE(Riga(g, u"Documentazione"_qs, 2), 0);
}

TEST(GrigliaGrafico, PairsAndTriplesToTheChartWindow)
{
    // Stands in for the chart window: it keeps the points of the last call and the first flag
    // passed with them.
    struct Grafico final : FinestraGrafico {
        std::vector<PuntoGrafico> ricevuti;
        bool due = false;
        void Mostra(const std::vector<PuntoGrafico> &p, bool d, bool, bool, const QString &) override
        {
            ricevuti = p;
            due = d;
        }
    } grafico;
    auto &ricevuti = grafico.ricevuti;
    auto &due = grafico.due;
    // The registered pointer refers to a local object, so it is withdrawn at the end of the test,
    // before grafico goes away.
    RegistraFinestraGrafico(&grafico);
    TModelloGriglia g;
    g.ImpostaIntestazione(u"t"_qs, {u"a"_qs, u"b"_qs});
    // The second value, x, is not a number and must reach the chart as 0 rather than drop the
    // point.
    for (auto [e, v] : {std::pair{u"2023"_qs, u"4"_qs}, std::pair{u"2024"_qs, u"x"_qs}}) {
        const int r = g.AggiungiRiga();
        g.ImpostaTesto(r, 0, e);
        g.ImpostaTesto(r, 1, v);
    }
    ASSERT_TRUE(MostraGraficoDaGriglia(g, true, false, u"Titolo"_qs));
    EXPECT_FALSE(due);
    ASSERT_EQ(ricevuti.size(), 2u);
    EXPECT_EQ(ricevuti[0].valore1, 4);
    EXPECT_EQ(ricevuti[1].valore1, 0);

    // Setting a header also empties the grid: after it one row is added and the chart gets one
    // point, not three.
    g.ImpostaIntestazione(u"t"_qs, {u"a"_qs, u"b"_qs, u"c"_qs});
    const int r = g.AggiungiRiga();
    g.ImpostaTesto(r, 0, u"M"_qs);
    g.ImpostaTesto(r, 1, u"3"_qs);
    g.ImpostaTesto(r, 2, u"7"_qs);
    ASSERT_TRUE(MostraGraficoDaGriglia(g, false, false, u"Titolo"_qs));
    EXPECT_TRUE(due);
    ASSERT_EQ(ricevuti.size(), 1u);
    EXPECT_EQ(ricevuti[0].valore2, 7);
    RegistraFinestraGrafico(nullptr);
    EXPECT_FALSE(MostraGraficoDaGriglia(g, false, false, u"Titolo"_qs));
}

TEST(ModelloGriglia, KeepsTheModelContractAndASortMovesTheSelectionWithItsRow)
{
    TModelloGriglia g;
    QAbstractItemModelTester controllo(&g, QAbstractItemModelTester::FailureReportingMode::Fatal);
    g.ImpostaIntestazione(u"Dipendenti"_qs, {u"Codice"_qs, u"Nome"_qs, u"Data"_qs});
    const QStringList nomi{u"ROSSI"_qs, u"BIANCHI"_qs, u"VERDI"_qs, u"ARGIOLAS"_qs};
    for (int i = 0; i < nomi.size(); ++i) {
        const int r = g.AggiungiRiga();
        g.ImpostaTesto(r, 0, QString::number(10 - i));
        g.ImpostaTesto(r, 1, nomi.at(i));
        // Codes run 10, 9, 8, 7, and i * 7 % 5 gives day offsets 0, 2, 4, 1, so the dates are 1,
        // 3, 5 and 2 January and no column starts out in ascending order.
        g.ImpostaData(r, 2, QDate(2024, 1, 1).addDays(i * 7 % 5));
    }
    // Adding and removing the same row leaves the contents as they were, but puts both kinds of
    // change past the model tester.
    g.InserisciRiga(1);
    g.RimuoviRiga(1);
    const QPersistentModelIndex verdi = g.index(2, 1);
    const QPersistentModelIndex data = g.index(2, 2);
    // By name the order becomes ARGIOLAS, BIANCHI, ROSSI, VERDI, so the index kept on row 2 has to
    // move to row 3. A sort that only swapped the texts would leave it on row 2, now showing
    // ROSSI.
    g.sort(1);
    EXPECT_EQ(g.Testo(0, 1), u"ARGIOLAS"_qs);
    ASSERT_TRUE(verdi.isValid());
    EXPECT_EQ(verdi.row(), 3);
    EXPECT_EQ(verdi.data().toString(), u"VERDI"_qs);
    EXPECT_EQ(data.row(), 3);
    EXPECT_EQ(data.column(), 2);
    // Newest date first puts 5 January, the same row, on top; the code would only decide between
    // equal dates.
    g.OrdinaPerColonne({{2, Qt::DescendingOrder}, {0, Qt::AscendingOrder}});
    EXPECT_EQ(verdi.data().toString(), u"VERDI"_qs);
    g.Svuota();
    g.AssicuraRigaVuota();
    EXPECT_EQ(g.rowCount(), 1);
    // The blank row is a new one; an index into a cleared row must not come back to life on it.
    EXPECT_FALSE(verdi.isValid());
}

TEST(GrigliaColori, AlternateRowsAndBoldColumn)
{
    // Bold comes when the second argument, the column, equals the third; the tint follows the row,
    // with row 0 tinted and row 1 white.
    EXPECT_EQ(ColoraRigheGriglia(0, 1, 1).rgb, 0xF1F5FAu);
    EXPECT_TRUE(ColoraRigheGriglia(0, 1, 1).grassetto);
    EXPECT_EQ(ColoraRigheGriglia(1, 0, 1).rgb, 0xFFFFFFu);
    EXPECT_FALSE(ColoraRigheGriglia(1, 0, 1).grassetto);
}

} // namespace

namespace {

TEST_F(Griglie, CompanyListHeaderFiltersAndCells)
{
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_SOP = '2024-04-01', DAT_ULT_SCA_SOP = '2025-04-01', DVR = 'S',"
             " POR_NOM = 'u', POR_PSW = 'p', POR_ID = 9, OFFLINE = 'S', AZI_NOT = 'nota' WHERE COD_AZI = 1"_qs);
    OpzioniGrigliaAziende o;
    QStringList traccia;
    o.traccia = [&](const QString &riga) { traccia << riga; };
    ASSERT_TRUE(CaricaAziende(o, g, db()));
    EXPECT_EQ(g.Titolo(), u"Aziende"_qs);
    EXPECT_EQ(g.columnCount(), 16);
    EXPECT_EQ(g.TitoliColonne().at(5), u"Fax"_qs);
    EXPECT_EQ(g.rowCount(), 4);
    const int r = Riga(g, u"1"_qs, kColonnaCodiceAzienda);
    EXPECT_EQ(g.Testo(r, 0), u"S"_qs);
    EXPECT_EQ(g.Dato(r, 1, RuoloImmagine).toInt(), 0);
    EXPECT_EQ(g.Dato(r, 2, RuoloNumero).toInt(), 1);
    // Column 13 shows DAT_ULT_SOP, 2024-04-01, but its date role carries DAT_ULT_SCA_SOP,
    // 2025-04-01; code that reads the role must not expect the date on screen.
    EXPECT_EQ(g.Testo(r, 13), u"01/04/2024"_qs);
    EXPECT_EQ(g.Dato(r, 13, RuoloData).toDate(), QDate(2025, 4, 1));
    EXPECT_EQ(g.Testo(r, 14), u"nota"_qs);
    EXPECT_EQ(g.Testo(r, 15), u"Sì"_qs);
    EXPECT_EQ(g.Dato(Riga(g, u"2"_qs, 2), 2, RuoloNumero).toInt(), 0);
    EXPECT_TRUE(traccia.contains(u"Prima di CaricaAziendeVeloce : "_qs));

    // Only active companies, of the doctor in any slot; an empty doctor name sees all.
    o.soloAttive = true;
    o.tipoUtente = 2;
    o.dottore = u"Dott. Pisu"_qs;
    // Letterale gives the clause with its values written into the text, which makes it readable
    // here: it has to join the active filter and the doctor filter with AND and reach the fifth
    // slot.
    const QString clausola = ClausolaAziende(o, db()).Letterale();
    EXPECT_TRUE(clausola.startsWith(u"WHERE "_qs)) << clausola.toStdString();
    EXPECT_TRUE(clausola.contains(u"ATTIVA"_qs) && clausola.contains(u" AND "_qs)
                && clausola.contains(u"MED_LA5 = CAST('Dott. Pisu'"_qs))
        << clausola.toStdString();
    ASSERT_TRUE(CaricaAziende(o, g, db()));
    // Companies 1, 2 and 4: the fourth slot counts here, unlike in the list of a doctor's
    // companies above.
    EXPECT_EQ(g.rowCount(), 3);
    o.dottore.clear();
    o.soloAttive = false;
    // With neither filter in force the clause is wholly empty, with no WHERE left over.
    EXPECT_TRUE(ClausolaAziende(o, db()).isEmpty());

    // The portable-copy companies of the user at Velmora, the name bound.
    o.varianti.velmora = true;
    o.dottore = u"Dott. Pisu"_qs;
    // The apostrophe would end an SQL literal early if the name were pasted into the query; as a
    // bound value it matches the row inserted with the quote doubled.
    o.utente = u"d'arco"_qs;
    t.Esegui(u"INSERT INTO USER_AZI_OFFLINE (NOM_UTE, COD_AZI) VALUES ('d''arco', 2)"_qs);
    ASSERT_TRUE(CaricaAziende(o, g, db()));
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.Testo(0, 3), u"Altra Srl"_qs);
    EXPECT_EQ(g.TitoliColonne().at(13), u"Data Ult. Fat."_qs);

    t.Esegui(u"DELETE FROM AZIENDE"_qs);
    // The options are reset so that the empty table, and not a filter left over, explains the
    // blank row.
    o = {};
    ASSERT_TRUE(CaricaAziende(o, g, db()));
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_TRUE(g.RigaVuota(0));
    EXPECT_EQ(ContaAziendeAttive(db()), 0);
}

} // namespace

namespace {

TEST_F(Griglie, DepartmentsAndVisitsOfTheMainWindow)
{
    ASSERT_TRUE(CaricaGrigliaReparti(1, g, db()));
    EXPECT_EQ(g.Titolo(), u"Reparti"_qs);
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ((QStringList{g.Testo(0, 0), g.Testo(0, 1), g.Testo(0, 2)}),
              (QStringList{u"5"_qs, u"Officina"_qs, u"Sede"_qs}));
    ASSERT_TRUE(CaricaGrigliaReparti(3, g, db()));
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_TRUE(g.RigaVuota(0));

    t.Esegui(u"UPDATE VISITE SET PESO = 0, FREQUENZA = 72, APE_CHI = 'A' WHERE COD_VIS = 12"_qs);
    ASSERT_TRUE(CaricaGrigliaVisiteDipendente(1, g, db()));
    EXPECT_EQ(g.columnCount(), 14);
    ASSERT_EQ(g.rowCount(), 3);
    const int r = Riga(g, u"12"_qs, kColonnaCodiceVisita);
    EXPECT_EQ(g.Testo(r, 0), u"01/05/2024"_qs);
    EXPECT_EQ(g.Dato(r, 0, RuoloImmagineDestra).toInt(), 0);
    EXPECT_TRUE(g.Testo(r, 1).startsWith(u"VISITA MEDICA"_qs));
    EXPECT_EQ(g.Testo(r, 4), u"01/02/2025"_qs);
    EXPECT_TRUE(g.Dato(r, 4, RuoloImmagine).isValid());
    // PESO 0 is shown as blank, as if nothing had been measured, while FREQUENZA 72 appears in the
    // next column.
    EXPECT_TRUE(g.Testo(r, 6).isEmpty());
    EXPECT_EQ(g.Testo(r, 7), u"72"_qs);
    EXPECT_EQ(g.Testo(r, 11), u"MAGAZZINIERE, CARRELLISTA"_qs);
    EXPECT_EQ(g.Testo(r, kColonnaEsameVisita), u"VISITA MEDICA"_qs);
    EXPECT_FALSE(g.Dato(Riga(g, u"11"_qs, kColonnaCodiceVisita), 4, RuoloImmagine).isValid());

    // By "Tipo visita": the exam text, then the newest date first.
    OrdinaVisite(g, 1, Qt::AscendingOrder);
    // Visit 13 is AUDIOMETRIA and comes before VISITA MEDICA; between the two medical visits the
    // date runs backwards, 2024 before 2022, even though the sort asked for is ascending.
    EXPECT_EQ((QStringList{g.Testo(0, 12), g.Testo(1, 12), g.Testo(2, 12)}),
              (QStringList{u"13"_qs, u"12"_qs, u"11"_qs}));
    OrdinaVisite(g, 0, Qt::AscendingOrder);
    EXPECT_EQ((QStringList{g.Testo(0, 12), g.Testo(1, 12), g.Testo(2, 12)}),
              (QStringList{u"11"_qs, u"12"_qs, u"13"_qs}));
}

} // namespace

namespace {

TEST_F(Griglie, OneCompanyRowReadAfresh)
{
    OpzioniGrigliaAziende o;
    ASSERT_TRUE(CaricaAziende(o, g, db()));
    const int r = Riga(g, u"2"_qs, kColonnaCodiceAzienda);
    // Renamed by another workstation: only its row is read again.
    core::Database altra;
    // A second connection to the same database file plays the other workstation, so the grid knows
    // nothing of the changes until a row is read again.
    altra.SetDatabaseName(t.Percorso());
    ASSERT_TRUE(altra.Open());
    (void)altra.Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'Altra Spa' WHERE COD_AZI = 2"_qs);
    (void)altra.Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'Rinominata' WHERE COD_AZI = 1"_qs);
    // The company code and the row are given separately, so r must be the row that shows company
    // 2.
    EXPECT_EQ(RicaricaRigaAzienda(2, {}, g, r, db()), EsitoRiga::Scritta);
    EXPECT_EQ(g.Testo(r, 3), u"Altra Spa"_qs);
    // Company 1 was renamed in the table too; the old name still in the grid shows that its row
    // was not read.
    EXPECT_EQ(g.Testo(Riga(g, u"1"_qs, kColonnaCodiceAzienda), 3), u"Officine Sarde"_qs);
    (void)altra.Esegui(u"DELETE FROM AZIENDE WHERE COD_AZI = 2"_qs);
    EXPECT_EQ(RicaricaRigaAzienda(2, {}, g, r, db()), EsitoRiga::Assente);
    // A deleted company leaves the row as it was; Assente tells the caller, who decides what
    // becomes of it.
    EXPECT_EQ(g.Testo(r, 3), u"Altra Spa"_qs);
}

} // namespace

namespace {

// Company 2 with Rossi's namesake; every visit signed, some invoiced; company 1 under a
// local health authority.
const QString kVisiteEDiagnosi = uR"SQL(
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (4, 'AS', 'ASL 8', 'CAGLIARI', 'CA', 'Via A');
UPDATE AZIENDE SET COD_ASL = 4 WHERE COD_AZI = 1;
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (6, 'Uffici', 2);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO, DAT_NAS, COD_FIS)
  VALUES (4, 'ROSSI MARIO', 6, 2, 1, '1975-01-01', 'RSSMRA75A01B354X');
UPDATE DIPENDENTI SET COD_FIS = 'RSSMRA80C04B354Y' WHERE COD_DIP = 1;
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS) VALUES (41, 4, 2, 1, '2024-02-02');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, NUM_FAT) VALUES (42, 4, 2, 2, '2024-03-03', '7');
UPDATE VISITE SET FIRMA = 'Dott. Pisu';
UPDATE VISITE SET FIRMA = 'Dott.ssa Sanna' WHERE COD_VIS = 31;
UPDATE VISITE SET NUM_FAT = '', TIP_VIS = 2 WHERE COD_VIS = 12;
UPDATE VISITE SET NUM_FAT = 'F1' WHERE COD_VIS = 13;
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INPS) VALUES (41, 2, 5);
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (12, 1, 'lombalgia');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (12, 1, 'ipoacusia');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (12, 1, '');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (31, 1, 'asma');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (11, 1, 'ernia');
INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (41, 2, 'asma')
)SQL"_qs;

// Adds the rows for the lists whose header belongs to the caller. The header with seven columns is
// set once here, and a loader that replaced it would fail the title and column checks below.
class GriglieElenchi : public Griglie
{
protected:
    void SetUp() override
    {
        // The base rows come first, because the second script updates companies, employees and
        // visits they bring in.
        Griglie::SetUp();
        t.Esegui(kVisiteEDiagnosi);
        g.ImpostaIntestazione(u"Elenco"_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs, u"g"_qs});
    }
    // Each row's cells joined by "|", from the first column to the last given.
    QStringList Righe(int colonne) const
    {
        QStringList righe;
        for (int r = 0; r < g.rowCount(); ++r) {
            QStringList celle;
            for (int c = 0; c < colonne; ++c)
                celle << g.Testo(r, c);
            righe << celle.join(u'|');
        }
        return righe;
    }
};

TEST_F(GriglieElenchi, VisitsOfAPeriodByFilterAndVariants)
{
    const QDate da(2024, 1, 1), a(2024, 12, 31);
    struct Caso {
        const char *nome;
        int azienda;
        QString prefisso;
        bool nonFatturate;
        // The three flags in order add the health authority to the company, the visit type to a
        // medical visit, and the signer with the site. In the one-company case the site is blank
        // even with the third flag, because department 6 has no site.
        VariantiGrigliaVisite varianti;
        QStringList righe; // company, employee, birth date, exam, date, signer, site
    };
    // Company, employee and birth date are left blank where they repeat the row above, so the
    // second row of one employee starts with three blanks. The uninvoiced case loses visits 13 and
    // 42, which have a number, and visit 31, whose signer has another prefix; visit 12 with an
    // empty number and visit 41 with NULL remain.
    const QList<Caso> casi{
        {"all, every variant",
         0,
         {},
         false,
         {true, true, true},
         {u"Officine Sarde\n (ASL 8)|ROSSI MARIO|04/03/1980|AUDIOMETRIA|01/09/2024|Dott. Pisu|Sede"_qs,
          u"|||VISITA MEDICA (Periodica)|01/05/2024|Dott. Pisu|Sede"_qs,
          u"|VERDI ANNA||VISITA MEDICA ()|10/01/2024|Dott.ssa Sanna|Sede"_qs,
          u"Altra Srl\n ()|ROSSI MARIO|01/01/1975|AUDIOMETRIA|03/03/2024|Dott. Pisu|"_qs,
          u"|||VISITA MEDICA ()|02/02/2024|Dott. Pisu|"_qs}},
        // An empty invoice number is no invoice; the prefix is a prefix.
        {"uninvoiced of the doctor",
         0,
         u"Dott. P"_qs,
         true,
         {},
         {u"Officine Sarde|ROSSI MARIO|04/03/1980|VISITA MEDICA|01/05/2024||"_qs,
          u"Altra Srl|ROSSI MARIO|01/01/1975|VISITA MEDICA|02/02/2024||"_qs}},
        {"one company, one doctor without the site",
         2,
         {},
         false,
         {false, false, true},
         {u"Altra Srl|ROSSI MARIO|01/01/1975|AUDIOMETRIA|03/03/2024|Dott. Pisu|"_qs,
          u"|||VISITA MEDICA|02/02/2024|Dott. Pisu|"_qs}},
        {"a prefix that only occurs inside the name", 0, u"Pisu"_qs, false, {}, {u"||||||"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::RegistratoreAvanzamento progresso;
        ASSERT_TRUE(CaricaGrigliaVisite(c.azienda, c.prefisso, c.nonFatturate, da, a, g, c.varianti, db()));
        EXPECT_EQ(Righe(7), c.righe);
        // The caller's header stays.
        EXPECT_EQ(g.Titolo(), u"Elenco"_qs);
        EXPECT_EQ(g.columnCount(), 7);
        EXPECT_FALSE(progresso.Aperto());
        // The case without a match expects one blank line, which is not a visit, so the number of
        // expected lines cannot be used there.
        const int visite = g.RigaVuota(0) ? 0 : int(c.righe.size());
        // One step is reported for each visit, and the total announced on opening must be the same
        // number.
        EXPECT_EQ(progresso.Conta(test::RegistratoreAvanzamento::Operazione::Aggiorna), visite);
        for (const auto &chiamata : progresso.Chiamate())
            if (chiamata.operazione == test::RegistratoreAvanzamento::Operazione::Apri) {
                EXPECT_EQ(chiamata.numero, visite);
                EXPECT_EQ(chiamata.testi, QStringList{u"Caricamento visite"_qs});
            }
    }
    ASSERT_TRUE(CaricaGrigliaVisite(0, {}, false, da, a, g, {}, db()));
    EXPECT_EQ(g.Dato(0, 4, RuoloData).toDate(), QDate(2024, 9, 1));
}

TEST_F(GriglieElenchi, VisitsOfAPeriodWhenTheQueryFails)
{
    const QDate da(2024, 1, 1), a(2024, 12, 31);
    // The header, one empty row and the progress display closed.
    t.Esegui(u"DROP TABLE ENTI"_qs);
    test::RegistratoreAvanzamento progresso;
    // The first flag makes the query read ENTI, dropped just above, so this is the variant that
    // fails.
    EXPECT_FALSE(CaricaGrigliaVisite(0, {}, false, da, a, g, {true, false, false}, db()));
    EXPECT_EQ(Righe(7), QStringList{u"||||||"_qs});
    EXPECT_EQ(g.columnCount(), 7);
    EXPECT_FALSE(progresso.Aperto());
}

TEST_F(GriglieElenchi, DiagnosesGroupedByMode)
{
    const QDate da(2024, 1, 1), a(2024, 12, 31);
    const QString rossi = u"ROSSI MARIO|04/03/1980|RSSMRA80C04B354Y"_qs;
    struct Caso {
        int azienda;
        int modo;
        QStringList righe;
    };
    // Mode 0 blanks the whole person on a repeated row, mode 1 only company and name, so birth
    // date and tax code stand again beside lombalgia. The empty diagnosis of visit 12 gives no
    // row. A grade of 0 is printed and a NULL one is blank: INAIL 0 without INPS reads 'Inail 0
    // Inps '. Modes 2 and -1 succeed with the blank row.
    const QList<Caso> casi{
        {0,
         0,
         {u"Altra Srl|ROSSI MARIO|01/01/1975|RSSMRA75A01B354X|asma|02/02/2024|Inail  Inps 5"_qs,
          u"Officine Sarde|"_qs + rossi + u"|ipoacusia|01/05/2024|Inail 0 Inps "_qs,
          u"||||lombalgia|01/05/2024|Inail 0 Inps "_qs, u"|VERDI ANNA|||asma|10/01/2024|Inail 10 Inps "_qs}},
        // The namesake of the next company is written again.
        {0,
         1,
         {u"Altra Srl|ROSSI MARIO|01/01/1975|RSSMRA75A01B354X|asma|02/02/2024|Inail  Inps 5"_qs,
          u"Officine Sarde|"_qs + rossi + u"|ipoacusia|01/05/2024|Inail 0 Inps "_qs,
          u"||04/03/1980|RSSMRA80C04B354Y|lombalgia|01/05/2024|Inail 0 Inps "_qs,
          u"|VERDI ANNA|||asma|10/01/2024|Inail 10 Inps "_qs}},
        {2, 1, {u"Altra Srl|ROSSI MARIO|01/01/1975|RSSMRA75A01B354X|asma|02/02/2024|Inail  Inps 5"_qs}},
        {0, 2, {u"||||||"_qs}},
        {0, -1, {u"||||||"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << "company " << c.azienda << ", mode " << c.modo);
        ASSERT_TRUE(CaricaGrigliaDiagnosi(c.azienda, g, c.modo, da, a, db()));
        EXPECT_EQ(Righe(7), c.righe);
        EXPECT_EQ(g.Titolo(), u"Elenco"_qs);
    }
    // Without a range the earlier visit's diagnosis comes too.
    ASSERT_TRUE(CaricaGrigliaDiagnosi(1, g, 0, {}, {}, db()));
    // These are ernia of visit 11, ipoacusia and lombalgia of visit 12 and asma of visit 31; two
    // null dates mean no period at all.
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.Testo(0, 4), u"ernia"_qs);
    EXPECT_EQ(g.Testo(0, 5), u"01/05/2022"_qs);

    t.Esegui(u"DROP TABLE VIS_DIA_PRI"_qs);
    // A failed query answers false but still leaves the blank row, so the grid alone does not tell
    // a failure from an empty result.
    EXPECT_FALSE(CaricaGrigliaDiagnosi(0, g, 0, da, a, db()));
    EXPECT_EQ(Righe(7), QStringList{u"||||||"_qs});
}

} // namespace
