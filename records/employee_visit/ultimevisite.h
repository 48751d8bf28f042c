#pragma once

// The latest visit date of each exam type an employee had: what the due test of the
// multiple-visit batches compares with.

#include "core/base/esito.h"

#include <QDate>
#include <QHash>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {

// The latest DAT_VIS of the employee's visits per COD_ESA, in one bound query on `db`
// (nullptr: the data module's); empty when he has none. A failed read names VISITE.
[[nodiscard]] core::Esito UltimeVisitePerEsame(int dipendente, QHash<int, QDate> &ultime, core::Database *db = nullptr);

} // namespace vorkan::records
