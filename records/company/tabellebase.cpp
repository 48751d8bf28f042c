#include "records/company/tabellebase.h"

namespace vorkan::records {

qint64 ChiaveProposta(core::TMyRecord &record)
{
    try {
        return record.GetMaxChiave() + 1;
    } catch (const core::fb::Error &) {
        return 0;
    }
}

} // namespace vorkan::records
