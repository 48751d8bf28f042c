#pragma once

// The company-side tables in their current layout: companies, sites, inspections,
// departments with the rows of their job roles, the employee history, the job-role
// defaults and the doctors, with the generators and insert triggers of the keyed ones.

#include <QString>

namespace vorkan::test {

// One script for DatabaseTemporaneo: AZIENDE, AZ_STABILIMENTI, AZ_SOPRALLUOGHI,
// REPARTI, REP_MANSIONI, REP_MAN_DES, REP_MAN_PRG_SRV_SAN, REP_MAN_RIS, REP_MAN_VAC,
// DIP_STORICO, MANSIONI_ESAMI_SCADENZE, MANSIONI_RISCHI, MANSIONI_VACCINAZIONI and
// DOTTORI. The triggers give a key from the generator only to a row whose key is NULL
// or 0; site codes start from 1001.
QString SchemaAziendeDiTest();

} // namespace vorkan::test
