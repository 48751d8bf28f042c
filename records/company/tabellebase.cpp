/*
 * Proposes the next number for a new record from the highest key in its table.
 */
#include "records/company/tabellebase.h"

#include "records/company/registro.h"

namespace vorkan::records {

// A highest key of 41 gives 42. A failed read gives 0, with the reason left in the record's last
// error, so callers must test for 0.
qint64 ChiaveProposta(core::TMyRecord &record)
{
    try {
        return record.GetMaxChiave() + 1;
    } catch (const core::fb::Error &e) {
        qCWarning(registroAziende).noquote() << "highest key of" << record.GetTabella() << "not read:" << e.messaggio();
        record.SetUltimoErrore(e.messaggio());
        return 0;
    }
}

} // namespace vorkan::records
