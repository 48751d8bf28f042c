/*
 * Runs the database layer against real temporary Firebird databases: opening and naming, typed
 * reads, bound parameters, row copies, a charset fallback and units of work. The ValoriTest cases
 * share one table, V, built anew for each test with a filled row and a row of nulls. The
 * UnitOfWorkTest cases write through records and lists on the data module's connection and check
 * the outcome through t, a second connection to the same file. Since t sees committed rows alone,
 * a count read through it tells a pending write from a finished one.
 */
#include "core/db/myrecordlist.h"
#include "core/db/tests/recordditest.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <QLocale>

#include <optional>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

TEST(Database, OpenReportsMissingFileAndUnreachableServer)
{
    // A name without a host is looked for on disk, so its message says the file is missing; a name
    // with a host gives the connection message instead. The same object takes new parameters after
    // a failed Open and can try again.
    Database db;
    fb::ParametriConnessione p;
    p.database = u"/non/esiste/pratica.fdb"_qs;
    db.SetParametri(p);
    Esito e = db.Open();
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"File di database /non/esiste/pratica.fdb non esiste."_qs);

    // Port 1 on loopback refuses at once.
    p.database = u"127.0.0.1/1:/tmp/pratica.fdb"_qs;
    db.SetParametri(p);
    e = db.Open();
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Impossibile connettersi al file di database 127.0.0.1/1:/tmp/pratica.fdb"_qs);
    // The reason given by the client goes into dettagli, apart from the message; the test asks
    // only that there is one, not for its wording.
    EXPECT_FALSE(e.dettagli.isEmpty());
    EXPECT_FALSE(db.IsOpen());
}

TEST(Database, RemoteNames)
{
    // A colon alone does not make a name remote: one letter before it is a Windows drive. With a
    // host in front of the drive, as in the last case, the name is remote again, and a port may
    // follow the host after a slash.
    const std::pair<const char16_t *, bool> casi[] = {
        {u"/home/studio/pratica.fdb", false}, {u"pratica.fdb", false},
        {u"C:\\dati\\pratica.fdb", false},    {u"server:/dati/pratica.fdb", true},
        {u"10.0.0.5/3051:/dati/p.fdb", true}, {u"localhost:C:\\dati\\p.fdb", true},
    };
    for (const auto &[nome, remoto] : casi)
        EXPECT_EQ(Database::IsRemoto(QString::fromUtf16(nome)), remoto) << QString::fromUtf16(nome).toStdString();
}

TEST(Database, DataModuleNamesTheDatabaseFromFolderAndChoice)
{
    test::DatabaseTemporaneo t;
    TDM_Ostrel dm;
    // The data module has a connection of its own; it borrows the parameters of the temporary
    // database so that Open succeeds and there is something to close.
    dm.IBDB_Ostrel.SetParametri(t.db().Parametri());
    VORKAN_ASSERT_OK(dm.IBDB_Ostrel.Open());
    // The name is the folder, the choice and ".FDB" put together. The folder here already ends
    // with its slash, and no such file needs to exist, since nothing is opened again.
    dm.ImpostaDatabase(u"/dati/database/"_qs, u"Studio"_qs);
    EXPECT_FALSE(dm.IBDB_Ostrel.IsOpen()); // closed before the name changes
    EXPECT_EQ(dm.IBDB_Ostrel.DatabaseName(), u"/dati/database/Studio.FDB"_qs);
}

// Row 1 fills every column; row 2 is null but for its ID and the date 12/30/1899, the value that
// stands for "no date". Date literals put the month first: '03/05/2024' is 5 March.
class ValoriTest : public ::testing::Test
{
protected:
    test::DatabaseTemporaneo t{uR"(
        CREATE TABLE V (ID INTEGER, TESTO VARCHAR(20), FISSO CHAR(5), PICCOLO NUMERIC(9,2), GRANDE NUMERIC(15,2),
                        REALE DOUBLE PRECISION, GIORNO DATE, NOTA BLOB SUB_TYPE 1, INTERO SMALLINT);
        INSERT INTO V VALUES (1, 'Perché', 'ab', 12.5, 1234567.891, 3.25, '03/05/2024', 'nota lunga', 7);
        INSERT INTO V VALUES (2, NULL, NULL, NULL, NULL, NULL, '12/30/1899', NULL, NULL);
    )"_qs};
};

