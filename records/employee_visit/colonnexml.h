#pragma once

// The column XML of records/company, and the reading of a visit's sub-record from it.

#include "records/company/colonnexml.h"

#include <memory>

namespace vorkan::records {

// A new row (state insert) of the company and visit from the element's children (see
// LeggiColonneXML); a code-table entry that can be neither found nor added leaves its
// reason as the record's last error.
template<class R>
std::unique_ptr<R> LeggiSottoRecordXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                       core::Database *db)
{
    auto r = std::make_unique<R>(core::tstrInsert, db);
    r->SetCOD_AZI(codiceAzienda);
    r->SetCOD_VIS(codiceVisita);
    QString errore;
    if (!LeggiColonneXML(nodo, *r, errore))
        r->SetUltimoErrore(errore);
    return r;
}

} // namespace vorkan::records
