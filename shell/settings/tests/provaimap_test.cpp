/*
 * Checks the parsing of IMAP mailbox lists on fixed bytes, then runs ProvaImap against a Dovecot
 * server started for each case of the fixture. SetUp starts the server, redirects the standard
 * mail ports to the ones it listens on and names its certificate authority in the settings file.
 * The cases then build an account, call ProvaImap and look at the outcome, the mailbox names and
 * the log. The redirections are not held by the fixture object, so TearDown has to clear them.
 */
#include "shell/settings/connessioneposta.h"
#include "shell/settings/provaimap.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/serverpostaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;
using vorkan::test::InstallazioneDiProva;

namespace {

// The answer mixes the forms a mailbox name can take: bare, quoted, quoted with escaped quotes,
// literal and modified UTF-7. The literal's {12} counts bytes, Con (3) + CR LF (2) + ritorno (7),
// so its line break belongs to the name and must not end the entry. &AOA- decodes to U+00E0 (à)
// and &- to a plain ampersand.
TEST(ProvaImap, TheListAnswerGivesTheMailboxNames)
{
    const QByteArray risposta = "* LIST (\\HasNoChildren) \".\" INBOX\r\n"
                                "* LIST (\\HasNoChildren) \".\" \"Posta inviata\"\r\n"
                                "* LIST (\\Noselect) NIL \"Cartella \\\"speciale\\\"\"\r\n"
                                "* LIST () \"/\" {12}\r\nCon\r\nritorno\r\n"
                                "* LIST () \".\" Bozze&AOA-\r\n"
                                "* LIST () \".\" A&-B\r\n"
                                "A003 OK List completed\r\n";
    EXPECT_EQ(LeggiElencoCartelle(risposta), (QStringList{u"INBOX"_qs, u"Posta inviata"_qs,
                                                          u"Cartella \"speciale\""_qs, u"Con\r\nritorno"_qs,
                                                          u"Bozzeà"_qs, u"A&B"_qs}));
    EXPECT_EQ(DecodificaUtf7Imap("Inviati &AMgA6Q-"), u"Inviati Èé"_qs);
}

// Dovecot on 127.0.0.1, reached as the ports 993 (implicit TLS) and 143 (STARTTLS) that the
// rule of the settings window looks at, its certificate trusted through the settings file.
class ProvaImapDovecot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VORKAN_RICHIEDI_DOVECOT();
        server = std::make_unique<test::ServerImapDiTest>(u"mario"_qs, u"Segreta#1"_qs,
                                                          QStringList{u"Sent"_qs, u"Posta inviata"_qs});
        ASSERT_TRUE(server->Avviato()) << server->Errore().toStdString();
        // An entry reads host:port:real host:real port. The accounts keep asking for 993 or 143
        // while the connection goes to the port the test server listens on.
        ImpostaReindirizzamentiPosta(
            {u"127.0.0.1:993:127.0.0.1:%1"_qs.arg(server->PortaTls()),
             u"127.0.0.1:143:127.0.0.1:%1"_qs.arg(server->PortaInChiaro()),
             u"localhost:993:127.0.0.1:%1"_qs.arg(server->PortaTls())});
        inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}},
                                u"<Posta><CertificatiCA>"_qs + server->FileCA() + u"</CertificatiCA></Posta>"_qs);
    }
    void TearDown() override { ImpostaReindirizzamentiPosta({}); }
    AccountEmail Account(int porta, bool ssl = true) const
    {
        AccountEmail a;
        a.server = u"127.0.0.1"_qs;
        a.porta = porta;
        a.utente = u"mario"_qs;
        a.password = u"Segreta#1"_qs;
        a.usaSsl = ssl;
        a.versioneSsl = 0; // "SSL versione 2": connects as TLS 1.2 or later all the same
        return a;
    }
    static QByteArray Log(const EsitoProvaImap &e) { return InstallazioneDiProva::LeggiFile(e.fileLog); }

    InstallazioneDiProva inst;
    std::unique_ptr<test::ServerImapDiTest> server;
};

TEST_F(ProvaImapDovecot, ImplicitTlsOn993AndStarttlsOn143ListTheMailboxes)
{
    const QStringList attese = {u"INBOX"_qs, u"Posta inviata"_qs, u"Sent"_qs};
    for (const int porta : {993, 143}) {
        SCOPED_TRACE(porta);
        const EsitoProvaImap e = ProvaImap(Account(porta));
        // Fatal checks, because the list is dereferenced just below. A failure ends the whole
        // case, so 143 is not tried when 993 fails.
        ASSERT_TRUE(e.connesso) << e.errore.dettagli.toStdString() << server->Log().toStdString();
        ASSERT_TRUE(e.cartelle) << e.errore.dettagli.toStdString();
        QStringList cartelle = *e.cartelle;
        cartelle.sort();
        EXPECT_EQ(cartelle, attese);
        const QByteArray log = Log(e);
        EXPECT_FALSE(log.isEmpty());
        EXPECT_FALSE(log.contains("Segreta#1")) << log.toStdString();
        // The encoded password must not be logged either: SASL PLAIN sends NUL, user, NUL,
        // password in Base64. The length is explicit because the literal contains NULs: 1 + 5 + 1
        // + 9 = 16.
        EXPECT_FALSE(log.contains(QByteArray("\0mario\0Segreta#1", 16).toBase64())) << log.toStdString();
        EXPECT_EQ(log.contains("STARTTLS"), porta == 143) << log.toStdString();
        EXPECT_TRUE(log.contains(porta == 993 ? "imaps://127.0.0.1:993" : "imap://127.0.0.1:143")) << log.toStdString();
        EXPECT_TRUE(QFileInfo(e.fileLog).fileName().endsWith(u"_Imap.log"_qs));
    }
}

TEST_F(ProvaImapDovecot, AWrongPasswordOrAnUntrustedCertificateIsNotConnected)
{
    AccountEmail sbagliato = Account(993);
    sbagliato.password = u"sbagliata"_qs;
    EsitoProvaImap e = ProvaImap(sbagliato);
    EXPECT_FALSE(e.connesso);
    EXPECT_FALSE(e.errore.ok);
    EXPECT_FALSE(Log(e).contains("sbagliata"));

    // The server's certificate is always verified: without its authority it is refused.
    inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}});
    // User and password are right this time, so the missing authority is what makes the connection
    // fail.
    e = ProvaImap(Account(993));
    EXPECT_FALSE(e.connesso);
    EXPECT_FALSE(e.errore.ok);
    // STARTTLS is required with "Usa SSL": a server that did not offer it would be refused too.
}

TEST_F(ProvaImapDovecot, WithoutSslOnly127001IsReached)
{
    EsitoProvaImap e = ProvaImap(Account(143, false));
    ASSERT_TRUE(e.connesso) << e.errore.dettagli.toStdString();
    EXPECT_TRUE(e.cartelle && e.cartelle->contains(u"INBOX"_qs));
    EXPECT_FALSE(Log(e).contains("Segreta#1"));

    // Another name of the same machine is refused before connecting.
    AccountEmail altrove = Account(993, false);
    // localhost:993 is redirected to the running server, so the refusal comes from the rule on
    // names and not from a missing route.
    altrove.server = u"localhost"_qs;
    e = ProvaImap(altrove);
    EXPECT_FALSE(e.connesso);
    EXPECT_EQ(e.errore.messaggio, MessaggioConnessioneNonCifrata);
    // With TLS that name is reached (the certificate names localhost too).
    altrove.usaSsl = true;
    e = ProvaImap(altrove);
    EXPECT_TRUE(e.connesso) << e.errore.dettagli.toStdString();
}

} // namespace
