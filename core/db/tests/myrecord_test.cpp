/*
 * Saves records through SalvaRecord on temporary databases and checks the row written, the state
 * and key lines left on the record, and the rows added to the journal GIORNALE and the slave log
 * OPE_SLAVE. The record's state chooses insert, update or delete; the two flags of SalvaRecord
 * keep the key the record already holds and write the journal. A successful insert turns the state
 * to update, so the same object can be saved again, and most tests build on that. RecordTest runs
 * on a small test schema, RegistriSuArchivio on the practice's own one; both set the globals
 * ModalitaSlave and UtenteCorrente first, because the saves read them.
 */
#include "core/base/globali.h"
#include "core/base/sistema.h"
#include "core/db/giornale.h"
#include "core/db/myrecordlist.h"
#include "core/db/ope_slave.h"
#include "core/db/registro.h"

#include "core/db/tests/recordditest.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include <QRegularExpression>
#include <QSet>

#include <functional>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::TR_AziendaProva;
using vorkan::test::TR_DipendenteProva;
using vorkan::test::TR_PersonalizzazioniProva;
using vorkan::test::TR_RepartoProva;
using vorkan::test::TR_RepMansioneProva;
using vorkan::test::TR_RubricaProva;
using vorkan::test::TR_VisitaProva;

namespace {

// Records save through the data module's connection, set up by modulo, while the checks read
// through t, another connection to the same file. They therefore see committed rows alone, and
// modulo must come after t, whose path it needs.
class RecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModalitaSlave = false;
        // Journal rows carry this name as NOM_UTE; it is also part of their key.
        UtenteCorrente = u"medico"_qs;
    }
    // The mode is global to the process: left on, it would make inserts of later tests write to
    // OPE_SLAVE.
    void TearDown() override { ModalitaSlave = false; }

    test::DatabaseTemporaneo t{test::kSchemaRecord};
    test::ModuloDatiDiTest modulo{t.Percorso()};
};

TEST_F(RecordTest, GeneratorKeyComesBackAndSecondSaveUpdates)
{
    TR_AziendaProva a(tstrInsert);
    a.NOM_AZI = u"L'Edile Srl"_qs;
    a.IMPORTO = Money::FromUnits(12345000);
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
    EXPECT_EQ(a.GetStato(), tstrUpdate);
    // The new key goes both into the member and into the key line. The next update needs the two:
    // SET takes the member and the WHERE takes the key line.
    EXPECT_EQ(a.COD_AZI, 1);
    EXPECT_EQ(a.ValoreChiave(u"COD_AZI"_qs).toInt64(), 1);
    // Literals as the system writes them; the database got bound parameters.
    EXPECT_EQ(a.GetUltimoSQL(),
              u"INSERT INTO AZIENDE (COD_AZI,NOM_AZI,IMPORTO,DAT_CON) VALUES "
              "(0,'L''Edile Srl',1234.5,'12/30/1899') RETURNING COD_AZI"_qs);

    a.NOM_AZI = u"Edile Nuova"_qs;
    ASSERT_TRUE(SalvaRecord(&a, false, false));
    // An update writes every column, the key included, and not only the changed name. DAT_CON,
    // never set, is written as 12/30/1899, the empty date.
    EXPECT_EQ(a.GetUltimoSQL(),
              u"UPDATE AZIENDE SET COD_AZI=1,NOM_AZI='Edile Nuova',IMPORTO=1234.5,"
              "DAT_CON='12/30/1899' WHERE COD_AZI=1"_qs);
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM AZIENDE WHERE COD_AZI = 1"_qs).toString(), u"Edile Nuova"_qs);

    // The key is the new row's own, even when the generator moved on meanwhile.
    t.Esegui(u"SET GENERATOR GEN_AZIENDA TO 40;"_qs);
    TR_AziendaProva b(tstrInsert);
    b.NOM_AZI = u"Seconda"_qs;
    ASSERT_TRUE(SalvaRecord(&b, false, false));
    // 40 is the last value given out, so the insert takes 41 and hands back its own value.
    EXPECT_EQ(b.COD_AZI, 41);
}

// A company whose saves name their columns with texts made at each call, with or without
// the amount: the inserts of one table follow the names of each save.
class TR_AziendaColonneScelte : public TR_AziendaProva
{
public:
    using TR_AziendaProva::TR_AziendaProva;
    void RiempiValori(bool mantieni) override
    {
        PulisciValori();
        // On an insert whose key is not kept the value is 0, and the database gives the real key.
        // The names are new strings at each call, with no fixed address, so whatever recognises a
        // list of columns must compare their content.
        AggiungiValore(QString::fromLatin1("COD_AZI"), ValoreChiavePerStato(COD_AZI, mantieni));
        AggiungiValore(QString::fromLatin1("NOM_AZI"), NOM_AZI);
        if (conImporto)
            AggiungiValore(QString::fromLatin1("IMPORTO"), IMPORTO);
    }
    bool conImporto = false;
};

