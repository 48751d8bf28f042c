/*
 * Gives tests throw-away mail servers on the loopback address: it has openssl sign certificates,
 * runs dovecot as a child process, and speaks enough SMTP itself to record what a client sends.
 * Constructors report failure through state, not exceptions: an error text, or a listening socket
 * left at -1. The SMTP server works on its own thread and shares the messages, the transcript and
 * the release flag with the test under one mutex. Its stop flag is atomic and is polled between
 * short waits, so the destructor can set it and join the thread.
 */
#include "tests/support/serverpostaditest.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorkan::test {

namespace {

// A short write counts as failure. The file is flushed and closed when f goes out of scope, so a
// program started afterwards reads it whole.
bool Scrivi(const QString &file, const QByteArray &dati)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

// Runs a program to its end; its output when it fails.
bool Esegui(const QString &programma, const QStringList &argomenti, const QString &cartella, QString &errore)
{
    QProcess p;
    p.setWorkingDirectory(cartella);
    // Merged, so that the error text below also holds what the program wrote to standard error.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    // The wait also fails when the program could not start, where errorString() is the useful
    // part. The exit status is tested before the code, which means nothing after a crash.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        errore = programma + u' ' + argomenti.join(u' ') + u": "_qs + QString::fromLocal8Bit(p.readAll())
            + p.errorString();
        return false;
    }
    return true;
}

// Probes whether something listens on the port: a completed connect is enough, and no data is
// sent.
bool Connessione(int porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

void Cedi(const QString &percorso, uid_t uid, gid_t gid)
{
    (void)::chown(QFile::encodeName(percorso).constData(), uid, gid);
    // The iterator does not return the starting folder itself, hence the separate chown before it.
    // Hidden is needed because the mailbox folders begin with a dot, and lchown changes a link
    // rather than its target.
    QDirIterator i(percorso, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext())
        (void)::lchown(QFile::encodeName(i.next()).constData(), uid, gid);
}

} // namespace

int PortaLibera()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Port 0 lets the kernel pick one; getsockname then writes the choice back into a.
    a.sin_port = 0;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int porta = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
        porta = ntohs(a.sin_port);
    ::close(s);
    // The socket is already closed, so nothing reserves the port until the caller's program binds
    // it. 0 means failure.
    return porta;
}

int AscoltaLocale(int &porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    const int uno = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
    // sin_port stays 0 from the initialisation, so the kernel picks the port. Unlike in
    // PortaLibera the socket stays open and keeps it.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(s, 4) != 0
        || ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) != 0) {
        ::close(s);
        return -1;
    }
    porta = ntohs(a.sin_port);
    return s;
}

