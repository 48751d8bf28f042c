/*
 * Runs record lists against a temporary database that is seeded with the same three rows for each
 * test. Two local record types map the same table through column tables of different content and
 * order, and a small list template loads them from a whole SQL statement. The tests follow a load
 * from the query result through the column table into the records, then check the list's count,
 * cursor and last error. A false return has two meanings, told apart by the error text: empty when
 * the row count did not fit, filled when the database refused the statement.
 */
#include "core/db/colonne.h"
#include "core/db/tests/recordditest.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// RUBRICA through a column table, with a column of later releases the table lacks.
class TR_RubricaColonne : public RecordConColonne<TR_RubricaColonne>
{
public:
    // The table is a function-local static, built on the first call and shared by all records of
    // this type; it holds member pointers, not values, so one table serves every instance.
    static const TabellaColonne<TR_RubricaColonne> &Colonne()
    {
        using T = TabellaColonne<TR_RubricaColonne>;
        static const T colonne = {
            T::Intero("COD_RUB", &TR_RubricaColonne::COD_RUB).Numerata(),
            T::Testo("NOME", &TR_RubricaColonne::NOME),
            T::Importo("PESO", &TR_RubricaColonne::PESO),
            T::Reale("ALTEZZA", &TR_RubricaColonne::ALTEZZA),
            T::Testo("ORA", &TR_RubricaColonne::ORA),
            T::Testo("NOTE", &TR_RubricaColonne::NOTE).Successiva(),
        };
        return colonne;
    }
    explicit TR_RubricaColonne(TStatoRecord stato, Database *db = nullptr)
        : RecordConColonne(stato, db)
    {
        // Member defaults are already set when this body runs, so NOTE holds "nessuna" before any
        // row is read.
        SetTabella(u"RUBRICA"_qs);
        DichiaraChiavi();
    }
    int COD_RUB = 0;
    QString NOME;
    Money PESO;
    double ALTEZZA = 0;
    QString ORA;
    QString NOTE = u"nessuna"_qs;
};

// Two of the same columns in another order.
class TR_RubricaNomi : public RecordConColonne<TR_RubricaNomi>
{
public:
    // NOME comes before COD_RUB here, the reverse of the table's order. The join case below
    // depends on this: it makes NOME a name asked out of the result's order.
    static const TabellaColonne<TR_RubricaNomi> &Colonne()
    {
        using T = TabellaColonne<TR_RubricaNomi>;
        static const T colonne = {
            T::Testo("NOME", &TR_RubricaNomi::NOME),
            T::Intero("COD_RUB", &TR_RubricaNomi::COD_RUB).Chiave(),
        };
        return colonne;
    }
    explicit TR_RubricaNomi(TStatoRecord stato, Database *db = nullptr)
        : RecordConColonne(stato, db)
    {
        SetTabella(u"RUBRICA"_qs);
        DichiaraChiavi();
    }
    int COD_RUB = 0;
    QString NOME;
};

// Takes the whole statement rather than a condition, so a test can choose which columns the result
// has, their order and their duplicates.
template<class R> class ListaDaComando : public TMyRecordListOf<R>
{
public:
    // The base class depends on R, so the compiler needs "this->template" to read CaricaRecord<R>
    // as a member template call. The false lets a result of several rows load.
    bool Carica(const QString &sql) { return this->template CaricaRecord<R>(ComandoSql(sql), false); }
};

class ListaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Row 2 has a null ORA, and row 3 has nulls in all but code and name, so the loads also
        // cover null columns.
        t.Esegui(uR"(
            INSERT INTO RUBRICA (COD_RUB, NOME, PESO, ALTEZZA, ORA) VALUES (1, 'Anna', 61.25, 1.68, '08:30:00:000');
            INSERT INTO RUBRICA (COD_RUB, NOME, PESO, ALTEZZA, ORA) VALUES (2, 'Bruno', 80, 1.8, NULL);
            INSERT INTO RUBRICA (COD_RUB, NOME, PESO, ALTEZZA, ORA) VALUES (3, 'Carla', NULL, NULL, NULL);
        )"_qs);
    }
    // Must stay declared before modulo, which is built from its path; members are destroyed in
    // reverse order, so the module goes before the database.
    test::DatabaseTemporaneo t{test::kSchemaRecord};
    test::ModuloDatiDiTest modulo{t.Percorso()};
};