TEST_F(RecordTest, InsertsOfOneTableFollowTheColumnsOfEachSave)
{
    for (int i = 1; i <= 4; ++i) {
        TR_AziendaColonneScelte a(tstrInsert);
        // Odd rounds leave IMPORTO out and even ones put it in, with the four-column insert of the
        // base class in between: a statement carried over from the save before would show up as
        // the wrong SQL.
        a.conImporto = i % 2 == 0;
        a.NOM_AZI = u"Azienda %1"_qs.arg(i);
        // 10000 units are 1, so round i saves the amount i.
        a.IMPORTO = Money::FromUnits(10000 * i);
        VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
        EXPECT_EQ(
            a.GetUltimoSQL(),
            a.conImporto
                ? u"INSERT INTO AZIENDE (COD_AZI,NOM_AZI,IMPORTO) VALUES (0,'Azienda %1',%1) RETURNING COD_AZI"_qs.arg(
                    i)
                : u"INSERT INTO AZIENDE (COD_AZI,NOM_AZI) VALUES (0,'Azienda %1') RETURNING COD_AZI"_qs.arg(i));
        // A company of the other record class in between, with every column.
        TR_AziendaProva b(tstrInsert);
        b.NOM_AZI = u"Intera %1"_qs.arg(i);
        VORKAN_ASSERT_OK(SalvaRecord(&b, false, false), b);
        EXPECT_TRUE(b.GetUltimoSQL().startsWith(u"INSERT INTO AZIENDE (COD_AZI,NOM_AZI,IMPORTO,DAT_CON) VALUES"_qs));
    }
    // Rounds 1 and 3 wrote no amount, hence two nulls; rounds 2 and 4 wrote 2 and 4, hence the sum
    // of 6. The pattern leaves out the "Intera" rows.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE NOM_AZI LIKE 'Azienda%' AND IMPORTO IS NULL"_qs).toInt(),
              2);
    EXPECT_EQ(t.Scalare(u"SELECT SUM(IMPORTO) FROM AZIENDE WHERE NOM_AZI LIKE 'Azienda%'"_qs).toDouble(), 6.0);
}

TEST_F(RecordTest, HighestKeyPlusOneAndOwnKey)
{
    TR_RubricaProva r1(tstrInsert);
    r1.NOME = u"Primo"_qs;
    VORKAN_ASSERT_OK(SalvaRecord(&r1, false, false), r1);
    EXPECT_EQ(r1.ValoreChiave(u"COD_RUB"_qs).toInt64(), 1);

    TR_RubricaProva r2(tstrInsert);
    r2.COD_RUB = 50;
    // With the first flag on, the record's own key is stored and not replaced by the highest plus
    // one.
    ASSERT_TRUE(SalvaRecord(&r2, true, false));
    EXPECT_EQ(r2.ValoreChiave(u"COD_RUB"_qs).toInt64(), 50);

    TR_RubricaProva r3(tstrInsert);
    ASSERT_TRUE(SalvaRecord(&r3, false, false));
    // The highest key is now 50, so the gap between 1 and 50 is not filled.
    EXPECT_EQ(r3.ValoreChiave(u"COD_RUB"_qs).toInt64(), 51);

    // A kept key that is taken fails like any other statement, leaving the record new.
    TR_RubricaProva doppio(tstrInsert);
    doppio.COD_RUB = 50;
    EXPECT_FALSE(SalvaRecord(&doppio, true, false));
    // The state is still insert, so a further save of the same object would try to insert again
    // and not update a row that belongs to someone else.
    EXPECT_EQ(doppio.GetStato(), tstrInsert);
    EXPECT_FALSE(doppio.GetUltimoErrore().isEmpty());
}

// A record whose new key is a value it sets itself, like the journal's moment: after a
// conflict it takes the free key only from the given renewal on.
class TR_ChiavePropriaProva : public TR_RubricaProva
{
public:
    TR_ChiavePropriaProva(int rinnovoLibero, qint64 chiaveLibera)
        : TR_RubricaProva(tstrInsert)
        , m_rinnovoLibero(rinnovoLibero)
        , m_chiaveLibera(chiaveLibera)
    { }
    // Ignores the flag and writes COD_RUB as it stands, so the key comes from the record and a
    // conflict can really happen.
    void RiempiValori(bool) override
    {
        PulisciValori();
        AggiungiValore(u"COD_RUB"_qs, COD_RUB);
        AggiungiValore(u"NOME"_qs, NOME);
    }
    int rinnovi = 0;

protected:
    // Allows the save to answer a key conflict with a new key and another attempt; without it the
    // first conflict would be final.
    bool ChiaveRinnovabile() const override { return true; }
    void RinnovaChiave() override
    {
        // The counter is raised before the comparison, so it is never 0 here and a m_rinnovoLibero
        // of 0 never matches. With 4, the first three renewals leave the taken key and the fourth
        // sets the free one.
        if (++rinnovi == m_rinnovoLibero)
            COD_RUB = m_chiaveLibera;
    }

private:
    int m_rinnovoLibero;
    qint64 m_chiaveLibera;
};

TEST_F(RecordTest, InsertRetriesAConflictWithinItsUnitOfWorkUpToTheBound)
{
    struct Caso {
        const char *nome;
        bool mantieniChiave;
        int rinnovoLibero; // 0: the key never frees
        bool salvato;
        // Attempts are one more than renewals: four renewals mean success at the fifth attempt,
        // and the last attempt allowed is followed by none, hence TentativiInserimento - 1.
        int rinnovi;
    };
    const Caso casi[] = {
        {"free at the fifth attempt", false, 4, true, 4},
        {"never free: the last attempt's error", false, 0, false, TentativiInserimento - 1},
        {"a kept key is not renewed", true, 1, false, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from one row that holds key 7, the same key the new record brings.
        t.Esegui(
            u"DELETE FROM RUBRICA; DELETE FROM AZIENDE; INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (7, 'altra');"_qs);
        // The insert runs inside an outer unit that already wrote a company.
        UnitOfWork uow;
        TR_AziendaProva a(tstrInsert);
        a.NOM_AZI = u"Prima"_qs;
        // This row is the witness: a conflict that is later solved must undo the failed insert
        // alone and leave the company in the unit.
        ASSERT_TRUE(SalvaRecord(&a, false, false));
        TR_ChiavePropriaProva r(c.rinnovoLibero, 8);
        r.COD_RUB = 7;
        r.NOME = u"nuova"_qs;
        EXPECT_EQ(SalvaRecord(&r, c.mantieniChiave, false), c.salvato);
        EXPECT_EQ(r.rinnovi, c.rinnovi);
        // The commit comes before the checks on the tables, since t would not see the rows of an
        // open unit.
        const bool commit = uow.Commit();
        EXPECT_EQ(commit, c.salvato);
        if (c.salvato) {
            // The errors of the attempts that failed are not left on a record that was saved in
            // the end.
            EXPECT_TRUE(r.GetUltimoErrore().isEmpty()) << r.GetUltimoErrore().toStdString();
            EXPECT_EQ(r.ValoreChiave(u"COD_RUB"_qs).toInt64(), 8);
            EXPECT_EQ(t.Scalare(u"SELECT NOME FROM RUBRICA WHERE COD_RUB = 8"_qs).toString(), u"nuova"_qs);
            EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 1);
        } else {
            // As any failed write: the unit of work fails with the database's message.
            EXPECT_TRUE(r.GetUltimoErrore().contains(u"PRIMARY or UNIQUE KEY"_qs)) << r.GetUltimoErrore().toStdString();
            EXPECT_TRUE(uow.Errore().contains(u"PRIMARY or UNIQUE KEY"_qs)) << uow.Errore().toStdString();
            EXPECT_EQ(r.GetStato(), tstrInsert);
            // When the insert fails for good the company goes too, although its own save had
            // succeeded; in RUBRICA only the row put there at the start is left.
            EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 0);
            EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 1);
        }
    }
}

