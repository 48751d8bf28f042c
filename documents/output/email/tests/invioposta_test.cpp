/*
 * Sends messages through local test servers and checks both ends: what the SMTP or IMAP server
 * received, and what the application returned, logged, showed or recorded. The fixtures build on
 * each other: the first prepares certificates, a template and the account, and the two derived
 * from it add an IMAP server for the sent copy or three large documents. The server has to run
 * before the account is set, since the port redirections need its port. A setting changed in
 * memory reaches the sending code after Salva() has stored it in the database.
 */
#include "core/base/interruttori.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/inviadocumentiemail.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/email/tests/ambienteemail.h"
#include "documents/output/email/tests/partimime.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/serverpostaditest.h"

#include <QFile>
#include <QTimer>

using namespace vorkan;
using namespace vorkan::documents;
using test::InstallazioneDiProva;
using test::OpzioniSmtpDiTest;
using test::ServerSmtpDiTest;
using test::TlsSmtpDiTest;

namespace {

// The message as the server must receive it: the stored file with CRLF lines, without Bcc.
QByteArray ComeInviato(const QByteArray &file)
{
    QByteArray m = file;
    // CRLF is first reduced to LF and then every LF is expanded, so a file that already has CRLF
    // lines, or mixes both, does not end up with CR CR LF: "a\r\nb\nc" becomes "a\r\nb\r\nc".
    m.replace("\r\n", "\n").replace('\n', "\r\n");
    return m;
}

class InvioPosta : public test::ProvaEmail
{
protected:
    void SetUp() override
    {
        ProvaEmail::SetUp();
        ASSERT_TRUE(certificati.Pronti()) << certificati.Errore().toStdString();
        // Names the authority behind the test servers' certificate as the one to accept. Without
        // it the TLS cases would fail just as the untrusted ones do.
        inst.ImpostaRoot(inst.Cartella(), {},
                         u"<Posta><CertificatiCA>"_qs + certificati.FileCA() + u"</CertificatiCA></Posta>"_qs);
        Modello(u"InvioEmailDipendente.eml"_qs, "Subject: x\n\nGentile @NomeDipendente @CognomeDipendente,\n"
                                                "in allegato i documenti.\n");
    }
    // Redirections and switches are set through free functions, outside the fixture object, so
    // they would carry over into the next test if not cleared here.
    void TearDown() override
    {
        shell::ImpostaReindirizzamentiPosta({});
        test::SpegniInterruttori();
    }
    OpzioniSmtpDiTest Opzioni(TlsSmtpDiTest tls, bool utente = true) const
    {
        OpzioniSmtpDiTest o;
        if (utente) {
            o.utente = u"mario"_qs;
            o.password = u"Segreta#1"_qs;
        }
        o.tls = tls;
        o.certificato = certificati.FileCertificato();
        o.chiave = certificati.FileChiave();
        return o;
    }
    // The account names 127.0.0.1 and the port, which leads to the server's.
    void Account(const ServerSmtpDiTest &server, int porta, int autenticazione, bool ssl)
    {
        shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:%1:127.0.0.1:%2"_qs.arg(porta).arg(server.Porta())});
        impostazioni.smtp.porta = porta;
        impostazioni.smtp.tipoAutenticazione = autenticazione;
        impostazioni.smtp.usaSsl = ssl;
        Salva();
    }
    EmailCreata Messaggio(const QStringList &allegati = {})
    {
        RichiestaEmail r;
        r.dipendente = true;
        r.destinatari = u"mario.rossi@example.it"_qs;
        r.cognomeDipendente = u"Rossi"_qs;
        r.nomeDipendente = u"Mario"_qs;
        r.allegati = allegati;
        core::Esito esito;
        const std::optional<EmailCreata> e = CreaEmail(r, esito, db());
        EXPECT_TRUE(e) << esito.messaggio.toStdString() << esito.dettagli.toStdString();
        return e.value_or(EmailCreata{});
    }
    static QFileInfoList Log(const QString &tipo)
    {
        return QDir(qEnvironmentVariable("XDG_STATE_HOME") + u"/Orbeca/Vorkan"_qs)
            .entryInfoList({u"*_"_qs + tipo + u".log"_qs}, QDir::Files, QDir::Name | QDir::Reversed);
    }
    static QByteArray UltimoLog(const QString &tipo)
    {
        const QFileInfoList log = Log(tipo);
        // The list is in descending order of name, and its first entry is taken as the latest log.
        // With no log the result is empty and a check that a text is absent would pass, so the
        // tests also look for a text that must be there.
        return log.isEmpty() ? QByteArray() : InstallazioneDiProva::LeggiFile(log.first().filePath());
    }

