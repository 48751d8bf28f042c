#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::documents {

// The printer this program's jobs go to, as chosen in the printer selection; empty
// means the system's default. The system's default itself is never changed.
QString GetStampanteScelta();
void ImpostaStampanteScelta(const QString &nome);

// The print command: Stampa/Programma of Impostazioni.xml, "lp" when it is empty.
QString GetComandoStampa();

// Prints a document: a PDF as it is, any other office document converted to PDF
// first; the PDF goes to the print command as "-d <printer> -t <title> <file>" (no -d
// without a printer, neither chosen nor given).
core::Esito InviaAllaStampante(const QString &documento, const QString &titolo, const QString &stampante = {});

} // namespace vorkan::documents