TEST_F(RecordTest, JournalRowTakesTheNextMomentWhenAnotherWorkstationHasIt)
{
    // Another workstation of the same user wrote its row at this very moment.
    const QDate oggi = QDate::currentDate();
    const QString ora = u"23:59:59:999"_qs;
    // Written as plain SQL, to stand for a row that came from elsewhere. 'medico' is the user set
    // in SetUp, so the user, the day and the time all collide with the row below.
    ComandoSql altra(
        u"INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES ('medico', "_qs);
    altra.Parametro(oggi).Testo(u", "_qs).Parametro(ora).Testo(u", 20, 'altra postazione', 'PC2')"_qs);
    (void)t.db().Esegui(altra);

    TR_Giornale riga(tstrInsert);
    riga.SetDAT_OPE(oggi);
    riga.SetORA_OPE(ora);
    riga.SetTIP_OPE(21);
    riga.SetDES_OPE(u"questa postazione"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&riga, false, false), riga);
    // The test asks only for another moment and does not fix which one: the clashing time is the
    // last millisecond of the day, so it could not simply move forward within that day.
    EXPECT_NE(riga.GetORA_OPE(), ora);
    // The key line follows the renewed time; with the old one a later update would address the
    // other workstation's row.
    EXPECT_EQ(riga.ValoreChiave(u"ORA_OPE"_qs).toString(), riga.GetORA_OPE());
    ComandoSql propria(u"SELECT DES_OPE FROM GIORNALE WHERE ORA_OPE = "_qs);
    propria.Parametro(riga.GetORA_OPE());
    EXPECT_EQ(t.db().Seleziona(propria).valore(0, 0).toString(), u"questa postazione"_qs);
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 2);
}

TEST_F(RecordTest, RefusalsAndStates)
{
    // This record has no key lines, and a DELETE without a WHERE would empty the table. The
    // refusal comes before any SQL is made, so GetUltimoSQL stays empty.
    TR_PersonalizzazioniProva senzaChiave(tstrDelete);
    EXPECT_FALSE(SalvaRecord(&senzaChiave, false, false));
    EXPECT_EQ(
        senzaChiave.GetUltimoErrore(),
        u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : PERSONALIZZAZIONI"_qs);
    EXPECT_TRUE(senzaChiave.GetUltimoSQL().isEmpty());

    TR_AziendaProva a(tstrInsert);
    // Cancella acts only on a record already put in the delete state; a record in another state
    // gets an error and no statement.
    EXPECT_FALSE(a.Cancella());
    EXPECT_EQ(a.GetUltimoErrore(), u"Lo stato del record non è tstrDelete."_qs);

    TR_AziendaProva nulla(tstrNessuno);
    // A record without a state has nothing to do: the save gives false and runs no SQL.
    EXPECT_FALSE(SalvaRecord(&nulla, false, false));
    EXPECT_TRUE(nulla.GetUltimoSQL().isEmpty());
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 0);

    // MAX on a two-key table is refused before anything runs.
    TR_RepMansioneProva due(tstrInsert);
    // Unlike a refused save, which gives false and leaves a message on the record, this throws.
    EXPECT_THROW(due.GetMaxChiave(), fb::Error);
}

