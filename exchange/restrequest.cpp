/*
 * Builds a URL and a header list from the parts it was given and posts a body with libcurl,
 * blocking until the reply or a time-out. The setters only store text; Execute creates a new curl
 * handle for each post, so no connection state passes from one to the next. Accumula collects the
 * reply bytes while curl runs, and Decodifica turns them into text afterwards, once the
 * Content-Type is known.
 */
#include "exchange/restrequest.h"
#include "core/files/curl.h"

#include <QStringDecoder>

#include <curl/curl.h>

#include <memory>

namespace vorkan::exchange {

namespace {

// curl may call this several times for one reply, so the bytes are appended. It must return the
// number of bytes it was given: another count makes curl abort the transfer.
size_t Accumula(char *dati, size_t dimensione, size_t n, void *destinazione)
{
    static_cast<QByteArray *>(destinazione)->append(dati, qsizetype(dimensione * n));
    return dimensione * n;
}

// The body in the charset its Content-Type names; UTF-8 when it names none.
QString Decodifica(const QByteArray &corpo, const char *tipo)
{
    // tipo is null when the reply has no Content-Type. Lower case lets "Charset=" match too; the
    // charset's own name is not case-sensitive.
    const QByteArray t = QByteArray(tipo ? tipo : "").toLower();
    const qsizetype i = t.indexOf("charset=");
    if (i >= 0) {
        QByteArray charset = t.mid(i + 8).trimmed();
        // Cuts off parameters that follow: from charset="iso-8859-1"; x=1 the name iso-8859-1 is
        // left once the quotes are gone.
        if (const qsizetype fine = charset.indexOf(';'); fine >= 0)
            charset.truncate(fine);
        charset.replace('"', "");
        QStringDecoder decoder(charset.constData());
        // A charset name Qt does not know gives an invalid decoder, and the body is then read as
        // UTF-8.
        if (decoder.isValid())
            return decoder.decode(corpo);
    }
    return QString::fromUtf8(corpo);
}

} // namespace

TRestRequest &TRestRequest::SetScheme(const QString &schema)
{
    m_schema = schema.trimmed();
    return *this;
}

TRestRequest &TRestRequest::SetHost(const QString &host)
{
    m_host = host.trimmed();
    return *this;
}

TRestRequest &TRestRequest::AddResource(const QString &parte)
{
    m_risorse.append(parte);
    return *this;
}

TRestRequest &TRestRequest::AddHeader(const QString &nome, const QString &valore)
{
    m_intestazioni.append(nome + u':' + valore);
    return *this;
}

QString TRestRequest::Url() const
{
    QString url = m_schema + u"://"_qs + m_host;
    for (const QString &r : m_risorse)
        url += u'/' + r;
    return url;
}

bool TRestRequest::Post(const QByteArray &corpo, THttpResponse &risposta, QString &errore)
{
    return Execute(corpo, false, risposta, errore);
}

bool TRestRequest::Execute(const QByteArray &corpo, bool modoJson, THttpResponse &risposta, QString &errore)
{
    // Emptied before the first check, so a failed request leaves code 0 and no text instead of the
    // previous reply.
    risposta = {};
    // The comparison ignores case: "HTTPS" also gets the TLS settings below. A scheme other than
    // these two ends here, before curl is started.
    const bool https = m_schema.compare(u"https"_qs, Qt::CaseInsensitive) == 0;
    if (!https && m_schema.compare(u"http"_qs, Qt::CaseInsensitive) != 0) {
        errore = u"ErroreUrl: schema non ammesso: "_qs + m_schema;
        return false;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        errore = core::ErroreCurlNonDisponibile();
        return false;
    }
    CURL *c = curl.get();
    curl_slist *intestazioni = nullptr;
    for (const QString &riga : m_intestazioni)
        intestazioni = curl_slist_append(intestazioni, riga.toUtf8().constData());
    intestazioni = curl_slist_append(intestazioni, ("Accept: " + m_accept.toUtf8()).constData());
    const QByteArray tipo = modoJson ? "application/json" : "application/x-www-form-urlencoded";
    intestazioni = curl_slist_append(intestazioni, ("Content-Type: " + tipo).constData());
    // A body of any size goes at once, without waiting for "100 Continue".
    intestazioni = curl_slist_append(intestazioni, "Expect:");
    // Frees the list on every way out. curl keeps only the pointer, so the list has to live until
    // the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guardia(intestazioni, curl_slist_free_all);

    const QByteArray url = Url().toUtf8();
    QByteArray ricevuto;
    char testoErrore[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    if (https) {
        core::ApplicaTlsCurl(c, m_fileCA);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, intestazioni);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // curl does not copy the body: corpo must stay unchanged until curl_easy_perform returns. The
    // explicit size lets it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(corpo.size()));
    // Keeps curl from using signals for its time-outs, which would disturb a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    // The read time-out: 5 s without a byte.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 5L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, testoErrore);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Accumula);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &ricevuto);
    const CURLcode esito = curl_easy_perform(c);
    if (esito != CURLE_OK) {
        errore = core::ErroreCurl(int(esito), testoErrore);
        return false;
    }
    long stato = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &stato);
    // The string belongs to the curl handle: it must not be freed here, and is read before the
    // handle goes.
    char *tipoRisposta = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipoRisposta);
    risposta.ResponseCode = int(stato);
    // An error status carries no text, as a protocol error does.
    if (stato < 300)
        risposta.ResponseText = Decodifica(ricevuto, tipoRisposta);
    // True also for a 404, so callers have to look at ResponseCode.
    return true;
}

} // namespace vorkan::exchange
