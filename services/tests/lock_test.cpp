/*
 * Exercises the record locks kept as rows of TABELLA_LOCK: who is refused, who may re-enter or
 * take over, and when rows disappear. Rows of other holders are written straight into the table,
 * then ControllaLock, InserisciLock or the scoped BloccoRecord is run against them. Each test
 * starts as user anna with locking switched on; both settings are global to the process and are
 * undone afterwards.
 */
#include "core/base/globali.h"
#include "core/base/sistema.h"
#include "core/db/database.h"
#include "records/company/tabellalock.h"
#include "records/settings/personalizzazioni.h"
#include "services/lock.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::services;

namespace {

class Lock : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // ControllaLock is not told who is asking: its utente argument only brings back the
        // holder's name. The current user therefore has to be set before any check.
        UtenteCorrente = u"anna"_qs;
        Rete(true);
    }
    void TearDown() override
    {
        // Both outlive the fixture, so leftovers would reach the tests that run next.
        UtenteCorrente.clear();
        test::SvuotaPersonalizzazioni();
    }
    // INST_RETE stored and the start's copy read again, as the settings window does.
    void Rete(bool attiva)
    {
        // The order matters: the reload reads what the UPDATE has just stored. Reversed, the
        // loaded copy would keep the previous value.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET INST_RETE = '%1'"_qs.arg(attiva ? u"S"_qs : u"N"_qs));
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }

    // Writes a lock on AZIENDE without going through InserisciLock, so that any user, workstation
    // or day can be simulated.
    void Riga(const QString &utente, const QString &postazione, int codice = 7,
              const QString &giorno = u"2026-01-10"_qs)
    {
        // A null QString becomes an unquoted SQL NULL, while an empty one that is not null would
        // be stored as ''.
        const QString p = postazione.isNull() ? u"NULL"_qs : u"'"_qs + postazione + u"'"_qs;
        t.Esegui(
            u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE) VALUES ('AZIENDE', %1, '%2', '%3', %4)"_qs
                .arg(codice)
                .arg(utente, giorno, p));
    }
    qint64 Righe() { return t.Conta(u"TABELLA_LOCK"_qs); }
};

TEST_F(Lock, OffLocksNothingButTheCleanUpStillRuns)
{
    // Undoes the fixture's setting. Bruno's row on code 7 would refuse anna if locking were on.
    Rete(false);
    Riga(u"bruno"_qs, u"altro 1"_qs);
    QString utente;
    EXPECT_FALSE(GestioneLockAttiva());
    EXPECT_FALSE(ControllaLock(u"AZIENDE"_qs, 7, utente, db()));
    EXPECT_EQ(InserisciLock(u"AZIENDE"_qs, u"anna"_qs, 8, QDate::currentDate(), db()).esito, EsitoLock::NonAttivo);
    // Still bruno's row alone: the attempt on code 8 wrote nothing.
    EXPECT_EQ(Righe(), 1);
    // Without a day there is no date limit, so every row goes.
    EXPECT_TRUE(EliminaTuttiLock(std::nullopt, db()));
    EXPECT_EQ(Righe(), 0);
}

TEST_F(Lock, AnotherHolderRefusesWithItsUser)
{
    // Another workstation of another user, the same user elsewhere, an old row without holder.
    Riga(u"bruno"_qs, u"altro 1"_qs, 7);
    // A workstation is a computer name followed by a process id. The same user name is not enough
    // to pass when that text points elsewhere.
    Riga(u"anna"_qs, u"portatile 55"_qs, 8);
    Riga(u"anna"_qs, QString(), 9);
    for (int codice : {7, 8, 9}) {
        SCOPED_TRACE(codice);
        QString utente;
        EXPECT_TRUE(ControllaLock(u"AZIENDE"_qs, codice, utente, db()));
        const RisultatoLock r = InserisciLock(u"AZIENDE"_qs, u"anna"_qs, codice, QDate::currentDate(), db());
        EXPECT_EQ(r.esito, EsitoLock::Occupato);
        EXPECT_FALSE(r.Consente());
        EXPECT_EQ(r.utente, utente);
    }
    QString utente;
    ASSERT_TRUE(ControllaLock(u"AZIENDE"_qs, 7, utente, db()));
    EXPECT_EQ(MessaggioRecordBloccato(utente),
              u"Impossibile accedere al record perchè è attualmente utilizzato dall'utente bruno."_qs);
    // Refused attempts neither add rows nor remove the holder's.
    EXPECT_EQ(Righe(), 3);
}

TEST_F(Lock, HeldWhileOpenReenteredAndReleasedOnAnotherDay)
{
    {
        BloccoRecord apertura(u"VISITE"_qs, 12, u"anna"_qs, db());
        ASSERT_EQ(apertura.Risultato().esito, EsitoLock::Preso);
        EXPECT_EQ(Righe(), 1);
        EXPECT_EQ(t.Scalare(u"SELECT POSTAZIONE FROM TABELLA_LOCK"_qs).toString(), PostazioneCorrente());
        QString utente;
        // A lock held by this very process does not count as blocking.
        EXPECT_FALSE(ControllaLock(u"VISITE"_qs, 12, utente, db()));
        {
            // The visit window's own lock, with no user, passes and leaves the row alone.
            BloccoRecord annidato(u"VISITE"_qs, 12, QString(), db());
            EXPECT_EQ(annidato.Risultato().esito, EsitoLock::GiaTenuto);
            EXPECT_TRUE(annidato.Consente());
        }
        // The nested object has been destroyed by now. Having found the lock already held, it must
        // not delete the row its outer owner still relies on.
        EXPECT_EQ(Righe(), 1);
        // The form stays open past midnight.
        t.Esegui(u"UPDATE TABELLA_LOCK SET DAT_LOCK = DAT_LOCK - 1"_qs);
    }
    // The destructor of apertura released the row although its date had changed, so the release
    // cannot depend on today's date.
    EXPECT_EQ(Righe(), 0);
}

