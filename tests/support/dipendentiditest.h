#pragma once

// Employees, visits and the employee and visit sub-record tables in their current
// layout, for tests that combine them with the code tables and the company tables.

#include <QString>

namespace vorkan::test {

// One script (for DatabaseTemporaneo or DividiScript): DIPENDENTI and VISITE with their
// generators GEN_DIPENDENTE and GEN_VISITA and the insert triggers that draw a key when
// the new key is NULL or 0; DIP_RIS, DIP_PRG_SRV_SAN, DIP_VAC; VIS_RISCHI,
// VIS_PRG_SRV_SAN, VIS_VACCINAZIONI, VIS_LAV_PREC (no primary key), VIS_MAL_PRO and
// VIS_ANAM_PER.
QString SchemaDipendentiVisiteDiTest();

} // namespace vorkan::test
