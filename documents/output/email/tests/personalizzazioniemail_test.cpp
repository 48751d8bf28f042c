/*
 * Checks how the e-mail settings row is read and replaced: the rules that turn stored values into
 * settings, the encryption of the two passwords, and what stays in the table when a save is
 * refused. The tests write SETTING_EMAIL with SQL or through ImpostaValori() and Sostituisci(),
 * then compare what a load or a query gives back. Each test has its own installation, key file and
 * archive; the key file has to exist before a changed password can be stored.
 */
#include "core/db/database.h"
#include "core/files/segreti.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using documents::TPersonalizzazioniEmail;
using test::ArchivioDiTest;

namespace {

// The order is a contract with the expected text of the replacing test, which lists the 27 values
// in this sequence.
const QString kColonne = u"NOM_MIT, EMA_MIT, EMA_CC, UTENTE, PASSWOR, TIP_AUT, SV_SMTP, PO_SMTP, USA_SSL, VER_SSL,"
                         u" USA_ELH, LOG_IND, SV_IMAP, PO_IMAP, UTENTE_IMAP, PASSWOR_IMAP, TIP_AUT_IMAP, USA_SSL_IMAP,"
                         u" VER_SSL_IMAP, USA_ELH_IMAP, LOG_IND_IMAP, MAILBOX_SENT, TYPE_EMAIL_DIP, SUBJECT_DIP,"
                         u" SUBJECT_AZI, MOD_EML_DIP, MOD_EML_AZI"_qs;

class PersonalizzazioniEmail : public ::testing::Test
{
protected:
    void SetUp() override { VORKAN_ASSERT_OK(core::CreaFileChiave()); }
    // Gives the row count, a colon and the values of the first row joined by bars. NULL is written
    // as <null> so that it differs from an empty text, which shows as two bars in a row.
    QString Riga()
    {
        const auto rs = t.db().Seleziona(u"SELECT "_qs + kColonne + u" FROM SETTING_EMAIL"_qs);
        QStringList valori;
        for (int c = 0; c < rs.ContaColonne(); ++c)
            valori << (rs.valore(0, c).isNull() ? u"<null>"_qs : rs.valore(0, c).toString());
        return QString::number(rs.ContaRighe()) + u':' + valori.join(u'|');
    }
    // Declared before t, so the installation exists when the archive is built and is destroyed
    // after it.
    test::InstallazioneDiProva inst;
    ArchivioDiTest t;
};

TEST_F(PersonalizzazioniEmail, TheConstructorAndTheLoadGiveTheReadingRules)
{
    TPersonalizzazioniEmail nuovo(&t.db());
    const shell::ImpostazioniEmail iniziali = nuovo.Valori();
    EXPECT_EQ(iniziali.smtp.versioneSsl, 4);
    EXPECT_EQ(iniziali.imap.versioneSsl, 4);
    EXPECT_EQ(iniziali.smtp.porta, 0);
    EXPECT_FALSE(iniziali.smtp.usaSsl);

    // The values sit at the edges of the rules: a negative authentication type reads as 0, a
    // negative SSL version as 4 but a NULL one as 0, a flag is on for S and off for n or x, and
    // the type H reads as 2, E as 1 and an unknown Z as 0.
    t.Esegui(u"DELETE FROM SETTING_EMAIL;\n"
             u"INSERT INTO SETTING_EMAIL (NOM_MIT, EMA_MIT, EMA_CC, UTENTE, PASSWOR, TIP_AUT, SV_SMTP, PO_SMTP, USA_SSL,"
             u" VER_SSL, USA_ELH, LOG_IND, SV_IMAP, PO_IMAP, TIP_AUT_IMAP, VER_SSL_IMAP, USA_SSL_IMAP, TYPE_EMAIL_DIP,"
             u" MOD_EML_DIP, MOD_EML_AZI) VALUES ('Studio D''Amico', 'a@b.it', '', 'mario', 'vecchia', -3, 'smtp.b.it',"
             u" 587, 'S', NULL, 'n', 'S', 'imap.b.it', 993, -1, -2, 'S', 'H', 'S', 'x');\n"_qs);
    TPersonalizzazioniEmail e(&t.db());
    ASSERT_TRUE(e.Carica()) << e.GetUltimoErrore().toStdString();
    const shell::ImpostazioniEmail v = e.Valori();
    EXPECT_EQ(v.nomeMittente, u"Studio D'Amico"_qs);
    EXPECT_EQ(v.smtp.tipoAutenticazione, 0);
    EXPECT_EQ(v.smtp.versioneSsl, 0); // empty
    EXPECT_EQ(v.imap.tipoAutenticazione, 0);
    EXPECT_EQ(v.imap.versioneSsl, 4); // negative
    EXPECT_TRUE(v.smtp.usaSsl);
    EXPECT_FALSE(v.smtp.usaElho); // only "S" is on
    EXPECT_TRUE(v.smtp.log);
    EXPECT_EQ(v.imap.porta, 993);
    EXPECT_EQ(v.tipoEmailDipendente, 2);
    EXPECT_TRUE(v.modificaEmailDipendente);
    EXPECT_FALSE(v.modificaEmailAzienda);
    EXPECT_EQ(v.smtp.password, u"vecchia"_qs); // an older plain value reads as it is

    t.Esegui(u"UPDATE SETTING_EMAIL SET TYPE_EMAIL_DIP = 'E';"_qs);
    ASSERT_TRUE(e.Carica());
    EXPECT_EQ(e.Valori().tipoEmailDipendente, 1);
    t.Esegui(u"UPDATE SETTING_EMAIL SET TYPE_EMAIL_DIP = 'Z';"_qs);
    ASSERT_TRUE(e.Carica());
    EXPECT_EQ(e.Valori().tipoEmailDipendente, 0);

    // Exactly one row, or nothing.
    t.Esegui(u"INSERT INTO SETTING_EMAIL (NOM_MIT, EMA_MIT, UTENTE, PASSWOR, TIP_AUT, SV_SMTP, PO_SMTP, USA_SSL,"
             u" USA_ELH) VALUES ('', '', '', '', 0, '', 25, 'N', 'N');\n"_qs);
    TPersonalizzazioniEmail due(&t.db());
    // Two rows make Carica() return false with no error text, since the query itself worked;
    // RigheTrovate() tells this case from an empty table.
    EXPECT_FALSE(due.Carica());
    EXPECT_EQ(due.RigheTrovate(), 2);
    EXPECT_TRUE(due.GetUltimoErrore().isEmpty());
    t.Esegui(u"DELETE FROM SETTING_EMAIL;"_qs);
    EXPECT_FALSE(due.Carica());
    EXPECT_EQ(due.RigheTrovate(), 0);
}

TEST_F(PersonalizzazioniEmail, ReplacingWritesThe27ColumnsWithThePasswordsEncrypted)
{
    shell::ImpostazioniEmail v;
    v.nomeMittente = u"Studio D'Amico "_qs; // texts as typed, not trimmed
    v.emailMittente = u"studio@example.it"_qs;
    // Here -1 stands for no choice made in the window. It is stored as -1, and a later load turns
    // it into 0 for the authentication and 4 for the SSL version.
    v.smtp = {u"mario"_qs, u"segreta-smtp"_qs, -1, u"smtp.example.it"_qs, 587, true, -1, true, false};
    v.imap = {u"mario.imap"_qs, u"segreta-imap"_qs, 2, u"imap.example.it"_qs, 143, false, 3, false, true};
    v.mailboxInviate = u"Inviata"_qs;
    v.tipoEmailDipendente = 1;
    v.oggettoDipendente = u"Documenti"_qs;
    v.oggettoAzienda = u"@NomeAzienda"_qs;
    v.modificaEmailAzienda = true;
    TPersonalizzazioniEmail e(&t.db());
    e.ImpostaValori(v);
    VORKAN_ASSERT_OK(e.Sostituisci(), e);
    EXPECT_FALSE(e.GetUltimoSQL().contains(u"segreta"_qs)) << e.GetUltimoSQL().toStdString();
    const QString psw = t.Scalare(u"SELECT PASSWOR FROM SETTING_EMAIL"_qs).toString();
    const QString pswImap = t.Scalare(u"SELECT PASSWOR_IMAP FROM SETTING_EMAIL"_qs).toString();
    EXPECT_TRUE(psw.startsWith(u"aesgcm1:"_qs));
    EXPECT_TRUE(pswImap.startsWith(u"aesgcm1:"_qs));
    // The encrypted texts are read from the table and put into the expected row, since they are
    // not known in advance.
    EXPECT_EQ(Riga(), u"1:Studio D'Amico |studio@example.it||mario|"_qs + psw
                          + u"|-1|smtp.example.it|587|S|-1|S|N|imap.example.it|143|mario.imap|"_qs + pswImap
                          + u"|2|N|3|N|S|Inviata|E|Documenti|@NomeAzienda|N|S"_qs);

    // Read back: every value, the two passwords in clear; the window's "none chosen" reads
    // as "Nessuna autenticazione" and "TLS versione 1.2".
    TPersonalizzazioniEmail letto(&t.db());
    ASSERT_TRUE(letto.Carica());
    shell::ImpostazioniEmail atteso = v;
    atteso.smtp.tipoAutenticazione = 0;
    atteso.smtp.versioneSsl = 4;
    EXPECT_TRUE(letto.Valori() == atteso);

    // An unchanged password stays as stored; a changed one is encrypted again.
    shell::ImpostazioniEmail w = letto.Valori();
    w.imap.password = u"nuova"_qs;
    letto.ImpostaValori(w);
    VORKAN_ASSERT_OK(letto.Sostituisci(), letto);
    // The save replaces the row, yet the stored text of the SMTP password is the same as before,
    // while the changed IMAP one gets a new text.
    EXPECT_EQ(t.Scalare(u"SELECT PASSWOR FROM SETTING_EMAIL"_qs).toString(), psw);
    EXPECT_NE(t.Scalare(u"SELECT PASSWOR_IMAP FROM SETTING_EMAIL"_qs).toString(), pswImap);
    EXPECT_EQ(t.Conta(u"SETTING_EMAIL"_qs), 1);
}

TEST_F(PersonalizzazioniEmail, AnOlderPasswordIsEncryptedAtTheNextSaveAndSecretsAreNeverCut)
{
    t.Esegui(u"UPDATE SETTING_EMAIL SET PASSWOR = 'in-chiaro', PASSWOR_IMAP = '';"_qs);
    TPersonalizzazioniEmail e(&t.db());
    ASSERT_TRUE(e.Carica());
    EXPECT_EQ(e.Valori().smtp.password, u"in-chiaro"_qs);
    // The password has not changed since the load, but a stored value without the prefix is
    // encrypted all the same; an empty one stays empty.
    VORKAN_ASSERT_OK(e.Sostituisci(), e);
    const QString psw = t.Scalare(u"SELECT PASSWOR FROM SETTING_EMAIL"_qs).toString();
    EXPECT_TRUE(psw.startsWith(u"aesgcm1:"_qs));
    EXPECT_EQ(t.Scalare(u"SELECT PASSWOR_IMAP FROM SETTING_EMAIL"_qs).toString(), QString());
    // VARCHAR(200) holds secrets of up to 116 bytes once encrypted.
    shell::ImpostazioniEmail v = e.Valori();
    v.smtp.password = QString(116, u'a');
    e.ImpostaValori(v);
    VORKAN_ASSERT_OK(e.Sostituisci(), e);
    v.smtp.password = QString(117, u'a');
    // The sender name changes together with the password that is one byte too long, so not finding
    // the new name shows that the refusal left the row unwritten.
    v.nomeMittente = u"Non scritto"_qs;
    e.ImpostaValori(v);
    EXPECT_FALSE(e.Sostituisci());
    EXPECT_EQ(e.GetUltimoErrore(), u"La password PASSWOR è troppo lunga per essere salvata."_qs);
    EXPECT_NE(t.Scalare(u"SELECT NOM_MIT FROM SETTING_EMAIL"_qs).toString(), u"Non scritto"_qs);
    TPersonalizzazioniEmail letto(&t.db());
    ASSERT_TRUE(letto.Carica());
    EXPECT_EQ(letto.Valori().smtp.password, QString(116, u'a'));

    // Without the key file a changed password cannot be stored, and nothing is written.
    QFile::remove(core::GetPercorsoFileChiave());
    v.smtp.password = u"altra"_qs;
    e.ImpostaValori(v);
    EXPECT_FALSE(e.Sostituisci());
    EXPECT_TRUE(e.GetUltimoErrore().contains(u"manca il file della chiave"_qs)) << e.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"SETTING_EMAIL"_qs), 1);
}

