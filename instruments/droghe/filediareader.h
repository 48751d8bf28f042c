#pragma once

// The parts of the DIA Reader import that need no window: the export to import, the PDF
// named by its log, and the time check of that PDF.

#include <QDateTime>
#include <QString>

namespace vorkan::instruments {

// The export to import: the newest file of the folder by modification time (ties by name),
// "DataLog.scsv" in any letter case left out; empty when there is none.
QString UltimaEsportazioneDIAReader(const QString &cartellaExport);
// The PDF path of the last line of "DataLog.scsv": its third field when a ";" follows it,
// trimmed, without double quotes, with "\" and "/" both separators; empty otherwise.
QString PdfDaDataLog(const QString &fileDataLog);
// The time check of the PDF's name ("yyyymmddhhnnss..."): today's date and at most 600
// whole seconds from adesso. False with errore set when the name's stamp is not digits.
enum class OrarioPdf { InOrario, FuoriOrario, NonValido };
OrarioPdf ControllaOrarioPdf(const QString &pdf, const QDateTime &adesso);

} // namespace vorkan::instruments