TEST_F(ValoriTest, TypedReadsAndGenericTextWhateverTheLocale)
{
    // With a US default, any text that leaned on the locale would show 12.5 and not the 12,5
    // expected below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Query q(&t.db());
    q.SetSQL(u"SELECT * FROM V ORDER BY ID"_qs);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    Riga r = q.Corrente();
    EXPECT_EQ(r.Testo(u"TESTO"_qs), u"Perché"_qs);
    EXPECT_EQ(r.Testo(u"FISSO"_qs), u"ab"_qs); // fixed texts lose their padding
    // Units are ten-thousandths: 12.5 gives 125000.
    EXPECT_EQ(r.Importo(u"PICCOLO"_qs).Units(), 125000);
    // 1234567.891 keeps its third decimal although the column declares two, because this wide
    // NUMERIC is held as a double: 1234567.8910 times 10000 is 12345678910.
    EXPECT_EQ(r.Importo(u"GRANDE"_qs).Units(), 12345678910);
    EXPECT_DOUBLE_EQ(r.Reale(u"REALE"_qs), 3.25);
    EXPECT_EQ(r.Data(u"GIORNO"_qs), QDate(2024, 3, 5));
    EXPECT_EQ(r.Testo(u"NOTA"_qs), u"nota lunga"_qs);
    EXPECT_EQ(r.Intero(u"INTERO"_qs), 7);
    // A column the result does not have reads as null and raises no error.
    EXPECT_TRUE(r.IsNull(u"ASSENTE"_qs));
    // The size is the one declared for the column, in characters, not the length of the value:
    // "Perché" has 6 and the answer is 20.
    EXPECT_EQ(q.DimensioneCampo(u"TESTO"_qs), 20);
    EXPECT_EQ(q.DimensioneCampo(u"FISSO"_qs), 5);

    TMyRecordList l(&t.db());
    ASSERT_TRUE(l.RicercaGenerica(u"SELECT * FROM V ORDER BY ID"_qs, false));
    ASSERT_EQ(l.Conta(), 2);
    l.Primo();
    // The generic text gives one NAME=value line for each column, in the order of the SELECT, with
    // a decimal comma, no thousands separator and the day first: 5 March comes out as 05/03/2024.
    EXPECT_EQ(l.Corrente<RigaGenerica>()->Righe(),
              QStringList({u"ID=1"_qs, u"TESTO=Perché"_qs, u"FISSO=ab"_qs, u"PICCOLO=12,5"_qs, u"GRANDE=1234567,891"_qs,
                           u"REALE=3,25"_qs, u"GIORNO=05/03/2024"_qs, u"NOTA=nota lunga"_qs, u"INTERO=7"_qs}));
    l.Successivo();
    // A null keeps its line with nothing after the equals sign, and so does the date 12/30/1899,
    // which is not null in the table.
    EXPECT_EQ(l.Corrente<RigaGenerica>()->Righe(),
              QStringList({u"ID=2"_qs, u"TESTO="_qs, u"FISSO="_qs, u"PICCOLO="_qs, u"GRANDE="_qs, u"REALE="_qs,
                           u"GIORNO="_qs, u"NOTA="_qs, u"INTERO="_qs}));
    // The default locale belongs to the whole process: left as it is, the tests that follow would
    // run under the US one.
    QLocale::setDefault(QLocale::system());
}

