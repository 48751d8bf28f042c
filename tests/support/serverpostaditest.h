#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The mail servers of the tests, on 127.0.0.1 and free ports: Dovecot's IMAP server with
// a temporary configuration, and a small SMTP server of our own that keeps what it receives.
namespace vorkan::test {

// A certificate authority and a server certificate for 127.0.0.1 (and localhost) that it
// signed, made with the openssl program in a temporary folder.
class CertificatiDiTest
{
public:
    CertificatiDiTest();
    bool Pronti() const { return m_pronti; }
    const QString &Errore() const { return m_errore; }
    QString Cartella() const { return m_dir.path() + u'/'; }
    // The authority's certificate (PEM): what a client trusts.
    QString FileCA() const { return Cartella() + u"ca.pem"_qs; }
    QString FileCertificato() const { return Cartella() + u"server.pem"_qs; }
    QString FileChiave() const { return Cartella() + u"server.key"_qs; }

private:
    QTemporaryDir m_dir;
    bool m_pronti = false;
    QString m_errore;
};

// The IMAP server of the tests: dovecot (dovecot-imapd) run in the foreground with a
// configuration of its own, one user with a password and the given mailboxes besides
// INBOX, one port for plain text and STARTTLS and one for implicit TLS. As root the mail
// is kept as user nobody; as another user Dovecot runs rootless as that user.
class ServerImapDiTest
{
public:
    ServerImapDiTest(const QString &utente, const QString &password, const QStringList &cartelle = {});
    ~ServerImapDiTest();
    ServerImapDiTest(const ServerImapDiTest &) = delete;
    ServerImapDiTest &operator=(const ServerImapDiTest &) = delete;

    // The dovecot program; empty when it is not installed.
    static QString Programma();
    bool Avviato() const { return m_avviato; }
    const QString &Errore() const { return m_errore; }
    int PortaInChiaro() const { return m_portaInChiaro; }
    int PortaTls() const { return m_portaTls; }
    QString FileCA() const { return m_certificati.FileCA(); }
    // Dovecot's own log, for a test's failure message.
    QByteArray Log() const;

private:
    CertificatiDiTest m_certificati;
    // Under /tmp whatever TMPDIR says: the sockets' paths must stay short.
    QTemporaryDir m_dir{u"/tmp/vorkan-imap-XXXXXX"_qs};
    QProcess m_processo;
    bool m_avviato = false;
    QString m_errore;
    int m_portaInChiaro = 0;
    int m_portaTls = 0;
};

// A message the SMTP server of the tests received.
struct MessaggioRicevuto {
    QString mittente;
    QStringList destinatari;
    QByteArray dati; // as sent after DATA, the dot-stuffing undone
    QString utente;  // who authenticated; empty without authentication
    bool cifrato = false; // received over TLS
};

enum class TlsSmtpDiTest { Nessuno, Starttls, Implicito };

// How the SMTP server of the tests behaves.
struct OpzioniSmtpDiTest {
    QString utente; // empty: no authentication asked or offered
    QString password;
    TlsSmtpDiTest tls = TlsSmtpDiTest::Nessuno;
    // The server's certificate and key (PEM files) for TLS.
    QString certificato;
    QString chiave;
    // With Starttls: false leaves STARTTLS out of the EHLO answer (and refuses it).
    bool offreStarttls = true;
    // The answer given instead of the usual one to a command ("MAIL", "RCPT", "DATA"; for
    // DATA after the message was sent, which is then not kept).
    QMap<QByteArray, QByteArray> risposte;
    // The chosen answers start once this many messages were kept.
    int risposteDopo = 0;
    // The acceptance of a kept message waits for Sblocca (at most 30 s), so that a test can
    // act while the client waits for the server.
    bool trattieneAccettazione = false;
};

// The SMTP server of the tests: EHLO and HELO, AUTH PLAIN and AUTH LOGIN when a user is
// given (only that user and password pass; with STARTTLS offered only once TLS is on),
// STARTTLS or implicit TLS over OpenSSL when asked, MAIL, RCPT, DATA, RSET, NOOP, QUIT;
// one session at a time, in a thread of its own.
class ServerSmtpDiTest
{
public:
    explicit ServerSmtpDiTest(const QString &utente = {}, const QString &password = {});
    explicit ServerSmtpDiTest(const OpzioniSmtpDiTest &opzioni);
    ~ServerSmtpDiTest();
    ServerSmtpDiTest(const ServerSmtpDiTest &) = delete;
    ServerSmtpDiTest &operator=(const ServerSmtpDiTest &) = delete;

    bool Avviato() const { return m_socket >= 0; }
    int Porta() const { return m_porta; }
    QList<MessaggioRicevuto> Messaggi() const;
    // The whole conversation, both sides.
    QByteArray Conversazione() const;
    // With trattieneAccettazione: whether a kept message waits for its acceptance, and
    // its release.
    bool InAttesa() const { return m_inAttesa; }
    void Sblocca();

private:
    void servi();
    void sessione(int client);

    OpzioniSmtpDiTest m_opzioni;
    void *m_ctx = nullptr; // SSL_CTX
    int m_socket = -1;
    int m_porta = 0;
    std::atomic<bool> m_fine{false};
    std::atomic<bool> m_inAttesa{false};
    bool m_sbloccato = false;
    std::condition_variable m_sblocco;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QList<MessaggioRicevuto> m_messaggi;
    QByteArray m_conversazione;
};

// A free TCP port of 127.0.0.1 at the time of the call.
int PortaLibera();
// A listening TCP socket on 127.0.0.1 and a free port (written to porta); -1 on failure.
int AscoltaLocale(int &porta);
// Accepts the connections of the listening socket one at a time, hands each to sessione
// and closes it, until fine is set.
void ServiConnessioni(int socket, const std::atomic<bool> &fine, const std::function<void(int)> &sessione);

} // namespace vorkan::test

// Skips the test when dovecot is not installed (fails it under CI=true).
#define VORKAN_RICHIEDI_DOVECOT()                                                                                      \
    if (::vorkan::test::ServerImapDiTest::Programma().isEmpty()) {                                                     \
        if (qgetenv("CI") == "true")                                                                                   \
            FAIL() << "dovecot assente: scripts/install-deps installa dovecot-imapd";                                  \
        GTEST_SKIP() << "dovecot assente: installare dovecot-imapd (scripts/install-deps)";                            \
    }
