/*
 * Runs the portal's FTP and REST clients against small local servers, in plain FTP and over TLS.
 * The parameterised fixture starts an FTP server with one company folder and writes a local
 * document. Its tests walk the folders, upload, compare the bytes on the server's disk and provoke
 * failed connections. The later tests build the connection from a settings record with
 * LeggiConnessionePortale, once filled from a connection file and once holding passwords that the
 * current key can't read. The last one checks which names may be sent.
 */
#include "exchange/clientftpportale.h"
#include "exchange/infoportale.h"
#include "exchange/restclientportale.h"
#include "core/files/segreti.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/serverhttpsditest.h"
#include "tests/support/serverftpditest.h"
#include "tests/support/serverpostaditest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// The explicit length is needed because the text holds a NUL byte, at which a length taken from
// the C string would stop. The 22 bytes repeated 3000 times make 66000. CR LF, NUL and 0xff would
// show a transfer in text mode or a conversion of characters.
const QByteArray kDati = QByteArray("%PDF-1.4\r\n\0\xff binario\n", 22).repeated(3000);

// The parameter says whether server and client use TLS, so each test runs twice. A new server with
// its own root folder is started for each run.
class ClientFtpPortale : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a server
        // or certificates that aren't ready.
        ASSERT_TRUE(m_certificati.Pronti()) << m_certificati.Errore().toStdString();
        // The certificate and key are passed only for TLS. Without them the server offers plain
        // FTP alone.
        m_server = std::make_unique<test::ServerFtpDiTest>(
            u"studio"_qs, u"pw ftp"_qs, Tls() ? m_certificati.FileCertificato() : QString(),
            Tls() ? m_certificati.FileChiave() : QString());
        ASSERT_TRUE(m_server->Avviato()) << m_server->Errore().toStdString();
        // The folders down to the company exist beforehand, but the year folder doesn't: creating
        // that one is the client's task.
        ASSERT_TRUE(QDir().mkpath(m_server->Radice() + u"docs/studio/ACME"_qs));
        QFile f(m_locale.filePath(u"doc.pdf"_qs));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDati);
    }
    bool Tls() const { return GetParam(); }
    // Builds a new value at each call, so a test can spoil one field and leave the others valid.
    ConnessionePortale Connessione() const
    {
        ConnessionePortale c;
        c.ftpServer = m_server->Host();
        c.ftpUtente = u"studio"_qs;
        c.ftpPassword = u"pw ftp"_qs;
        c.ftps = Tls();
        c.fileCA = m_certificati.FileCA();
        return c;
    }

    test::CertificatiDiTest m_certificati;
    std::unique_ptr<test::ServerFtpDiTest> m_server;
    QTemporaryDir m_locale;
};

TEST_P(ClientFtpPortale, EntersTheFoldersMakesOnlyTheYearAndSendsByteForByte)
{
    TClientFtpPortale client(Connessione());
    QStringList stato;
    client.Stato = [&](const QString &s) { stato << s; };
    qint64 inviati = 0;
    // Overwrites the count instead of adding to it, so at the end it holds the last value reported
    // for the last upload.
    client.Avanzamento = [&](qint64 n) { inviati = n; };
    QString errore;
    ASSERT_TRUE(client.Connetti(errore)) << errore.toStdString();
    // Folders are entered one level at a time, each relative to the one before.
    for (const char16_t *c : {u"docs", u"studio", u"ACME"})
        ASSERT_TRUE(client.EntraCartella(QString::fromUtf16(c), errore)) << errore.toStdString();
    // A missing company folder is not made.
    {
        // A second session, so that the failed entry doesn't change the folder in which the first
        // client stands.
        TClientFtpPortale altro(Connessione());
        ASSERT_TRUE(altro.Connetti(errore));
        ASSERT_TRUE(altro.EntraCartella(u"docs"_qs, errore));
        ASSERT_TRUE(altro.EntraCartella(u"studio"_qs, errore));
        EXPECT_FALSE(altro.EntraCartella(u"ALTRA"_qs, errore));
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_FALSE(QDir(m_server->Radice() + u"docs/studio/ALTRA"_qs).exists());
    }
    // The first client is still in ACME, so the year is created there and becomes the folder of
    // the upload.
    ASSERT_TRUE(client.EntraOCreaCartella(u"2026"_qs, errore)) << errore.toStdString();
    // Spaces and accented letters must reach the server's disk unchanged: the file is opened
    // further down under this same name.
    const QString nome = u"ROSSI MARIA JOSÈ 2026_01_02 giudizio idoneità.pdf"_qs;
    ASSERT_TRUE(client.Invia(m_locale.filePath(u"doc.pdf"_qs), nome, errore)) << errore.toStdString();
    // Sent again, it replaces the first.
    ASSERT_TRUE(client.Invia(m_locale.filePath(u"doc.pdf"_qs), nome, errore)) << errore.toStdString();
    // 66000 after two uploads: the progress starts again with each file and doesn't add them up.
    EXPECT_EQ(inviati, kDati.size());
    // Entering the year folder once it exists makes nothing more.
    ASSERT_TRUE(client.Connetti(errore));
    // Connecting again starts from the root, so the whole path is walked once more, this time with
    // the call that may create folders.
    for (const char16_t *c : {u"docs", u"studio", u"ACME", u"2026"})
        ASSERT_TRUE(client.EntraOCreaCartella(QString::fromUtf16(c), errore)) << errore.toStdString();
    client.Disconnetti();

    QFile arrivato(m_server->Radice() + u"docs/studio/ACME/2026/"_qs + nome);
    ASSERT_TRUE(arrivato.open(QIODevice::ReadOnly)) << qPrintable(arrivato.fileName());
    EXPECT_EQ(arrivato.readAll(), kDati);
    // Lists files as well as folders, so a duplicate year or a document left one level too high
    // would show.
    EXPECT_EQ(QDir(m_server->Radice() + u"docs/studio/ACME"_qs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"2026"_qs});
    const QString log = stato.join(u'\n');
    // The status text repeats the commands sent, with the password masked. AUTH, the request to
    // switch to TLS, must appear in the TLS run and be absent from the plain one.
    EXPECT_TRUE(log.contains(u"PASS ****"_qs)) << qPrintable(log);
    EXPECT_FALSE(log.contains(u"pw ftp"_qs));
    EXPECT_EQ(log.contains(u"AUTH "_qs), Tls());
}