TEST_F(ValoriTest, ParametersReachTheColumnsTyped)
{
    // Testo adds SQL and Parametro adds a bound value, so the two must alternate in column order.
    // The quote, the percent sign and the underscores are there to show that a bound text needs no
    // escaping.
    ComandoSql c;
    c.Testo(u"INSERT INTO V (ID, TESTO, PICCOLO, GRANDE, REALE, GIORNO, NOTA) VALUES ("_qs)
        .Parametro(3)
        .Testo(u","_qs)
        .Parametro(u"O'Neil 100% _x_"_qs)
        .Testo(u","_qs)
        .Parametro(Money::FromUnits(99999))
        .Testo(u","_qs)
        .Parametro(Money::FromUnits(123456789))
        .Testo(u","_qs)
        .Parametro(0.5)
        .Testo(u","_qs)
        .Parametro(QDate(2025, 12, 31))
        .Testo(u","_qs)
        .Parametro(QString(70000, u'è'))
        .Testo(u")"_qs);
    // Letterale is the readable form, with the values written into the SQL: the quote is doubled,
    // 99999 units become 9.9999 and the date has its month first. The comparison stops at the
    // quote that opens NOTA, as 70,000 letters follow.
    EXPECT_TRUE(c.Letterale().startsWith(
        u"INSERT INTO V (ID, TESTO, PICCOLO, GRANDE, REALE, GIORNO, NOTA) VALUES (3,'O''Neil 100% _x_',9.9999,12345.6789,0.5,'12/31/2025','"_qs));
    t.db().Esegui(c);
    ComandoSql s;
    s.Testo(u"SELECT TESTO, PICCOLO, GRANDE, REALE, GIORNO, NOTA FROM V WHERE ID = "_qs).Parametro(3);
    const fb::ResultSet rs = t.db().Seleziona(s);
    ASSERT_EQ(rs.ContaRighe(), 1);
    EXPECT_EQ(rs.valore(0, 0).toString(), u"O'Neil 100% _x_"_qs);
    EXPECT_EQ(rs.valore(0, 1).toMoney().Units(), 100000);    // 9.9999 rounded to the column's 2 decimals
    EXPECT_EQ(rs.valore(0, 2).toMoney().Units(), 123456789); // wide NUMERIC is a double in dialect 1
    EXPECT_DOUBLE_EQ(rs.valore(0, 3).toDouble(), 0.5);
    EXPECT_EQ(rs.valore(0, 4).toDate(), QDate(2025, 12, 31));
    // The 70,000 letters take 140,000 bytes in UTF-8, far more than a VARCHAR can hold: a text
    // bound to a blob column still arrives whole.
    EXPECT_EQ(rs.valore(0, 5).toString(), QString(70000, u'è'));
}

// Texts are encoded into the parameter buffer: each reads back as UTF-8 gives it, a text
// beside another keeps its own bytes, and a text past the client's 32,765 bytes is refused.
TEST_F(ValoriTest, TextParametersReadBackAsEncoded)
{
    // Half of a surrogate pair has no UTF-8 form, so toUtf8 puts a replacement in its place. That
    // is why the expected text below goes through toUtf8 and fromUtf8 and is not the original.
    const QString loneSurrogate = u"a"_qs + QChar(0xD83D) + u"b"_qs;
    const QString casi[] = {
        u""_qs,        u"Perché"_qs,        u"€ 1.234,50"_qs, u"\U0001F600 sorriso"_qs,
        loneSurrogate, QString(8191, u'€'), // 24,573 bytes
    };
    for (const QString &testo : casi) {
        // 8191 is the widest VARCHAR in UTF-8, where a character may take 4 bytes: 32,764 in all.
        // The short second parameter would come back damaged if the first one ran over its own
        // space.
        const fb::ResultSet rs = t.db().Seleziona(ComandoSql::ConParametri(
            u"SELECT CAST(? AS VARCHAR(8191)), CAST(? AS VARCHAR(10)) FROM RDB$DATABASE"_qs, {testo, u"dopo"_qs}));
        ASSERT_EQ(rs.ContaRighe(), 1);
        EXPECT_EQ(rs.valore(0, 0).toString(), QString::fromUtf8(testo.toUtf8())) << testo.size();
        EXPECT_EQ(rs.valore(0, 1).toString(), u"dopo"_qs);
    }
    // Gives the message of the error, or an empty text when the statement runs, so a missing
    // refusal fails the comparison.
    const auto errore = [&](const QString &testo) {
        try {
            t.db().Seleziona(
                ComandoSql::ConParametri(u"SELECT CAST(? AS VARCHAR(8191)) FROM RDB$DATABASE"_qs, {testo}));
        } catch (const fb::Error &e) {
            return e.messaggio();
        }
        return QString();
    };
    // Both texts are one byte over the limit, the first with 10,922 characters of 3 bytes and the
    // second with 32,766 of one: what counts is the encoded length.
    EXPECT_EQ(errore(QString(10922, u'€')), u"Testo troppo lungo per un parametro"_qs); // 32,766 bytes
    EXPECT_EQ(errore(QString(32766, u'a')), u"Testo troppo lungo per un parametro"_qs);
}

