/*
 * Tests the key derivation and the portal client built on it, with servers opened on the local
 * machine. The client derives a key from the password and the day, sends it in a token header with
 * a JSON body, and turns the reply into an id, a hash or an error text. The HTTPS server records
 * what it receives, so a test sets the reply, makes the call and then reads the request back. The
 * remaining cases cover a foreign certificate, plain HTTP, a server that stays silent and an empty
 * host.
 */
#include "exchange/pbkdf2.h"
#include "exchange/restclientportale.h"
#include "tests/support/serverhttpsditest.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

TEST(PBKDF2, DerivationMatchesTheRfc6070VectorsAndTheDayKeyAFixedCase)
{
    struct Caso {
        QByteArray password, sale;
        int iterazioni, lunghezza;
        const char *atteso;
    };
    // The last case has NUL bytes inside password and salt, so both are built with explicit
    // lengths, 9 and 5; a plain literal would stop at the NUL. It goes only through the byte form,
    // not the text one.
    const Caso casi[] = {
        {"password", "salt", 1, 20, "0C8F3569888F28555F1932429C21D7EF468CC74C"},
        {"password", "salt", 2, 20, "EA2AE9D11CA3B1BD03FC1E171440BBAFDAC4A33C"},
        {"password", "salt", 4096, 20, "4B1C0F64B4E1AC208BD70B3CC21A0C3054156920"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3D2EEC4FE41C849B80C8D83662C0E44A8B291A964CF2F07038"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, 16, "56FA6AA75548099DCC37D7F03425E0C3"},
    };
    for (const Caso &c : casi) {
        QByteArray chiave;
        ASSERT_TRUE(TPBKDF2Class::DeriveKey(c.password, c.sale, c.iterazioni, c.lunghezza, chiave));
        EXPECT_EQ(BytesToHex(chiave, c.lunghezza), QString::fromLatin1(c.atteso)) << c.password.constData();
        if (!c.password.contains('\0')) {
            EXPECT_EQ(TPBKDF2Class::DeriveKeyHex(QString::fromLatin1(c.password), QString::fromLatin1(c.sale),
                                                 c.iterazioni, c.lunghezza),
                      QString::fromLatin1(c.atteso));
        }
    }
    // Worked out apart with the openssl program over the UTF-8 bytes.
    EXPECT_EQ(TPBKDF2Class::DeriveKeyHex(u"segreto àè"_qs, QString::fromLatin1(SalePortale), IterazioniChiavePortale, 24),
              u"636B7EEE27E3974446089118D1114F4E7AE0D841DF252F30"_qs);
    // The same password gives another key than the plain derivation above, and yet another on the
    // following day, because the date takes part. 24 bytes make 48 hex digits.
    EXPECT_EQ(TRestClientPortale::GeneraChiave(u"segreto àè"_qs, QDate(2026, 3, 5)),
              u"242562ED877923B8809323D7C8F28DFC8F81A1D381523393"_qs);
    EXPECT_NE(TRestClientPortale::GeneraChiave(u"segreto àè"_qs, QDate(2026, 3, 6)),
              TRestClientPortale::GeneraChiave(u"segreto àè"_qs, QDate(2026, 3, 5)));
}

// Starts an HTTPS server with its own throwaway authority for each test. A failed ASSERT in SetUp
// keeps the test body from running.
class RestClientPortale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_certificati.Pronti()) << m_certificati.Errore().toStdString();
        ASSERT_TRUE(m_server.Avviato());
    }
    ConnessionePortale Connessione() const
    {
        ConnessionePortale c;
        c.host = u"127.0.0.1:"_qs + QString::number(m_server.Porta());
        c.percorso = u"servizi"_qs;
        c.cartellaUtente = u"studio"_qs;
        // The client must be told of the test authority, or it would refuse the server's
        // certificate.
        c.fileCA = m_certificati.FileCA();
        return c;
    }

    test::CertificatiDiTest m_certificati;
    // Must stay declared after the certificates: members are built in declaration order, and this
    // one needs their file paths.
    test::ServerHttpsDiTest m_server{m_certificati.FileCertificato(), m_certificati.FileChiave()};
};

