/*
 * Runs single libcurl transfers to SMTP and IMAP servers and can log their dialogue with the login
 * arguments masked. Prepara checks the request, chooses the encryption and fills the handle; it
 * must succeed before Esegui or EseguiSoloConnessione. During the transfer libcurl calls Traccia,
 * which feeds the log and remembers the last refusal, and Scrittura, which collects the body.
 * Esegui then joins libcurl's error and that refusal into the failure's details. What libcurl
 * reaches by address lives in Dati or in the session, so both must outlast the transfer.
 */
#include "shell/settings/connessioneposta.h"

#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/curl.h"
#include "core/files/impostazioni.h"
#include "shell/settings/registro.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace vorkan::shell {

const QString MessaggioConnessioneNonCifrata =
    u"Connessione non cifrata rifiutata: senza \"Usa SSL\" le credenziali possono essere inviate solo al server "
    "127.0.0.1."_qs;

namespace {

// Read by Prepara, so a change reaches sessions prepared afterwards and not those already set up.
QStringList g_reindirizzamenti;

// libcurl's global setup must come before the first handle. call_once runs it a single time, and a
// second thread arriving meanwhile waits until it has finished.
void InizializzaCurl()
{
    static std::once_flag fatto;
    std::call_once(fatto, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Splits a chunk into its lines, each with its line break.
QList<QByteArray> Righe(const char *dati, size_t n)
{
    // For example "a\r\nb" gives "a\r\n" and "b", and an empty chunk gives an empty list. The
    // length rules, because libcurl's trace data has no terminating zero.
    QList<QByteArray> righe;
    QByteArray riga;
    for (size_t i = 0; i < n; ++i) {
        riga += dati[i];
        if (dati[i] == '\n') {
            righe << riga;
            riga.clear();
        }
    }
    if (!riga.isEmpty())
        righe << riga;
    return righe;
}

// Works on its own copy and removes every trailing CR and LF; other trailing blanks stay.
QByteArray SenzaFineRiga(QByteArray riga)
{
    while (riga.endsWith('\n') || riga.endsWith('\r'))
        riga.chop(1);
    return riga;
}

} // namespace

CifraturaPosta CifraturaPerPorta(ProtocolloPosta protocollo, bool usaSsl, int porta)
{
    if (!usaSsl)
        return CifraturaPosta::Nessuna;
    // Some providers of the practices that switch IsClientePervina on speak STARTTLS on 465.
    const bool implicita = protocollo == ProtocolloPosta::Smtp ? porta == 465 && !core::IsClientePervina()
                                                               : porta == 993 || porta == 995;
    // Each protocol is tested against its own ports only: with SSL on, SMTP on 587 or 993 and IMAP
    // on 143 or 465 give Starttls.
    return implicita ? CifraturaPosta::Implicita : CifraturaPosta::Starttls;
}

// Compares text and resolves nothing, so "localhost" does not count as local, while spaces around
// the address are ignored.
bool IsServerLocale(const QString &server) { return server.trimmed() == u"127.0.0.1"_qs; }

RegistroProtocollo::RegistroProtocollo(const QString &nome)
{
    // A log that cannot be opened does not stop the mail connection: a warning is issued and
    // scrivi then returns at once.
    if (!core::ApriFileLog(m_file, nome))
        qCWarning(registroPersonalizzazioni).noquote() << "protocol log not opened:" << nome;
}

void RegistroProtocollo::scrivi(const QByteArray &prefisso, const QByteArray &riga)
{
    if (!m_file.isOpen())
        return;
    m_file.write(prefisso + riga);
    // Masked lines, sizes and notes come without a line break; adding it here keeps one entry per
    // line.
    if (!riga.endsWith('\n'))
        m_file.write("\n");
    // Flushed after each entry, so the file is current even while the server is keeping the client
    // waiting.
    m_file.flush();
}

void RegistroProtocollo::Inviato(const char *dati, size_t n)
{
    // Takes an optional IMAP tag and the command as group 1, leaving the arguments outside: "A001
    // LOGIN user pw" is logged as "A001 LOGIN ****", and "AUTH PLAIN abc" as "AUTH PLAIN ****".
    static const QRegularExpression kAccesso(uR"(^((?:\S+ )?(?:LOGIN|AUTHENTICATE \S+|AUTH \S+))(?: .*)?$)"_qs,
                                             QRegularExpression::CaseInsensitiveOption);
    for (const QByteArray &riga : Righe(dati, n)) {
        // Once the exchange has begun, the content of a client line is not looked at: in an SMTP
        // LOGIN the user name and the password each become "****".
        if (m_autenticazione) {
            scrivi("C: ", "****");
            continue;
        }
        // The line break goes first, because a carriage return right after "AUTH LOGIN" would
        // prevent the match. Latin-1 turns each byte into one character, so no byte is lost in the
        // conversion.
        const QRegularExpressionMatch m = kAccesso.match(QString::fromLatin1(SenzaFineRiga(riga)));
        if (m.hasMatch()) {
            // The command stays readable; its arguments and the answers to the challenges do not.
            m_autenticazione = true;
            scrivi("C: ", m.captured(1).toLatin1() + " ****");
            continue;
        }
        scrivi("C: ", riga);
    }
}

// Clears the flag that Inviato sets, so both must be called in the order of the dialogue. After
// 334 the client's next line is still masked; after 235 or 535 it is written as it is.
void RegistroProtocollo::Ricevuto(const char *dati, size_t n)
{
    for (const QByteArray &riga : Righe(dati, n)) {
        // A challenge ("+" of IMAP, 334 of SMTP) keeps the exchange going; any other answer ends it.
        if (m_autenticazione && !riga.startsWith("+") && !riga.startsWith("334"))
            m_autenticazione = false;
        scrivi("S: ", riga);
    }
}

void RegistroProtocollo::Informazione(const char *dati, size_t n)
{
    for (const QByteArray &riga : Righe(dati, n))
        scrivi("* ", riga);
}

// 2048 bytes sent become "C: <2048 byte>".
void RegistroProtocollo::Contenuto(bool inviato, size_t n)
{
    scrivi(inviato ? "C: " : "S: ", "<" + QByteArray::number(qulonglong(n)) + " byte>");
}

void RegistroProtocollo::Nota(const QString &riga)
{
    scrivi("# ", core::AdessoDiSistema().toString(u"yyyy-MM-dd hh:mm:ss "_qs).toUtf8() + riga.toUtf8());
}

// Owns the CURL handle and the redirect list, which the destructor frees. The log is only borrowed
// and must live as long as the transfers that write to it.
struct SessionePosta::Dati {
    CURL *curl = nullptr;
    curl_slist *reindirizzamenti = nullptr;
    RegistroProtocollo *registro = nullptr;
    // libcurl writes here through the address given in Prepara; being on the heap with the rest of
    // Dati, it does not move.
    char errore[CURL_ERROR_SIZE] = {};
    QByteArray url;
    QByteArray utente;
    QByteArray password;
    QByteArray opzioniAccesso;
    QByteArray ultimaRisposta; // the server's last refusal (4xx, 5xx), for the failure's details
};

namespace {

// Returning a number other than the bytes received would make libcurl abort the transfer with a
// write error.
size_t Scrittura(char *dati, size_t dimensione, size_t quanti, void *utente)
{
    auto *risposta = static_cast<QByteArray *>(utente);
    risposta->append(dati, qsizetype(dimensione * quanti));
    return dimensione * quanti;
}

int Traccia(CURL *, curl_infotype tipo, char *dati, size_t n, void *utente)
{
    auto *d = static_cast<SessionePosta::Dati *>(utente);
    // Done before the log is looked at, so the refusal is kept without a log too. Of several lines
    // starting with 4 or 5 the last one stays, without its line break.
    if (tipo == CURLINFO_HEADER_IN)
        for (const QByteArray &riga : Righe(dati, n))
            if (riga.size() >= 3 && (riga[0] == '4' || riga[0] == '5'))
                d->ultimaRisposta = SenzaFineRiga(riga);
    RegistroProtocollo *registro = d->registro;
    if (!registro)
        return 0;
    switch (tipo) {
    case CURLINFO_TEXT:
        registro->Informazione(dati, n);
        break;
    case CURLINFO_HEADER_IN:
        registro->Ricevuto(dati, n);
        break;
    case CURLINFO_HEADER_OUT:
        registro->Inviato(dati, n);
        break;
    case CURLINFO_DATA_IN:
        registro->Contenuto(false, n);
        break;
    case CURLINFO_DATA_OUT:
        registro->Contenuto(true, n);
        break;
    default:
        break; // TLS records
    }
    return 0;
}

} // namespace

SessionePosta::SessionePosta()
    : m_dati(std::make_unique<Dati>())
{
    InizializzaCurl();
    m_dati->curl = curl_easy_init();
}

SessionePosta::~SessionePosta()
{
    if (m_dati->curl)
        curl_easy_cleanup(m_dati->curl);
    // After the handle's cleanup, because libcurl refers to this list without copying it; a null
    // list is accepted.
    curl_slist_free_all(m_dati->reindirizzamenti);
}

void *SessionePosta::Curl() const { return m_dati->curl; }

// The checks that can refuse the request come before the first option is set on the handle. A null
// registro means no log.
core::Esito SessionePosta::Prepara(const ConnessionePosta &c, RegistroProtocollo *registro)
{
    // Never an empty password in place of one this installation cannot read.
    if (c.autentica && !c.errorePassword.isEmpty())
        return core::Esito::fallito(c.errorePassword);
    CURL *curl = m_dati->curl;
    if (!curl)
        return core::Esito::fallito(u"Impossibile inizializzare la connessione al server di posta."_qs);
    const bool smtp = c.protocollo == ProtocolloPosta::Smtp;
    m_cifratura = CifraturaPerPorta(c.protocollo, c.usaSsl, c.porta);
    const QString server = c.server.trimmed();
    if (server.isEmpty())
        return core::Esito::fallito(u"Server di posta non impostato."_qs);
    // Without a login a plain-text connection to another host is let through, because no
    // credentials are sent.
    if (m_cifratura == CifraturaPosta::Nessuna && c.autentica && !IsServerLocale(server))
        return core::Esito::fallito(MessaggioConnessioneNonCifrata, server);

    QString schema = smtp ? u"smtp"_qs : u"imap"_qs;
    // Gives "smtps" or "imaps", where TLS starts at once. STARTTLS keeps the plain scheme and is
    // requested through CURLOPT_USE_SSL below.
    if (m_cifratura == CifraturaPosta::Implicita)
        schema += u's';
    // Built part by part, so that the server's text is taken as a host name and not read as a
    // port, user or path.
    QUrl url;
    url.setScheme(schema);
    url.setHost(server);
    if (!url.isValid() || url.host().isEmpty())
        return core::Esito::fallito(u"Nome del server di posta non valido."_qs, server);
    // Port 0 is left out of the URL, and libcurl uses the scheme's default.
    if (c.porta > 0)
        url.setPort(c.porta);
    // With a host set, QUrl accepts an empty path or one that begins with a slash.
    url.setPath(c.percorso);
    m_dati->url = url.toEncoded();
    m_dati->registro = registro;

    curl_easy_setopt(curl, CURLOPT_URL, m_dati->url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, smtp ? "smtp,smtps" : "imap,imaps");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_dati->errore);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(c.timeoutConnessioneMs));
    // This option counts in seconds: 10000 ms gives 10, while 500 ms would give 0 and is raised to
    // 1.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(std::max(1, c.timeoutRispostaMs / 1000)));
    // CURLUSESSL_ALL makes the transfer fail when the server does not offer STARTTLS, instead of
    // going on in plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     m_cifratura == CifraturaPosta::Starttls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
    // TLS 1.2 or later for every stored version, the certificate and the name verified.
    core::ApplicaTlsCurl(curl, core::GetFileCertificatiPosta());
    if (c.autentica) {
        m_dati->utente = c.utente.toUtf8();
        m_dati->password = c.password.toUtf8();
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_dati->utente.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_dati->password.constData());
        if (c.soloLogin) {
            m_dati->opzioniAccesso = "AUTH=LOGIN";
            curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, m_dati->opzioniAccesso.constData());
        }
    }
    // The connection goes to the redirected address, but the certificate is still checked against
    // the URL's host. curl_slist_append copies the text, so the temporary may go.
    for (const QString &r : g_reindirizzamenti)
        m_dati->reindirizzamenti = curl_slist_append(m_dati->reindirizzamenti, r.toUtf8().constData());
    if (m_dati->reindirizzamenti)
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, m_dati->reindirizzamenti);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Scrittura);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &m_risposta);
    // Traced always: a refusal's details carry the server's own words.
    if (!registro || !registro->IsAperto())
        m_dati->registro = nullptr;
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Traccia);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, m_dati.get());
    // Without it libcurl does not call the debug function at all.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    // The URL can be logged, since user and password are passed as separate options and are not
    // part of it.
    if (m_dati->registro)
        m_dati->registro->Nota(u"Connessione a "_qs + QString::fromLatin1(m_dati->url));
    return core::Esito::riuscito();
}

