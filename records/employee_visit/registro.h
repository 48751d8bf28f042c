#pragma once

#include <QLoggingCategory>

namespace vorkan::core {
class TMyRecord;
class TMyRecordList;
} // namespace vorkan::core

namespace vorkan::records {

// The log of the employee and visit records ("vorkan.records.employee_visit"): every
// database failure a record of this folder turns into a false, a last error or a safe
// answer, with the database's own message.
Q_DECLARE_LOGGING_CATEGORY(registroDipendentiVisite)

// True when the list's load failed rather than found nothing: the list's last error is
// logged under what was read and becomes the record's last error.
bool LetturaFallita(const core::TMyRecordList &lista, const char *cosa, core::TMyRecord &record);

} // namespace vorkan::records