TEST_F(RestClientPortale, CreaUtenteSendsTheTokenHeadersAndTheMembersInOrder)
{
    m_server.ImpostaRisposta(200, "{\"id\":17}");
    const QDate oggi(2026, 3, 5);
    TRestClientPortale client(u"admin"_qs, u"segreto àè"_qs, Connessione(), oggi);
    // Starts with an old text so that success is seen to clear it.
    QString errore = u"vecchio"_qs;
    // Quotes, accents, a slash and a backslash in one name put the JSON escaping to the test.
    const QString nome = u"ditta \"àè\" [1]/\\"_qs;
    EXPECT_EQ(client.CreaUtente(nome, u"p/w\"ù"_qs, u"AZ"_qs, u"a@b.it"_qs, u"1234567"_qs, errore), 17);
    EXPECT_EQ(errore, QString());

    const QList<test::RichiestaRicevuta> richieste = m_server.Richieste();
    ASSERT_EQ(richieste.size(), 1);
    const test::RichiestaRicevuta &r = richieste[0];
    EXPECT_EQ(r.metodo, "POST");
    EXPECT_EQ(r.percorso, "/servizi/rest/creaUtente.php");
    // Key, user and salt joined by "|||". The key is the one worked out above for the same
    // password and day, which is why the client is given a fixed date.
    EXPECT_EQ(r.intestazioni.value("token"),
              "242562ED877923B8809323D7C8F28DFC8F81A1D381523393|||admin|||" + QByteArray(SalePortale));
    EXPECT_EQ(r.intestazioni.value("charset"), "UTF-8");
    EXPECT_EQ(r.intestazioni.value("accept"), "application/json, application/xml");
    EXPECT_EQ(r.intestazioni.value("content-type"), "application/x-www-form-urlencoded");
    // Compared byte by byte, so the order of the members counts as well as the escapes: "/" is
    // sent as "\/", while accents stay as UTF-8. root_folder is the connection's user folder, a
    // slash and the name.
    EXPECT_EQ(r.corpo, "{\"username\":\"ditta \\\"àè\\\" [1]\\/\\\\\",\"password\":\"p\\/w\\\"ù\",\"usertype\":\"AZ\","
                       "\"root_folder\":\"studio\\/ditta \\\"àè\\\" [1]\\/\\\\\",\"active\":\"1\",\"email\":\"a@b.it\","
                       "\"spazio\":\"0\",\"abbonamento\":\"0000-00-00\",\"relation\":\"1234567\"}");
    // Any JSON reader gets the texts back intact.
    const QJsonObject o = QJsonDocument::fromJson(r.corpo).object();
    EXPECT_EQ(o.value(u"username"_qs).toString(), nome);
    EXPECT_EQ(o.value(u"password"_qs).toString(), u"p/w\"ù"_qs);
}

TEST_F(RestClientPortale, TheRepliesGiveTheIdOrTheError)
{
    struct Caso {
        int stato;
        QByteArray corpo;
        int id;
        const char *errore; // prefix; nullptr: empty
    };
    // An id may come as a number or as text; text that is no number gives 0. With 201 the body
    // itself becomes the error. A 500 gives 0 and an empty error, so an empty error does not mean
    // that a user was created.
    const Caso casi[] = {
        {200, "{\"id\":17}", 17, nullptr},
        {200, "{\"id\":\"17\"}", 17, nullptr},
        {200, "{\"id\":\"ab\"}", 0, nullptr},
        {201, "utente già presente", 0, "utente già presente"},
        {500, "guasto", 0, nullptr},
        {200, "<html>no</html>", 0, "ErroreJson: "},
        {200, "{\"nome\":\"x\"}", 0, "ErroreJson: "},
        {200, "[17]", 0, "ErroreJson: "},
    };
    for (const Caso &c : casi) {
        m_server.ImpostaRisposta(c.stato, c.corpo);
        TRestClientPortale client(u"admin"_qs, u"pw"_qs, Connessione());
        QString errore;
        EXPECT_EQ(client.CreaUtente(u"ditta"_qs, u"x"_qs, u"AZ"_qs, {}, {}, errore), c.id) << c.corpo.constData();
        if (c.errore) {
            EXPECT_TRUE(errore.startsWith(QString::fromUtf8(c.errore))) << errore.toStdString();
        } else {
            EXPECT_EQ(errore, QString()) << c.corpo.constData();
        }
    }

    // The hash arrives as a bare JSON string: the quotes are removed and the case of the digits is
    // kept.
    m_server.ImpostaRisposta(200, "\"0123456789abcdef0123456789ABCDEF\"");
    TRestClientPortale client(u"admin"_qs, u"pw"_qs, Connessione());
    QString errore, hash = u"x"_qs;
    client.HashFile(u"studio/ditta/2026/Rossi Mario è.pdf"_qs, errore, hash);
    EXPECT_EQ(hash, u"0123456789abcdef0123456789ABCDEF"_qs);
    EXPECT_EQ(errore, QString());
    // The requests of the cases above are still recorded, so the last one is this call's.
    const test::RichiestaRicevuta r = m_server.Richieste().last();
    EXPECT_EQ(r.percorso, "/servizi/rest/hashFile.php");
    EXPECT_EQ(r.corpo, "{\"path\":\"studio\\/ditta\\/2026\\/Rossi Mario è.pdf\"}");
    EXPECT_TRUE(r.intestazioni.contains("token"));

    m_server.ImpostaRisposta(404, "assente");
    TRestClientPortale altro(u"admin"_qs, u"pw"_qs, Connessione());
    // The hash still holds the previous value, so finding it empty shows that the call cleared it.
    // A 404 is not reported as an error.
    altro.HashFile(u"x"_qs, errore, hash);
    EXPECT_EQ(hash, QString());
    EXPECT_EQ(errore, QString());
}

