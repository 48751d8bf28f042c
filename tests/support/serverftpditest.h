#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The FTP server of the tests: Debian's pyftpdlib on 127.0.0.1 and a free port, one user
// whose home is a temporary folder; with a certificate and key it requires explicit TLS
// for commands and data.
namespace vorkan::test {

class ServerFtpDiTest
{
public:
    ServerFtpDiTest(const QString &utente, const QString &password, const QString &certificato = {},
                    const QString &chiave = {});
    ~ServerFtpDiTest();
    ServerFtpDiTest(const ServerFtpDiTest &) = delete;
    ServerFtpDiTest &operator=(const ServerFtpDiTest &) = delete;

    bool Avviato() const { return m_porta > 0; }
    const QString &Errore() const { return m_errore; }
    int Porta() const { return m_porta; }
    // "127.0.0.1:<port>", as the FTP server setting holds it.
    QString Host() const { return u"127.0.0.1:%1"_qs.arg(m_porta); }
    // The user's home folder, ending with '/'.
    QString Radice() const { return m_radice.path() + u'/'; }

private:
    QTemporaryDir m_radice;
    QProcess m_processo;
    int m_porta = 0;
    QString m_errore;
};

} // namespace vorkan::test