TEST_F(RecordTest, KeylessSingleRowUpdateRewritesTheRow)
{
    t.Esegui(u"INSERT INTO PERSONALIZZAZIONI (TITOLO, CONTATORE) VALUES ('vecchio', 1);"_qs);
    TR_PersonalizzazioniProva p(tstrUpdate);
    p.TITOLO = u"nuovo"_qs;
    p.CONTATORE = 2;
    VORKAN_ASSERT_OK(SalvaRecord(&p, false, false), p);
    // A record without key lines may be updated, with no WHERE at all, while the same record may
    // not be deleted. This suits a table that holds a single row.
    EXPECT_EQ(p.GetUltimoSQL(), u"UPDATE PERSONALIZZAZIONI SET TITOLO='nuovo',CONTATORE=2"_qs);
    EXPECT_EQ(t.Conta(u"PERSONALIZZAZIONI"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT TITOLO FROM PERSONALIZZAZIONI"_qs).toString(), u"nuovo"_qs);
}

TEST_F(RecordTest, UpdateAndDeleteByKeyCheckTheRowCount)
{
    t.Esegui(u"INSERT INTO REP_MANSIONI VALUES (1, 1, 'a'); INSERT INTO REP_MANSIONI VALUES (1, 2, 'b');"_qs);

    TR_RepMansioneProva manca(tstrUpdate);
    // No row was loaded, so the test sets both sides by hand: the key lines make the WHERE, the
    // members make the SET.
    manca.ImpostaChiave(u"COD_REP"_qs, qint64(9));
    manca.ImpostaChiave(u"COD_MAN"_qs, qint64(9));
    manca.COD_REP = 9;
    manca.COD_MAN = 9;
    // An update that finds no row is an error, and its message names the table and the key that
    // was looked for.
    EXPECT_FALSE(SalvaRecord(&manca, false, false));
    EXPECT_TRUE(manca.GetUltimoErrore().contains(u"REP_MANSIONI"_qs));
    EXPECT_TRUE(manca.GetUltimoErrore().contains(u"COD_REP=9 AND COD_MAN=9"_qs));

    // A key that matches two rows touches neither.
    TR_RepMansioneProva largo(tstrUpdate);
    // With COD_REP as the only key line, the WHERE matches both rows of department 1.
    largo.PulisciChiavi();
    largo.ImpostaChiave(u"COD_REP"_qs, qint64(1));
    largo.COD_REP = 1;
    largo.COD_MAN = 5;
    largo.NOTE = u"x"_qs;
    EXPECT_FALSE(SalvaRecord(&largo, false, false));
    // No row has the new note: the update was undone when it turned out to reach two rows. The
    // delete below is refused in the same way, and both rows stay.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM REP_MANSIONI WHERE NOTE = 'x'"_qs).toInt64(), 0);
    largo.SetStato(tstrDelete);
    EXPECT_FALSE(SalvaRecord(&largo, false, false));
    EXPECT_EQ(t.Conta(u"REP_MANSIONI"_qs), 2);

    // A row already gone is a successful delete.
    manca.SetStato(tstrDelete);
    VORKAN_EXPECT_OK(SalvaRecord(&manca, false, false), manca);

    TR_RepMansioneProva una(tstrUpdate);
    una.ImpostaChiave(u"COD_REP"_qs, qint64(1));
    una.ImpostaChiave(u"COD_MAN"_qs, qint64(2));
    una.COD_REP = 1;
    una.COD_MAN = 2;
    una.NOTE = u"c"_qs;
    EXPECT_TRUE(SalvaRecord(&una, false, false));
    una.SetStato(tstrDelete);
    EXPECT_TRUE(SalvaRecord(&una, false, false));
    // Of the two rows, (1, 2) was updated and then deleted; (1, 1) is left.
    EXPECT_EQ(t.Conta(u"REP_MANSIONI"_qs), 1);
}

// An update that changes a key column addresses the loaded row; the next save finds the
// row under its new key.
TEST_F(RecordTest, KeyChangedByAnUpdateIsTheKeyOfTheNextSave)
{
    t.Esegui(u"INSERT INTO REP_MANSIONI VALUES (1, 1, 'a'); INSERT INTO REP_MANSIONI VALUES (1, 2, 'b');"_qs);
    TR_RepMansioneProva r(tstrUpdate);
    r.ImpostaChiave(u"COD_REP"_qs, qint64(1));
    r.ImpostaChiave(u"COD_MAN"_qs, qint64(2));
    r.COD_REP = 1;
    // The key line still says 2 and the member says 7: the WHERE finds the row by 2 and the SET
    // moves it to 7. After the save the key line is 7 as well, or the second save would find no
    // row.
    r.COD_MAN = 7;
    r.NOTE = u"b"_qs;
    VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    EXPECT_EQ(r.ValoreChiave(u"COD_MAN"_qs).toInt64(), 7);
    r.NOTE = u"c"_qs;
    VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    EXPECT_EQ(t.Scalare(u"SELECT NOTE FROM REP_MANSIONI WHERE COD_REP = 1 AND COD_MAN = 7"_qs).toString(), u"c"_qs);
    // The row beside it, with the same COD_REP, must not be touched by either save.
    EXPECT_EQ(t.Scalare(u"SELECT NOTE FROM REP_MANSIONI WHERE COD_REP = 1 AND COD_MAN = 1"_qs).toString(), u"a"_qs);
    EXPECT_EQ(t.Conta(u"REP_MANSIONI"_qs), 2);
    // A failed update leaves the key lines as they were.
    r.COD_MAN = 1; // taken
    EXPECT_FALSE(SalvaRecord(&r, false, false));
    EXPECT_EQ(r.ValoreChiave(u"COD_MAN"_qs).toInt64(), 7);
}

TEST_F(RecordTest, TooLongValueFailsAndLeavesTheRow)
{
    TR_AziendaProva a(tstrInsert);
    a.NOM_AZI = u"Breve"_qs;
    ASSERT_TRUE(SalvaRecord(&a, false, false));
    a.NOM_AZI = QString(61, u'x');
    // The value is not cut to fit: the database's truncation error fails the save, and the row
    // keeps the name it had.
    EXPECT_FALSE(SalvaRecord(&a, false, false));
    EXPECT_TRUE(a.GetUltimoErrore().contains(u"truncation"_qs, Qt::CaseInsensitive))
        << a.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM AZIENDE"_qs).toString(), u"Breve"_qs);
}

TEST_F(RecordTest, JournalRowsOfTheFourTables)
{
    TR_AziendaProva a(tstrInsert);
    a.NOM_AZI = u"Acme"_qs;
    ASSERT_TRUE(SalvaRecord(&a, false, true));
    TR_RepartoProva r(tstrInsert);
    // Each record takes the key its parent received when saved, so the saves must run in this
    // order.
    r.COD_AZI = a.COD_AZI;
    r.DES_REP = u"Magazzino"_qs;
    ASSERT_TRUE(SalvaRecord(&r, false, true));
    TR_DipendenteProva d(tstrInsert);
    d.COD_AZI = a.COD_AZI;
    d.NOM_DIP = u"ROSSI MARIO"_qs;
    d.DAT_NAS = QDate(1970, 5, 3);
    ASSERT_TRUE(SalvaRecord(&d, false, true));
    TR_VisitaProva v(tstrInsert);
    v.COD_AZI = a.COD_AZI;
    v.COD_DIP = d.COD_DIP;
    v.COD_ESA = 7;
    v.DAT_VIS = QDate(2026, 1, 10);
    ASSERT_TRUE(SalvaRecord(&v, false, true));
    std::vector<TMyRecord *> records = {&a, &r, &d, &v};
    // The inserts left the four records in the update state, so saving them again writes one
    // update row each.
    for (TMyRecord *rec : records)
        VORKAN_ASSERT_OK(SalvaRecord(rec, false, true), rec);
    // Deletes run from the visit back to the company. A visit's description names the employee and
    // a department's names the company, which their records hold only as codes, so the parent must
    // still be there when the row is written.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        (*it)->SetStato(tstrDelete);
        ASSERT_TRUE(SalvaRecord(*it, false, true));
    }
    // Saving without the journal flag writes no row.
    TR_AziendaProva muta(tstrInsert);
    ASSERT_TRUE(SalvaRecord(&muta, false, false));

    // The time is text with fixed widths, so sorting by it gives the order of the writes.
    const fb::ResultSet rs = t.db().Seleziona(
        u"SELECT TIP_OPE, DES_OPE, NOM_UTE, PC_OPE, ORA_OPE, DAT_OPE FROM GIORNALE ORDER BY DAT_OPE, ORA_OPE"_qs);
    const QString azienda = u"Acme"_qs;
    const QString reparto = u"Magazzino - Acme"_qs;
    const QString dipendente = u"ROSSI MARIO"_qs;
    // The visit is described by the examination of COD_ESA 7, the employee's name and the birth
    // date as day, month and year without separators: 3 May 1970 gives 03051970.
    const QString visita = u"VISITA MEDICA - ROSSI MARIO 03051970"_qs;
    // The codes go by threes, in the order insert, update, delete: 1 to 3 for the company, 4 to 6
    // for the department, 7 to 9 for the employee, 10 to 12 for the visit.
    const std::vector<std::pair<int, QString>> attesi = {
        {1, u"Inserimento Azienda : "_qs + azienda},         {4, u"Inserimento Reparto : "_qs + reparto},
        {7, u"Inserimento Dipendente : "_qs + dipendente},   {10, u"Inserimento Visita : "_qs + visita},
        {2, u"Aggiornamento Azienda : "_qs + azienda},       {5, u"Aggiornamento Reparto : "_qs + reparto},
        {8, u"Aggiornamento Dipendente : "_qs + dipendente}, {11, u"Aggiornamento Visita : "_qs + visita},
        {12, u"Cancellazione Visita : "_qs + visita},        {9, u"Cancellazione Dipendente : "_qs + dipendente},
        {6, u"Cancellazione Reparto : "_qs + reparto},       {3, u"Cancellazione Azienda : "_qs + azienda},
    };
    // Twelve rows for four records saved three times each; the company saved without the flag
    // would be a thirteenth.
    ASSERT_EQ(rs.ContaRighe(), int(attesi.size()));
    // Collects the times: user and day are the same in all rows, so the time alone has to keep
    // their keys apart.
    QSet<QString> ore;
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        EXPECT_EQ(rs.valore(i, 0).toInt(), attesi[size_t(i)].first) << i;
        EXPECT_EQ(rs.valore(i, 1).toString(), attesi[size_t(i)].second) << i;
        EXPECT_EQ(rs.valore(i, 2).toString(), u"medico"_qs);
        EXPECT_EQ(rs.valore(i, 3).toString(), GetNomeComputer().left(50));
        EXPECT_TRUE(
            QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$"_qs).match(rs.valore(i, 4).toString()).hasMatch());
        EXPECT_EQ(rs.valore(i, 5).toDate(), QDate::currentDate());
        ore.insert(rs.valore(i, 4).toString());
    }
    // Rows written within one millisecond still get distinct keys.
    EXPECT_EQ(ore.size(), rs.ContaRighe());
}

TEST_F(RecordTest, JournalDetailAndCutDescription)
{
    ScriviGiornale(OperazioneGiornale::InvioEmail, QString(300, u'd'), u"testo dell'email"_qs);
    ScriviGiornale(OperazioneGiornale::Backup, u"Backup : eseguito correttamente"_qs);
    const fb::ResultSet rs = t.db().Seleziona(u"SELECT TIP_OPE, DES_OPE, DETAIL FROM GIORNALE ORDER BY TIP_OPE"_qs);
    ASSERT_EQ(rs.ContaRighe(), 2);
    EXPECT_EQ(rs.valore(0, 2).toString(), QString()); // no detail: an empty text
    // The journal cuts a description of 300 characters to 255 before writing, where a record with
    // a text too long would fail.
    EXPECT_EQ(rs.valore(1, 1).toString().size(), 255);
    EXPECT_EQ(rs.valore(1, 2).toString(), u"testo dell'email"_qs);
    // A user name too long for the journal loses the row: logged, never reported.
    test::RegistroDiTest registro;
    UtenteCorrente = u"nome-troppo-lungo"_qs;
    ScriviGiornale(OperazioneGiornale::UploadFile, u"Upload file"_qs);
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 2);
    EXPECT_TRUE(registro.Contiene(u"Riga del giornale 24 non scritta"_qs))
        << registro.Righe().join(u'\n').toStdString();
    EXPECT_TRUE(registro.Contiene(u"truncation"_qs)) << registro.Righe().join(u'\n').toStdString();
}

