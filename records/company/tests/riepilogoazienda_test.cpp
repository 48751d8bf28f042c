/*
 * Checks the functions that keep summary columns on the company row: the dates of the last medical
 * visit, last inspection and latest deadline, and the number of active employees. A date function
 * raises its column to a later given date or, without a date but with the recompute flag, derives
 * it from the stored visits or inspections. The tests look at the returned result first and then
 * at the stored columns. They also cover a caller's transaction, modification stamps, a locked row
 * and an old schema.
 */
#include "records/company/riepilogoazienda.h"

#include "core/db/database.h"
#include "records/company/azienda.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Procedura = std::function<DataRiepilogo(int, bool, const QDate &, Database *)>;

class RiepilogoAzienda : public test::ProvaAziende
{
protected:
    void SetUp() override
    {
        // The SQL dates are month first: '03/01/2024' is 1 March 2024. Company 1 has its medical
        // visit in March and another exam in May, and its older inspection has the later deadline,
        // 2026 against 2025, so picking the wrong row shows. The counts 9, 5 and 7 are
        // recognisable starting values with no employees behind them.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, DAT_ULT_VIS, DAT_ULT_SOP, DAT_ULT_SCA_SOP, NR_DIP_A)
  VALUES (1, 'Uno', '03/01/2024', '02/01/2024', '02/01/2025', 9);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, NR_DIP_A) VALUES (2, 'Due', 5);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, NR_DIP_A) VALUES (3, 'Tre', 7);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS) VALUES (1, 1, 1, '03/01/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS) VALUES (2, 1, 2, '05/01/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS) VALUES (3, 2, 2, '06/01/2024');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '02/01/2023', 0, '02/01/2026');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '04/01/2024', 0, '04/01/2025');
)SQL"_qs);
    }
    // A NULL and the stored zero date both come back as an invalid QDate, so a test that has to
    // tell them apart asks the database itself.
    QDate colonna(const QString &nome, int codice = 1)
    {
        return t.Scalare(u"SELECT "_qs + nome + u" FROM AZIENDE WHERE COD_AZI = "_qs + QString::number(codice))
            .toDate();
    }
};