TEST_F(RestClientPortale, ACertificateOfAnotherAuthorityIsRefusedAndNothingIsSent)
{
    test::CertificatiDiTest altri;
    ASSERT_TRUE(altri.Pronti());
    ConnessionePortale c = Connessione();
    c.fileCA = altri.FileCA();
    TRestClientPortale client(u"admin"_qs, u"pw"_qs, c);
    QString errore;
    EXPECT_EQ(client.CreaUtente(u"ditta"_qs, u"x"_qs, u"AZ"_qs, {}, {}, errore), 0);
    // Code 60 is curl's failure to verify the server's certificate. It comes during the handshake,
    // before the request, so the token never leaves and the server records nothing.
    EXPECT_TRUE(errore.startsWith(u"ErroreCurl 60: "_qs)) << errore.toStdString();
    EXPECT_FALSE(errore.contains(u"pw"_qs));
    EXPECT_TRUE(m_server.Richieste().isEmpty());
}

// A Qt message handler is a plain function and can carry no state, so the warnings are gathered in
// a global.
QStringList g_avvisi;
void RaccogliAvvisi(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
{
    if (tipo == QtWarningMsg)
        g_avvisi.append(testo);
}

TEST(RestClientPortaleInChiaro, TheHttpSchemeReachesAPlainServerWithAWarning)
{
    test::ServerHttpsDiTest server{test::ServerHttpsDiTest::InChiaro{}};
    ASSERT_TRUE(server.Avviato());
    server.ImpostaRisposta(200, "{\"id\":\"5\"}");
    ConnessionePortale c;
    c.host = u"127.0.0.1:"_qs + QString::number(server.Porta());
    c.https = false;
    g_avvisi.clear();
    // Installed only around the constructor, so the warning counted below must come from building
    // the client and not from the call. The old handler is back before an ASSERT can leave the
    // test.
    const QtMessageHandler precedente = qInstallMessageHandler(RaccogliAvvisi);
    TRestClientPortale client(u"admin"_qs, u"pw"_qs, c);
    qInstallMessageHandler(precedente);
    QString errore;
    EXPECT_EQ(client.CreaUtente(u"ditta"_qs, u"x"_qs, u"AZ"_qs, {}, {}, errore), 5) << errore.toStdString();
    ASSERT_EQ(g_avvisi.size(), 1);
    EXPECT_TRUE(g_avvisi[0].contains(u"plain HTTP"_qs));
    EXPECT_EQ(server.Richieste().size(), 1);
}

TEST(RestClientPortaleInChiaro, APortalThatNeverAnswersEndsAfterFiveSecondsWithTheFailure)
{
    // A socket that listens and never accepts: the connection is made, no reply comes.
    int porta = 0;
    // The system completes connections to a listening socket by itself, so the client connects and
    // then waits in vain.
    const int socket = test::AscoltaLocale(porta);
    ASSERT_GE(socket, 0);
    ConnessionePortale c;
    c.host = u"127.0.0.1:"_qs + QString::number(porta);
    c.https = false;
    TRestClientPortale client(u"admin"_qs, u"pw"_qs, c);
    QString errore;
    EXPECT_EQ(client.CreaUtente(u"ditta"_qs, u"x"_qs, u"AZ"_qs, {}, {}, errore), 0);
    // Code 28 is curl's timeout. The checks from here on are EXPECT, so the socket is closed even
    // when one fails.
    EXPECT_TRUE(errore.startsWith(u"ErroreCurl 28: "_qs)) << errore.toStdString();
    ::close(socket);

    // An empty host fails before anything is tried.
    TRestClientPortale vuoto(u"admin"_qs, u"pw"_qs, ConnessionePortale{});
    // The host string only serves as a place for the hash; its value is not looked at.
    vuoto.HashFile(u"x"_qs, errore, c.host);
    EXPECT_TRUE(errore.startsWith(u"ErroreImpostazioni"_qs));
}

} // namespace