    test::CertificatiDiTest certificati;
};

TEST_F(InvioPosta, FourWaysOfConnectingDeliverTheMessageAsBuilt)
{
    QByteArray binario(50000, '\0');
    // Since 7 and 256 have no common factor, each run of 256 bytes holds all byte values once: 0,
    // 7, 14, up to 252, then 3 at i = 37. The attachment thus includes NUL, CR, LF and bytes above
    // 127, which a text conversion would damage.
    for (qsizetype i = 0; i < binario.size(); ++i)
        binario[i] = char(i * 7 % 256);
    const QString allegato = File(u"referto.pdf"_qs, binario);
    struct Caso {
        const char *nome;
        TlsSmtpDiTest tls;
        int porta;
        int autenticazione;
        bool ssl;
        bool pervina;
    };
    // Authentication 0 means no login, 1 user and password, 2 SASL LOGIN. The last row has the
    // same account as the implicit one on 465, but with the switch on the client must open in
    // clear and then upgrade with STARTTLS.
    const Caso casi[] = {
        {"plain, no login", TlsSmtpDiTest::Nessuno, 2525, 0, false, false},
        {"STARTTLS with user and password", TlsSmtpDiTest::Starttls, 587, 1, true, false},
        {"implicit TLS on 465", TlsSmtpDiTest::Implicito, 465, 1, true, false},
        {"SASL LOGIN over STARTTLS", TlsSmtpDiTest::Starttls, 587, 2, true, false},
        {"465 with STARTTLS for IsClientePervina", TlsSmtpDiTest::Starttls, 465, 1, true, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The predicate stays installed until the next row or TearDown() replaces it, when the
        // table is already gone, so it keeps its own copy of the flag.
        test::AccendiInterruttori(
            [p = c.pervina](core::Interruttore i) { return p && i == core::Interruttore::ClientePervina; });
        ServerSmtpDiTest server(Opzioni(c.tls, c.autenticazione > 0));
        ASSERT_TRUE(server.Avviato());
        Account(server, c.porta, c.autenticazione, c.ssl);
        const EmailCreata e = Messaggio({allegato});
        VORKAN_ASSERT_OK(InviaEmail(e.fileMessaggio, db())) << server.Conversazione().toStdString();
        const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
        ASSERT_EQ(ricevuti.size(), 1) << server.Conversazione().toStdString();
        const test::MessaggioRicevuto &m = ricevuti[0];
        EXPECT_EQ(m.cifrato, c.ssl);
        EXPECT_EQ(m.utente, c.autenticazione > 0 ? u"mario"_qs : QString());
        EXPECT_EQ(m.mittente, u"studio@example.it"_qs);
        // Messaggio() names the first address alone; the second must be in the envelope too,
        // although the request does not mention it.
        EXPECT_EQ(m.destinatari, (QStringList{u"mario.rossi@example.it"_qs, u"archivio@example.it"_qs}));
        EXPECT_EQ(m.dati, ComeInviato(InstallazioneDiProva::LeggiFile(e.fileMessaggio)));
        const QList<test::ParteMime> parti = test::PartiMime(m.dati);
        // PartiMime() returns the headers of the whole message as entry 0, then the text, then the
        // attachment, hence 3 entries and the document at index 2.
        ASSERT_EQ(parti.size(), 3);
        EXPECT_EQ(parti[2].dati, binario);
        if (c.autenticazione == 2) {
            EXPECT_TRUE(server.Conversazione().contains("C: AUTH LOGIN")) << server.Conversazione().toStdString();
        }
        const QByteArray log = UltimoLog(u"Smtp"_qs);
        EXPECT_TRUE(log.contains("MAIL FROM:<studio@example.it>")) << log.toStdString();
        EXPECT_TRUE(log.contains("S: 250")) << log.toStdString();
        EXPECT_FALSE(log.contains("Segreta#1"));
        EXPECT_FALSE(log.contains(QByteArray("Segreta#1").toBase64()));
        // AUTH PLAIN sends NUL, user, NUL and password as one base64 string: 1 + 5 + 1 + 9 = 16
        // bytes. The length is given because the literal starts with NUL and would otherwise be
        // taken as empty.
        EXPECT_FALSE(log.contains(QByteArray("\0mario\0Segreta#1", 16).toBase64()));
        EXPECT_FALSE(log.contains("Gentile"));
        // 48 is a multiple of 3, so these bytes encode to 64 characters with no padding, the same
        // ones with which the base64 of the whole attachment begins.
        EXPECT_FALSE(log.contains(binario.left(48).toBase64()));
    }
}

// TLS has to be settled before the login: in each row the send fails, no message arrives and the
// conversation holds no AUTH, so user and password have not left the client.
TEST_F(InvioPosta, AnUntrustedCertificateOrAMissingStarttlsSendNothingAndSayWhy)
{
    // A second set of certificates. The configuration names the CA file of the fixture's own set,
    // so a server that uses this one cannot be verified.
    test::CertificatiDiTest altri;
    ASSERT_TRUE(altri.Pronti());
    struct Caso {
        const char *nome;
        TlsSmtpDiTest tls;
        int porta;
        bool altroCertificato;
        bool offreStarttls;
    };
    const Caso casi[] = {
        {"untrusted, implicit", TlsSmtpDiTest::Implicito, 465, true, true},
        {"untrusted, STARTTLS", TlsSmtpDiTest::Starttls, 587, true, true},
        {"STARTTLS not offered", TlsSmtpDiTest::Starttls, 587, false, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniSmtpDiTest o = Opzioni(c.tls);
        if (c.altroCertificato) {
            o.certificato = altri.FileCertificato();
            o.chiave = altri.FileChiave();
        }
        o.offreStarttls = c.offreStarttls;
        ServerSmtpDiTest server(o);
        ASSERT_TRUE(server.Avviato());
        Account(server, c.porta, 1, true);
        const core::Esito e = InviaEmail(Messaggio().fileMessaggio, db());
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio, u"Email NON inviata."_qs);
        EXPECT_FALSE(e.dettagli.isEmpty());
        EXPECT_TRUE(server.Messaggi().isEmpty());
        EXPECT_FALSE(server.Conversazione().contains("AUTH")) << server.Conversazione().toStdString();
    }
}

TEST_F(InvioPosta, AServerRefusalOnMailRcptOrDataIsAFailureWithTheServersReply)
{
    for (const QByteArray comando : {"MAIL", "RCPT", "DATA"}) {
        SCOPED_TRACE(comando.toStdString());
        OpzioniSmtpDiTest o = Opzioni(TlsSmtpDiTest::Starttls);
        // RCPT gets a permanent 5xx refusal, MAIL and DATA a temporary 4xx one. Both kinds count
        // as a failure, and the text after the codes must reach dettagli.
        o.risposte.insert(comando, comando == "RCPT" ? "550 5.1.1 Casella inesistente" : "452 4.3.1 Spazio esaurito");
        ServerSmtpDiTest server(o);
        Account(server, 587, 1, true);
        const core::Esito e = InviaEmail(Messaggio().fileMessaggio, db());
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio, u"Email NON inviata."_qs);
        EXPECT_TRUE(e.dettagli.contains(comando == "RCPT" ? u"Casella inesistente"_qs : u"Spazio esaurito"_qs))
            << e.dettagli.toStdString();
        EXPECT_TRUE(server.Messaggi().isEmpty());
    }
}

TEST_F(InvioPosta, AnInvalidRecipientInTheStoredMessageIsRefusedBeforeConnecting)
{
    ServerSmtpDiTest server(Opzioni(TlsSmtpDiTest::Nessuno));
    Account(server, 2525, 1, false);
    // One address is complete and one lacks its domain: the whole send is refused instead of going
    // to the good address alone. Writing the file by hand reaches the check made at sending time
    // without passing through CreaEmail().
    const QString f = File(u"messaggio.eml"_qs, "To: mario@example.it, mario@\nSubject: x\n\ncorpo\n");
    const core::Esito e = InviaEmail(f, db());
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.dettagli.contains(u"mario@"_qs)) << e.dettagli.toStdString();
    EXPECT_TRUE(server.Conversazione().isEmpty() || !server.Conversazione().contains("MAIL"));
}

