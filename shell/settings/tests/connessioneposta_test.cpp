#include "core/base/interruttori.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vorkan;
using namespace vorkan::shell;
using vorkan::test::InstallazioneDiProva;

namespace {

TEST(ConnessionePosta, TheSslSwitchAndThePortChooseHowToConnect)
{
    using enum CifraturaPosta;
    struct Caso {
        ProtocolloPosta protocollo;
        bool ssl;
        int porta;
        CifraturaPosta attesa;
    };
    const Caso casi[] = {
        {ProtocolloPosta::Imap, true, 993, Implicita},  {ProtocolloPosta::Imap, true, 995, Implicita},
        {ProtocolloPosta::Imap, true, 143, Starttls},   {ProtocolloPosta::Imap, true, 0, Starttls},
        {ProtocolloPosta::Imap, false, 993, Nessuna},   {ProtocolloPosta::Smtp, true, 465, Implicita},
        {ProtocolloPosta::Smtp, true, 587, Starttls},   {ProtocolloPosta::Smtp, true, 993, Starttls},
        {ProtocolloPosta::Smtp, false, 465, Nessuna},   {ProtocolloPosta::Smtp, false, 25, Nessuna},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CifraturaPerPorta(c.protocollo, c.ssl, c.porta), c.attesa) << c.porta << ' ' << c.ssl;
    // The switch moves SMTP's 465 to STARTTLS and leaves IMAP as it is.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClientePervina; });
    EXPECT_EQ(CifraturaPerPorta(ProtocolloPosta::Smtp, true, 465), Starttls);
    EXPECT_EQ(CifraturaPerPorta(ProtocolloPosta::Smtp, false, 465), Nessuna);
    EXPECT_EQ(CifraturaPerPorta(ProtocolloPosta::Imap, true, 993), Implicita);
    test::SpegniInterruttori();
}

TEST(ConnessionePosta, APlainLoginReachesOnly127001AndIsRefusedBeforeConnecting)
{
    EXPECT_TRUE(IsServerLocale(u"127.0.0.1"_qs));
    EXPECT_TRUE(IsServerLocale(u" 127.0.0.1 "_qs));
    EXPECT_FALSE(IsServerLocale(u"localhost"_qs));
    EXPECT_FALSE(IsServerLocale(u"127.0.0.2"_qs));
    EXPECT_FALSE(IsServerLocale(u"posta.example.it"_qs));
    for (const auto protocollo : {ProtocolloPosta::Imap, ProtocolloPosta::Smtp}) {
        ConnessionePosta c;
        c.protocollo = protocollo;
        c.server = u"192.0.2.1"_qs; // nobody's address: a connection would hang until the time-out
        c.porta = 143;
        c.utente = u"mario"_qs;
        c.password = u"segreta"_qs;
        SessionePosta s;
        const core::Esito e = s.Prepara(c, nullptr);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio, MessaggioConnessioneNonCifrata);
        // With TLS, or without credentials, the same host may be reached.
        c.usaSsl = true;
        SessionePosta cifrata;
        VORKAN_EXPECT_OK(cifrata.Prepara(c, nullptr));
        c.usaSsl = false;
        c.autentica = false;
        SessionePosta anonima;
        VORKAN_EXPECT_OK(anonima.Prepara(c, nullptr));
    }
    ConnessionePosta vuota;
    SessionePosta s;
    EXPECT_FALSE(s.Prepara(vuota, nullptr).ok);
}

TEST(ConnessionePosta, TheProtocolLogMasksEveryCredentialAndIsTheUsersAlone)
{
    RegistroProtocollo log(u"_prova_Smtp.log"_qs);
    ASSERT_TRUE(log.IsAperto());
    EXPECT_TRUE(log.Percorso().startsWith(qEnvironmentVariable("XDG_STATE_HOME")));
    const auto inviato = [&](const char *t) { log.Inviato(t, strlen(t)); };
    const auto ricevuto = [&](const char *t) { log.Ricevuto(t, strlen(t)); };
    const QByteArray plain = QByteArray("\0mario\0segreta", 14).toBase64();
    ricevuto("* OK pronto\r\n");
    inviato("A001 CAPABILITY\r\n");
    inviato(("A002 AUTHENTICATE PLAIN " + plain + "\r\n").constData());
    ricevuto("A002 OK Logged in\r\n");
    inviato("A003 LOGIN mario segreta\r\n");
    ricevuto("A003 OK\r\n");
    inviato("AUTH LOGIN\r\n");
    ricevuto("334 VXNlcm5hbWU6\r\n");
    inviato(("" + QByteArray("mario").toBase64() + "\r\n").constData());
    ricevuto("334 UGFzc3dvcmQ6\r\n");
    inviato((QByteArray("segreta").toBase64() + "\r\n").constData());
    ricevuto("235 Autenticato\r\n");
    inviato("MAIL FROM:<studio@example.it>\r\n");
    log.Contenuto(true, 1234);
    const QByteArray testo = InstallazioneDiProva::LeggiFile(log.Percorso());
    for (const QByteArray &segreto : {QByteArray("segreta"), plain, QByteArray("segreta").toBase64()})
        EXPECT_FALSE(testo.contains(segreto)) << testo.toStdString();
    EXPECT_TRUE(testo.contains("C: A002 AUTHENTICATE PLAIN ****")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("C: A003 LOGIN ****")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("C: AUTH LOGIN ****\n")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("S: 235 Autenticato")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("C: MAIL FROM:<studio@example.it>")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("C: <1234 byte>")) << testo.toStdString();
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(log.Percorso()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
