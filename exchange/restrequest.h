#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One REST request over libcurl: a URL made of a scheme, a host and resource parts, custom
// headers and a POSTed body. With "https" the peer's certificate and name are checked
// (TLS 1.2 or later, against the CA file when one is given); only the request's own scheme
// is allowed, so no redirect can leave it.
namespace vorkan::exchange {

struct THttpResponse {
    int ResponseCode = 0;
    // The body, decoded in the reply's character set; empty after an error status.
    QString ResponseText;
};

class TRestRequest
{
public:
    TRestRequest &SetScheme(const QString &schema);
    TRestRequest &SetHost(const QString &host);
    TRestRequest &AddResource(const QString &parte);
    TRestRequest &AddHeader(const QString &nome, const QString &valore);
    void SetFileCA(const QString &fileCA) { m_fileCA = fileCA; }

    // scheme://host/part1/part2..., nothing escaped.
    QString Url() const;
    // Execute in form mode.
    [[nodiscard]] bool Post(const QByteArray &corpo, THttpResponse &risposta, QString &errore);
    // Posts the body: Content-Type "application/json" in JSON mode, otherwise
    // "application/x-www-form-urlencoded". 5 s to connect, 5 s without data ends it. A reply,
    // whatever its status, is true; no reply (connection, TLS, time-out) is false with the
    // reason as "ErroreCurl <code>: <text>", never a header.
    [[nodiscard]] bool Execute(const QByteArray &corpo, bool modoJson, THttpResponse &risposta, QString &errore);

private:
    QString m_schema = u"http"_qs;
    QString m_host;
    QStringList m_risorse;
    QStringList m_intestazioni;
    QString m_accept = u"application/json, application/xml"_qs;
    QString m_fileCA;
};

} // namespace vorkan::exchange
