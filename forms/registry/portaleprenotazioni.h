#pragma once

#include "core/base/esito.h"

#include <QString>

// The booking portal that forwards documents to patients: one document uploaded for one
// patient over HTTPS. Its host, access token and CA file are installation settings of the
// registry store, the token encrypted with the installation key.
namespace vorkan::forms {

// The portal's host, as "name" or "name:port".
QString GetHostPortalePrenotazioni();
// The CA file the portal's certificate is checked against; empty: the system's store.
QString GetFileCAPortalePrenotazioni();
// Writes the three settings, the token encrypted.
[[nodiscard]] core::Esito ImpostaPortalePrenotazioni(const QString &host, const QString &token, const QString &fileCA);

// Posts the file with the patient's identifier, mobile number and fiscal code to
// "/api/third-party-file-upload" of the portal; true exactly when the reply is
// "Uploaded". A failed request (settings, file, connection, TLS, HTTP status) leaves its
// reason in errore, without the token or any header; another reply leaves errore as it was.
[[nodiscard]] bool CaricaDocumentoPortale(const QString &cellulare, const QString &codiceFiscale, const QString &file,
                                          int idPaziente, QString &errore);

} // namespace vorkan::forms
