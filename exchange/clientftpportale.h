#pragma once

#include "exchange/impostazioniportale.h"

#include <QString>
#include <QStringList>

#include <functional>

// The portal's FTP server over libcurl: explicit TLS for commands and data (unless
// PortaleFtps is off), passive, binary. One connection is kept from the login to
// Disconnetti; the folder it works in is a list of levels, each escaped in the URL.
namespace vorkan::exchange {

class TClientFtpPortale
{
public:
    explicit TClientFtpPortale(const ConnessionePortale &connessione);
    ~TClientFtpPortale();
    TClientFtpPortale(const TClientFtpPortale &) = delete;
    TClientFtpPortale &operator=(const TClientFtpPortale &) = delete;

    // Every command sent and reply received, the password masked, and the state changes.
    std::function<void(const QString &)> Stato;
    // The bytes of the file under transfer sent so far.
    std::function<void(qint64)> Avanzamento;

    // Connects and logs in; a server that cannot be reached gives "Non mi sono riuscito a
    // connettere", any other failure (login, TLS) its own text.
    bool Connetti(QString &errore);
    bool Connesso() const { return m_connesso; }
    void Disconnetti();

    // Enters the folder below the current one; a folder that does not exist is an error.
    bool EntraCartella(const QString &nome, QString &errore);
    // Enters the folder, making it first when it is missing.
    bool EntraOCreaCartella(const QString &nome, QString &errore);
    // Sends the file byte for byte into the current folder, replacing one of that name.
    bool Invia(const QString &fileLocale, const QString &nomeRemoto, QString &errore);

    const QStringList &Cartella() const { return m_cartella; }

private:
    // Runs one request on the kept connection: the URL of the folder levels (and the file,
    // when given), with nothing transferred unless sorgente is given.
    bool esegui(const QStringList &livelli, const QString &file, void *sorgente, qint64 dimensione,
                const QByteArray &comando, QString &errore);
    void stato(const QString &testo);

    ConnessionePortale m_connessione;
    void *m_curl = nullptr; // CURL
    bool m_connesso = false;
    QByteArray m_ingresso;  // the login folder, for commands that take a full path
    QStringList m_cartella;
};

// True when the text can be a remote name or folder: not empty, no "/", "\", ".." or control
// characters.
bool NomeAmmessoPortale(const QString &nome);

} // namespace vorkan::exchange