// The log keeps the database's messages without the values they quote: the key of a
// unique violation, the text of a failed conversion, the key of a row-count refusal.
// The record's own error keeps them for the user.
TEST_F(RecordTest, LogLinesCarryMessagesNeverValues)
{
    t.Esegui(u"INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (734101, 'a');"_qs);
    // Each case makes one failure happen and returns the error left for the caller; valore is the
    // piece of data that this error must quote.
    const struct {
        const char *caso;
        QString valore;
        std::function<QString()> fallisce; // gives the error the caller sees
    } casi[] = {
        {"unique violation", u"734101"_qs,
         [] {
             TR_RubricaProva r(tstrInsert);
             r.COD_RUB = 734101;
             EXPECT_FALSE(SalvaRecord(&r, true, false));
             return r.GetUltimoErrore();
         }},
        {"conversion of a record's statement", u"segreto-734102"_qs,
         [] {
             TR_RubricaProva r(tstrUpdate);
             ComandoSql c(u"UPDATE RUBRICA SET COD_RUB = "_qs);
             // A text bound against a numeric column makes the database quote it in its conversion
             // error.
             c.Parametro(u"segreto-734102"_qs);
             EXPECT_FALSE(r.EseguiSQL(c));
             return r.GetUltimoErrore();
         }},
        {"conversion of a list's statement", u"segreto-734103"_qs,
         [] {
             TMyRecordList l;
             ComandoSql c(u"SELECT NOME FROM RUBRICA WHERE COD_RUB = "_qs);
             c.Parametro(u"segreto-734103"_qs);
             EXPECT_FALSE(l.RicercaGenerica(c, false));
             return l.GetUltimoErrore();
         }},
        {"row-count refusal", u"COD_REP=734104 AND COD_MAN=734105"_qs,
         [] {
             TR_RepMansioneProva r(tstrUpdate);
             r.ImpostaChiave(u"COD_REP"_qs, qint64(734104));
             r.ImpostaChiave(u"COD_MAN"_qs, qint64(734105));
             EXPECT_FALSE(SalvaRecord(&r, false, false));
             return r.GetUltimoErrore();
         }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        test::RegistroDiTest registro;
        const QString errore = c.fallisce();
        // Shows first that the message really held the value; without this, its absence from the
        // log would prove nothing.
        EXPECT_TRUE(errore.contains(c.valore)) << errore.toStdString();
        // Something must have been logged, or the checks below would pass on an empty log.
        ASSERT_FALSE(registro.Righe().isEmpty());
        // Looks for the data of all the cases, in short pieces, so that a value cut halfway would
        // be found too.
        for (const char16_t *parte : {u"734101", u"segreto", u"734104", u"734105"})
            EXPECT_FALSE(registro.Contiene(QString::fromUtf16(parte))) << registro.Righe().join(u'\n').toStdString();
    }
    // What the log keeps instead: a quoted value runs to its line's end, whatever it holds.
    const std::pair<QString, QString> messaggi[] = {
        {u"violation of PRIMARY or UNIQUE KEY constraint \"PK\" on table \"T\"\n"
         "Problematic key value is (\"NOME\" = 'a)\nb', \"ID\" = 2)"_qs,
         u"violation of PRIMARY or UNIQUE KEY constraint \"PK\" on table \"T\"\nProblematic key value is (...)"_qs},
        {u"conversion error from string \"x\"y\"\nAt block line: 1, col: 5"_qs,
         u"conversion error from string \"...\"\nAt block line: 1, col: 5"_qs},
        {u"validation error for column \"T\".\"C\", value \"segreto\""_qs,
         u"validation error for column \"T\".\"C\", value \"...\""_qs},
        {u"validation error for column \"T\".\"ID\", value \"*** null ***\""_qs,
         u"validation error for column \"T\".\"ID\", value \"*** null ***\""_qs},
        {u"string right truncation\nexpected length 10, actual 17"_qs,
         u"string right truncation\nexpected length 10, actual 17"_qs},
    };
    // In the first pair the value itself holds a bracket and a line break, and all of it goes; in
    // the second it holds a quote, and the line after it stays. The null marker and the two
    // lengths say nothing of the data and are kept.
    for (const auto &[messaggio, registrato] : messaggi)
        EXPECT_EQ(SenzaValori(messaggio), registrato);
}

TEST_F(RecordTest, SlaveLogOnInsertOnly)
{
    // Written by plain SQL, so the employee leaves no trace in either log. The literal has the
    // month first: 1 February 1980, shown below as 01021980.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, DAT_NAS) VALUES (5, 'BIANCHI ANNA', '02/01/1980');"_qs);
    ModalitaSlave = true;
    TR_VisitaProva v(tstrInsert);
    v.COD_DIP = 5;
    v.COD_ESA = 7;
    // Makes the note longer than its column, to show that the slave log cuts it at 255 and does
    // not lose the row.
    v.NotaExtra = QString(300, u'n');
    ASSERT_TRUE(SalvaRecord(&v, false, true));
    v.DAT_VIS = QDate(2026, 2, 2);
    ASSERT_TRUE(SalvaRecord(&v, false, true));
    v.SetStato(tstrDelete);
    ASSERT_TRUE(SalvaRecord(&v, false, true));

    const fb::ResultSet rs = t.db().Seleziona(
        u"SELECT TIP_OPE, NOME_TABELLA, KEY_SLAVE, NOTE, PC_SLAVE, KEY_SERVER, ESITO_ALLINEA, DT_OPER FROM OPE_SLAVE"_qs);
    // Three saves with slave mode on, an insert, an update and a delete, leave one row: that of
    // the insert. The journal has all three, as the count of GIORNALE below shows.
    ASSERT_EQ(rs.ContaRighe(), 1);
    EXPECT_EQ(rs.valore(0, 0).toString(), u"I"_qs);
    EXPECT_EQ(rs.valore(0, 1).toString(), u"VISITE"_qs);
    // The row keeps the key the visit received on this workstation, even after the visit is
    // deleted.
    EXPECT_EQ(rs.valore(0, 2).toInt64(), v.COD_VIS);
    EXPECT_EQ(rs.valore(0, 3).toString().size(), 255);
    EXPECT_TRUE(rs.valore(0, 3).toString().startsWith(u"VISITA MEDICA - BIANCHI ANNA 01021980"_qs));
    EXPECT_EQ(rs.valore(0, 4).toString(), GetNomeComputer().left(50));
    // No key on the server and no outcome yet: these stay 0 and empty until the alignment fills
    // them.
    EXPECT_EQ(rs.valore(0, 5).toInt64(), 0);
    EXPECT_EQ(rs.valore(0, 6).toString(), QString());
    EXPECT_EQ(rs.valore(0, 7).toDate(), QDate::currentDate());
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 3);

    ModalitaSlave = false;
    TR_AziendaProva a(tstrInsert);
    ASSERT_TRUE(SalvaRecord(&a, false, false));
    EXPECT_EQ(t.Conta(u"OPE_SLAVE"_qs), 1);
}