TEST_P(ClientFtpPortale, UnreachableServerWrongPasswordAndForeignCertificateFail)
{
    QString errore;
    ConnessionePortale c = Connessione();
    // Nothing is expected to listen on port 1 of the local machine. An unreachable server gives a
    // fixed message, while a refused login or certificate gives one that starts with "ErroreCurl".
    c.ftpServer = u"127.0.0.1:1"_qs;
    TClientFtpPortale spento(c);
    EXPECT_FALSE(spento.Connetti(errore));
    EXPECT_EQ(errore, u"Non mi sono riuscito a connettere"_qs);
    EXPECT_FALSE(spento.Connesso());

    c = Connessione();
    c.ftpPassword = u"sbagliata"_qs;
    TClientFtpPortale rifiutato(c);
    EXPECT_FALSE(rifiutato.Connetti(errore));
    EXPECT_TRUE(errore.startsWith(u"ErroreCurl"_qs)) << errore.toStdString();

    if (Tls()) {
        // A second set of certificates has another authority. The server's certificate can't be
        // verified against it, so connecting fails although user and password are right.
        test::CertificatiDiTest altri;
        c = Connessione();
        c.fileCA = altri.FileCA();
        TClientFtpPortale estraneo(c);
        EXPECT_FALSE(estraneo.Connetti(errore));
        EXPECT_TRUE(errore.startsWith(u"ErroreCurl"_qs)) << errore.toStdString();
    } else {
        // A client that wants TLS does not fall back when the server offers none.
        c = Connessione();
        c.ftps = true;
        TClientFtpPortale senzaTls(c);
        EXPECT_FALSE(senzaTls.Connetti(errore));
    }
}

// Bool() gives false and true. The lambda turns them into the readable suffixes "InChiaro" and
// "Ftps" of the test names.
INSTANTIATE_TEST_SUITE_P(FtpsEInChiaro, ClientFtpPortale, ::testing::Bool(),
                         [](const auto &caso) { return caso.param ? "Ftps" : "InChiaro"; });

// The settings filled from a connection file, as "Carica dati" and the confirmation store them.
TEST(ClientPortaleDaFile, ClientsMadeAfterLoadingAConnectionFileReachItsHosts)
{
    test::CertificatiDiTest certificati;
    ASSERT_TRUE(certificati.Pronti()) << certificati.Errore().toStdString();
    // Both servers use the same certificate, so the single CA file set below is enough for both
    // clients.
    test::ServerFtpDiTest ftp(u"studio"_qs, u"pw ftp"_qs, certificati.FileCertificato(), certificati.FileChiave());
    ASSERT_TRUE(ftp.Avviato()) << ftp.Errore().toStdString();
    test::ServerHttpsDiTest portale(certificati.FileCertificato(), certificati.FileChiave());
    ASSERT_TRUE(portale.Avviato());
    QTemporaryDir cartella;
    const QString file = cartella.filePath(u"portale.xml"_qs);
    TXMLInfoPortaleType info = NuovoInfoPortale();
    // The address holds host and port without a scheme; "https" is given separately to
    // ImpostaConnessionePortale.
    info.SetPortaleUrl(u"127.0.0.1:%1"_qs.arg(portale.Porta()));
    info.SetPortalePath(u"servizi"_qs);
    info.SetPortaleCartellaUtente(u"studio"_qs);
    info.SetPortaleFTPServer(ftp.Host());
    info.SetPortaleFTPUtente(u"studio"_qs);
    info.SetPortaleFTPPassword(u"pw ftp"_qs);
    ASSERT_TRUE(info.Salva(file).ok);
    // Scheme and CA file aren't among the values copied into the record below, so they are set
    // here, before LeggiConnessionePortale puts the connection together.
    ASSERT_TRUE(ImpostaConnessionePortale(u"https"_qs, certificati.FileCA(), true).ok);

    shell::InfoPortale valori;
    ASSERT_TRUE(LetturaInfoPortaleXml().Leggi(file, valori).ok);
    // The record only carries the values in memory and is never saved in this test.
    records::TR_Personalizzazioni p(core::tstrInsert);
    p.SetPOR_URLInChiaro(valori.url);
    p.SetPOR_PATInChiaro(valori.percorso);
    p.SetPOR_CARInChiaro(valori.cartellaUtente);
    p.SetPOR_SFTInChiaro(valori.ftpServer);
    p.SetPOR_UFTInChiaro(valori.ftpUtente);
    p.SetPOR_PFT(valori.ftpPassword);
    const ConnessionePortale connessione = LeggiConnessionePortale(p);

    TClientFtpPortale client(connessione);
    QString errore;
    EXPECT_TRUE(client.Connetti(errore)) << errore.toStdString();
    QString hash;
    // The hash itself isn't checked. What counts is that the request reached the right host and
    // path, where "servizi" is the portal path from the file.
    TRestClientPortale(u"admin"_qs, u"adm"_qs, connessione).HashFile(u"studio/a.pdf"_qs, errore, hash);
    // A fatal check, since the next line reads the first request and needs it to exist.
    ASSERT_EQ(portale.Richieste().size(), 1) << errore.toStdString();
    EXPECT_EQ(portale.Richieste()[0].percorso, "/servizi/rest/hashFile.php");
}