// Dovecot as the IMAP account, on 993 (implicit TLS) and 143 (STARTTLS).
class InvioConInviati : public InvioPosta
{
protected:
    void SetUp() override
    {
        InvioPosta::SetUp();
        VORKAN_RICHIEDI_DOVECOT();
        imap = std::make_unique<test::ServerImapDiTest>(u"mario"_qs, u"Imap#2"_qs, QStringList{u"Sent"_qs});
        ASSERT_TRUE(imap->Avviato()) << imap->Errore().toStdString();
        // This replaces the root written by InvioPosta::SetUp(), so the CA file is now the IMAP
        // server's. It no longer covers the SMTP certificates, and the tests of this fixture run
        // their SMTP server without TLS.
        inst.ImpostaRoot(inst.Cartella(), {},
                         u"<Posta><CertificatiCA>"_qs + imap->FileCA() + u"</CertificatiCA></Posta>"_qs);
        impostazioni.imap = {u"mario"_qs, u"Imap#2"_qs, 1, u"127.0.0.1"_qs, 993, true, 4, false, false};
        impostazioni.mailboxInviate = u"Sent"_qs;
        Salva();
    }
    void Reindirizza(int smtp)
    {
        shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(smtp),
                                             u"127.0.0.1:993:127.0.0.1:%1"_qs.arg(imap->PortaTls()),
                                             u"127.0.0.1:143:127.0.0.1:%1"_qs.arg(imap->PortaInChiaro())});
    }
    // The n-th message of the sent folder.
    QByteArray Inviata(int n)
    {
        shell::ConnessionePosta c;
        c.protocollo = shell::ProtocolloPosta::Imap;
        c.server = u"127.0.0.1"_qs;
        c.porta = 993;
        c.utente = u"mario"_qs;
        c.password = u"Imap#2"_qs;
        c.usaSsl = true;
        // MAILINDEX counts from 1 in the order of the folder. Reading goes through 993 whichever
        // port the copy was made on, so the check does not depend on the connection being tested.
        c.percorso = u"/Sent;MAILINDEX="_qs + QString::number(n);
        shell::SessionePosta s;
        if (!s.Prepara(c, nullptr) || !s.Esegui({}))
            return {};
        return s.Risposta();
    }
    std::unique_ptr<test::ServerImapDiTest> imap;
};