TEST_F(PersonalizzazioniEmail, ARowAnotherConnectionHoldsFailsTheReplaceAtOnceAndLeavesItAsItWas)
{
    const QString prima = Riga();
    core::Database altra;
    altra.SetParametri(t.db().Parametri());
    VORKAN_ASSERT_OK(altra.Open());
    {
        // An update that sets the column to itself still holds the row until this transaction
        // ends, so the save below meets a conflict although no data has changed.
        core::UnitOfWork tiene(&altra);
        (void)altra.Esegui(u"UPDATE SETTING_EMAIL SET NOM_MIT = NOM_MIT"_qs);
        TPersonalizzazioniEmail e(&t.db());
        shell::ImpostazioniEmail v;
        v.nomeMittente = u"Nuovo"_qs;
        e.ImpostaValori(v);
        {
            // A caller that does not wait, as the settings window's save.
            core::UnitOfWork senzaAttesa(&t.db(), false);
            EXPECT_FALSE(e.Sostituisci());
            EXPECT_FALSE(e.GetUltimoErrore().isEmpty());
        }
        EXPECT_EQ(Riga(), prima);
        // Once the row is released the same save goes through, which shows that the other
        // connection was the cause of the failure.
        tiene.Rollback();
    }
    TPersonalizzazioniEmail e(&t.db());
    shell::ImpostazioniEmail v;
    v.nomeMittente = u"Nuovo"_qs;
    e.ImpostaValori(v);
    VORKAN_ASSERT_OK(e.Sostituisci(), e);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_MIT FROM SETTING_EMAIL"_qs).toString(), u"Nuovo"_qs);
}

} // namespace
