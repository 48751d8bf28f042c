#pragma once

#include "core/base/esito.h"

#include <QString>

// How the document code below the office layer converts a document to PDF and prints
// it. The office layer installs its implementation at start; tests install a recorder.
namespace vorkan::core {

class UfficioDocumenti
{
public:
    virtual ~UfficioDocumenti() = default;
    // Writes the PDF of the document (DOCX, ODT, DOC, ...) as pdf, replacing it only
    // when the conversion succeeded.
    virtual Esito ConvertiInPdf(const QString &documento, const QString &pdf) = 0;
    // Writes the document in the format of destinazione's extension (DOCX from ODT),
    // replacing it only when the conversion succeeded.
    virtual Esito ConvertiDocumento(const QString &documento, const QString &destinazione) = 0;
    // Prints the document (a word-processor file or a PDF) on the printer (empty: the
    // default one) under the job title.
    virtual Esito StampaDocumento(const QString &documento, const QString &stampante, const QString &titolo) = 0;
};

// Installs the implementation; nullptr restores the default, which fails every call.
void ImpostaUfficioDocumenti(UfficioDocumenti *ufficio);
UfficioDocumenti &GetUfficioDocumenti();

} // namespace vorkan::core