TEST_F(InvioConInviati, TheSentMessageIsAppendedToTheSentFolderOverBothKindsOfTls)
{
    ServerSmtpDiTest server(Opzioni(TlsSmtpDiTest::Nessuno));
    Reindirizza(server.Porta());
    int n = 0;
    for (const int porta : {993, 143}) {
        SCOPED_TRACE(porta);
        impostazioni.imap.porta = porta;
        Salva();
        const EmailCreata e = Messaggio();
        VORKAN_ASSERT_OK(InviaEmail(e.fileMessaggio, db())) << imap->Log().toStdString();
        EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(Inviata(++n), ComeInviato(InstallazioneDiProva::LeggiFile(e.fileMessaggio)))
            << imap->Log().toStdString();
        const QByteArray log = UltimoLog(u"Imap"_qs);
        EXPECT_TRUE(log.contains("APPEND")) << log.toStdString();
        EXPECT_FALSE(log.contains("Imap#2"));
        EXPECT_FALSE(log.contains("Gentile"));
    }
}

TEST_F(InvioConInviati, NoSentFolderMakesNoConnectionAndAFailingCopyStillCountsAsSent)
{
    ServerSmtpDiTest server(Opzioni(TlsSmtpDiTest::Nessuno));
    Reindirizza(server.Porta());
    impostazioni.mailboxInviate.clear();
    Salva();
    // The number of IMAP log files stands for the number of connections: with no sent folder set,
    // SalvaInInviati() succeeds and leaves it unchanged.
    const qsizetype prima = Log(u"Imap"_qs).size();
    VORKAN_ASSERT_OK(SalvaInInviati("Subject: x\r\n\r\ny\r\n", db()));
    EXPECT_EQ(Log(u"Imap"_qs).size(), prima);

    // By the time the copy fails the message has been delivered. A failed result would invite the
    // user to send it twice, so the result stays good and one error message tells of the copy.
    impostazioni.mailboxInviate = u"Non esiste"_qs;
    Salva();
    VORKAN_EXPECT_OK(InviaEmail(Messaggio().fileMessaggio, db()));
    EXPECT_EQ(server.Messaggi().size(), 1);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.contains(u"posta inviata"_qs));
}