TEST_F(Lock, DeadProcessOfSameUserAndHostIsTakenOver)
{
    // Above the kernel's highest process id: no process has it.
    const QString abbandonata = GetNomeComputer() + u" 4194305"_qs;
    Riga(u"anna"_qs, abbandonata, 7);
    Riga(u"bruno"_qs, abbandonata, 8);
    QString utente;
    // The process is gone, so the leftover row no longer blocks its own user. InserisciLock then
    // answers Preso, not GiaTenuto, and the row carries the current workstation.
    EXPECT_FALSE(ControllaLock(u"AZIENDE"_qs, 7, utente, db()));
    EXPECT_EQ(InserisciLock(u"AZIENDE"_qs, u"anna"_qs, 7, QDate::currentDate(), db()).esito, EsitoLock::Preso);
    EXPECT_EQ(t.Scalare(u"SELECT POSTAZIONE FROM TABELLA_LOCK WHERE CODICE = 7"_qs).toString(), PostazioneCorrente());
    // Another user's lock is no one's to take over.
    EXPECT_EQ(InserisciLock(u"AZIENDE"_qs, u"anna"_qs, 8, QDate::currentDate(), db()).esito, EsitoLock::Occupato);
}

TEST_F(Lock, UnwritableTableRefusesTheOpening)
{
    // The trigger makes each insert into the table fail. SET TERM changes the terminator so that
    // the semicolon inside the trigger body does not end the statement early.
    t.Esegui(u"CREATE EXCEPTION E_LOCK 'tabella dei lock in sola lettura';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER T_LOCK FOR TABELLA_LOCK BEFORE INSERT AS BEGIN EXCEPTION E_LOCK; END^\n"
             "SET TERM ; ^"_qs);
    BloccoRecord apertura(u"REPARTI"_qs, 3, u"anna"_qs, db());
    // A lock that cannot be written is reported apart from one held by somebody else, yet it
    // refuses the opening just the same.
    EXPECT_EQ(apertura.Risultato().esito, EsitoLock::Errore);
    EXPECT_FALSE(apertura.Consente());
    EXPECT_FALSE(apertura.Risultato().errore.isEmpty());
    EXPECT_EQ(Righe(), 0);
}

TEST_F(Lock, CleanUpBeforeADayKeepsTodaysLocks)
{
    Riga(u"bruno"_qs, u"altro 1"_qs, 7, u"2026-01-10"_qs);
    Riga(u"bruno"_qs, u"altro 1"_qs, 8, QDate::currentDate().toString(Qt::ISODate));
    // The limit is exclusive: a row dated today survives a clean-up up to today, while the older
    // one goes.
    ASSERT_TRUE(EliminaTuttiLock(QDate::currentDate(), db()));
    EXPECT_EQ(t.Scalare(u"SELECT CODICE FROM TABELLA_LOCK"_qs).toInt(), 8);
}

TEST_F(Lock, SecondConnectionsLockIsSeen)
{
    // A second connection to the same database file plays another running copy of the program.
    Database altra;
    altra.SetDatabaseName(t.Percorso());
    ASSERT_TRUE(altra.Open());
    (void)altra.Esegui(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE)"
                       " VALUES ('DIPENDENTI', 4, 'bruno', 'TODAY', 'altro 2')"_qs);
    const RisultatoLock r = InserisciLock(u"DIPENDENTI"_qs, u"anna"_qs, 4, QDate::currentDate(), db());
    EXPECT_EQ(r.esito, EsitoLock::Occupato);
    EXPECT_EQ(r.utente, u"bruno"_qs);
}

TEST_F(Lock, RecordSavesAndLoadsItsRow)
{
    records::TR_TabellaLock r(tstrInsert, db());
    r.SetTABELLA(u"REPARTI"_qs);
    r.SetCODICE(3);
    r.SetUTENTE(u"anna"_qs);
    r.SetDAT_LOCK(QDate(2026, 1, 10));
    r.SetPOSTAZIONE(u"studio 12"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&r, true, false), r);
    records::TRL_TabellaLock lista(db());
    TFiltroLock filtro;
    filtro.SetPOSTAZIONE(u"studio 12"_qs);
    ASSERT_TRUE(lista.Carica(filtro));
    // Stops the test here if nothing was loaded, so that Elemento(0) is not read from an empty
    // list.
    ASSERT_EQ(lista.Conta(), 1);
    const auto *letto = static_cast<const records::TR_TabellaLock *>(lista.Elemento(0));
    EXPECT_EQ(letto->GetTABELLA(), u"REPARTI"_qs);
    EXPECT_EQ(letto->GetCODICE(), 3);
    EXPECT_EQ(letto->GetDAT_LOCK(), QDate(2026, 1, 10));
}

} // namespace
