#include "core/files/curl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <thread>

namespace vorkan::core {

CURLcode EseguiCurl(CURL *curl)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return curl_easy_perform(curl);
    // libcurl's multi interface still blocks while a mail server answers the end of a
    // message, so the whole transfer goes to a worker. The end is posted behind whatever
    // the callbacks posted before it, so that all of it reaches this thread first.
    QEventLoop ciclo;
    CURLcode esito = CURLE_OK;
    std::thread lavoro([&] {
        esito = curl_easy_perform(curl);
        QMetaObject::invokeMethod(&ciclo, [&ciclo] { ciclo.quit(); }, Qt::QueuedConnection);
    });
    ciclo.exec();
    lavoro.join();
    return esito;
}

} // namespace vorkan::core
