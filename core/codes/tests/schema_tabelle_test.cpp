/*
 * Runs the schema steps for TABELLE against temporary databases put back to an earlier state: the
 * unique index on kind and code, and the RAD_ION column. Each step reports through an Esito
 * whether it changed something, found its work already done or failed. The tests compare that
 * report with what the database then holds, and for the column also with what records write and
 * read.
 */
#include "core/codes/schema_tabelle.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// A database from before the start-up step added the unique key of kind and code, its
// entries replaced by the cases' own.
const QString kRigheSchema = uR"SQL(
DROP INDEX UNQ_TABELLE_TABELLA_CODICE;
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'ESAMI', 1, 'A', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (2, 'SESSO', 1, 'M', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (3, NULL, NULL, 'senza tipo', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (4, NULL, NULL, 'senza tipo 2', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5, 'ESAMI', NULL, 'senza codice', 'S');
)SQL"_qs;

// Asks the Firebird system table, so the answer, 0 or 1, does not depend on what the step
// reported.
qint64 indici(test::ArchivioDiTest &t)
{
    return t.Scalare(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UNQ_TABELLE_TABELLA_CODICE'"_qs)
        .toInt64();
}

TEST(SchemaTabelle, UniqueIndexWhereTheCodesAllow)
{
    test::ArchivioDiTest t;
    // The unique index has to go before the rows are replaced, and its absence is what gives the
    // step something to create.
    t.Esegui(kRigheSchema);
    const Esito e = CreaIndiceUnivocoTabelle(t.db());
    VORKAN_ASSERT_OK(e);
    EXPECT_EQ(e.messaggio, u"Indice UNQ_TABELLE_TABELLA_CODICE creato."_qs);
    EXPECT_EQ(indici(t), 1);
    // A second run finds it.
    const Esito ancora = CreaIndiceUnivocoTabelle(t.db());
    // Finding the index in place is a success too, told apart only by the message, so the step can
    // run at every start.
    VORKAN_EXPECT_OK(ancora);
    EXPECT_EQ(ancora.messaggio, u"Indice UNQ_TABELLE_TABELLA_CODICE già presente."_qs);
    // The index now refuses a second code 1 of the same kind.
    EXPECT_THROW(
        (void)t.db().Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9, 'ESAMI', 1, 'doppio')"_qs),
        fb::Error);
}

// The added rows make three colliding groups: ESAMI 1 (IDs 1 and 7), ESAMI without a code (5 and
// 11) and MANSIONI 4 (8, 9 and 10). IDs 3 and 4 have both columns NULL, which a Firebird unique
// index accepts repeatedly.
TEST(SchemaTabelle, DuplicatesAreListedAndNothingChanges)
{
    test::ArchivioDiTest t;
    t.Esegui(kRigheSchema + uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (7, 'ESAMI', 1, 'A bis', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (8, 'MANSIONI', 4, 'x', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9, 'MANSIONI', 4, 'y', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10, 'MANSIONI', 4, 'z', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (11, 'ESAMI', NULL, 'senza codice bis', 'S');
)SQL"_qs);
    const Esito e = CreaIndiceUnivocoTabelle(t.db());
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.startsWith(u"Indice UNQ_TABELLE_TABELLA_CODICE non creato"_qs))
        << e.messaggio.toStdString();
    // One line per colliding group. Sorting frees the checks from the order of the report: "ESAMI
    // 1" comes before "ESAMI NULL" because digits sort before letters.
    QStringList righe = e.dettagli.split(u'\n');
    // A kind with no code twice collides too; rows with neither kind nor code do not.
    righe.sort();
    ASSERT_EQ(righe.size(), 3) << e.dettagli.toStdString();
    EXPECT_TRUE(righe[0].startsWith(u"ESAMI 1 (2 righe, ID "_qs)) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].contains(u'1') && righe[0].contains(u'7'));
    EXPECT_TRUE(righe[1].startsWith(u"ESAMI NULL (2 righe, ID "_qs)) << righe[1].toStdString();
    EXPECT_TRUE(righe[2].startsWith(u"MANSIONI 4 (3 righe, ID "_qs)) << righe[2].toStdString();
    EXPECT_EQ(indici(t), 0);
    // The five base rows and the five added here: duplicates are reported, not removed.
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), 10);
}

TEST(SchemaTabelle, RadiationColumnAddedOnceAndThenWrittenAndRead)
{
    // A database from before the start-up step added the column.
    test::ArchivioDiTest t;
    // Dropped before the data module opens the archive, so that its connection starts from a table
    // without the column.
    t.Esegui(u"ALTER TABLE TABELLE DROP RAD_ION;"_qs);
    test::ModuloDatiDiTest modulo(t.Percorso());
    // Before the column exists the flag is neither written nor read.
    TR_Esame prima(tstrInsert);
    prima.SetDESCRIZ(u"Prima"_qs);
    prima.SetRadiazioniIonizzanti(true);
    VORKAN_ASSERT_OK(SalvaRecord(&prima, false, false), prima);
    // The save succeeds although the flag was set: a column the table lacks is left out of the
    // statement and the value is lost.
    EXPECT_FALSE(prima.GetUltimoSQL().contains(u"RAD_ION"_qs));

    const Esito e = AggiungiColonnaRadiazioniIonizzanti(modulo.db());
    VORKAN_ASSERT_OK(e);
    EXPECT_EQ(e.messaggio, u"Colonna TABELLE.RAD_ION aggiunta."_qs);
    EXPECT_EQ(AggiungiColonnaRadiazioniIonizzanti(modulo.db()).messaggio, u"Colonna TABELLE.RAD_ION già presente."_qs);

    // A new record on the same connection must pick up the added column, so a column list worked
    // out earlier may not be reused.
    TR_Esame dopo(tstrInsert);
    dopo.SetDESCRIZ(u"Dopo"_qs);
    dopo.SetRadiazioniIonizzanti(true);
    VORKAN_ASSERT_OK(SalvaRecord(&dopo, false, false), dopo);
    EXPECT_TRUE(dopo.GetUltimoSQL().contains(u"RAD_ION"_qs));
    TRL_Esame l;
    // Ordering by code puts Prima first, since each insert takes the kind's highest code plus one.
    ASSERT_TRUE(l.Carica(TFiltroTabelle(), false, u"CODICE"_qs));
    ASSERT_EQ(l.Conta(), 2);
    EXPECT_FALSE(l.Elemento(0)->GetRadiazioniIonizzanti()); // the column holds NULL
    EXPECT_TRUE(l.Elemento(1)->GetRadiazioniIonizzanti());
    // Read through the archive's own connection as the raw text, which shows both the stored form
    // of true and that the save was committed.
    EXPECT_EQ(t.Scalare(u"SELECT RAD_ION FROM TABELLE WHERE DESCRIZ = 'Dopo'"_qs).toString(), u"S"_qs);
}

TEST(SchemaTabelle, FailureCarriesTheServerMessage)
{
    // With no table to alter the step must return a failed Esito rather than let the database
    // exception out.
    test::DatabaseTemporaneo t; // no TABELLE at all
    const Esito e = AggiungiColonnaRadiazioniIonizzanti(t.db());
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.dettagli.isEmpty());
}

} // namespace
