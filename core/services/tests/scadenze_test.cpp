/*
 * Checks how visit deadlines are calculated and how they are looked up in the database. The first
 * tests call the date, month and rank functions directly. The fixture's tests share one test
 * database, filled once before the first of them runs, and ask it for codes, months and visits
 * falling due. What a test changes there stays for the next, so the one that alters TABELLE has to
 * put it back before it ends.
 */
#include "core/base/costanti.h"
#include "core/services/scadenze.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// One case of the table below: the visit's date, the periodicity's name and the deadline expected.
// An invalid QDate in attesa means that no deadline may come out.
struct CasoScadenza {
    QDate data;
    QString periodicita;
    QDate attesa;
};

TEST(ScadenzeData, MonthEndsLeapYearsAndCase)
{
    // The months are added first, with the day cut to the length of the month reached, and one day
    // is taken off last. 31 January 2023 plus one month is 28 February, less a day 27 February.
    // With the day taken off first, 30 January would lead to 28 February instead.
    const CasoScadenza casi[] = {
        // The end of February, minus one day.
        {QDate(2023, 1, 31), u"MENSILE"_qs, QDate(2023, 2, 27)},
        {QDate(2024, 1, 31), u"MENSILE"_qs, QDate(2024, 2, 28)},
        {QDate(2024, 1, 30), u"MENSILE"_qs, QDate(2024, 2, 28)},
        {QDate(2024, 1, 29), u"MENSILE"_qs, QDate(2024, 2, 28)},
        {QDate(2023, 1, 28), u"MENSILE"_qs, QDate(2023, 2, 27)},
        // From the leap day.
        {QDate(2024, 2, 29), u"ANNUALE"_qs, QDate(2025, 2, 27)},
        {QDate(2024, 2, 29), u"QUADRIENNALE"_qs, QDate(2028, 2, 28)},
        {QDate(2023, 8, 31), u"SEMESTRALE"_qs, QDate(2024, 2, 28)},
        {QDate(2023, 3, 1), u"ANNUALE"_qs, QDate(2024, 2, 29)},
        {QDate(2023, 12, 31), u"BIMESTRALE"_qs, QDate(2024, 2, 28)},
        {QDate(2023, 10, 31), u"UNDECAMESTRALE"_qs, QDate(2024, 9, 29)},
        // Over the year's end and the first of the month.
        {QDate(2023, 11, 15), u"TRIMESTRALE"_qs, QDate(2024, 2, 14)},
        {QDate(2023, 1, 1), u"DECENNALE"_qs, QDate(2032, 12, 31)},
        // Names in any case; anything else has no deadline.
        {QDate(2023, 5, 10), u"Annuale"_qs, QDate(2024, 5, 9)},
        {QDate(2023, 5, 10), u"annuale"_qs, QDate(2024, 5, 9)},
        {QDate(2023, 5, 10), u" ANNUALE"_qs, QDate()},
        {QDate(2023, 5, 10), u"BIENNALE/QUINQUENNALE"_qs, QDate()},
        {QDate(2023, 5, 10), QString(), QDate()},
        {QDate(), u"ANNUALE"_qs, QDate()},
    };
    for (const CasoScadenza &c : casi) {
        // Every row fails at the same line of code, so the trace tells which date and name were at
        // work.
        SCOPED_TRACE((c.data.toString(Qt::ISODate) + u' ' + c.periodicita).toStdString());
        EXPECT_EQ(CalcolaDataScadenza(c.data, c.periodicita), c.attesa);
    }
    // Zero months means no deadline, not the day before the visit.
    EXPECT_EQ(CalcolaDataScadenza(QDate(2023, 5, 10), 0), QDate());
}

TEST(ScadenzeData, EveryPeriodicityName)
{
    const QDate visita(2023, 1, 31);
    // Walks the program's own table, so an entry added there is tested without a change here.
    for (const TPeriodicita &p : ElencoPeriodicita) {
        const QString nome = QString::fromUtf16(p.Descrizione);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(GetMesiPeriodicita(nome), p.Mesi);
        EXPECT_EQ(GetMesiPeriodicita(nome.toLower()), p.Mesi);
        // Reaches the expected date by another road: the first of the target month, one month on,
        // two days back, which is the day before that month's last. For 18 months: 1 July 2024, 1
        // August, 30 July. It holds because the visit falls on a 31st, which lands on the last day
        // of whatever month is reached.
        const QDate attesa = QDate(2023 + (p.Mesi / 12), 1 + p.Mesi % 12, 1).addMonths(1).addDays(-2);
        EXPECT_EQ(CalcolaDataScadenza(visita, nome), attesa);
    }
    EXPECT_EQ(GetMesiPeriodicita(u"QUINDICINALE"_qs), 0);
}

