#pragma once

// The column XML of records/company, and the reading of a visit's sub-record from it.

#include "records/company/colonnexml.h"

#include <memory>

namespace vorkan::records {

// A new row of the company and visit from the element's children (see LeggiRigaXML).
template<class R>
std::unique_ptr<R> LeggiSottoRecordXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                       core::Database *db)
{
    return LeggiRigaXML<R>(nodo, db, [&](R &r) {
        r.SetCOD_AZI(codiceAzienda);
        r.SetCOD_VIS(codiceVisita);
    });
}

} // namespace vorkan::records
