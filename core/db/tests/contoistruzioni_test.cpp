// The count of statements run, reads apart.

#include "core/db/contoistruzioni.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

TEST(ContoIstruzioni, EachRunOfAStatementCountsOnceAndReadsApart)
{
    test::DatabaseTemporaneo t{u"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20));"_qs};
    Database &db = t.db();
    const QString inserisci = u"INSERT INTO T (ID, NOME) VALUES (?, ?)"_qs;
    const ContoIstruzioni prima = IstruzioniEseguite();
    // The same prepared statement run twice counts twice; a read row by row counts once.
    (void)db.Esegui(ComandoSql::ConParametri(inserisci, {1, u"uno"_qs}));
    (void)db.Esegui(ComandoSql::ConParametri(inserisci, {2, u"due"_qs}));
    EXPECT_EQ(db.Seleziona(ComandoSql(u"SELECT COUNT(*) FROM T"_qs)).valore(0, 0).toInt(), 2);
    int righe = 0;
    db.SelezionaPerRiga(ComandoSql(u"SELECT NOME FROM T"_qs), [&](const fb::ResultSet &) { ++righe; });
    EXPECT_EQ(righe, 2);
    const ContoIstruzioni dopo = IstruzioniEseguite();
    EXPECT_EQ(dopo.letture - prima.letture, 2u);
    EXPECT_EQ(dopo.altre - prima.altre, 2u);
    EXPECT_EQ(dopo.Totale() - prima.Totale(), 4u);
}
