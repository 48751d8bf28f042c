/*
 * Provides the folder's log category and a check that tells a failed load from an empty one.
 */
#include "records/employee_visit/registro.h"

#include "core/db/myrecordlist.h"

namespace vorkan::records {

Q_LOGGING_CATEGORY(registroDipendentiVisite, "vorkan.records.employee_visit")

bool LetturaFallita(const core::TMyRecordList &lista, const char *cosa, core::TMyRecord &record)
{
    // An empty last error means nothing failed; the record is left untouched.
    if (lista.GetUltimoErrore().isEmpty())
        return false;
    qCWarning(registroDipendentiVisite).noquote() << cosa << "not read:" << lista.GetUltimoErrore();
    record.SetUltimoErrore(lista.GetUltimoErrore());
    return true;
}

} // namespace vorkan::records
