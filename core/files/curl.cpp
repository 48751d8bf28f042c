#include "core/files/curl.h"

#include <QFile>

namespace vorkan::core {

void ApplicaTlsCurl(CURL *curl, const QString &fileCA)
{
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl copies string options, so the encoded name need not outlive the call.
    if (!fileCA.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(fileCA).constData());
}

QString ErroreCurl(int codice, const char *testo)
{
    const QString messaggio = testo && *testo ? QString::fromUtf8(testo)
                                              : QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(codice)));
    return QStringLiteral("ErroreCurl %1: ").arg(codice) + messaggio.trimmed();
}

QString ErroreCurlNonDisponibile()
{
    return QStringLiteral("ErroreCurl: libcurl non disponibile.");
}

} // namespace vorkan::core