TEST_F(RecordTest, MissingLogTablesDoNotFailTheSave)
{
    // Without the two tables every attempt to write a log row fails, while the tables of the
    // records are intact.
    t.Esegui(u"DROP TABLE OPE_SLAVE; DROP TABLE GIORNALE;"_qs);
    ModalitaSlave = true;
    test::RegistroDiTest registro;
    TR_VisitaProva v(tstrInsert);
    v.COD_ESA = 7;
    // The save succeeds although neither log row could be written: losing the log never costs the
    // data.
    VORKAN_ASSERT_OK(SalvaRecord(&v, false, true), v);
    // The rows lost are logged with the database's message.
    EXPECT_TRUE(registro.Contiene(u"Riga del giornale 10 non scritta"_qs))
        << registro.Righe().join(u'\n').toStdString();
    EXPECT_TRUE(registro.Contiene(u"Riga di OPE_SLAVE di VISITE"_qs)) << registro.Righe().join(u'\n').toStdString();
    EXPECT_TRUE(registro.Contiene(u"Table unknown"_qs)) << registro.Righe().join(u'\n').toStdString();
    {
        UnitOfWork uow;
        TR_VisitaProva w(tstrInsert);
        ASSERT_TRUE(SalvaRecord(&w, false, true));
        TR_AziendaProva a(tstrInsert);
        ASSERT_TRUE(SalvaRecord(&a, false, true));
        // Any other failed statement would mark the unit as failed; those of the two logs must
        // not, or the commit would be refused.
        ASSERT_TRUE(uow.Commit()) << uow.Errore().toStdString();
    }
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 2);
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 1);
}