// Documents of 4 MB each, to an employee.
class InvioDocumenti : public InvioPosta
{
protected:
    void SetUp() override
    {
        InvioPosta::SetUp();
        // The fill letter is 'a' + i, so the files hold b, c and d in turn, and a test can tell
        // from the bytes which document arrived.
        for (int i = 1; i <= 3; ++i)
            documenti << File(u"documento %1.pdf"_qs.arg(i), QByteArray(4 * 1048576, char('a' + i)));
    }
    DocumentiEmail Invio() const
    {
        DocumentiEmail d;
        d.dipendente = true;
        d.codiceAzienda = 3;
        d.codiceDipendente = 12;
        d.destinatari = u"mario.rossi@example.it"_qs;
        d.cognomeDipendente = u"Rossi"_qs;
        d.nomeDipendente = u"Mario"_qs;
        d.nomeAzienda = u"Acme"_qs;
        d.documenti = documenti;
        d.percorsiCompleti = true;
        return d;
    }
    QStringList documenti;
};

TEST_F(InvioDocumenti, DocumentsAboveTheLimitTravelInSeveralMessagesEachRecorded)
{
    // Documents are taken in order and a group closes when the next one would exceed the limit: 3
    // + 12 is over 10, so a goes alone; b exceeds 10 by itself and still gets a group; 4 + 6 is
    // exactly 10 and stays together.
    EXPECT_EQ(GruppiDocumentiEmail({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}, {3, 12, 4, 6}, 10),
              (QList<QStringList>{{u"a"_qs}, {u"b"_qs}, {u"c"_qs, u"d"_qs}}));
    EXPECT_EQ(GruppiDocumentiEmail({u"a"_qs, u"b"_qs}, {4, 5}, 10), (QList<QStringList>{{u"a"_qs, u"b"_qs}}));
    // No documents give one empty group, not an empty list.
    EXPECT_EQ(GruppiDocumentiEmail({}, {}, 10), (QList<QStringList>{{}}));
    EXPECT_EQ(LimiteDimensioneEmail(false, false), 5 * 1048576);

    ServerSmtpDiTest server(Opzioni(TlsSmtpDiTest::Starttls));
    Account(server, 587, 1, true);
    impostazioni.smtp.log = false;
    Salva();
    const QStringList prima = QDir(core::GetCartellaTempWindows()).entryList({u"InvioEmailDipendente*"_qs});
    VORKAN_ASSERT_OK(InviaDocumentiEmail(Invio(), nullptr, db()));
    const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
    // Three documents of 4 MB against a limit of 10: 4 + 4 = 8 fits and a third would make 12, so
    // the first message carries two and the second one. Headers and text come first, which gives 4
    // and 3 parts.
    ASSERT_EQ(ricevuti.size(), 2);
    const QList<test::ParteMime> primo = test::PartiMime(ricevuti[0].dati);
    const QList<test::ParteMime> secondo = test::PartiMime(ricevuti[1].dati);
    ASSERT_EQ(primo.size(), 4);
    ASSERT_EQ(secondo.size(), 3);
    EXPECT_EQ(primo[0].Intestazione("Subject"), "Documenti per Rossi Mario (1 di 2)");
    EXPECT_EQ(secondo[0].Intestazione("Subject"), "Documenti per Rossi Mario (2 di 2)");
    EXPECT_EQ(secondo[2].dati, QByteArray(4 * 1048576, 'd'));
    ASSERT_GE(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo, u"I documenti selezionati superano i 10 MB.\nVerranno inviate 2 email"_qs);
    EXPECT_EQ(messaggi.Testi().count(u"Email correttamente inviata."_qs), 2);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = 23"_qs).toInt(), 2);
    EXPECT_EQ(t.Scalare(u"SELECT MIN(DES_OPE) FROM GIORNALE WHERE TIP_OPE = 23"_qs).toString(),
              u"Invio email a Rossi Mario mario.rossi@example.it"_qs);
    EXPECT_EQ(t.Conta(u"EMAILS"_qs), 2);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM EMAILS WHERE IND_DST = 'mario.rossi@example.it' AND TIP_DST = 'D' "
                        "AND TIP_EMA = 'DO' AND COD_DIP = 12 AND COD_AZI = 3 AND FOR_EMA = 'E' "
                        "AND IND_SRC = 'studio@example.it'"_qs)
                  .toInt(),
              2);
    // The row lists all three names, although the first message carried two. A row with just those
    // two would be a prefix of this text and sort before it, so MIN would return it.
    EXPECT_EQ(t.Scalare(u"SELECT MIN(DES_ALL) FROM EMAILS"_qs).toString(),
              u"- documento 1.pdf\n- documento 2.pdf\n- documento 3.pdf"_qs);
    // The message files are gone.
    EXPECT_EQ(QDir(core::GetCartellaTempWindows()).entryList({u"InvioEmailDipendente*"_qs}), prima);
}

