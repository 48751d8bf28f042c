/*
 * Runs the user records, the credentials check and the password countdown against temporary
 * databases. The Utenti tests start from three users: mario with a legacy hash, anna with an
 * unknown kind letter, and bea without a password. The UtentiDatabaseVecchio tests first drop
 * NOM_DOT and PSW_HASH, so that the same code meets a table without them. Many checks read the
 * stored row with plain SQL, so that they do not depend on the record class being tested.
 */
#include "core/base/globali.h"
#include "core/identity/password.h"
#include "core/identity/ricerche.h"
#include "core/identity/schema_utenti.h"
#include "core/identity/utenti.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// Users as an older installation left them: legacy hashes of password + name.
QString Righe()
{
    // The name is part of the hashed text, so mario's password is "password" (hashed as
    // "passwordmario") and anna's is "x" (hashed as "xanna"). The column list leaves out NOM_DOT
    // and PSW_HASH, which lets the same rows go into a table with or without them.
    return u"INSERT INTO UTENTI (NOM_UTE, PSW_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO) VALUES ('mario', '"_qs
        + CalcolaHashPassword(u"passwordmario"_qs)
        + u"', 'S', '01/15/2025', 180, 'S');\n"
          "INSERT INTO UTENTI (NOM_UTE, PSW_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO) VALUES ('anna', '"_qs
        + CalcolaHashPassword(u"xanna"_qs)
        + u"', 'X', '01/15/2025', 30, 'N');\n"
          "INSERT INTO UTENTI (NOM_UTE, PSW_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO)"
          " VALUES ('bea', '', 'D', NULL, 0, 'S');\n"_qs;
}

// UTENTI as the base schema has it, before the doctor's name and the salted hash.
const QString kUtentiVecchi = u"ALTER TABLE UTENTI DROP NOM_DOT; ALTER TABLE UTENTI DROP PSW_HASH;"_qs;

// The tests count on exactly these three rows: ordered by name, anna is element 0, bea 1 and mario
// 2.
class Utenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(Righe()); }
};

TEST_F(Utenti, SavedUserLoadsBackByNameAndHash)
{
    TR_Utenti u(tstrInsert);
    // The 13 letters become "gianfrance". The hash below is therefore built on the cut name, the
    // one that is stored and that VerificaPassword appends.
    u.SetNOM_UTE(u"gianfrancesco"_qs); // cut to 10
    u.SetPSW_UTE(CalcolaHashPassword(u"pwgianfrance"_qs));
    u.SetAMM_UTE(tuSegretaria);
    u.SetMOD_PSW(QDateTime(QDate(2025, 3, 4), QTime(15, 30)));
    u.SetGG_PSW(90);
    // The apostrophe would end a text literal if the value were pasted into the statement.
    u.SetNOM_DOT(u"Dr. O'Neri"_qs);
    u.SetATTIVO(true);
    VORKAN_ASSERT_OK(SalvaRecord(&u, false, false), u);
    // One value for each column of Colonne(), including NOM_DOT and PSW_HASH, which an older table
    // lacks.
    EXPECT_EQ(u.GetValori().size(), 8u);

    TFiltroUtenti f;
    f.SetNOM_UTE(u"gianfrance"_qs);
    f.SetPSW_UTE(CalcolaHashPassword(u"pwgianfrance"_qs));
    TRL_Utenti l;
    VORKAN_ASSERT_OK(l.Carica(f, true), l);
    const TR_Utenti *r = l.GetCorrente();
    EXPECT_EQ(r->GetNOM_UTE(), u"gianfrance"_qs);
    EXPECT_EQ(r->GetAMM_UTE(), tuSegretaria);
    // The column is a DATE, so 15:30 is not expected back and just the day is compared.
    EXPECT_EQ(r->GetMOD_PSW().date(), QDate(2025, 3, 4));
    EXPECT_EQ(r->GetGG_PSW(), 90);
    EXPECT_EQ(r->GetNOM_DOT(), u"Dr. O'Neri"_qs);
    EXPECT_TRUE(r->GetATTIVO());
    EXPECT_EQ(r->ValoreChiave(u"NOM_UTE"_qs).toString(), u"gianfrance"_qs);

    // The name still matches but the hash does not: both criteria must hold for the same row, so
    // the load that wants exactly one finds none.
    f.SetPSW_UTE(CalcolaHashPassword(u"altragianfrance"_qs));
    EXPECT_FALSE(l.Carica(f, true));
}