// The portal passwords saved with another installation's key stop both clients before they
// connect: neither sends an empty password.
TEST(ClientPortaleDaFile, PasswordsOfAnotherInstallationStopBeforeConnecting)
{
    test::InstallazioneDiProva inst;
    // The order matters: the first key must exist when the passwords are saved, and must be
    // replaced before the record is loaded again.
    VORKAN_ASSERT_OK(core::CreaFileChiave());
    test::ArchivioDiTest t;
    auto p = records::CaricaPersonalizzazioni(&t.db());
    ASSERT_TRUE(p);
    // Nothing listens there: a client that went on would fail on the connection instead.
    p->SetPOR_URLInChiaro(u"127.0.0.1:1"_qs);
    p->SetPOR_SFTInChiaro(u"127.0.0.1:1"_qs);
    p->SetPOR_PSW(u"portale"_qs);
    p->SetPOR_PFT(u"ftp"_qs);
    VORKAN_ASSERT_OK(p->SalvaModifiche(), p);
    // With the old key file gone, the new one holds another key, and the saved passwords can no
    // longer be read.
    ASSERT_TRUE(QFile::remove(core::GetPercorsoFileChiave()));
    VORKAN_ASSERT_OK(core::CreaFileChiave());
    p = records::CaricaPersonalizzazioni(&t.db());
    ASSERT_TRUE(p);
    // An unreadable password doesn't make this call fail. It is noted in a separate error field
    // for each password, and the client concerned reports it when used.
    const ConnessionePortale connessione = LeggiConnessionePortale(*p);

    const QString coda = u" non è leggibile con la chiave di questa installazione: inserirla di nuovo nelle "
                         u"Personalizzazioni."_qs;
    QString errore;
    // Each client names its own password, which shows that the FTP error doesn't hide the portal
    // one.
    EXPECT_FALSE(TClientFtpPortale(connessione).Connetti(errore));
    EXPECT_EQ(errore, u"La password Portale - password FTP"_qs + coda);
    QString hash;
    TRestClientPortale(u"admin"_qs, u"adm"_qs, connessione).HashFile(u"studio/a.pdf"_qs, errore, hash);
    EXPECT_EQ(errore, u"La password Portale - password"_qs + coda);

    // Typed again, they go.
    p->SetPOR_PFT(u"ftp"_qs);
    // Only the FTP password was set again, so its error goes while the other stays: the two are
    // judged separately.
    EXPECT_TRUE(LeggiConnessionePortale(*p).erroreFtpPassword.isEmpty());
    EXPECT_FALSE(LeggiConnessionePortale(*p).errorePassword.isEmpty());
}

TEST(NomeAmmessoPortale, RefusesFolderPartsAndControls)
{
    for (const char16_t *n : {u"ROSSI a.pdf", u"BIANCHI José idoneità.doc", u"ACME"})
        EXPECT_TRUE(NomeAmmessoPortale(QString::fromUtf16(n))) << QString::fromUtf16(n).toStdString();
    // Two dots are refused anywhere in the name, as "x..pdf" shows, and not just as a whole name.
    // A CR LF would end the FTP command, and the rest, "DELE b", would be read as a command of its
    // own.
    for (const char16_t *n : {u"", u"a/b.pdf", u"a\\b.pdf", u"..", u"x..pdf", u"a\r\nDELE b"})
        EXPECT_FALSE(NomeAmmessoPortale(QString::fromUtf16(n))) << QString::fromUtf16(n).toStdString();
}

} // namespace
