#pragma once

#include <QString>

namespace vorkan::core {
class Database;
}

// The planning-request e-mails of the follow-up window: the list of employees and exams
// due under a control record and the workstation's pause between two e-mails.
namespace vorkan::reports {

// The detail rows of the control record, ordered by employee: each employee's name heads
// his exams, one "<exam> scade il dd/mm/yyyy" line each, and an empty line separates two
// employees. Empty when the record has no detail rows or they cannot be read.
QString ElencoDipendentiScadenze(int idControllo, core::Database *db = nullptr);

// The seconds between two e-mails of one run (registry Scadenze/PausaInvioEmail, 15 when
// unset; never negative).
int GetPausaInvioEmailScadenze();
void SetPausaInvioEmailScadenze(int secondi);

} // namespace vorkan::reports