TEST(ScadenzeRango, RanksAndDays)
{
    // Months above zero are the rank themselves. With zero months the name decides: the two
    // combined periodicities have ranks of their own, in either word order and any case, and other
    // names get 999.
    EXPECT_EQ(GetRangoPeriodicita(12, u"ANNUALE"_qs), 12);
    EXPECT_EQ(GetRangoPeriodicita(0, u"BIENNALE/QUINQUENNALE"_qs), 42);
    EXPECT_EQ(GetRangoPeriodicita(0, u"quinquennale o biennale"_qs), 42);
    EXPECT_EQ(GetRangoPeriodicita(0, u"BIENNALE/QUADRIENNALE"_qs), 37);
    // The name alone does not bring its months back: a BIENNALE passed with zero months is ranked
    // 999, not 24.
    EXPECT_EQ(GetRangoPeriodicita(0, u"BIENNALE"_qs), 999);
    EXPECT_EQ(GetRangoPeriodicita(0, u"A CHIAMATA"_qs), 999);
    EXPECT_EQ(GetRangoPeriodicita(0, QString()), 999);

    EXPECT_EQ(GiorniInMesi(30), 1);
    EXPECT_EQ(GiorniInMesi(180), 6);
    EXPECT_EQ(GiorniInMesi(365), 12);
    EXPECT_EQ(GiorniInMesi(3650), 120);
    // Days are not simply divided: 730 would make 24 months, yet it gives 0, as a count with no
    // match does.
    EXPECT_EQ(GiorniInMesi(730), 0);
    EXPECT_EQ(GiorniInMesi(0), 0);

    const QString nomi = ElencoNomiPeriodicita();
    EXPECT_TRUE(nomi.startsWith(u"'MENSILE', 'BIMESTRALE', "_qs));
    EXPECT_TRUE(nomi.endsWith(u", 'DECENNALE'"_qs));
    // Seventeen separators stand for eighteen names, so a periodicity added to the list changes
    // this number.
    EXPECT_EQ(nomi.count(u", "_qs), 17);
}

// Periodicity entries out of description order, with a duplicated code and the
// combined periodicities; visits on 31 January 2023, one per entry. The duplicated code
// is of a database whose duplicates kept the start-up step from adding the unique key.
class ScadenzeTabella : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<test::ArchivioDiTest>();
        // The index goes first, or the second SCADENZE row with code 7 would be refused. Visit 1
        // carries a time of day, visit 9 a code found only under ESAMI, and visit 11 has no date:
        // the range test below counts on all three.
        s_db->Esegui(uR"SQL(
DROP INDEX UNQ_TABELLE_TABELLA_CODICE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10001, 'SCADENZE', 1, 'TRIENNALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10002, 'SCADENZE', 2, 'Annuale');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10003, 'SCADENZE', 3, 'BIENNALE/QUINQUENNALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10004, 'SCADENZE', 4, 'BIENNALE/QUADRIENNALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10005, 'SCADENZE', 5, 'A CHIAMATA DEL MEDICO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10006, 'SCADENZE', 6, 'ANNUALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10007, 'SCADENZE', 7, 'MENSILE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10008, 'SCADENZE', 7, 'SEMESTRALE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10009, 'ESAMI', 9, 'MENSILE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10010, 'SCADENZE', 10, 'mensile');
INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, COD_SCA) VALUES (1, 1, '01/31/2023 10:30:00', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, COD_SCA) VALUES (2, 1, '01/31/2023', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, COD_SCA) VALUES (3, 1, '01/31/2023', 3);
INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, COD_SCA) VALUES (5, 1, '01/31/2023', 5);
INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, COD_SCA) VALUES (9, 1, '01/31/2023', 9);
INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, COD_SCA) VALUES (10, 1, '01/31/2023', 10);
INSERT INTO VISITE (COD_VIS, COD_AZI, DAT_VIS, COD_SCA) VALUES (11, 1, NULL, 2);
)SQL"_qs);
    }
    static void TearDownTestSuite() { s_db.reset(); }

    // Runs the condition as the filter of a real query and returns the visit codes as text. The
    // sorting is done on the column, so "10" comes after "2".
    static QStringList Scadono(const QDate &da, const QDate &a)
    {
        ComandoSql c(u"SELECT COD_VIS FROM VISITE WHERE "_qs);
        // The condition is appended as a command rather than as text, since it brings parameters
        // with it.
        c.Accoda(CondizioneScadenzaVisite(da, a)).Testo(u" ORDER BY COD_VIS"_qs);
        const fb::ResultSet rs = s_db->db().Seleziona(c);
        QStringList chiavi;
        for (int i = 0; i < rs.ContaRighe(); ++i)
            chiavi.append(rs.valore(i, 0).toString());
        return chiavi;
    }

    static std::unique_ptr<test::ArchivioDiTest> s_db;
};

std::unique_ptr<test::ArchivioDiTest> ScadenzeTabella::s_db;