void ServiConnessioni(int socket, const std::atomic<bool> &fine, const std::function<void(int)> &sessione)
{
    while (!fine) {
        // The wait is cut into 50 ms slices so that fine is noticed; a blocking accept would hold
        // up the join in the owner's destructor until another client came.
        pollfd p{socket, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept(socket, nullptr, nullptr);
        if (client < 0)
            continue;
        // Runs on this thread, so further clients wait in the listen queue. The callback has to
        // watch fine itself and must leave the socket open, as it is closed here.
        sessione(client);
        ::close(client);
    }
}

CertificatiDiTest::CertificatiDiTest()
{
    const QString openssl = QStandardPaths::findExecutable(u"openssl"_qs);
    if (openssl.isEmpty()) {
        m_errore = u"openssl assente"_qs;
        return;
    }
    const QString c = m_dir.path();
    // With -nodes the keys are written unencrypted, so openssl asks for no passphrase and the
    // servers can load them unattended.
    const QStringList chiave = {u"-newkey"_qs, u"ec"_qs, u"-pkeyopt"_qs, u"ec_paramgen_curve:prime256v1"_qs,
                                u"-nodes"_qs};
    m_pronti = Scrivi(c + u"/estensioni.cnf"_qs, "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                                  "basicConstraints=CA:FALSE\n"
                                                  "keyUsage=digitalSignature,keyEncipherment\n"
                                                  "extendedKeyUsage=serverAuth\n")
        && Esegui(openssl,
                  QStringList{u"req"_qs, u"-x509"_qs} + chiave
                      + QStringList{u"-keyout"_qs, u"ca.key"_qs, u"-out"_qs, u"ca.pem"_qs, u"-days"_qs, u"2"_qs,
                                    u"-subj"_qs, u"/CN=Vorkan CA di prova"_qs},
                  c, m_errore)
        && Esegui(openssl,
                  QStringList{u"req"_qs} + chiave
                      + QStringList{u"-keyout"_qs, u"server.key"_qs, u"-out"_qs, u"server.csr"_qs, u"-subj"_qs,
                                    u"/CN=127.0.0.1"_qs},
                  c, m_errore)
        && Esegui(openssl,
                  {u"x509"_qs, u"-req"_qs, u"-in"_qs, u"server.csr"_qs, u"-CA"_qs, u"ca.pem"_qs, u"-CAkey"_qs,
                   u"ca.key"_qs, u"-CAcreateserial"_qs, u"-out"_qs, u"server.pem"_qs, u"-days"_qs, u"2"_qs,
                   u"-extfile"_qs, u"estensioni.cnf"_qs},
                  c, m_errore);
}

QString ServerImapDiTest::Programma()
{
    // The sbin folders are searched second because an ordinary user's PATH often omits them.
    QString p = QStandardPaths::findExecutable(u"dovecot"_qs);
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(u"dovecot"_qs, {u"/usr/sbin"_qs, u"/usr/local/sbin"_qs});
    return p;
}

// Builds mail folders, password file and configuration in the temporary folder before starting
// dovecot, which reads them. Returns once both ports accept connections, or with the reason in
// m_errore and m_avviato still false.
ServerImapDiTest::ServerImapDiTest(const QString &utente, const QString &password, const QStringList &cartelle)
{
    const QString programma = Programma();
    if (programma.isEmpty()) {
        m_errore = u"dovecot assente"_qs;
        return;
    }
    if (!m_certificati.Pronti()) {
        m_errore = m_certificati.Errore();
        return;
    }
    const QString c = m_dir.path();
    const bool root = ::geteuid() == 0;
    // As root the mail belongs to nobody, who must reach it.
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    // QTemporaryDir opens its folder to the owner alone, so mode 0755 is needed for another user
    // to pass through it. The numeric ids are the fallback when the system has no nobody entry.
    if (root) {
        const passwd *nessuno = ::getpwnam("nobody");
        uid = nessuno ? nessuno->pw_uid : 65534;
        gid = nessuno ? nessuno->pw_gid : 65534;
        ::chmod(QFile::encodeName(c).constData(), 0755);
    }
    const QString casa = c + u"/casa/"_qs + utente;
    // The empty entry is INBOX, which lives in Maildir itself; the others are dot folders beside
    // its cur, new and tmp. A mailbox "Lavoro" becomes Maildir/.Lavoro/cur, new and tmp.
    QStringList tutte = {QString()};
    for (const QString &cartella : cartelle)
        tutte << u'.' + cartella;
    for (const QString &cartella : tutte)
        for (const char *sotto : {"cur", "new", "tmp"})
            QDir().mkpath(casa + u"/Maildir/"_qs + cartella + u'/' + QLatin1String(sotto));
    // Must follow the loop above, because Cedi changes just what exists when it runs.
    if (root)
        Cedi(c + u"/casa"_qs, uid, gid);
    QDir().mkpath(c + u"/run"_qs);
    QDir().mkpath(c + u"/stato"_qs);
    // User "anna" with password "x" gives "anna:{PLAIN}x:::::". Colons separate the fields, so
    // neither value may contain one. The fields left empty are supplied by the static userdb in
    // the configuration.
    if (!Scrivi(c + u"/utenti"_qs, (utente + u":{PLAIN}"_qs + password + u":::::\n"_qs).toUtf8())) {
        m_errore = u"file utenti non scritto"_qs;
        return;
    }
    m_portaInChiaro = PortaLibera();
    m_portaTls = PortaLibera();
    // PortaLibera does not hold the first port, so the second call may return the same number.
    while (m_portaTls == m_portaInChiaro)
        m_portaTls = PortaLibera();

    // A leading < makes Dovecot read the setting's value from that file. %8 brings its own line
    // break or is empty, which is why a closing brace follows it directly.
    QString conf = uR"(base_dir = %1/run
state_dir = %1/stato
log_path = %1/dovecot.log
protocols = imap
listen = 127.0.0.1
ssl = yes
ssl_cert = <%2
ssl_key = <%3
ssl_min_protocol = TLSv1.2
disable_plaintext_auth = no
auth_mechanisms = plain login
# A refused login answers at once: the tests wait on no anti-guessing pause.
auth_failure_delay = 0
passdb {
  driver = passwd-file
  args = scheme=PLAIN username_format=%u %1/utenti
}
userdb {
  driver = static
  args = uid=%4 gid=%5 home=%1/casa/%u
}
mail_location = maildir:~/Maildir
service imap-login {
  inet_listener imap {
    address = 127.0.0.1
    port = %6
  }
  inet_listener imaps {
    address = 127.0.0.1
    port = %7
    ssl = yes
  }
%8}
service anvil {
%8}
)"_qs;
    // One call with all the values replaces them in a single pass, so a percent sign inside a path
    // or value is not expanded again. The empty chroot setting is for the rootless case, since
    // chroot needs privileges.
    conf = conf.arg(c, m_certificati.FileCertificato(), m_certificati.FileChiave(), QString::number(uid),
                    QString::number(gid), QString::number(m_portaInChiaro), QString::number(m_portaTls),
                    root ? QString() : u"  chroot =\n"_qs);
    // "%u" survives arg(): only %1 to %8 are replaced.
    if (!root) {
        // Without root Dovecot cannot switch to its usual service accounts, so they are all set to
        // the current user and group, by number when no name is found.
        const passwd *io = ::getpwuid(uid);
        const group *gruppo = ::getgrgid(gid);
        const QString nome = io ? QString::fromLocal8Bit(io->pw_name) : QString::number(uid);
        conf += u"default_login_user = "_qs + nome + u"\ndefault_internal_user = "_qs + nome
            + u"\ndefault_internal_group = "_qs
            + (gruppo ? QString::fromLocal8Bit(gruppo->gr_name) : QString::number(gid)) + u'\n';
    }
    if (!Scrivi(c + u"/dovecot.conf"_qs, conf.toUtf8())) {
        m_errore = u"configurazione non scritta"_qs;
        return;
    }
    m_processo.setProcessChannelMode(QProcess::MergedChannels);
    // -F keeps dovecot in the foreground, so m_processo is the master itself and terminate()
    // reaches it.
    m_processo.start(programma, {u"-F"_qs, u"-c"_qs, c + u"/dovecot.conf"_qs});
    if (!m_processo.waitForStarted(10000)) {
        m_errore = u"dovecot non avviato: "_qs + m_processo.errorString();
        return;
    }
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < 15000) {
        if (m_processo.state() != QProcess::Running) {
            m_errore = u"dovecot terminato: "_qs + QString::fromLocal8Bit(m_processo.readAll() + Log());
            return;
        }
        // A started process may not be listening yet, so both ports have to accept a connection
        // before the server counts as ready.
        if (Connessione(m_portaInChiaro) && Connessione(m_portaTls)) {
            m_avviato = true;
            return;
        }
        QThread::msleep(50);
    }
    m_errore = u"dovecot non in ascolto: "_qs + QString::fromLocal8Bit(Log());
}

