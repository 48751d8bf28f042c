#pragma once

#include "core/db/comandosql.h"

#include <QString>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Visita;
}

// The visits a doctor user sees (the doctor from core::DottoreVisiteVisibili): those he
// signed, and the unsigned ones of the companies whose documents he signs. Both forms
// below give the same answer; an empty doctor sees every visit.
namespace vorkan::services {

// The condition on VISITE, every value bound: FIRMA trimmed is the doctor, or FIRMA is
// empty and COD_AZI is one of the companies he signs for, read once here. Throws fb::Error
// when they cannot be read.
core::ComandoSql ClausolaVisiteVisibili(const QString &dottore, core::Database *db = nullptr);

// The same for one visit, reading its company when the visit is unsigned; a company that
// cannot be read shows no unsigned visit.
bool VisitaVisibile(records::TR_Visita &visita, const QString &dottore);

} // namespace vorkan::services
