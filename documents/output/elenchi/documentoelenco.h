#pragma once

#include <QString>

namespace vorkan::services {
class TModelloGriglia;
}

// The document a list built in a hidden grid ends in, and its preview.
namespace vorkan::documents {

// Writes the grid as the practice's office-suite document (or, with pdf, its PDF) named
// nome in the program's temporary folder, pages portrait (0) or landscape (1), and names
// the file in destinazione; the Word export gets the company and document kind given (the
// kind of the company's employee list picks an installation's own template). False, with
// the export's error shown, when it fails or the practice has no suite set.
[[nodiscard]] bool EsportaDocumentoElenco(const services::TModelloGriglia &griglia, const QString &nome,
                                          int orientamento, bool pdf, QString &destinazione, int codiceAzienda = 0,
                                          int tipoDocumento = 0);
// The preview of a list: kind 0, no owner.
void AnteprimaElenco(const QString &destinazione);

} // namespace vorkan::documents
