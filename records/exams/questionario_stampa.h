#pragma once

// What the printed questionnaires read around their record: the visit's company,
// employee, department and site, each only when exactly one row has its code. A code of
// 0 is no row: it never selects every row of the table.

#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

// Each list holds its one row; nullptr when the code is 0, no single row has it or the
// read failed (logged).
std::unique_ptr<TRL_Azienda> AziendaStampa(int codice, core::Database *db);
std::unique_ptr<TRL_Dipendente> DipendenteStampa(int codice, core::Database *db);
std::unique_ptr<TRL_Reparto> RepartoStampa(int codice, core::Database *db);
std::unique_ptr<TRL_Azi_Stabilimento> StabilimentoStampa(int codice, core::Database *db);

// The town a questionnaire is issued in: with comuneDottore the installation owner's
// town, else the town of the employee's workplace (empty without an employee).
QString ComuneEmissione(bool comuneDottore, TR_Dipendente *dipendente);

// A document date as dd/mm/yyyy, empty for no date.
QString DataDocumento(const QDate &data);

// Adds the bookmark line "chiave=valore".
void RigaStampa(QStringList &righe, const QString &chiave, const QString &valore);

} // namespace vorkan::records