// The message left with its documents: a sent list that cannot take it is told, and the
// send still counts as done.
TEST_F(InvioDocumenti, ASentMessageThatCannotBeRecordedIsToldAndStillSent)
{
    ServerSmtpDiTest server(Opzioni(TlsSmtpDiTest::Starttls));
    Account(server, 587, 1, true);
    impostazioni.smtp.log = false;
    Salva();
    t.Esegui(u"DROP TABLE EMAILS"_qs);
    DocumentiEmail d = Invio();
    d.documenti = {documenti.first()};
    // The recording has its own outcome: the returned value speaks for the send, registrazione for
    // the row in EMAILS.
    core::Esito registrazione;
    VORKAN_ASSERT_OK(InviaDocumentiEmail(d, nullptr, db(), &registrazione));
    EXPECT_EQ(server.Messaggi().size(), 1);
    EXPECT_FALSE(registrazione.ok);
    EXPECT_EQ(registrazione.messaggio, u"Email inviata, ma non registrata tra le email inviate."_qs);
    EXPECT_TRUE(registrazione.dettagli.contains(u"EMAILS"_qs)) << registrazione.dettagli.toStdString();
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Email correttamente inviata."_qs,
                                             u"Email inviata, ma non registrata tra le email inviate."_qs}));
}

TEST_F(InvioDocumenti, MissingSettingsRecipientOrDocumentsStopBeforeSending)
{
    ServerSmtpDiTest server(Opzioni(TlsSmtpDiTest::Nessuno));
    Account(server, 2525, 1, false);
    DocumentiEmail d = Invio();
    d.destinatari = u"  "_qs;
    EXPECT_EQ(InviaDocumentiEmail(d, nullptr, db()).messaggio, u"Email non impostata."_qs);
    d = Invio();
    d.documenti << dir.filePath(u"manca.pdf"_qs);
    const core::Esito e = InviaDocumentiEmail(d, nullptr, db());
    EXPECT_EQ(e.messaggio, u"Il/I documento/i selezionato/i sembra non esistere \""_qs + dir.filePath(u"manca.pdf"_qs)
                               + u'"');
    // Messages only with mostraMessaggi.
    messaggi.Pulisci();
    d.mostraMessaggi = false;
    EXPECT_FALSE(InviaDocumentiEmail(d, nullptr, db()).ok);
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    // This case comes last because the ones before it need the settings row.
    t.Esegui(u"DELETE FROM SETTING_EMAIL"_qs);
    EXPECT_EQ(InviaDocumentiEmail(Invio(), nullptr, db()).messaggio, u"Impostazioni email non impostate."_qs);
    EXPECT_TRUE(server.Messaggi().isEmpty());
    EXPECT_EQ(t.Conta(u"EMAILS"_qs), 0);
}

