#pragma once

#include <QString>

namespace vorkan::documents {

// PDF_MODE (1 the word processor's own export, 2 the PDF printer, 0 not set) and
// PDFCREATOR (the PDF printer's name) of the practice settings, read afresh.
struct ModalitaPDF {
    int modo = 0;
    QString stampante;
};
ModalitaPDF LeggiModalitaPDF();
bool IsModalitaPDFCreator();

// Turns the document into the PDF destinazione through LibreOffice, whatever PDF_MODE
// holds (there is no PDF printer here). In mode 2 the PDF carries the installation's owner
// password (GetPasswordProprietarioPdf) when one is set, as the printer's files did; a
// stored password that cannot be read is a failure. A failure shows "Sono occorsi errori durante la
// trasformazione del file da DOC a PDF : " with the reason and leaves an old
// destinazione as it was. timeoutMs 0 takes the installation's limit.
[[nodiscard]] bool GeneraPDF(const QString &documento, const QString &destinazione, int timeoutMs = 0);

} // namespace vorkan::documents
