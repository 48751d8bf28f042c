#pragma once

#include "core/base/esito.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

// The connections to mail servers (SMTP, IMAP) over libcurl and OpenSSL. Every TLS
// connection asks for TLS 1.2 or later, whatever the stored SSL version (its codes 0 to 4
// are kept for the settings file), and verifies the server's certificate and name against
// the system's trusted certificates or the installation's file (Posta/CertificatiCA of
// Impostazioni.xml). A connection in plain text never carries credentials to a host
// other than 127.0.0.1. Protocol logs go to the per-user log folder and never hold a
// credential.
namespace vorkan::shell {

enum class ProtocolloPosta { Smtp, Imap };
enum class CifraturaPosta { Nessuna, Implicita, Starttls };

// Without "Usa SSL" plain text; with it implicit TLS on the protocol's TLS ports (SMTP
// 465, IMAP 993 and 995) and STARTTLS, required, on any other; with IsClientePervina SMTP
// uses STARTTLS on 465 too.
CifraturaPosta CifraturaPerPorta(ProtocolloPosta protocollo, bool usaSsl, int porta);
// The one host a plain-text login may reach.
bool IsServerLocale(const QString &server);
// The refusal of a plain-text login to another host, before any connection.
extern const QString MessaggioConnessioneNonCifrata;

// The protocol log of one or more connections in a row: what the client sent ("C: "),
// what the server answered ("S: ") and what the library told ("* "), line breaks as they
// come. The arguments of LOGIN, AUTHENTICATE and AUTH, and every line the client sends
// until the server ends the authentication, are written as "****"; message contents are
// not written, only their size.
class RegistroProtocollo
{
public:
    // Opens the file of that name in the per-user log folder (0600); without it the log
    // stays closed and writes nothing.
    explicit RegistroProtocollo(const QString &nome);
    bool IsAperto() const { return m_file.isOpen(); }
    QString Percorso() const { return m_file.fileName(); }

    void Inviato(const char *dati, size_t n);
    void Ricevuto(const char *dati, size_t n);
    void Informazione(const char *dati, size_t n);
    void Contenuto(bool inviato, size_t n);
    // A line of the program's own.
    void Nota(const QString &riga);

private:
    void scrivi(const QByteArray &prefisso, const QByteArray &riga);

    QFile m_file;
    bool m_autenticazione = false;
};

// One connection as the caller sets it up.
struct ConnessionePosta {
    ProtocolloPosta protocollo = ProtocolloPosta::Smtp;
    QString server;
    int porta = 0;
    QString utente;
    QString password;
    bool autentica = true; // send the user and password
    // Set when the stored password cannot be read here: the connection stops with it.
    QString errorePassword;
    // SASL LOGIN only (TIP_AUT 2 of SMTP); otherwise the best the server offers.
    bool soloLogin = false;
    bool usaSsl = false;
    int versioneSsl = 4; // kept; every code connects as TLS 1.2 or later
    QString percorso;    // the URL's path ("/" lists the IMAP folders)
    int timeoutConnessioneMs = 5000;
    int timeoutRispostaMs = 10000;
};

// One libcurl transfer. Prepara sets the handle up; the caller may add the options of
// its protocol (the SMTP envelope, the upload) through Curl() before Esegui.
class SessionePosta
{
public:
    SessionePosta();
    ~SessionePosta();
    SessionePosta(const SessionePosta &) = delete;
    SessionePosta &operator=(const SessionePosta &) = delete;

    // Fails before connecting on a plain-text login to another host than 127.0.0.1.
    core::Esito Prepara(const ConnessionePosta &connessione, RegistroProtocollo *registro);
    // The CURL handle.
    void *Curl() const;
    CifraturaPosta Cifratura() const { return m_cifratura; }
    // Runs the transfer; the failure carries libcurl's text and its code, and the server's
    // last refusal (4xx, 5xx).
    core::Esito Esegui(const QString &messaggio);
    // Connects and logs in (the protocol's whole greeting, TLS and authentication), then
    // stops: no transfer.
    core::Esito EseguiSoloConnessione(const QString &messaggio);
    // The code of the last failure (a CURLcode), 0 after a success.
    int CodiceErrore() const { return m_codice; }
    // What the server sent as the transfer's body (the IMAP LIST lines, ...).
    const QByteArray &Risposta() const { return m_risposta; }

    // The handle's state (opaque; its trace callback reaches it).
    struct Dati;

private:
    std::unique_ptr<Dati> m_dati;
    CifraturaPosta m_cifratura = CifraturaPosta::Nessuna;
    int m_codice = 0;
    QByteArray m_risposta;
};

// The tests point host:port pairs of the accounts at the ports of their servers
// (libcurl's CONNECT_TO, "host:port:host:port"); empty in the program.
void ImpostaReindirizzamentiPosta(const QStringList &reindirizzamenti);

} // namespace vorkan::shell
