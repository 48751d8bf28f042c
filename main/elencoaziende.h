#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::main {

// The company list of "Esporta Azi.": a header and one ";" line per company (name, town,
// address, postcode, VAT number, e-mail, telephone, recipient code), unquoted, in
// Windows-1252 without a mark. A value's ";" becomes "," and its line breaks blanks, since
// the layout has no quoting. Written beside and renamed: a failure leaves no half file.
core::Esito ScriviElencoAziende(const QString &file, core::Database *db = nullptr);

} // namespace vorkan::main
