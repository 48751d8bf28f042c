#pragma once

#include <QDate>
#include <QString>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// The deadline grid's e-mail to a company: its list of employees and exams due, and the
// planning request that carries it.
namespace vorkan::reports {

// " " + the employee's current main job role, its further description and second further
// description (those two only when not empty), each after a blank; empty when the
// employee or his history row is missing or all three are empty.
QString TestoMansioneDipendente(qint64 codiceDipendente, core::Database *db = nullptr);

// The body for the company of the grid row `riga`: that row and the following ones up to
// the first whose company cell names another company. An employee is named again each
// time another employee's rows came between his rows.
QString ElencoScadenzeAzienda(const services::TModelloGriglia &griglia, int riga, core::Database *db = nullptr);

// "<month name> <year>" of the period's first day, as the request's subject gives it.
QString MeseAnnoScadenze(const QDate &daData);

// "&Invia Email": the planning request to the company of the grid row, sent at once; on
// success the journal row and the stored e-mail, written together. Every outcome is shown.
// The message file is deleted in any case.
void InviaEmailScadenze(const services::TModelloGriglia &griglia, int riga, const QDate &daData,
                        core::Database *db = nullptr);

} // namespace vorkan::reports