// Copying rows: each row of a result is bound as the parameters of one statement; every
// value reads back as it was, and a row that fails leaves none of the rows, inside a unit
// of work as outside one.
TEST_F(ValoriTest, RowsOfAResultRunAsParametersOfOneStatement)
{
    const QString colonne = u"TESTO, FISSO, PICCOLO, GRANDE, REALE, GIORNO, NOTA, INTERO"_qs;
    const QString inserisci = u"INSERT INTO V (ID, "_qs + colonne + u") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs;
    // Adding 10 gives the copies the keys 11 and 12, apart from the originals. The columns must
    // come in the order of the nine placeholders: the ID and the eight of colonne.
    const fb::ResultSet originali = t.db().Seleziona(u"SELECT ID + 10, "_qs + colonne + u" FROM V ORDER BY ID"_qs);
    EXPECT_EQ(t.db().EseguiPerOgniRiga(inserisci, originali), 2);
    // Here the ID is read as stored, 11 and 12, which equals the ID + 10 of the source, so the two
    // results can be compared cell by cell from column 0.
    const fb::ResultSet copie = t.db().Seleziona(u"SELECT ID, "_qs + colonne + u" FROM V WHERE ID > 10 ORDER BY ID"_qs);
    ASSERT_EQ(copie.ContaRighe(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < originali.ContaColonne(); ++c)
            EXPECT_EQ(copie.valore(r, c), originali.valore(r, c)) << r << ' ' << c;

    // The second row's text is too long for its column.
    const fb::ResultSet errate = t.db().Seleziona(
        u"SELECT ID + 20, CASE WHEN ID = 2 THEN 'un testo di oltre venti caratteri' ELSE TESTO END, "_qs
        + colonne.mid(colonne.indexOf(u"FISSO"_qs)) + u" FROM V WHERE ID < 10 ORDER BY ID"_qs);
    // The first row gets key 21 and fits; the second gets 22 and a text of 33 characters for 20
    // places. The first insert has already run when the second fails, so a count of zero proves
    // that it was undone.
    for (const bool inUnita : {false, true}) {
        SCOPED_TRACE(inUnita);
        std::optional<UnitOfWork> uow;
        if (inUnita)
            uow.emplace(&t.db());
        EXPECT_THROW(t.db().EseguiPerOgniRiga(inserisci, errate), fb::Error);
        if (uow) {
            // The exception alone does not tell the unit's owner: the unit is marked as failed
            // too, and refuses to commit even if the caller swallows the error.
            EXPECT_TRUE(uow->Fallita());
            EXPECT_FALSE(uow->Commit());
        }
        // Ends the unit before the count, so that the count sees what is left after its rollback.
        uow.reset();
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM V WHERE ID > 20"_qs).toInt64(), 0);
    }
    // A result without rows runs nothing and gives 0, with no error.
    EXPECT_EQ(t.db().EseguiPerOgniRiga(inserisci, fb::ResultSet()), 0);
}

// A stored secret travels as its own text and is shown as stars, in a statement's literal
// as in a generic display; for comparisons it is the text it holds.
TEST(Valore, ReservedTextIsBoundAsItselfAndShownAsStars)
{
    const QString cifrato = u"aesgcm1:Qk'x=="_qs;
    const Valore riservato = Valore::Riservato(cifrato);
    EXPECT_EQ(riservato.tipo(), Valore::Tipo::Testo);
    // The variant holds the true text, so what hides the secret is the way it is displayed and not
    // the way it is stored.
    EXPECT_EQ(std::get<QString>(riservato.variante()), cifrato);
    EXPECT_EQ(riservato.toString(), cifrato);
    EXPECT_EQ(riservato.Letterale(), u"'***'"_qs);
    EXPECT_EQ(riservato.TestoGenerico(), u"***"_qs);
    EXPECT_EQ(riservato, Valore(cifrato));
    // An empty secret shows the same three stars: the literal gives away neither the length nor
    // whether there is a text at all.
    EXPECT_EQ(Valore::Riservato(QString()).Letterale(), u"'***'"_qs);

    ComandoSql c;
    c.Testo(u"UPDATE PERSONALIZZAZIONI SET POR_USR = "_qs)
        .Parametro(u"utente"_qs)
        .Testo(u", POR_PSW = "_qs)
        .Parametro(riservato);
    EXPECT_EQ(c.Letterale(), u"UPDATE PERSONALIZZAZIONI SET POR_USR = 'utente', POR_PSW = '***'"_qs);
    ASSERT_EQ(c.parametri().size(), 2u);
    EXPECT_EQ(std::get<QString>(c.parametri()[1].variante()), cifrato);
    // A copy keeps the reservation: records copy their value lines into their key lines.
    const ComandoSql copia = ComandoSql::ConParametri(u"UPDATE T SET P = ?"_qs, {c.parametri()[1]});
    EXPECT_EQ(copia.Letterale(), u"UPDATE T SET P = '***'"_qs);
}

TEST(Database, Win1252DatabaseIsReopenedWithItsCharset)
{
    QTemporaryDir cartella;
    fb::ParametriConnessione p;
    p.database = cartella.filePath(u"vecchio.fdb"_qs);
    p.charset = fb::Charset::Win1252;
    p.forcedWrites = false;
    {
        // The inner block destroys the first connection before the file is opened again with other
        // parameters.
        Database db;
        db.SetParametri(p);
        VORKAN_ASSERT_OK(db.Create());
        db.Esegui(u"CREATE TABLE T (NOME VARCHAR(20))"_qs);
        ComandoSql c;
        c.Testo(u"INSERT INTO T VALUES ("_qs).Parametro(u"Niccolò €"_qs).Testo(u")"_qs);
        db.Esegui(c);
    }
    Database db;
    p.charset = fb::Charset::Utf8;
    db.SetParametri(p);
    VORKAN_ASSERT_OK(db.Open());
    // Open was asked for Utf8 and ends on the charset the database was created with. The ò and the
    // € below show that texts are decoded to match.
    EXPECT_EQ(db.Charset(), fb::Charset::Win1252);
    EXPECT_EQ(db.Seleziona(u"SELECT NOME FROM T"_qs).valore(0, 0).toString(), u"Niccolò €"_qs);
}

// The order of the members matters: modulo opens the file that t creates, so t is built first and
// destroyed last.
class UnitOfWorkTest : public ::testing::Test
{
protected:
    test::DatabaseTemporaneo t{test::kSchemaRecord};
    test::ModuloDatiDiTest modulo{t.Percorso()};
};

TEST_F(UnitOfWorkTest, CommitsOnceAtTheEnd)
{
    {
        UnitOfWork uow;
        test::TR_RubricaProva a(tstrInsert), b(tstrInsert);
        ASSERT_TRUE(SalvaRecord(&a, false, false));
        ASSERT_TRUE(SalvaRecord(&b, false, false));
        // The key queries see the scope's own rows.
        EXPECT_EQ(a.ValoreChiave(u"COD_RUB"_qs).toInt64(), 1);
        EXPECT_EQ(b.ValoreChiave(u"COD_RUB"_qs).toInt64(), 2);
        TMyRecordList l;
        // The update belongs to the scope as well: both names must be 'x' after the commit, and
        // none is visible through t before it.
        ASSERT_TRUE(l.EseguiSQL(u"UPDATE RUBRICA SET NOME = 'x'"_qs));
        ASSERT_TRUE(l.EseguiSQL(u"COMMIT"_qs)); // does not end the scope
        a.Commit();
        EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0); // the other attachment sees nothing yet
        ASSERT_TRUE(uow.Commit()) << uow.Errore().toStdString();
    }
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 2);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM RUBRICA WHERE NOME = 'x'"_qs).toInt64(), 2);
}

