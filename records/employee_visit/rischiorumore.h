#pragma once

#include "core/db/database.h"

#include <QDate>
#include <QString>

namespace vorkan::records {

// The noise exposure of the employee's medical visit of the company on that day: the
// value (VAL_RIS) of the first risk whose description, upper-cased, holds "RUMORE", in the
// first medical visit dated that day; only that visit counts. Empty when there is none,
// and for an employee code of 0 or no date (never the visits of every employee).
QString GetValoreRischioRumore(int codiceAzienda, int codiceDipendente, const QDate &data,
                               core::Database *db = nullptr);

} // namespace vorkan::records