TEST_F(ListaTest, ExactlyOneRuleAndAFailureToldFromNone)
{
    struct Caso {
        const char16_t *sql;
        bool esattamenteUno;
        bool accettato;
        bool fallito; // the database refused the statement
    };
    // In this order: each case after a failure shows the failure does not linger.
    const Caso casi[] = {
        {u"SELECT * FROM RUBRICA ORDER BY COD_RUB", true, false, false},
        {u"SELECT * FROM RUBRICA ORDER BY COD_RUB", false, true, false},
        {u"SELECT NIENTE FROM RUBRICA", false, false, true},
        {u"SELECT * FROM RUBRICA WHERE COD_RUB = 9", false, false, false},
        {u"SELECT NIENTE FROM RUBRICA", true, false, true},
        {u"SELECT * FROM RUBRICA WHERE COD_RUB = 9", true, false, false},
        {u"SELECT NIENTE FROM RUBRICA", true, false, true},
        {u"SELECT * FROM RUBRICA WHERE COD_RUB = 2", true, true, false},
    };
    // One list serves all the cases, since a fresh one for each could not show an error left over
    // from the case before.
    TMyRecordList l;
    for (const Caso &c : casi) {
        const QString sql = QString::fromUtf16(c.sql);
        SCOPED_TRACE(sql.toStdString() + (c.esattamenteUno ? " (exactly one)" : ""));
        // The first case finds three rows where exactly one is wanted: false, yet with no error.
        // The same statement without the rule is accepted.
        EXPECT_EQ(l.OpenQuery(sql, c.esattamenteUno), c.accettato);
        EXPECT_EQ(!l.GetUltimoErrore().isEmpty(), c.fallito) << l.GetUltimoErrore().toStdString();
        if (c.fallito) {
            EXPECT_TRUE(l.GetUltimoErrore().contains(u"NIENTE"_qs)) << l.GetUltimoErrore().toStdString();
        }
        // The same statement through the other entry point must give the same result and the same
        // error state.
        EXPECT_EQ(l.RicercaGenerica(sql, c.esattamenteUno), c.accettato);
        EXPECT_EQ(!l.GetUltimoErrore().isEmpty(), c.fallito);
    }
    // The last case accepted a single row, and the query is still positioned on it.
    EXPECT_EQ(l.GetQuery().Corrente().Testo(u"NOME"_qs), u"Bruno"_qs);
}

TEST_F(ListaTest, AFailedLoadIsAFailureNotAnEmptyList)
{
    // Set up before the failing load, so that the message logged by that load can be checked.
    test::RegistroDiTest registro;
    test::TRL_RubricaProva l;
    EXPECT_FALSE(l.Carica(u"NIENTE = 1"_qs, {}, false));
    EXPECT_EQ(l.Conta(), 0);
    EXPECT_TRUE(l.GetUltimoErrore().contains(u"NIENTE"_qs)) << l.GetUltimoErrore().toStdString();
    EXPECT_TRUE(registro.Contiene(u"NIENTE"_qs)) << registro.Righe().join(u'\n').toStdString();

    // Found none, after the failure: no error left behind.
    EXPECT_FALSE(l.Carica(u"COD_RUB = 9"_qs, {}, false));
    EXPECT_TRUE(l.GetUltimoErrore().isEmpty()) << l.GetUltimoErrore().toStdString();
    EXPECT_TRUE(l.Carica(u"COD_RUB = 1"_qs, {}, true));
    EXPECT_TRUE(l.GetUltimoErrore().isEmpty());
}

TEST_F(ListaTest, LoaderMakesLoadedRecordsWithTheirKeys)
{
    test::TRL_RubricaProva l;
    ComandoSql condizione;
    // The pattern needs a lowercase "a": Anna and Carla match, Bruno does not.
    condizione.Testo(u"NOME LIKE "_qs).Parametro(u"%a%"_qs);
    ASSERT_TRUE(l.Carica(condizione, u"COD_RUB"_qs, false));
    ASSERT_EQ(l.Conta(), 2);
    EXPECT_EQ(l.Elemento(0)->NOME, u"Anna"_qs);
    // Money counts in ten-thousandths: 61.25 * 10000 = 612500.
    EXPECT_EQ(l.Elemento(0)->PESO.Units(), 612500);
    EXPECT_EQ(l.Elemento(1)->NOME, u"Carla"_qs);
    EXPECT_EQ(l.Elemento(1)->GetStato(), tstrUpdate);
    EXPECT_EQ(l.Elemento(1)->ValoreChiave(u"COD_RUB"_qs).toInt64(), 3);
    // Codes 2 and 3 both match, which breaks the exactly-one rule. The list ends up empty, without
    // the two records of the earlier load.
    EXPECT_FALSE(l.Carica(u"COD_RUB > 1"_qs, {}, true));
    EXPECT_EQ(l.Conta(), 0);

    // A loaded record saves back onto its own row.
    ASSERT_TRUE(l.Carica(u"COD_RUB = 2"_qs, {}, true));
    l.GetCorrente()->NOME = u"Bruna"_qs;
    ASSERT_TRUE(SalvaRecord(l.GetCorrente(), false, false));
    // Read straight from the database, so the check does not rely on the record just changed in
    // memory.
    EXPECT_EQ(t.Scalare(u"SELECT NOME FROM RUBRICA WHERE COD_RUB = 2"_qs).toString(), u"Bruna"_qs);
}