// The journal and the slave log as the practice database has them, read back by their
// records and rewritten by their keys (the alignment records its outcome this way).
template<class R> class ListaRegistro : public TMyRecordListOf<R>
{
public:
    using TMyRecordListOf<R>::TMyRecordListOf;
    // Makes loading callable from the tests with a SELECT of their choice. The base depends on R,
    // so the call needs both this-> and the template keyword.
    bool Carica(const QString &sql) { return this->template CaricaRecord<R>(sql, true); }
};

class RegistriSuArchivio : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        ModalitaSlave = false;
        UtenteCorrente = u"medico"_qs;
    }
};

TEST_F(RegistriSuArchivio, JournalRowReadsBackAndUpdatesByItsKey)
{
    ScriviGiornale(OperazioneGiornale::InvioEmail, u"Invio email"_qs, u"Oggetto: più righe\nseconda"_qs);
    // 23 is the code under which InvioEmail is stored.
    const QString righe = u"SELECT * FROM GIORNALE WHERE NOM_UTE = 'medico' AND TIP_OPE = 23"_qs;
    ListaRegistro<TR_Giornale> lista(db());
    VORKAN_ASSERT_OK(lista.Carica(righe), lista);
    TR_Giornale *r = lista.GetCorrente();
    EXPECT_EQ(r->GetTIP_OPE(), 23);
    EXPECT_EQ(r->GetDES_OPE(), u"Invio email"_qs);
    EXPECT_EQ(r->GetDETAIL(), u"Oggetto: più righe\nseconda"_qs);
    EXPECT_EQ(r->GetPC_OPE(), GetNomeComputer().left(50));
    EXPECT_EQ(r->GetDAT_OPE(), QDate::currentDate());
    // Loading fills the key lines from the row, and this is what lets the save below address that
    // same row.
    EXPECT_EQ(r->ValoreChiave(u"ORA_OPE"_qs).toString(), r->GetORA_OPE());

    r->SetDES_OPE(u"Invio email : corretto"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(r, false, false), r);
    // A second list reads the row again from the database; the first would only show what its own
    // record holds.
    ListaRegistro<TR_Giornale> dopo(db());
    VORKAN_ASSERT_OK(dopo.Carica(righe), dopo);
    EXPECT_EQ(dopo.GetCorrente()->GetDES_OPE(), u"Invio email : corretto"_qs);
    // The detail was not changed, but an update rewrites all columns: the text and its line break
    // must come through intact.
    EXPECT_EQ(dopo.GetCorrente()->GetDETAIL(), u"Oggetto: più righe\nseconda"_qs);
}

// A company on the practice's own columns.
class TR_AziendaArchivio : public TR_AziendaProva
{
public:
    using TR_AziendaProva::TR_AziendaProva;
    // Replaces the list of the base class, which also writes IMPORTO and DAT_CON, with the two
    // columns used here.
    void RiempiValori(bool mantieni) override
    {
        PulisciValori();
        AggiungiValore(u"COD_AZI"_qs, ValoreChiavePerStato(COD_AZI, mantieni));
        AggiungiValore(u"NOM_AZI"_qs, NOM_AZI);
    }
};

