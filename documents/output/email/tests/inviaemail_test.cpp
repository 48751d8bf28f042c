/*
 * Sends message files through InviaEmail to a local SMTP server and examines the outcome from
 * three sides: the returned result, what the server received and the log file. Imposta stores the
 * account that the next sending reads from the database, so it must run before InviaEmail. A
 * redirection leads the stored port to the one the server really listens on. One test needs no
 * fixture and checks how recipients are extracted from the headers.
 */
#include "core/files/segreti.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/serverpostaditest.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vorkan;
using documents::InviaEmail;
using documents::TPersonalizzazioniEmail;
using test::InstallazioneDiProva;

namespace {

// Holds the awkward cases in one message: a comma inside a quoted name, a trailing semicolon after
// an address, a hidden recipient and a body line starting with a dot.
const QByteArray kMessaggio = "From: Studio <studio@example.it>\n"
                              "To: \"Rossi, Mario\" <mario@example.it>, anna@example.it\n"
                              "Cc: copia@example.it;\n"
                              "Bcc: nascosta@example.it\n"
                              "Subject: Richiesta pianificazione\n"
                              "\n"
                              "Gentile cliente,\n"
                              ".riga che inizia con un punto\n";

TEST(InviaEmail, TheHeadersGiveTheRecipientsFoldedLinesAndQuotedCommasIncluded)
{
    // The comma in "Rossi, Mario" must not split the address, the indented line continues To, and
    // the To after the blank line is body text. Hence two addresses for To, not three.
    const QByteArray m = "To: \"Rossi, Mario\" <mario@example.it>,\r\n anna@example.it\r\nCC: <c@d.it>\r\n\r\nTo: x@y.it\r\n";
    // Header names match in any case: "to" finds "To" here, and "Cc" finds "CC" below.
    EXPECT_EQ(documents::IndirizziIntestazione(m, "to"), (QStringList{u"mario@example.it"_qs, u"anna@example.it"_qs}));
    EXPECT_EQ(documents::IndirizziIntestazione(m, "Cc"), QStringList{u"c@d.it"_qs});
    EXPECT_TRUE(documents::IndirizziIntestazione(m, "Bcc").isEmpty());
}

// Gives each test its own server, message file and account row; the tests differ in what they
// store with Imposta before sending.
class InvioSmtp : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        VORKAN_ASSERT_OK(core::CreaFileChiave());
        // The server has to be running before its port is read for the redirection below.
        ASSERT_TRUE(server.Avviato());
        file = dir.filePath(u"RichiestaPianificazioneSorveglianzaSanitaria-Copia.eml"_qs);
        InstallazioneDiProva::ScriviFile(file, kMessaggio);
        // PO_SMTP is a SMALLINT: the account names port 2525, which leads to the server's.
        shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(server.Porta())});
    }
    void TearDown() override { shell::ImpostaReindirizzamentiPosta({}); }
    // Replaces the stored account and fails the test if that fails. Only the values that the tests
    // vary are parameters; log is the last one and switches the SMTP log on or off.
    void Imposta(const QString &host, int porta, int autenticazione, const QString &password, bool log = true)
    {
        shell::ImpostazioniEmail v;
        v.nomeMittente = u"Studio"_qs;
        v.emailMittente = u"studio@example.it"_qs;
        v.smtp = {u"mario"_qs, password, autenticazione, host, porta, false, 4, true, log};
        TPersonalizzazioniEmail e(db());
        e.ImpostaValori(v);
        VORKAN_ASSERT_OK(e.Sostituisci(), e);
    }
    // Lists the SMTP logs by name in descending order, so the first entry has the highest name.
    // The folder follows XDG_STATE_HOME, read at each call.
    static QFileInfoList Log()
    {
        return QDir(qEnvironmentVariable("XDG_STATE_HOME") + u"/Orbeca/Vorkan"_qs)
            .entryInfoList({u"*_Smtp.log"_qs}, QDir::Files, QDir::Name | QDir::Reversed);
    }
    static qsizetype ContaLog() { return Log().size(); }
    // Returns an empty array when there is no log, so a check that something is absent proves
    // nothing unless another one finds expected text.
    static QByteArray UltimoLog()
    {
        const QFileInfoList log = Log();
        return log.isEmpty() ? QByteArray() : InstallazioneDiProva::LeggiFile(log.first().filePath());
    }

    InstallazioneDiProva inst;
    test::ServerSmtpDiTest server{u"mario"_qs, u"Segreta#1"_qs};
    QTemporaryDir dir;
    QString file;
};

