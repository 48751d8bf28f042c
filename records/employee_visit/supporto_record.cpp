#include "records/employee_visit/supporto_record.h"

namespace vorkan::records {

QString MessaggioEccezione(const std::exception &e)
{
    if (const auto *errore = dynamic_cast<const core::fb::Error *>(&e))
        return errore->messaggio();
    return QString::fromUtf8(e.what());
}

} // namespace vorkan::records
