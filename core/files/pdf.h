#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {

// PDF_MODE (1 the word processor's own export, 2 the PDF printer, 0 not set) and
// PDFCREATOR (the PDF printer's name), read afresh.
struct ModalitaPDF {
    int modo = 0;
    QString stampante;
};
ModalitaPDF LeggiModalitaPDF();
bool IsModalitaPDFCreator();

// Converts an office document with LibreOffice headless ("soffice --headless
// --norestore --convert-to <formato>") in a new private profile, killing it after
// timeoutMs. The result replaces destinazione only when the conversion succeeded;
// on failure no destinazione is left.
Esito ConvertiDocumento(const QString &documento, const QString &destinazione, const QString &formato = u"pdf"_qs,
                        int timeoutMs = 120000);

// Turns the document into the PDF destinazione when PDF_MODE is 1 or 2 (both through
// LibreOffice); a failure shows "Sono occorsi errori durante la trasformazione del file
// da DOC a PDF : " and the reason. With any other mode nothing is done (false).
bool GeneraPDF(const QString &documento, const QString &destinazione, int timeoutMs = 120000);

// Joins the PDFs in list order into destinazione (replaced); true when saved.
bool UnisciPdf(const QStringList &file, const QString &destinazione, QString *errore = nullptr);

} // namespace vorkan::core