TEST_F(ListaTest, ColumnTablesReadTheirColumnsWhereverTheResultHasThem)
{
    // Each row as "key name weight height time note"; a column the result lacks reads as
    // neutral, one of later releases keeps the member's value.
    // The third row's name as the two-column table reads it.
    const struct {
        const char16_t *sql;
        const char16_t *righe;
        const char16_t *nomeTerzo;
    } casi[] = {
        {u"SELECT * FROM RUBRICA ORDER BY COD_RUB",
         u"1 Anna 61.25 1.68 08:30:00:000 nessuna|2 Bruno 80 1.8  nessuna|3 Carla 0 0  nessuna", u"Carla"},
        {u"SELECT ORA, NOME, COD_RUB FROM RUBRICA ORDER BY COD_RUB",
         u"1 Anna 0 0 08:30:00:000 nessuna|2 Bruno 0 0  nessuna|3 Carla 0 0  nessuna", u"Carla"},
        // Columns asked in the result's order take the first of a name; a name asked out of
        // that order the last (here the joined row's).
        {u"SELECT R.*, S.NOME FROM RUBRICA R JOIN RUBRICA S ON S.COD_RUB = 4 - R.COD_RUB ORDER BY R.COD_RUB",
         u"1 Anna 61.25 1.68 08:30:00:000 nessuna|2 Bruno 80 1.8  nessuna|3 Carla 0 0  nessuna", u"Anna"},
    };
    for (const auto &c : casi) {
        const QString sql = QString::fromUtf16(c.sql);
        SCOPED_TRACE(sql.toStdString());
        // Twice, and with another column table on the same statement between: the positions
        // found for one table never serve the other.
        for (int volta = 0; volta < 2; ++volta) {
            ListaDaComando<TR_RubricaColonne> l;
            ASSERT_TRUE(l.Carica(sql)) << l.GetUltimoErrore().toStdString();
            QStringList righe;
            for (int i = 0; i < l.Conta(); ++i) {
                const TR_RubricaColonne &r = *l.Elemento(i);
                // A null ORA becomes an empty string between two separators, hence the double
                // space in the expected rows, as in "80 1.8  nessuna".
                righe << QStringList{QString::number(r.COD_RUB), r.NOME, r.PESO.ToSqlText(),
                                     QString::number(r.ALTEZZA), r.ORA, r.NOTE}
                             .join(u' ');
                EXPECT_EQ(r.ValoreChiave(u"COD_RUB"_qs).toInt64(), r.COD_RUB);
            }
            EXPECT_EQ(righe.join(u'|'), QString::fromUtf16(c.righe));

            ListaDaComando<TR_RubricaNomi> nomi;
            ASSERT_TRUE(nomi.Carica(sql));
            ASSERT_EQ(nomi.Conta(), 3);
            // In the join, row 3 pairs with code 4 - 3 = 1, so the last NOME of the third row is
            // Anna while the first is Carla.
            EXPECT_EQ(nomi.Elemento(2)->NOME, QString::fromUtf16(c.nomeTerzo));
            EXPECT_EQ(nomi.Elemento(2)->COD_RUB, 3);
            EXPECT_EQ(nomi.Elemento(2)->ValoreChiave(u"COD_RUB"_qs).toInt64(), 3);
        }
    }
}

TEST_F(ListaTest, Cursor)
{
    test::TRL_RubricaProva l;
    // An empty list is at its end from the start: Primo leaves the cursor at 0, and asking for the
    // current record throws.
    EXPECT_TRUE(l.Fine());
    l.Primo();
    EXPECT_EQ(l.GetCursore(), 0);
    EXPECT_THROW(l.GetCorrente(), std::out_of_range);
    EXPECT_EQ(l.GeneraOrderBy({}), QString());
    // The clause starts with a space, so it can be appended directly to a statement; with no field
    // there is no clause at all.
    EXPECT_EQ(l.GeneraOrderBy(u"NOME"_qs), u" ORDER BY NOME"_qs);

    ASSERT_TRUE(l.Carica({}, u"COD_RUB"_qs, false));
    // The new record goes after the three loaded ones and has no name yet, which gives the empty
    // last entry in the names below.
    l.Aggiungi(std::make_unique<test::TR_RubricaProva>(tstrInsert));
    ASSERT_EQ(l.Conta(), 4);
    QStringList nomi;
    for (l.Primo(); !l.Fine(); l.Successivo())
        nomi.append(l.GetCorrente()->NOME);
    EXPECT_EQ(nomi, QStringList({u"Anna"_qs, u"Bruno"_qs, u"Carla"_qs, QString()}));
    l.VaiAllaFine();
    EXPECT_TRUE(l.Fine());
    EXPECT_THROW(l.GetCorrente(), std::out_of_range);
    l.Primo();
    l.Successivo();
    // The cursor is at 1, on Bruno. Removing him leaves it at 1, where Carla has moved up, so a
    // loop that deletes must not also advance or it would skip a record.
    l.EliminaCorrente();
    EXPECT_EQ(l.Conta(), 3);
    EXPECT_EQ(l.GetCursore(), 1);
    EXPECT_EQ(l.GetCorrente()->NOME, u"Carla"_qs);
}

} // namespace