core::Esito SessionePosta::Esegui(const QString &messaggio)
{
    // Results of an earlier run are cleared first. libcurl may leave the error buffer untouched,
    // and an old text would then be taken for the new one.
    m_risposta.clear();
    m_dati->errore[0] = '\0';
    m_dati->ultimaRisposta.clear();
    const CURLcode r = core::EseguiCurl(m_dati->curl);
    m_codice = int(r);
    if (r == CURLE_OK)
        return core::Esito::riuscito();
    const QString testo = m_dati->errore[0] ? QString::fromUtf8(m_dati->errore) : QString::fromUtf8(curl_easy_strerror(r));
    // With the text "Login denied", code 67 and the refusal "535 no" this becomes "Login denied
    // (codice 67): 535 no". A refusal already contained in the text is not repeated.
    QString dettagli = testo + u" (codice "_qs + QString::number(int(r)) + u')';
    // The server's refusal is what the user needs to read.
    if (!m_dati->ultimaRisposta.isEmpty() && !testo.contains(QString::fromUtf8(m_dati->ultimaRisposta)))
        dettagli += u": "_qs + QString::fromUtf8(m_dati->ultimaRisposta);
    if (m_dati->registro)
        m_dati->registro->Nota(u"Errore: "_qs + dettagli);
    qCWarning(registroPersonalizzazioni).noquote() << "mail connection to" << QString::fromLatin1(m_dati->url)
                                                   << "failed:" << dettagli;
    return core::Esito::fallito(messaggio, dettagli);
}

core::Esito SessionePosta::EseguiSoloConnessione(const QString &messaggio)
{
    // The option stays on the handle, so a later Esegui on this session would stop after the login
    // too.
    curl_easy_setopt(m_dati->curl, CURLOPT_CONNECT_ONLY, 1L);
    return Esegui(messaggio);
}

void ImpostaReindirizzamentiPosta(const QStringList &reindirizzamenti) { g_reindirizzamenti = reindirizzamenti; }

} // namespace vorkan::shell
