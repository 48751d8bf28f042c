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

} // namespace vorkan::core