TEST_F(InvioSmtp, TheStoredMessageReachesTheServerWithTheStoredSettings)
{
    // Both authentication settings must deliver the same file, one message each, which gives the
    // two messages counted below.
    for (const int autenticazione : {1, 2}) {
        SCOPED_TRACE(autenticazione);
        Imposta(u"127.0.0.1"_qs, 2525, autenticazione, u"Segreta#1"_qs);
        VORKAN_ASSERT_OK(InviaEmail(file, db())) << server.Conversazione().toStdString();
    }
    const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
    ASSERT_EQ(ricevuti.size(), 2) << server.Conversazione().toStdString();
    const test::MessaggioRicevuto &m = ricevuti.last();
    EXPECT_EQ(m.mittente, u"studio@example.it"_qs);
    // The recipients come from To, Cc and Bcc in that order, and the semicolon after the Cc
    // address adds no empty fifth entry.
    EXPECT_EQ(m.destinatari, (QStringList{u"mario@example.it"_qs, u"anna@example.it"_qs, u"copia@example.it"_qs,
                                          u"nascosta@example.it"_qs}));
    EXPECT_EQ(m.utente, u"mario"_qs);
    EXPECT_TRUE(m.dati.contains("Subject: Richiesta pianificazione\r\n"));
    // SMTP doubles a leading dot in transit and the receiver removes the extra one, so exactly one
    // must remain. The file's bare line feeds arrive as CRLF.
    EXPECT_TRUE(m.dati.contains("\r\n.riga che inizia con un punto\r\n")) << m.dati.toStdString();
    // The hidden recipient is served through the envelope alone; the header itself must not reach
    // the others.
    EXPECT_FALSE(m.dati.contains("Bcc")) << m.dati.toStdString();
    // SASL LOGIN the second time.
    EXPECT_TRUE(server.Conversazione().contains("C: AUTH LOGIN")) << server.Conversazione().toStdString();
    const QByteArray log = UltimoLog();
    EXPECT_TRUE(log.contains("AUTH LOGIN ****")) << log.toStdString();
    EXPECT_FALSE(log.contains("Segreta#1"));
    // AUTH LOGIN carries the password in Base64, so the log must not contain that form either.
    EXPECT_FALSE(log.contains(QByteArray("Segreta#1").toBase64()));
    EXPECT_FALSE(log.contains("Gentile cliente")); // the content is not logged
}

TEST_F(InvioSmtp, FailuresSayWhatWentWrongAndSendNothing)
{
    Imposta(u"127.0.0.1"_qs, 2525, 1, u"sbagliata"_qs, false);
    // Counting before and after shows that this attempt adds no log, whatever was there already.
    const qsizetype log = ContaLog();
    core::Esito e = InviaEmail(file, db());
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Email NON inviata."_qs);
    EXPECT_FALSE(e.dettagli.isEmpty());
    EXPECT_EQ(ContaLog(), log); // without "Log Indy" no log

    // A plain login to another host is refused before connecting.
    Imposta(u"192.0.2.1"_qs, 25, 1, u"Segreta#1"_qs);
    e = InviaEmail(file, db());
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.dettagli.contains(shell::MessaggioConnessioneNonCifrata)) << e.dettagli.toStdString();

    Imposta(u"127.0.0.1"_qs, 2525, 1, u"Segreta#1"_qs);
    // The account is valid again from here on, so the missing file, and then the message without
    // recipients, are what make the sending fail.
    e = InviaEmail(dir.filePath(u"mancante.eml"_qs), db());
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.dettagli.contains(u"mancante.eml"_qs));
    InstallazioneDiProva::ScriviFile(file, "Subject: senza destinatari\n\ntesto\n");
    e = InviaEmail(file, db());
    EXPECT_FALSE(e.ok);
    // Emptying the table comes last because the cases above need the stored row.
    t.Esegui(u"DELETE FROM SETTING_EMAIL"_qs);
    e = InviaEmail(file, db());
    EXPECT_EQ(e.messaggio, u"Impostazioni email non impostate."_qs);
    // One check covers all five attempts, since the server keeps its messages for the whole test.
    EXPECT_TRUE(server.Messaggi().isEmpty());
}

// A password saved with another installation's key stops the connection before it is made:
// no empty password goes to the server.
TEST_F(InvioSmtp, APasswordOfAnotherInstallationStopsBeforeConnecting)
{
    Imposta(u"127.0.0.1"_qs, 2525, 1, u"Segreta#1"_qs);
    // The stored row stays encrypted with the first key while the key file now holds another.
    ASSERT_TRUE(QFile::remove(core::GetPercorsoFileChiave()));
    VORKAN_ASSERT_OK(core::CreaFileChiave());
    const core::Esito e = InviaEmail(file, db());
    EXPECT_FALSE(e.ok);
    // Message and details are joined, so the text may be in either one.
    EXPECT_TRUE((e.messaggio + e.dettagli)
                    .contains(u"La password Posta elettronica - password SMTP non è leggibile con la chiave di questa "
                              u"installazione: inserirla di nuovo nelle Personalizzazioni."_qs))
        << e.messaggio.toStdString() << " / " << e.dettagli.toStdString();
    // The whole dialogue is checked because a refused login would also leave the message list
    // empty.
    EXPECT_TRUE(server.Conversazione().isEmpty()) << server.Conversazione().toStdString();
}

} // namespace
