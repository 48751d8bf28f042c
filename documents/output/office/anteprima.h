#pragma once

#include "core/documents/ufficio.h"
#include "core/documents/ultimofile.h"

#include <QString>
#include <QStringList>

// What happens to a finished document file: shown, handed to a signing program, printed
// or converted to PDF.
namespace vorkan::documents {

// Shows the document, or hands the PDF to the signing program the kind names (the FEA
// program, SignPro, or FirmaCerta). On a terminal server a SignPro PDF is left in the
// shared signing folder with "ultimofile.xml" naming it and its owner. A protected file
// is shown as its plain copy beside its archive, which is protected again at exit.
// Every obstacle is told to the user; nothing is started then.
void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc tipo,
                        core::TipologiaUltimoFile tipologia = core::TipologiaUltimoFile::Azienda, qint64 codice = 0);

// Prints an office document or a PDF through the print command, without showing it; a
// failure is told.
void StampaFileDocumento(const QString &percorso);

// The PDF of a Word document in the per-user folder, named "hhnnsszzz NAME.PDF"; true
// when it was written, its path in pdf.
[[nodiscard]] bool EsportaWordInPdf(const QString &documento, QString &pdf);

// The PDFs of the Word documents ("NAME.PDF"), beside each source with stessaCartella,
// else in the per-user folder, in one LibreOffice run; their paths are appended to pdf.
// True only when every PDF exists.
[[nodiscard]] bool ConvertiDocInPdfCartella(const QStringList &documenti, QStringList &pdf, bool stessaCartella);

} // namespace vorkan::documents
