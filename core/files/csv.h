#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::core {

// The records of a CSV text (',' separator unless given, fields quoted only when needed
// with inner quotes doubled, quoted fields may hold separators and line ends, CRLF or LF
// line ends), the header row included. `chiuso` tells whether the last quoted field was
// closed.
QList<QStringList> LeggiCsvTesto(const QString &testo, bool *chiuso = nullptr, QChar separatore = u',');
// The same of a UTF-8 file; nothing, with the reason in `errore` naming the file, when it
// cannot be read or a quoted field is not closed.
std::optional<QList<QStringList>> LeggiCsv(const QString &percorso, QString &errore, QChar separatore = u',');

// One record as the reader takes it back: a field is quoted, inner quotes doubled, only
// when it holds the separator, a quote or a line end. Appended to riga, without line end.
void AggiungiRecordCsv(QString &riga, const QStringList &campi, QChar separatore = u',');
// The records, each ended by CRLF.
QString ScriviCsvTesto(const QList<QStringList> &righe, QChar separatore = u',');

} // namespace vorkan::core