TEST_F(Utenti, KindsDecodeFromTheirLettersAndAnEmptyFilterListsEverybody)
{
    TRL_Utenti l;
    ASSERT_TRUE(l.Carica(TFiltroUtenti(), false));
    ASSERT_EQ(l.Conta(), 3);
    EXPECT_EQ(l.Elemento(0)->GetNOM_UTE(), u"anna"_qs);
    // The letter "X" stands for no kind and reads as kind 0, without failing the load.
    EXPECT_EQ(l.Elemento(0)->GetAMM_UTE(), tuNessuno); // "X"
    EXPECT_FALSE(l.Elemento(0)->GetATTIVO());
    EXPECT_EQ(l.Elemento(1)->GetAMM_UTE(), tuDottore);
    EXPECT_EQ(l.Elemento(2)->GetAMM_UTE(), tuAmministratore);
    EXPECT_EQ(GetTipoUtente(u"mario"_qs), tuAmministratore);
    EXPECT_EQ(GetTipoUtente(u"nessuno"_qs), tuNessuno);
    // The empty name is a name, not a missing criterion.
    EXPECT_EQ(GetTipoUtente(QString()), tuNessuno);
}

TEST_F(Utenti, OnlyAnAdministratorPassesTheRightsCheck)
{
    test::RegistratoreMessaggi messaggi;
    const QString rifiuto = u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs;
    // anna's "X" is no kind, bea is a doctor, nobody is logged in at the end.
    for (const auto &[nome, ammesso] : {std::pair{u"mario"_qs, true}, std::pair{u"anna"_qs, false},
                                        std::pair{u"bea"_qs, false}, std::pair{QString(), false}}) {
        SCOPED_TRACE(nome.toStdString());
        // Emptied on each pass, so that the list compared below holds the messages of this user
        // alone.
        messaggi.Pulisci();
        UtenteCorrente = nome;
        EXPECT_EQ(VerificaDirittiAmministrativi(), ammesso);
        EXPECT_EQ(messaggi.Testi(), ammesso ? QStringList() : QStringList{rifiuto});
    }
    UtenteCorrente.clear();
}

TEST(UtentiDatabaseVecchio, LoadsWithoutTheLaterColumnsAndSavesWithoutThem)
{
    test::ArchivioDiTest t;
    // The columns go first; the rows still fit, because their INSERT does not name them.
    t.Esegui(kUtentiVecchi + Righe());
    // The list and the record below are given no database and so use the data module's, which is
    // opened here on the same file.
    test::ModuloDatiDiTest modulo(t.Percorso());
    TRL_Utenti l;
    VORKAN_ASSERT_OK(l.Carica(TFiltroUtenti(), false), l);
    EXPECT_EQ(l.Conta(), 3);
    // The absent column leaves the field at its empty default.
    EXPECT_TRUE(l.Elemento(2)->GetNOM_DOT().isEmpty());

    TR_Utenti u(tstrInsert);
    u.SetNOM_UTE(u"nuovo"_qs);
    u.SetPSW_UTE(CalcolaHashPassword(u"pwnuovo"_qs));
    VORKAN_ASSERT_OK(SalvaRecord(&u, false, false), u);
    // A salted hash is refused rather than dropped: the legacy hash would be lost too.
    ASSERT_TRUE(u.ImpostaPassword(u"pw"_qs));
    // RiempiValori throws because the table has no PSW_HASH; the caller sees false and a message
    // naming the column.
    EXPECT_FALSE(SalvaRecord(&u, false, false));
    EXPECT_TRUE(u.GetUltimoErrore().contains(u"PSW_HASH"_qs)) << u.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT PSW_UTE FROM UTENTI WHERE NOM_UTE = 'nuovo'"_qs).toString(),
              CalcolaHashPassword(u"pwnuovo"_qs));
}