TEST_F(InvioDocumenti, APartlySentSetIsAFailureNamingThePartNotSent)
{
    OpzioniSmtpDiTest o = Opzioni(TlsSmtpDiTest::Nessuno);
    o.risposte.insert("DATA", "554 5.3.4 Messaggio troppo grande");
    // The refusal starts after one accepted message, so the first part goes out and is recorded,
    // and the second meets the 554.
    o.risposteDopo = 1;
    ServerSmtpDiTest server(o);
    Account(server, 2525, 1, false);
    const core::Esito e = InviaDocumentiEmail(Invio(), nullptr, db());
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(u"2 di 2"_qs)) << e.messaggio.toStdString();
    EXPECT_TRUE(e.dettagli.contains(u"Messaggio troppo grande"_qs)) << e.dettagli.toStdString();
    EXPECT_EQ(server.Messaggi().size(), 1);
    EXPECT_EQ(t.Conta(u"EMAILS"_qs), 1);
    EXPECT_TRUE(messaggi.Testi().contains(u"Email NON inviata."_qs));
}

// The gauge of the tests.
class Misuratore : public GestoreTrasferimento
{
public:
    // Start and end are listed, while progress keeps just its latest value. A list of two calls
    // therefore means one start and one end, however many progress steps came between.
    void Inizio(qint64 totale) override { chiamate << u"inizio %1"_qs.arg(totale); }
    void Avanzamento(qint64 trasferiti) override { ultimo = trasferiti; }
    void Fine() override { chiamate << u"fine"_qs; }
    QStringList chiamate;
    qint64 ultimo = 0;
};

TEST_F(InvioDocumenti, TheGaugeSeesTheWholeMessageGo)
{
    ServerSmtpDiTest server(Opzioni(TlsSmtpDiTest::Nessuno));
    Account(server, 2525, 1, false);
    DocumentiEmail d = Invio();
    d.documenti = {documenti[0]};
    Misuratore m;
    VORKAN_ASSERT_OK(InviaDocumentiEmail(d, &m, db()));
    ASSERT_EQ(m.chiamate.size(), 2);
    // The total follows the first blank of the stored text: "inizio 5600000" gives 5600000. It
    // must exceed the document's 4194304 bytes because it covers the whole encoded message, and
    // the last progress value must reach it.
    const qint64 totale = m.chiamate[0].section(u' ', 1).toLongLong();
    EXPECT_GT(totale, 4 * 1048576);
    EXPECT_EQ(m.ultimo, totale);
    EXPECT_EQ(m.chiamate[1], u"fine"_qs);
}

TEST_F(InvioPosta, TheThreadsEventsRunWhileTheServerKeepsItsAnswerAndTheResultComesOnce)
{
    OpzioniSmtpDiTest o = Opzioni(TlsSmtpDiTest::Starttls);
    o.trattieneAccettazione = true;
    ServerSmtpDiTest server(o);
    ASSERT_TRUE(server.Avviato());
    Account(server, 587, 1, true);
    const EmailCreata e = Messaggio();
    // Only an event of this thread releases the server: a sending that held the thread
    // would wait out the server's hold and return before the release.
    bool sbloccato = false;
    // The timer can fire during the send only if InviaEmail() runs the events of the calling
    // thread while it waits for the reply.
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (sbloccato || !server.InAttesa())
            return;
        sbloccato = true;
        server.Sblocca();
    });
    sonda.start(5);
    Misuratore m;
    VORKAN_ASSERT_OK(InviaEmail(e.fileMessaggio, db(), &m)) << server.Conversazione().toStdString();
    EXPECT_TRUE(sbloccato);
    ASSERT_EQ(m.chiamate.size(), 2) << m.chiamate.join(u", "_qs).toStdString();
    EXPECT_EQ(m.chiamate[1], u"fine"_qs);
    EXPECT_EQ(server.Messaggi().size(), 1);
}

} // namespace