TEST_F(ScadenzeTabella, CodeFromRankByDescriptionOrder)
{
    Database *db = &s_db->db();
    const auto codice = [db](int rango, const QString &descrizione) {
        // Starts from a value that is no expected answer, so a 0 that comes back was written by
        // the function.
        int c = -1;
        const Esito e = GetCodiceScadenzaDaRango(rango, descrizione, c, db);
        EXPECT_TRUE(e.ok) << e.messaggio.toStdString();
        return c;
    };
    // In description order (binary collation) "ANNUALE" comes before "Annuale".
    EXPECT_EQ(codice(12, {}), 6);
    EXPECT_EQ(codice(36, {}), 1);
    EXPECT_EQ(codice(42, {}), 3);
    EXPECT_EQ(codice(37, {}), 4);
    // A fragment in another case is enough here: "chiamata" finds "A CHIAMATA DEL MEDICO".
    EXPECT_EQ(codice(999, u"chiamata"_qs), 5);
    EXPECT_EQ(codice(999, u"QUINDICINALE"_qs), 0);
    // An empty description finds no entry, rather than matching the first one.
    EXPECT_EQ(codice(999, {}), 0);
    EXPECT_EQ(codice(120, {}), 0);
    EXPECT_EQ(codice(0, {}), 0);
}

TEST_F(ScadenzeTabella, APeriodicityTableThatCannotBeReadIsNoAnswer)
{
    Database *db = &s_db->db();
    // The column added here casts 'x' to an integer. The cast fails when a row's value is worked
    // out, so the table still exists but reading it gives an error.
    db->LiberaIstruzioni();
    (void)db->Esegui(ComandoSql(u"ALTER TABLE TABELLE ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs));
    // One rank is looked up by its months and the other by description, so both ways meet the
    // failure.
    for (const int rango : {12, RangoNonClassificato}) {
        int c = -1;
        const Esito e = GetCodiceScadenzaDaRango(rango, u"chiamata"_qs, c, db);
        EXPECT_FALSE(e.ok) << rango;
        // Only the beginning is compared, as the database's own error text may follow it.
        EXPECT_TRUE(e.messaggio.startsWith(MessaggioTabellaNonLetta(u"TABELLE"_qs, {}))) << e.messaggio.toStdString();
        // A failed read leaves 0, the same code as "nothing found", so a caller can tell the two
        // apart only by the result's ok.
        EXPECT_EQ(c, 0);
    }
    // Without this the column would stay in the shared database and break the tests that run
    // afterwards.
    db->LiberaIstruzioni();
    (void)db->Esegui(ComandoSql(u"ALTER TABLE TABELLE DROP GUASTO"_qs));
}

TEST_F(ScadenzeTabella, MonthsOfACode)
{
    Database *db = &s_db->db();
    EXPECT_EQ(GetMesiScadenza(1, db), 36);
    EXPECT_EQ(GetMesiScadenza(2, db), 12);
    EXPECT_EQ(GetMesiScadenza(10, db), 1);
    // A combined periodicity has no single number of months and gives 0, like an unknown code.
    EXPECT_EQ(GetMesiScadenza(3, db), 0);
    // Two entries with code 7, and a code of another kind only.
    EXPECT_EQ(GetMesiScadenza(7, db), 0);
    EXPECT_EQ(GetMesiScadenza(9, db), 0);
    EXPECT_EQ(GetMesiScadenza(99, db), 0);
}

TEST_F(ScadenzeTabella, VisitsFallingDueInARange)
{
    // Triennial: 30 January 2026, whatever the time of the visit; annual: 30 January
    // 2024; monthly (lower-case name): 27 February 2023.
    EXPECT_EQ(Scadono(QDate(2026, 1, 30), QDate(2026, 1, 30)), QStringList{u"1"_qs});
    // Visit 1 falls due on the 30th, so a range that opens on the 31st misses it. The ranges of a
    // single day around this line show that both bounds are included.
    EXPECT_TRUE(Scadono(QDate(2026, 1, 31), QDate(2026, 2, 28)).isEmpty());
    EXPECT_EQ(Scadono(QDate(2024, 1, 30), QDate(2024, 1, 30)), QStringList{u"2"_qs});
    EXPECT_EQ(Scadono(QDate(2023, 2, 27), QDate(2023, 2, 27)), QStringList{u"10"_qs});
    // Neither an unlisted or combined periodicity, nor a code of another kind.
    EXPECT_EQ(Scadono(QDate(1900, 1, 1), QDate(2100, 1, 1)), (QStringList{u"1"_qs, u"2"_qs, u"10"_qs}));
    // A reversed or open range selects nothing.
    EXPECT_TRUE(Scadono(QDate(2100, 1, 1), QDate(1900, 1, 1)).isEmpty());
    EXPECT_TRUE(Scadono(QDate(), QDate(2100, 1, 1)).isEmpty());
    // The bounds travel as parameters.
    const ComandoSql c = CondizioneScadenzaVisite(QDate(2023, 1, 1), QDate(2023, 12, 31));
    EXPECT_FALSE(c.sql().contains(u"2023"_qs));
    EXPECT_FALSE(c.parametri().empty());
}

} // namespace
