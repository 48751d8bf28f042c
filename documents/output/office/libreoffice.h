#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

namespace vorkan::documents {

// The conversions the layer asks of LibreOffice, each with its export filter.
enum class FormatoConversione {
    Pdf,  // DOCX or ODT to PDF
    Doc,  // DOCX to Word 97
    Xls,  // XLSX to Excel 97
    Docx, // .doc to DOCX
    Xlsx, // .xls (or XLSX, recalculated) to XLSX
    Csv,  // one sheet of a workbook to UTF-8 CSV
};

// One input and its target.
struct Conversione {
    QString sorgente;
    QString destinazione;
};

// Converts every input of the list in runs of at most 100 of "soffice --headless --norestore",
// one after the other, with a new private profile. The inputs are copied under unique names
// into a private folder first; every output must exist and hold bytes before any replaces
// its target (written beside it and renamed over it), so a failure, which names every input
// left without an output, leaves the old targets as they were. The time limit is the
// installation's (or timeoutMs) for each input of a run; when it runs out the run's process
// group is killed. foglio is the sheet (from 1) a CSV is made of.
core::Esito ConvertiDocumenti(const QList<Conversione> &conversioni, FormatoConversione formato, int foglio = 1,
                              int timeoutMs = 0);
core::Esito ConvertiDocumento(const QString &sorgente, const QString &destinazione,
                              FormatoConversione formato = FormatoConversione::Pdf, int timeoutMs = 0);

// The "--convert-to" argument of a format.
QString ArgomentoConversione(FormatoConversione formato, int foglio = 1);

} // namespace vorkan::documents
