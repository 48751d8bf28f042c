/*
 * Tells a failed load from an empty one by the list's last error, and reports only the failure, to
 * the log and to the record given.
 */
#include "records/company/registro.h"

#include "core/db/myrecordlist.h"

namespace vorkan::records {

Q_LOGGING_CATEGORY(registroAziende, "vorkan.records.company")

bool CaricamentoFallito(const core::TMyRecordList &lista, const char *cosa, core::TMyRecord *record)
{
    if (lista.GetUltimoErrore().isEmpty())
        return false;
    qCWarning(registroAziende).noquote() << cosa << "not read:" << lista.GetUltimoErrore();
    if (record)
        record->SetUltimoErrore(lista.GetUltimoErrore());
    return true;
}

} // namespace vorkan::records