TEST(UtentiDatabaseVecchio, SchemaItemAddsTheHashColumnOnce)
{
    test::ArchivioDiTest t;
    t.Esegui(kUtentiVecchi + Righe());
    test::ModuloDatiDiTest modulo(t.Percorso());
    const Esito e = AggiungiColonnaHashPassword(t.db());
    VORKAN_ASSERT_OK(e);
    EXPECT_EQ(e.messaggio, u"Colonna UTENTI.PSW_HASH aggiunta."_qs);
    // The second run finds the column and must succeed without adding it, since the step may meet
    // a database that already has it.
    const Esito ancora = AggiungiColonnaHashPassword(t.db());
    VORKAN_EXPECT_OK(ancora);
    EXPECT_EQ(ancora.messaggio, u"Colonna UTENTI.PSW_HASH già presente."_qs);
    // The system table gives the length in bytes: 200 characters of up to 4 bytes are 800, and 800
    // / 4 is 200.
    EXPECT_EQ(t.Scalare(u"SELECT RDB$FIELD_LENGTH FROM RDB$FIELDS F JOIN RDB$RELATION_FIELDS R ON"
                        " R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME WHERE R.RDB$RELATION_NAME = 'UTENTI'"
                        " AND R.RDB$FIELD_NAME = 'PSW_HASH'"_qs)
                      .toInt64()
                  / 4, // UTF8 bytes per character
              200);

    TRL_Utenti l(&modulo.db());
    ASSERT_TRUE(l.CaricaPerNome(u"mario"_qs));
    TR_Utenti *u = l.GetCorrente();
    ASSERT_TRUE(u->ImpostaPassword(u"nuova"_qs));
    // This save gets past the check in RiempiValori because the column exists by now.
    VORKAN_ASSERT_OK(SalvaRecord(u, false, false), u);
    const QString hash = t.Scalare(u"SELECT PSW_HASH FROM UTENTI WHERE NOM_UTE = 'mario'"_qs).toString();
    // Verified instead of compared with a second hash, since a salted hash of the same password
    // need not come out the same twice.
    EXPECT_TRUE(VerificaHashPasswordSicuro(u"nuova"_qs, hash)) << hash.toStdString();
}

TEST_F(Utenti, LegacyHashIsCheckedOnceThenReplaced)
{
    // One capital letter is enough to fail: the password is case-sensitive, also against a legacy
    // hash.
    EsitoCredenziali sbagliata = VerificaCredenziali(u"mario"_qs, u"Password"_qs);
    EXPECT_FALSE(sbagliata.utente);

    EsitoCredenziali e = VerificaCredenziali(u"mario"_qs, u"password"_qs);
    ASSERT_TRUE(e.utente) << e.errore.toStdString();
    EXPECT_TRUE(e.errore.isEmpty()) << e.errore.toStdString();
    EXPECT_EQ(e.utente->GetAMM_UTE(), tuAmministratore);
    EXPECT_EQ(t.Scalare(u"SELECT PSW_UTE FROM UTENTI WHERE NOM_UTE = 'mario'"_qs).toString(), QString());
    const QString hash = t.Scalare(u"SELECT PSW_HASH FROM UTENTI WHERE NOM_UTE = 'mario'"_qs).toString();
    EXPECT_TRUE(IsHashPasswordSicuro(hash)) << hash.toStdString();
    // The returned record must carry the new hash too, or saving it later would write outdated
    // values over the row.
    EXPECT_EQ(e.utente->GetPSW_HASH(), hash);

    // From now on the salted hash decides; the old hash no longer opens the account.
    (void)t.db().Esegui(u"UPDATE UTENTI SET PSW_UTE = '"_qs + CalcolaHashPassword(u"vecchiamario"_qs)
                        + u"' WHERE NOM_UTE = 'mario'"_qs);
    EXPECT_FALSE(VerificaCredenziali(u"mario"_qs, u"vecchia"_qs).utente);
    EXPECT_TRUE(VerificaCredenziali(u"mario"_qs, u"password"_qs).utente);
}

