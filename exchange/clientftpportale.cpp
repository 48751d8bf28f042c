/*
 * Drives one libcurl handle through the portal's FTP session. Connetti makes the handle and logs
 * in, the folder methods and Invia reuse it, and Disconnetti frees it; every request goes through
 * esegui, which sets the options again each time. The current folder exists only as the list
 * m_cartella, turned into a URL at each request and changed only after the server has accepted the
 * new levels. libcurl calls the static functions below during a request, with the open file or the
 * client as their pointer.
 */
#include "exchange/clientftpportale.h"
#include "core/files/curl.h"

#include "exchange/registro.h"
#include "exchange/restrequest.h"

#include <QFile>

#include <curl/curl.h>

namespace vorkan::exchange {

namespace {

// The class keeps its handle as void *, so its header needs nothing of curl; each use comes back
// through this cast.
CURL *Curl(void *c)
{
    return static_cast<CURL *>(c);
}

// Feeds the upload from the open QFile. Zero bytes tell libcurl that the file is finished, so a
// read error (-1) must become the abort code, or a truncated file would pass for a whole one.
size_t Leggi(char *dati, size_t dimensione, size_t n, void *sorgente)
{
    const qint64 letti = static_cast<QFile *>(sorgente)->read(dati, qint64(dimensione * n));
    return letti < 0 ? CURL_READFUNC_ABORT : size_t(letti);
}

// Claims every byte as consumed: any other count makes libcurl end the request with a write error.
size_t Scarta(char *, size_t dimensione, size_t n, void *)
{
    return dimensione * n;
}

// The last of the four counters is the bytes uploaded so far. Returning 0 lets the transfer go on;
// another value could abort it.
int Progresso(void *client, curl_off_t, curl_off_t, curl_off_t, curl_off_t inviati)
{
    auto *c = static_cast<TClientFtpPortale *>(client);
    if (c->Avanzamento)
        c->Avanzamento(qint64(inviati));
    return 0;
}

// Commands and replies to the status log, the password never.
int Traccia(CURL *, curl_infotype tipo, char *dati, size_t n, void *client)
{
    // Only commands, replies and libcurl's own notes pass; the file's bytes and the raw TLS data
    // come through this callback too and are left out.
    if (tipo != CURLINFO_HEADER_OUT && tipo != CURLINFO_HEADER_IN && tipo != CURLINFO_TEXT)
        return 0;
    auto *c = static_cast<TClientFtpPortale *>(client);
    if (!c->Stato)
        return 0;
    const QString testo = QString::fromUtf8(dati, qsizetype(n));
    // One call can carry several lines; they end in CR LF, so the split takes the LF and the trim
    // below the CR.
    for (QString riga : testo.split(u'\n', Qt::SkipEmptyParts)) {
        riga = riga.trimmed();
        if (riga.isEmpty())
            continue;
        // The whole line is replaced, so not even the password's length shows.
        if (riga.startsWith(u"PASS "_qs, Qt::CaseInsensitive))
            riga = u"PASS ****"_qs;
        c->Stato(riga);
    }
    return 0;
}

// Failures to reach the server, as against a refused login or a TLS error. esegui merges them into
// one message only before the login; afterwards the same codes keep libcurl's own text.
bool NonRaggiungibile(CURLcode codice)
{
    return codice == CURLE_COULDNT_CONNECT || codice == CURLE_COULDNT_RESOLVE_HOST
        || codice == CURLE_OPERATION_TIMEDOUT;
}

} // namespace

bool NomeAmmessoPortale(const QString &nome)
{
    // ".." is refused anywhere in the name, so "a..b" fails as well.
    if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome.contains(u".."_qs))
        return false;
    for (const QChar c : nome) {
        // This category includes CR and LF, which end a command line in FTP.
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

TClientFtpPortale::TClientFtpPortale(const ConnessionePortale &connessione)
    : m_connessione(connessione)
{
}

TClientFtpPortale::~TClientFtpPortale()
{
    // The owners of the callbacks may be gone already.
    Stato = nullptr;
    Avanzamento = nullptr;
    Disconnetti();
}

void TClientFtpPortale::stato(const QString &testo)
{
    if (Stato)
        Stato(testo);
}

bool TClientFtpPortale::Connetti(QString &errore)
{
    // A second call starts from a new handle and with m_connesso false, on which the choice of
    // error text in esegui depends.
    Disconnetti();
    // Never an empty password in place of one this installation cannot read.
    if (!m_connessione.erroreFtpPassword.isEmpty()) {
        errore = m_connessione.erroreFtpPassword;
        return false;
    }
    m_curl = curl_easy_init();
    if (!m_curl) {
        errore = core::ErroreCurlNonDisponibile();
        return false;
    }
    if (!m_connessione.ftps)
        qCWarning(registroScambio).noquote() << "portal FTP without TLS (PortaleFtps is off):"
                                             << m_connessione.ftpServer;
    stato(u"Connessione a "_qs + m_connessione.ftpServer);
    // No levels and no file: the request only logs in. On failure the handle is freed directly,
    // since Disconnetti would announce the end of a connection that never began.
    if (!esegui({}, {}, nullptr, 0, {}, errore)) {
        curl_easy_cleanup(Curl(m_curl));
        m_curl = nullptr;
        return false;
    }
    // The text belongs to the handle, so it is copied at once; without one the root "/" is taken.
    char *ingresso = nullptr;
    curl_easy_getinfo(Curl(m_curl), CURLINFO_FTP_ENTRY_PATH, &ingresso);
    m_ingresso = ingresso ? QByteArray(ingresso) : QByteArray("/");
    // EntraOCreaCartella appends its path directly, so "/home/ditta" has to become "/home/ditta/".
    if (!m_ingresso.endsWith('/'))
        m_ingresso += '/';
    m_cartella.clear();
    m_connesso = true;
    stato(u"Connesso"_qs);
    return true;
}

void TClientFtpPortale::Disconnetti()
{
    // Makes a second call, or the destructor after an explicit disconnection, do nothing.
    if (!m_curl)
        return;
    stato(u"Disconnessione"_qs);
    curl_easy_cleanup(Curl(m_curl));
    m_curl = nullptr;
    m_connesso = false;
    stato(u"Disconnesso"_qs);
}

bool TClientFtpPortale::EntraCartella(const QString &nome, QString &errore)
{
    // Works on a copy: when the server refuses the folder, the current one stays as it was.
    QStringList livelli = m_cartella;
    livelli.append(nome);
    if (!esegui(livelli, {}, nullptr, 0, {}, errore))
        return false;
    m_cartella = livelli;
    return true;
}

bool TClientFtpPortale::EntraOCreaCartella(const QString &nome, QString &errore)
{
    if (EntraCartella(nome, errore))
        return true;
    // The first attempt may fail for reasons other than a missing folder. Without a handle there
    // is nothing to create, and errore already says so.
    if (!m_curl)
        return false;
    // The full path: quoted commands run before the folder changes of the request.
    QStringList livelli = m_cartella;
    livelli.append(nome);
    // With login folder "/home/", current levels "a" and nome "b" this gives "MKD /home/a/b".
    const QByteArray mkd = "MKD " + m_ingresso + livelli.join(u'/').toUtf8();
    // The request stays in the current folder, because changing to the new one would fail before
    // it exists.
    if (!esegui(m_cartella, {}, nullptr, 0, mkd, errore))
        return false;
    return EntraCartella(nome, errore);
}

bool TClientFtpPortale::Invia(const QString &fileLocale, const QString &nomeRemoto, QString &errore)
{
    QFile file(fileLocale);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = u"Impossibile leggere il file "_qs + fileLocale + u": "_qs + file.errorString();
        return false;
    }
    return esegui(m_cartella, nomeRemoto, &file, file.size(), {}, errore);
}

// The handle remembers its options from one request to the next, so whatever one kind of request
// sets, the other has to set back.
bool TClientFtpPortale::esegui(const QStringList &livelli, const QString &file, void *sorgente, qint64 dimensione,
                               const QByteArray &comando, QString &errore)
{
    if (!m_curl) {
        errore = u"Non connesso al server FTP."_qs;
        return false;
    }
    CURL *c = Curl(m_curl);
    QByteArray url = "ftp://" + m_connessione.ftpServer.toUtf8() + '/';
    // Each part is escaped by itself, so that "a b#1" becomes "a%20b%231" and the separators
    // between levels stay real ones.
    const auto escape = [c](const QString &parte) {
        const QByteArray utf8 = parte.toUtf8();
        char *e = curl_easy_escape(c, utf8.constData(), int(utf8.size()));
        const QByteArray r(e ? e : "");
        curl_free(e);
        return r;
    };
    for (const QString &l : livelli)
        url += escape(l) + '/';
    if (!file.isEmpty())
        url += escape(file);
    const QByteArray utente = m_connessione.ftpUtente.toUtf8();
    const QByteArray password = m_connessione.ftpPassword.toUtf8();
    // libcurl keeps the address of this buffer and of the command list without copying them; both
    // are detached after the request, before they go away.
    char testoErrore[CURL_ERROR_SIZE] = {};
    curl_slist *comandi = comando.isEmpty() ? nullptr : curl_slist_append(nullptr, comando.constData());

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, utente.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    if (m_connessione.ftps) {
        // With this value a server that offers no TLS makes the request fail instead of continuing
        // in clear text.
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        core::ApplicaTlsCurl(c, m_connessione.fileCA);
    } else {
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
    }
    // Passive (EPSV, then PASV), binary, one CWD per level, no folder made on the way.
    curl_easy_setopt(c, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(c, CURLOPT_QUOTE, comandi);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 60000L);
    // 60 s without a byte ends a request; a long transfer has no limit.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, testoErrore);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, Traccia);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Scarta);
    if (sorgente) {
        curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, Leggi);
        curl_easy_setopt(c, CURLOPT_READDATA, sorgente);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(dimensione));
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progresso);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    } else {
        // Undoes a preceding upload; otherwise the next folder change would try to send a file
        // again.
        curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 1L);
    }
    const CURLcode esito = curl_easy_perform(c);
    curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(comandi);
    if (esito == CURLE_OK)
        return true;
    if (NonRaggiungibile(esito) && !m_connesso)
        errore = u"Non mi sono riuscito a connettere"_qs;
    else
        errore = core::ErroreCurl(int(esito), testoErrore);
    return false;
}

} // namespace vorkan::exchange