TEST_F(UnitOfWorkTest, FirstFailureRollsEverythingBack)
{
    {
        UnitOfWork uow;
        test::TR_RubricaProva a(tstrInsert);
        ASSERT_TRUE(SalvaRecord(&a, false, false));
        test::TR_AziendaProva lunga(tstrInsert);
        // 80 characters do not fit NOM_AZI: the database refuses the insert, and with it the whole
        // scope is lost, the good row saved before included.
        lunga.NOM_AZI = QString(80, u'x');
        EXPECT_FALSE(SalvaRecord(&lunga, false, false));
        EXPECT_TRUE(uow.Fallita());
        test::TR_RubricaProva dopo(tstrInsert);
        EXPECT_FALSE(SalvaRecord(&dopo, false, false)); // nothing more runs in a failed scope
        EXPECT_FALSE(uow.Commit());
        // The scope reports its first error: the later save, refused because the scope had failed,
        // does not replace the truncation message.
        EXPECT_TRUE(uow.Errore().contains(u"truncation"_qs, Qt::CaseInsensitive)) << uow.Errore().toStdString();
    }
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0);
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 0);

    // Leaving a scope without commit rolls it back too.
    {
        UnitOfWork uow;
        TMyRecordList l;
        ASSERT_TRUE(l.EseguiSQL(u"INSERT INTO RUBRICA (COD_RUB) VALUES (1)"_qs));
    }
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0);
}