// A record saved into another database (an exchange round trip, an import) is journalled
// there, in the unit of work of its write: committed with it, undone with it.
TEST_F(RegistriSuArchivio, JournalRowGoesToTheRecordsOwnDatabase)
{
    test::ArchivioDiTest altro;
    const QString righe = u"SELECT TIP_OPE, DES_OPE FROM GIORNALE ORDER BY DAT_OPE, ORA_OPE"_qs;
    // The database given here is where the record is saved and also where its journal row goes;
    // without one, both go to the data module's.
    TR_AziendaArchivio a(tstrInsert, &altro.db());
    a.NOM_AZI = u"Importata Srl"_qs;
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, true), a);
    a.NOM_AZI = u"Importata Spa"_qs;
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, true), a);
    {
        UnitOfWork uow(&altro.db());
        TR_AziendaArchivio b(tstrInsert, &altro.db());
        b.NOM_AZI = u"Annullata"_qs;
        ASSERT_TRUE(SalvaRecord(&b, false, true));
        // Two rows are committed and the third is still pending; the query runs on the unit's own
        // connection and so sees it.
        EXPECT_EQ(altro.db().Seleziona(righe).ContaRighe(), 3); // seen inside the unit
        // Takes back the company and its journal row together, so the three rows found at the end
        // are the insert, the update and the delete of the first company.
        uow.Rollback();
    }
    {
        UnitOfWork uow(&altro.db());
        a.SetStato(tstrDelete);
        ASSERT_TRUE(SalvaRecord(&a, false, true));
        ASSERT_TRUE(uow.Commit()) << uow.Errore().toStdString();
    }
    const fb::ResultSet rs = altro.db().Seleziona(righe);
    ASSERT_EQ(rs.ContaRighe(), 3);
    // Each row keeps the name as it was at that save: Srl at the insert, Spa from the update on.
    EXPECT_EQ(rs.valore(0, 1).toString(), u"Inserimento Azienda : Importata Srl"_qs);
    EXPECT_EQ(rs.valore(1, 1).toString(), u"Aggiornamento Azienda : Importata Spa"_qs);
    EXPECT_EQ(rs.valore(2, 1).toString(), u"Cancellazione Azienda : Importata Spa"_qs);
    EXPECT_EQ(altro.Conta(u"AZIENDE"_qs), 0);
    // The data module's own journal gets nothing for records that live in another database.
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 0);
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 0);

    // A record on the data module is journalled there, as before.
    TR_AziendaArchivio d(tstrInsert);
    d.NOM_AZI = u"Locale"_qs;
    VORKAN_ASSERT_OK(SalvaRecord(&d, false, true), d);
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 1);
    // Still three: the local record was journalled in its own database and not in the other.
    EXPECT_EQ(altro.Conta(u"GIORNALE"_qs), 3);
}

TEST_F(RegistriSuArchivio, SlaveLogRowReadsItsLettersBackAndStoresTheOutcome)
{
    ScriviOperazioneSlave(OperazioneRecord::Inserimento, u"VISITE"_qs, 42, u"VISITA MEDICA - ROSSI MARIO"_qs);
    const QString righe = u"SELECT * FROM OPE_SLAVE WHERE NOME_TABELLA = 'VISITE' AND KEY_SLAVE = 42"_qs;
    ListaRegistro<TR_Ope_Slave> lista(db());
    VORKAN_ASSERT_OK(lista.Carica(righe), lista);
    TR_Ope_Slave *s = lista.GetCorrente();
    // The table stores letters and the record gives numbers: "I" reads as 1, and an outcome not
    // yet written reads as 0.
    EXPECT_EQ(s->GetTIP_OPE(), 1);
    EXPECT_EQ(s->GetESITO_ALLINEA(), 0);
    EXPECT_EQ(s->GetKEY_SLAVE(), 42);
    EXPECT_EQ(s->GetNOTE(), u"VISITA MEDICA - ROSSI MARIO"_qs);
    EXPECT_EQ(s->GetDT_OPER().date(), QDate::currentDate());
    // The time is one of the key lines, so it must be read back exactly as stored for the update
    // below to find its row.
    EXPECT_EQ(s->ValoreChiave(u"ORA_OPE"_qs).toString(), s->GetORA_OPE());

    // The outcome "W" of the alignment, written by the row's four key lines.
    s->SetESITO_ALLINEA(3);
    s->SetDT_ALLINEA(QDate(2026, 3, 2));
    s->SetNOTE_ALLINEA(u"azienda assente sul master"_qs);
    s->SetKEY_SERVER(9001);
    // The record has changed only the fields of the alignment, but the whole row is written again,
    // its letters included.
    VORKAN_ASSERT_OK(SalvaRecord(s, false, false), s);
    const fb::ResultSet rs = db()->Seleziona(u"SELECT TIP_OPE, ESITO_ALLINEA, KEY_SERVER, DT_OPER FROM OPE_SLAVE"_qs);
    ASSERT_EQ(rs.ContaRighe(), 1);
    // The number 1 has gone back to "I" and the outcome 3 has become "W": the conversion must work
    // both ways, or an update would spoil the type of operation.
    EXPECT_EQ(rs.valore(0, 0).toString(), u"I"_qs);
    EXPECT_EQ(rs.valore(0, 1).toString(), u"W"_qs);
    EXPECT_EQ(rs.valore(0, 2).toInt64(), 9001);
    // The day alone: the time of the operation is ORA_OPE.
    EXPECT_EQ(rs.valore(0, 3).toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    ListaRegistro<TR_Ope_Slave> dopo(db());
    VORKAN_ASSERT_OK(dopo.Carica(righe), dopo);
    // Closes the circle: "W" in the table reads as 3 again in a record loaded afresh.
    EXPECT_EQ(dopo.GetCorrente()->GetESITO_ALLINEA(), 3);
    EXPECT_EQ(dopo.GetCorrente()->GetDT_ALLINEA(), QDate(2026, 3, 2));
    EXPECT_EQ(dopo.GetCorrente()->GetNOTE_ALLINEA(), u"azienda assente sul master"_qs);
}

} // namespace