ServerImapDiTest::~ServerImapDiTest()
{
    // Also covers a constructor that returned before starting the process.
    if (m_processo.state() == QProcess::NotRunning)
        return;
    // The master stops its own processes on SIGTERM.
    m_processo.terminate();
    // The wait after kill() matters too: the temporary folder is removed after this body, when
    // dovecot should no longer be using it.
    if (!m_processo.waitForFinished(10000)) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

QByteArray ServerImapDiTest::Log() const
{
    QFile f(m_dir.path() + u"/dovecot.log"_qs);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Delegates with just the user and password set, so TLS stays off and AUTH is offered in plain
// text when a user is given.
ServerSmtpDiTest::ServerSmtpDiTest(const QString &utente, const QString &password)
    : ServerSmtpDiTest([&] {
        OpzioniSmtpDiTest o;
        o.utente = utente;
        o.password = password;
        return o;
    }())
{
}

ServerSmtpDiTest::ServerSmtpDiTest(const OpzioniSmtpDiTest &opzioni)
    : m_opzioni(opzioni)
{
    // The TLS files are loaded before listening, so a bad certificate or key leaves m_socket at -1
    // and Avviato() false.
    if (m_opzioni.tls != TlsSmtpDiTest::Nessuno) {
        SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
        if (!ctx)
            return;
        if (SSL_CTX_use_certificate_chain_file(ctx, QFile::encodeName(m_opzioni.certificato).constData()) != 1
            || SSL_CTX_use_PrivateKey_file(ctx, QFile::encodeName(m_opzioni.chiave).constData(), SSL_FILETYPE_PEM)
                != 1) {
            SSL_CTX_free(ctx);
            return;
        }
        m_ctx = ctx;
    }
    // The thread starts last because it reads the socket, the context and the options without a
    // lock.
    m_socket = AscoltaLocale(m_porta);
    if (m_socket >= 0)
        m_thread = std::thread([this] { servi(); });
}

ServerSmtpDiTest::~ServerSmtpDiTest()
{
    // The order counts. Sblocca wakes a session holding back an acceptance, which waits on the
    // condition and not on m_fine, for up to 30 s. The socket and the context are released after
    // the join because the thread uses them.
    m_fine = true;
    Sblocca();
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_ctx)
        SSL_CTX_free(static_cast<SSL_CTX *>(m_ctx));
}

QList<MessaggioRicevuto> ServerSmtpDiTest::Messaggi() const
{
    std::lock_guard<std::mutex> blocco(m_mutex);
    return m_messaggi;
}

QByteArray ServerSmtpDiTest::Conversazione() const
{
    std::lock_guard<std::mutex> blocco(m_mutex);
    return m_conversazione;
}

void ServerSmtpDiTest::Sblocca()
{
    {
        // Set under the mutex so that a waiter cannot test the flag and then miss the
        // notification. Nothing resets it, so one call also releases later messages.
        std::lock_guard<std::mutex> blocco(m_mutex);
        m_sbloccato = true;
    }
    m_sblocco.notify_all();
}

void ServerSmtpDiTest::servi()
{
    ServiConnessioni(m_socket, m_fine, [this](int client) { sessione(client); });
}

void ServerSmtpDiTest::sessione(int client)
{
    const OpzioniSmtpDiTest &o = m_opzioni;
    // Null means plain text, and the reading and writing helpers choose their calls by it. It is
    // freed on return, before ServiConnessioni closes the socket.
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, &SSL_free);
    // Turns TLS on over the connection; false when the client gave up (an untrusted certificate).
    const auto avviaTls = [&] {
        ssl.reset(SSL_new(static_cast<SSL_CTX *>(m_ctx)));
        SSL_set_fd(ssl.get(), client);
        // Limits each receive, so a client that connects and stays silent cannot block the thread
        // inside SSL_accept.
        timeval attesa{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &attesa, sizeof attesa);
        const bool ok = SSL_accept(ssl.get()) == 1;
        std::lock_guard<std::mutex> blocco(m_mutex);
        m_conversazione += ok ? "* TLS\r\n" : "* TLS rifiutato dal client\r\n";
        return ok;
    };
    if (o.tls == TlsSmtpDiTest::Implicito && !avviaTls())
        return;
    // Holds bytes across reads, since one read may bring half a line or several lines.
    QByteArray ricevuti;
    const auto invia = [&](const QByteArray &riga) {
        const QByteArray r = riga + "\r\n";
        {
            // The lock covers the transcript alone, so a slow client does not block a test that
            // calls Conversazione().
            std::lock_guard<std::mutex> blocco(m_mutex);
            m_conversazione += "S: " + r;
        }
        if (ssl)
            (void)SSL_write(ssl.get(), r.constData(), int(r.size()));
        else
            (void)::send(client, r.constData(), size_t(r.size()), MSG_NOSIGNAL);
    };
    // The next line from the client; nothing when it left or the server stops.
    const auto leggi = [&]() -> std::optional<QByteArray> {
        while (!m_fine) {
            const qsizetype fine = ricevuti.indexOf("\r\n");
            if (fine >= 0) {
                const QByteArray riga = ricevuti.left(fine);
                ricevuti.remove(0, fine + 2);
                std::lock_guard<std::mutex> blocco(m_mutex);
                m_conversazione += "C: " + riga + "\r\n";
                return riga;
            }
            char buffer[16384];
            // Bytes OpenSSL has already decrypted do not show in poll, so the socket is polled
            // only when none are pending; otherwise a line already here could wait for traffic
            // that does not come.
            if (ssl && SSL_pending(ssl.get()) <= 0) {
                pollfd p{client, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0)
                    continue;
            } else if (!ssl) {
                pollfd p{client, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0)
                    continue;
            }
            const ssize_t n = ssl ? SSL_read(ssl.get(), buffer, int(sizeof buffer))
                                  : ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return std::nullopt;
            ricevuti.append(buffer, n);
        }
        return std::nullopt;
    };
    const auto credenziali = [&](const QByteArray &u, const QByteArray &p) {
        return !o.utente.isEmpty() && QString::fromUtf8(u) == o.utente && QString::fromUtf8(p) == o.password;
    };
    // The test's answer to the command, when it chose one.
    const auto rispostaScelta = [&](const QByteArray &comando) {
        {
            std::lock_guard<std::mutex> blocco(m_mutex);
            // With risposteDopo 1 and an answer for MAIL, the first message goes through and the
            // next MAIL gets that answer. The lock ends before invia, which takes the same
            // non-recursive mutex.
            if (m_messaggi.size() < o.risposteDopo)
                return false;
        }
        const QByteArray r = o.risposte.value(comando);
        if (!r.isEmpty())
            invia(r);
        // True means the reply has been sent, so the caller must not send its own.
        return !r.isEmpty();
    };
    const bool starttls = o.tls == TlsSmtpDiTest::Starttls && o.offreStarttls;
    invia("220 127.0.0.1 ESMTP Vorkan prova");
    MessaggioRicevuto m;
    QString autenticato;
    while (const auto riga = leggi()) {
        const qsizetype spazio = riga->indexOf(' ');
        const QByteArray comando = (spazio < 0 ? *riga : riga->left(spazio)).toUpper();
        const QByteArray argomento = spazio < 0 ? QByteArray() : riga->mid(spazio + 1);
        if (comando == "EHLO") {
            // A hyphen after the code announces more lines and a space marks the last, so the
            // 8BITMIME line has to stay at the end.
            invia("250-127.0.0.1");
            if (starttls && !ssl)
                invia("250-STARTTLS");
            if (!o.utente.isEmpty() && (ssl || o.tls == TlsSmtpDiTest::Nessuno))
                invia("250-AUTH PLAIN LOGIN");
            invia("250 8BITMIME");
        } else if (comando == "STARTTLS" && starttls && !ssl) {
            // Has to go out before avviaTls, because invia encrypts as soon as ssl is set.
            invia("220 2.0.0 Pronto per TLS");
            if (!avviaTls())
                return;
        } else if (comando == "HELO") {
            invia("250 127.0.0.1");
        } else if (comando == "AUTH") {
            const QList<QByteArray> parti = argomento.split(' ');
            const QByteArray meccanismo = parti.value(0).toUpper();
            bool ok = false;
            QByteArray nome;
            if (meccanismo == "PLAIN") {
                // The client may send the response with the command or wait for the 334 prompt.
                QByteArray risposta = parti.value(1);
                if (risposta.isEmpty()) {
                    invia("334 ");
                    risposta = leggi().value_or(QByteArray());
                }
                // The decoded response is an authorisation identity, the user and the password,
                // split by NUL bytes: "\0anna\0x" gives "", "anna" and "x". The first field is
                // ignored.
                const QList<QByteArray> campi = QByteArray::fromBase64(risposta).split('\0');
                nome = campi.value(1);
                ok = campi.size() == 3 && credenziali(nome, campi.value(2));
            } else if (meccanismo == "LOGIN") {
                nome = QByteArray::fromBase64(parti.value(1));
                if (parti.size() < 2) {
                    invia("334 VXNlcm5hbWU6");
                    nome = QByteArray::fromBase64(leggi().value_or(QByteArray()));
                }
                invia("334 UGFzc3dvcmQ6");
                ok = credenziali(nome, QByteArray::fromBase64(leggi().value_or(QByteArray())));
            }
            if (ok) {
                autenticato = QString::fromUtf8(nome);
                invia("235 2.7.0 Autenticato");
            } else {
                invia("535 5.7.8 Credenziali non valide");
            }
        } else if (comando == "MAIL") {
            if (!o.utente.isEmpty() && autenticato.isEmpty()) {
                invia("530 5.7.0 Autenticazione richiesta");
                continue;
            }
            if (rispostaScelta("MAIL"))
                continue;
            // Starts afresh, so recipients of an earlier message do not carry over.
            m = MessaggioRicevuto{};
            m.mittente = QString::fromUtf8(argomento.mid(argomento.indexOf('<') + 1).split('>').value(0));
            invia("250 OK");
        } else if (comando == "RCPT") {
            if (rispostaScelta("RCPT"))
                continue;
            m.destinatari << QString::fromUtf8(argomento.mid(argomento.indexOf('<') + 1).split('>').value(0));
            invia("250 OK");
        } else if (comando == "DATA") {
            invia("354 Fine con <CRLF>.<CRLF>");
            QByteArray dati;
            while (const auto r = leggi()) {
                if (*r == ".")
                    break;
                // A client doubles a leading dot so that the line is not taken for the end: "..x"
                // becomes ".x" again.
                dati += (r->startsWith("..") ? r->mid(1) : *r) + "\r\n";
            }
            // Tested after the body because the client sends it once it has the 354; a chosen
            // answer thus refuses a message already transferred.
            if (rispostaScelta("DATA"))
                continue;
            m.dati = dati;
            m.utente = autenticato;
            m.cifrato = bool(ssl);
            {
                std::unique_lock<std::mutex> blocco(m_mutex);
                // Stored before the wait, so a test can see the message while the client still
                // lacks its answer.
                m_messaggi << m;
                if (o.trattieneAccettazione) {
                    m_inAttesa = true;
                    // Waiting releases the mutex, so Messaggi() and Sblocca() still work
                    // meanwhile. After 30 s the acceptance goes out anyway.
                    m_sblocco.wait_for(blocco, std::chrono::seconds(30), [this] { return m_sbloccato; });
                    m_inAttesa = false;
                }
            }
            invia("250 OK messaggio accettato");
        } else if (comando == "RSET" || comando == "NOOP") {
            invia("250 OK");
        } else if (comando == "QUIT") {
            invia("221 Arrivederci");
            return;
        } else {
            invia("502 Comando non riconosciuto");
        }
    }
}

} // namespace vorkan::test
