#pragma once

#include <QByteArray>
#include <QString>

namespace vorkan::core {

// A file's bytes as Base64 text in lines of 76 characters, each ended by CR LF, for
// documents carried inside XML. False when the file cannot be read.
[[nodiscard]] bool ConvertiFileInBase64(const QString &file, QString &testo);
// Decodes Base64 text (line breaks and blanks allowed) into dati. False, dati empty, when
// the text is not Base64 or would decode to more than massimo bytes (a negative massimo:
// no limit).
[[nodiscard]] bool DecodificaBase64(const QString &testo, QByteArray &dati, qint64 massimo = -1);
// Decodes the Base64 text into the file (created or replaced once complete). False,
// with the file untouched, when the text is not Base64 or the file cannot be written.
[[nodiscard]] bool SalvaFileDaBase64(const QString &testo, const QString &file);

} // namespace vorkan::core
