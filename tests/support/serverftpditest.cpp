/*
 * Runs a small Python FTP server as a child process for as long as the object lives. The script
 * prints the port the system gave it, and the constructor reads that line to learn where clients
 * can connect. A failed start leaves the port at 0 and a text in m_errore.
 */
#include "tests/support/serverftpditest.h"

namespace vorkan::test {

namespace {

// Binds port 0 and prints the port it got, then serves.
const char kProgramma[] = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer
radice, utente, password, certificato, chiave = sys.argv[1:6]
autorizzazioni = DummyAuthorizer()
autorizzazioni.add_user(utente, password, radice, perm='elradfmwMT')
if certificato:
    from pyftpdlib.handlers import TLS_DTPHandler

    # A client may start the data channel's handshake before the transfer command, which
    # the stock handler takes for a dropped connection.
    class DatiTls(TLS_DTPHandler):
        def readable(self):
            if self._ssl_requested and not self._ssl_established:
                return True
            return super().readable()

    gestore = TLS_FTPHandler
    gestore.certfile = certificato
    gestore.keyfile = chiave
    gestore.tls_control_required = True
    gestore.tls_data_required = True
    gestore.dtp_handler = DatiTls
else:
    gestore = FTPHandler
gestore.authorizer = autorizzazioni
server = FTPServer(('127.0.0.1', 0), gestore)
print(server.address[1], flush=True)
server.serve_forever()
)";

} // namespace

// Returns only once the port is known or the start has failed. An empty certificate path reaches
// the script as an empty argument, which selects the plain handler.
ServerFtpDiTest::ServerFtpDiTest(const QString &utente, const QString &password, const QString &certificato,
                                 const QString &chiave)
{
    // Keeps error output apart from the line with the port, and readable on its own for m_errore.
    m_processo.setProcessChannelMode(QProcess::SeparateChannels);
    // Debian's own interpreter, where the package lives.
    m_processo.start(u"/usr/bin/python3"_qs, {u"-c"_qs, QString::fromUtf8(kProgramma), m_radice.path(), utente, password,
                                     certificato, chiave});
    if (!m_processo.waitForStarted(10000)) {
        m_errore = u"python3 non avviato: "_qs + m_processo.errorString();
        return;
    }
    // Also ends when the process exits early; readLine then has no number to give and the
    // conversion below fails.
    while (!m_processo.canReadLine() && m_processo.state() == QProcess::Running)
        m_processo.waitForReadyRead(100);
    bool ok = false;
    const int porta = QString::fromUtf8(m_processo.readLine()).trimmed().toInt(&ok);
    if (!ok || porta <= 0) {
        m_errore = u"server FTP non avviato: "_qs + QString::fromUtf8(m_processo.readAllStandardError());
        return;
    }
    m_porta = porta;
}

ServerFtpDiTest::~ServerFtpDiTest()
{
    // The script serves until it is killed. Waiting here lets it end before the members, its home
    // folder among them, are destroyed.
    if (m_processo.state() != QProcess::NotRunning) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

} // namespace vorkan::test
