#pragma once

#include <QString>
#include <curl/curl.h>

namespace vorkan::core {

// TLS 1.2 or later with the peer's certificate and name verified; a non-empty CA file
// replaces the system's certificate store. Every encrypted connection of the program is
// set up here, so that none of them can be weaker than the others.
void ApplicaTlsCurl(CURL *curl, const QString &fileCA);

// A libcurl failure as "ErroreCurl <code>: <text>": the error buffer's text, else the code's.
QString ErroreCurl(int codice, const char *testo);

// The text of a handle that libcurl could not create.
QString ErroreCurlNonDisponibile();

// Runs the handle's transfer as curl_easy_perform does. On the application's thread the
// transfer runs on a worker thread while this thread's event loop keeps turning, so that
// the windows paint and answer while the server is slow; the handle's callbacks then run
// on the worker, and what they hand to a window must be posted to this thread (queued).
// Elsewhere, or without an application, curl_easy_perform on the calling thread.
CURLcode EseguiCurl(CURL *curl);

} // namespace vorkan::core
