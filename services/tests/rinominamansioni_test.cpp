/*
 * Checks the merging of job roles whose descriptions differ only in case, when the duplicate
 * cannot be deleted and when the code is absent. Both tests start from codes 5 and 7 and read the
 * descriptions back from the code table.
 */
#include "core/db/database.h"
#include "services/rinominamansioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/tabellabloccata.h"

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

class RinominaMansioni : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9021, 'MANSIONI', 5, 'saldatore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9022, 'MANSIONI', 7, 'Saldatore', 'S');
)SQL"_qs);
    }
    QString Descrizione(int codice)
    {
        // A missing row gives a marker text, so it cannot pass for an empty description.
        const core::Valore v = t.Scalare(
            u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE = %1"_qs.arg(codice));
        return v.isNull() ? u"<nessuna>"_qs : v.toString();
    }
};

TEST_F(RinominaMansioni, ADuplicateThatCannotBeDeletedKeepsItsDescription)
{
    // Only deletes are blocked, so the renames themselves still succeed.
    test::BloccaTabella(t, u"TABELLE"_qs, u"DELETE"_qs);
    const services::EsitoRinominaMansioni esito = services::RinominaMansioniDuplicate(5, db());
    EXPECT_TRUE(esito.trovata);
    // The result carries the description as it was before the change to upper case.
    EXPECT_EQ(esito.descrizione, u"saldatore"_qs);
    EXPECT_EQ(Descrizione(5), u"SALDATORE"_qs);
    // The rename of the duplicate went with its failed delete.
    EXPECT_EQ(Descrizione(7), u"Saldatore"_qs);
    EXPECT_TRUE(esito.log.contains(u"  Codice 7 ERRORE IN CANCELLAZIONE"_qs)) << esito.log.join(u'|').toStdString();
    // The temporary name was undone, so the log must not report it.
    EXPECT_FALSE(esito.log.join(u'|').contains(u"Z-00007"_qs)) << esito.log.join(u'|').toStdString();
}

TEST_F(RinominaMansioni, AnAbsentCodeDoesNothing)
{
    const services::EsitoRinominaMansioni esito = services::RinominaMansioniDuplicate(4242, db());
    EXPECT_FALSE(esito.trovata);
    EXPECT_TRUE(esito.log.isEmpty());
    EXPECT_EQ(Descrizione(7), u"Saldatore"_qs);
}

} // namespace