TEST_F(Utenti, UnknownOrEmptyNamesFindNobody)
{
    EXPECT_FALSE(VerificaCredenziali(u"ignoto"_qs, u"password"_qs).utente);
    // bea has no password at all: the empty one does not open it.
    EXPECT_FALSE(VerificaCredenziali(u"bea"_qs, QString()).utente);
    // With a single user, a load by empty filter would find exactly one row and succeed. The
    // stored hash equals that of the typed password followed by the empty typed name;
    // CaricaPerNome looks for the empty name itself and finds nobody.
    test::ArchivioDiTest solo;
    solo.Esegui(u"INSERT INTO UTENTI (NOM_UTE, PSW_UTE) VALUES ('unico', '"_qs + CalcolaHashPassword(u"unico"_qs)
                + u"');"_qs);
    EXPECT_FALSE(VerificaCredenziali(QString(), u"unico"_qs, &solo.db()).utente);
}

TEST(UtentiDatabaseVecchio, LegacyLoginWithoutTheHashColumnChangesNothing)
{
    test::ArchivioDiTest t;
    t.Esegui(kUtentiVecchi + Righe());
    EsitoCredenziali e = VerificaCredenziali(u"anna"_qs, u"x"_qs, &t.db());
    // The legacy hash matches, and without the column the check returns before trying to replace
    // it. That is no error, so errore stays empty.
    ASSERT_TRUE(e.utente);
    EXPECT_TRUE(e.errore.isEmpty());
    EXPECT_FALSE(e.utente->GetATTIVO()); // the caller refuses it, after the password
    EXPECT_EQ(t.Scalare(u"SELECT PSW_UTE FROM UTENTI WHERE NOM_UTE = 'anna'"_qs).toString(),
              CalcolaHashPassword(u"xanna"_qs));
}

TEST(ValiditaPassword, ThirtyDaysFromTheFirstOfJanuaryLastThroughTheThirtyFirst)
{
    // 30 days from here end on 31 January at 00:00. On 20 January at 12:00, 10.5 days are left: 10
    // after truncation, plus one is 11. On 31 January at 23:59 the difference is just under minus
    // one day, which truncates to 0 and still gives 1.
    const QDateTime modifica(QDate(2025, 1, 1), QTime(0, 0));
    const std::pair<QDateTime, int> casi[] = {
        {QDateTime(QDate(2025, 1, 20), QTime(12, 0)), 11}, {QDateTime(QDate(2025, 1, 21), QTime(0, 0)), 11},
        {QDateTime(QDate(2025, 1, 21), QTime(0, 1)), 10}, // the first warning day
        {QDateTime(QDate(2025, 1, 30), QTime(10, 0)), 1},  {QDateTime(QDate(2025, 1, 31), QTime(0, 0)), 1},
        {QDateTime(QDate(2025, 1, 31), QTime(23, 59)), 1}, {QDateTime(QDate(2025, 2, 1), QTime(0, 0)), 0},
        {QDateTime(QDate(2025, 2, 1), QTime(10, 0)), 0},   {QDateTime(QDate(2025, 2, 3), QTime(10, 0)), -2},
    };
    for (const auto &[adesso, giorni] : casi)
        EXPECT_EQ(GiorniValiditaPassword(modifica, 30, adesso), giorni) << adesso.toString().toStdString();

    // The record feeds its own MOD_PSW and GG_PSW to the same count; the sign of the result
    // separates valid from expired.
    TR_Utenti u(tstrInsert);
    u.SetMOD_PSW(modifica);
    u.SetGG_PSW(30);
    EXPECT_GT(u.GetGiorniValiditaPassword(QDateTime(QDate(2025, 1, 31), QTime(18, 0))), 0);
    EXPECT_LE(u.GetGiorniValiditaPassword(QDateTime(QDate(2025, 2, 1), QTime(8, 0))), 0);
}

} // namespace
