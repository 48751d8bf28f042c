#pragma once

#include "core/db/giornale.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"

#include <QString>

// The rows of the operations journal, as the journal window reads them.
namespace vorkan::records {

class TRL_Giornale : public core::TMyRecordListOf<core::TR_Giornale>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM GIORNALE with user, day range, time range and operation of the
    // filter, ordered by the column named (none when empty).
    [[nodiscard]] bool Carica(const core::TFiltroGiornale &filtro, const QString &ordine, bool unico);
};

} // namespace vorkan::records
