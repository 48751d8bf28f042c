#pragma once

// The DIA Reader drug-test exchange of the visit window: the report header and the program's
// start, the import of the newest export into the substance grid with the copies filed in
// the employee's documents, and the stored pictures shown again with the visit.

#include <QDateTime>
#include <QString>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_EspDIAReader: the employee's name on the clipboard, "EditReportForm.ini" of
// DIA_PATH_EXPORT given the doctor, the company and the town, DIA_PATH_INSTALL started.
void EsportaDIAReader(forms::TF_Visita &finestra);
// I_ImpDIAReader and the click on I_DIAReader.
void ImportaDIAReader(forms::TF_Visita &finestra);
// The showing of a visit with GES_DIA_READER: the cassette and analyte pictures of the
// export copied for the visit's day.
void MostraImmaginiDIAReader(forms::TF_Visita &finestra);

// The parts of the import that need no window.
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