TEST_F(UnitOfWorkTest, InnerScopeJoinsAndItsFailureRollsTheOuterBack)
{
    {
        UnitOfWork esterna;
        test::TR_RubricaProva a(tstrInsert);
        ASSERT_TRUE(SalvaRecord(&a, false, false));
        {
            UnitOfWork interna;
            // A scope opened while another is active on the same database joins it; only the first
            // one owns the transaction.
            EXPECT_FALSE(interna.IsEsterna());
            test::TR_RubricaProva b(tstrInsert);
            ASSERT_TRUE(SalvaRecord(&b, false, false));
            ASSERT_TRUE(interna.Commit());
        }
        EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0); // the inner commit committed nothing
        ASSERT_TRUE(esterna.Commit());
    }
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 2);

    {
        UnitOfWork esterna;
        TMyRecordList l;
        ASSERT_TRUE(l.EseguiSQL(u"DELETE FROM RUBRICA"_qs));
        {
            UnitOfWork interna;
            EXPECT_FALSE(l.EseguiSQL(
                u"INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (1, 'un nome davvero troppo lungo per la colonna NOME')"_qs));
            // The inner scope did nothing wrong itself: the list's failed statement marks the
            // shared work, so both commits are refused and the DELETE, which had succeeded, is
            // undone.
            EXPECT_FALSE(interna.Commit());
        }
        EXPECT_FALSE(esterna.Commit());
    }
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 2);
}

TEST_F(UnitOfWorkTest, StartingAgainGivesUpTheWorkAndGoesOnInANewTransaction)
{
    {
        UnitOfWork uow(nullptr, false, true);
        TMyRecordList l;
        ASSERT_TRUE(l.EseguiSQL(u"INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (1, 'perso')"_qs));
        // Undoes what was written so far and leaves the scope usable. Both inserts use key 1, so
        // the second could not succeed if the first were still there.
        ASSERT_TRUE(uow.Ricomincia());
        EXPECT_FALSE(uow.Fallita());
        ASSERT_TRUE(l.EseguiSQL(u"INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (1, 'tenuto')"_qs));
        EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0);
        ASSERT_TRUE(uow.Commit()) << uow.Errore().toStdString();
    }
    // LIST joins the names of all rows, so "tenuto" alone proves both that one row is left and
    // which one.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(NOME) FROM RUBRICA"_qs).toString(), u"tenuto"_qs);

    // An inner unit cannot start the outer work again: the whole work fails.
    {
        UnitOfWork esterna;
        TMyRecordList l;
        ASSERT_TRUE(l.EseguiSQL(u"INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (2, 'esterno')"_qs));
        UnitOfWork interna;
        // The refusal also marks the shared work as failed, so the outer commit is refused and row
        // 2 is lost; the count of 1 below is the row of the first block.
        EXPECT_FALSE(interna.Ricomincia());
        EXPECT_FALSE(esterna.Commit());
    }
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 1);
}

TEST_F(UnitOfWorkTest, ListWritesOutsideAScopeCommitAtOnce)
{
    TMyRecordList l;
    ASSERT_TRUE(l.EseguiSQL(u"INSERT INTO RUBRICA (COD_RUB) VALUES (7)"_qs));
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 1);
    EXPECT_TRUE(l.EseguiSQL(u"COMMIT"_qs));
    EXPECT_FALSE(l.EseguiSQL(u"INSERT INTO NESSUNA (A) VALUES (1)"_qs));
    EXPECT_TRUE(l.GetUltimoErrore().contains(u"NESSUNA"_qs)) << l.GetUltimoErrore().toStdString();
    // A statement that succeeds clears the error left by the one before, and the rows of a SELECT
    // run this way are read through GetQuery.
    ASSERT_TRUE(l.EseguiSQL(u"SELECT COUNT(*) AS N FROM RUBRICA"_qs));
    EXPECT_TRUE(l.GetUltimoErrore().isEmpty());
    EXPECT_EQ(l.GetQuery().Corrente().Intero(u"N"_qs), 1);
}

} // namespace
