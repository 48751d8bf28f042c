#pragma once

#include <QLoggingCategory>

namespace vorkan::core {
class TMyRecord;
class TMyRecordList;
} // namespace vorkan::core

namespace vorkan::records {

// The log of the company-side records ("vorkan.records.company"): every database failure
// a record of this folder turns into a false, a last error or a safe answer, with the
// database's own message.
Q_DECLARE_LOGGING_CATEGORY(registroAziende)

// True, with the list's last error logged under what was read (and made the record's last
// error when one is given), when the list's load failed rather than found nothing.
bool CaricamentoFallito(const core::TMyRecordList &lista, const char *cosa, core::TMyRecord *record = nullptr);

} // namespace vorkan::records