TEST_F(RiepilogoAzienda, DatesRaisedRecomputedOrKept)
{
    const Procedura visita = AggiornaDataUltimaVisitaAzienda;
    const Procedura sopralluogo = AggiornaDataUltimoSopralluogoAzienda;
    const Procedura scadenza = AggiornaDataUltimaScadenzaSopralluogoAzienda;
    // restituita is the date the call reports as set, memorizzata what the column holds
    // afterwards. They can differ: an earlier visit reports none while the column stays at 1 March
    // 2024. A recompute reports its date even when the column already holds it.
    const struct {
        const char *nome;
        Procedura procedura;
        const char16_t *colonna;
        int azienda;
        bool ricalcola;
        QDate data;
        QDate restituita; // null: none set
        QDate memorizzata;
    } casi[] = {
        {"an earlier visit leaves the column", visita, u"DAT_ULT_VIS", 1, false, QDate(2024, 2, 1), {},
         QDate(2024, 3, 1)},
        {"the same day leaves it too", visita, u"DAT_ULT_VIS", 1, true, QDate(2024, 3, 1), {}, QDate(2024, 3, 1)},
        {"a later visit raises it", visita, u"DAT_ULT_VIS", 1, false, QDate(2024, 7, 1), QDate(2024, 7, 1),
         QDate(2024, 7, 1)},
        {"a first visit sets it", visita, u"DAT_ULT_VIS", 3, false, QDate(2020, 1, 1), QDate(2020, 1, 1),
         QDate(2020, 1, 1)},
        {"no date and no recompute changes nothing", visita, u"DAT_ULT_VIS", 1, false, {}, {}, QDate(2024, 3, 1)},
        {"the zero date is no date", sopralluogo, u"DAT_ULT_SOP", 1, false, DataZero(), {}, QDate(2024, 2, 1)},
        // The audiometry of May does not count.
        {"recomputed from medical visits only", visita, u"DAT_ULT_VIS", 1, true, {}, QDate(2024, 3, 1),
         QDate(2024, 3, 1)},
        {"a company with other visits only has none", visita, u"DAT_ULT_VIS", 2, true, {}, {}, {}},
        {"the last inspection recomputed", sopralluogo, u"DAT_ULT_SOP", 1, true, {}, QDate(2024, 4, 1),
         QDate(2024, 4, 1)},
        {"the latest deadline, not the last inspection's", scadenza, u"DAT_ULT_SCA_SOP", 1, true, {},
         QDate(2026, 2, 1), QDate(2026, 2, 1)},
        {"a later deadline raises it", scadenza, u"DAT_ULT_SCA_SOP", 1, false, QDate(2025, 3, 1), QDate(2025, 3, 1),
         QDate(2025, 3, 1)},
        {"no company, nothing", sopralluogo, u"DAT_ULT_SOP", 99, true, {}, {}, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the columns return to known values before each. Company
        // 2 gets a date that its visits do not support, which the recompute has to clear; company
        // 3 starts with none.
        t.Esegui(uR"SQL(
UPDATE AZIENDE SET DAT_ULT_VIS = '03/01/2024', DAT_ULT_SOP = '02/01/2024', DAT_ULT_SCA_SOP = '02/01/2025' WHERE COD_AZI = 1;
UPDATE AZIENDE SET DAT_ULT_VIS = '05/05/2023' WHERE COD_AZI = 2;
UPDATE AZIENDE SET DAT_ULT_VIS = NULL WHERE COD_AZI = 3;
)SQL"_qs);
        const DataRiepilogo esito = c.procedura(c.azienda, c.ricalcola, c.data, db());
        // Success is expected in every case, also for company 99: a company that is not there is
        // no error.
        EXPECT_TRUE(esito.ok) << esito.errore.toStdString();
        EXPECT_EQ(esito.data, c.restituita);
        EXPECT_EQ(colonna(QString::fromUtf16(c.colonna), c.azienda), c.memorizzata);
    }
    // Another column of the company is never written by them.
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM AZIENDE WHERE COD_AZI = 1"_qs).toString(), u"Uno"_qs);
}

// A date that needs no write, or a company that is not there, leaves the caller's unit
// of work usable: its other writes still commit.
TEST_F(RiepilogoAzienda, NothingToWriteKeepsTheCallersUnitOfWork)
{
    {
        // Both calls run inside this transaction. If either rolled it back for want of a row to
        // write, the commit would fail or the new name would be lost.
        UnitOfWork lavoro(db());
        (void)db()->Esegui(ComandoSql(u"UPDATE AZIENDE SET NOM_AZI = 'Uno bis' WHERE COD_AZI = 1"_qs));
        // The given 1 February 2024 is earlier than the stored 1 March, and company 9 does not
        // exist, so neither call has a date to write.
        EXPECT_TRUE(AggiornaDataUltimaVisitaAzienda(1, false, QDate(2024, 2, 1), db()).ok);
        EXPECT_TRUE(AggiornaDataUltimaVisitaAzienda(9, true, {}, db()).ok);
        EXPECT_TRUE(lavoro.Commit()) << lavoro.Errore().toStdString();
    }
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM AZIENDE WHERE COD_AZI = 1"_qs).toString(), u"Uno bis"_qs);
}

TEST_F(RiepilogoAzienda, DeletingTheOnlyMedicalVisitClearsTheDate)
{
    // Visit 1 is the one medical visit of company 1. The exam of May stays in the table and must
    // not take its place.
    t.Esegui(u"DELETE FROM VISITE WHERE COD_VIS = 1"_qs);
    const DataRiepilogo esito = AggiornaDataUltimaVisitaAzienda(1, true, {}, db());
    ASSERT_TRUE(esito.ok) << esito.errore.toStdString();
    EXPECT_FALSE(esito.data.isValid());
    EXPECT_FALSE(colonna(u"DAT_ULT_VIS"_qs).isValid());
    // Stored as the zero date, as every company save writes a date that is not set.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE DAT_ULT_VIS = '12/30/1899'"_qs).toInt(), 1);
    // The record class also reads the zero date as unset, so users of GetDAT_ULT_VIS see an
    // invalid date, not one in 1899.
    TRL_Azienda lista(db());
    TFiltroAzienda uno;
    uno.SetCodice(1);
    ASSERT_TRUE(lista.Carica(uno, true));
    EXPECT_FALSE(lista.Elemento(0)->GetDAT_ULT_VIS().isValid());
}

TEST_F(RiepilogoAzienda, EveryCallThatFindsTheCompanyStampsItWhereStampsAreKept)
{
    // Not kept: nothing but the date is written.
    ASSERT_TRUE(AggiornaDataUltimoSopralluogoAzienda(1, false, QDate(2024, 9, 1), db()).ok);
    EXPECT_TRUE(t.Scalare(u"SELECT LAST_MODIFIED FROM AZIENDE WHERE COD_AZI = 1"_qs).isNull());

    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    // The calls are wrapped in functions so that each runs after the loop has cleared the stamps,
    // not while the table is built.
    const struct {
        const char *nome;
        std::function<DataRiepilogo()> chiamata;
    } casi[] = {
        {"an earlier visit", [&] { return AggiornaDataUltimaVisitaAzienda(1, false, QDate(2000, 1, 1), db()); }},
        {"no date, no recompute", [&] { return AggiornaDataUltimoSopralluogoAzienda(1, false, {}, db()); }},
        {"the same deadline recomputed",
         [&] { return AggiornaDataUltimaScadenzaSopralluogoAzienda(1, true, {}, db()); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        t.Esegui(u"UPDATE AZIENDE SET LAST_MODIFIED = NULL, LAST_MODIFIED_HOUR = NULL"_qs);
        const DataRiepilogo esito = c.chiamata();
        ASSERT_TRUE(esito.ok) << esito.errore.toStdString();
        EXPECT_EQ(colonna(u"LAST_MODIFIED"_qs), QDate::currentDate());
        // Twelve characters, the length of an hour written like 23:59:59:000.
        EXPECT_EQ(t.Scalare(u"SELECT LAST_MODIFIED_HOUR FROM AZIENDE WHERE COD_AZI = 1"_qs).toString().size(), 12);
        // Only the company found.
        EXPECT_TRUE(t.Scalare(u"SELECT LAST_MODIFIED FROM AZIENDE WHERE COD_AZI = 2"_qs).isNull());
    }
    // The earlier visit and the call without a date stamped the company but left these two columns
    // alone.
    EXPECT_EQ(colonna(u"DAT_ULT_VIS"_qs), QDate(2024, 3, 1));
    EXPECT_EQ(colonna(u"DAT_ULT_SOP"_qs), QDate(2024, 9, 1));
}

TEST_F(RiepilogoAzienda, ActiveEmployeesOfEveryCompanyCountedAtOnce)
{
    // Company 1 has two active employees, one in each of two other states and one with none, so 2
    // is expected. Company 2 has one active of two. Company 3 has no active employee and must get
    // 0, not keep its 7.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (901, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (902, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (903, 'STATO DEL DIPENDENTE', 3, 'SOSPESO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (904, 'STATO DEL DIPENDENTE', 4, 'PENSIONATO', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, NULL);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 2, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 2, 4);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 3, 2);
)SQL"_qs);
    // The inner query orders the companies by code and LIST joins their counts, so a single text
    // shows the three together.
    const QString conteggi = u"SELECT LIST(NR_DIP_A) FROM (SELECT NR_DIP_A FROM AZIENDE ORDER BY COD_AZI)"_qs;
    // A company row another workstation holds: the recount fails at once, and no count moves.
    {
        // The update stays uncommitted on a connection other than the one the recount uses, which
        // keeps the row of company 3 locked. Companies 1 and 2 are free, yet their counts must not
        // move either: the recount succeeds or fails as a whole.
        UnitOfWork altrove(&t.db());
        (void)t.db().Esegui(ComandoSql(u"UPDATE AZIENDE SET NOM_AZI = 'Tre bis' WHERE COD_AZI = 3"_qs));
        const Esito esito = RicalcolaDipendentiAttiviAziende(db());
        EXPECT_FALSE(esito.ok);
        EXPECT_EQ(esito.messaggio, u"Errore durante la memorizzazione dei dati."_qs);
        EXPECT_FALSE(esito.dettagli.isEmpty());
        // Releases the row, which the recount below needs.
        altrove.Rollback();
    }
    EXPECT_EQ(t.Scalare(conteggi).toString(), u"9,5,7"_qs);

    VORKAN_ASSERT_OK(RicalcolaDipendentiAttiviAziende(db()));
    EXPECT_EQ(t.Scalare(conteggi).toString(), u"2,1,0"_qs);
    // The one-company count agrees.
    t.Esegui(u"UPDATE AZIENDE SET NR_DIP_A = 0"_qs);
    // Starting from zeros, only company 1 changes, and to the same 2 the full recount gave.
    EXPECT_TRUE(RicalcolaDipendentiAttiviAzienda(1, db()));
    EXPECT_EQ(t.Scalare(conteggi).toString(), u"2,0,0"_qs);
}

// Builds its own database from aziende.sql instead of using the fixture, so that the reads fail on
// absent columns and tables.
TEST(RiepilogoAziendaVecchia, AFailedReadChangesNothingAndIsTold)
{
    // The oldest release has none of the summary columns and no employees.
    test::DatabaseTemporaneo vecchio(test::SchemaBase(u"aziende.sql"_qs)
                                     + u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Uno');"_qs);
    Database *db = &vecchio.db();
    for (const Procedura &p : {Procedura(AggiornaDataUltimaVisitaAzienda), Procedura(AggiornaDataUltimoSopralluogoAzienda),
                               Procedura(AggiornaDataUltimaScadenzaSopralluogoAzienda)}) {
        // The recompute flag without a date forces a read. Unlike a missing company, a failed read
        // gives ok false, an error text and no date.
        const DataRiepilogo esito = p(1, true, {}, db);
        EXPECT_FALSE(esito.ok);
        EXPECT_FALSE(esito.errore.isEmpty());
        EXPECT_FALSE(esito.data.isValid());
    }
    EXPECT_FALSE(RicalcolaDipendentiAttiviAziende(db).ok);
    EXPECT_EQ(vecchio.Scalare(u"SELECT NOM_AZI FROM AZIENDE"_qs).toString(), u"Uno"_qs);
}

} // namespace
