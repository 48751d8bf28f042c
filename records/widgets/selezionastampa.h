#pragma once

#include "core/ui/esitodialogo.h"

#include <QString>

namespace vorkan::records {

// The document to print among the kinds of the categories (bit n for category n): for the
// visit's (64) and the company's (2) documents the stored print order comes first, then
// the other kinds from the last caption to the first; otherwise by caption. Confermato
// with its kind; Annullato, without a window, when the categories offer nothing.
[[nodiscard]] core::EsitoDialogo SelezionaStampa(const QString &titolo, quint32 categorie, int &tipoDocumento);

} // namespace vorkan::records
