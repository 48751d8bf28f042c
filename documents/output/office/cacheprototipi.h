#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::documents {

// The template in the form the layer fills: a ".doc" (".xls") template is converted
// once to DOCX (XLSX) into a cache under the program's temporary folder, kept by the
// template's path, time stamp and size; any other template is given as it is.
[[nodiscard]] core::Esito PrototipoModerno(const QString &modello, QString &percorso);

} // namespace vorkan::documents
