#pragma once

#include <QString>

namespace vorkan::records {
class TR_Visita;
}

// What the visit's documents read of the visit's employee.
namespace vorkan::documents {

// The name of the employee's department; empty when the employee or the department is
// not found.
QString GetRepartoDipendente(records::TR_Visita &visita);
// The employee is under 18 at the visit date; false when not found or without a birth date.
bool IsDipendenteMinorenne(records::TR_Visita &visita);

} // namespace vorkan::documents
