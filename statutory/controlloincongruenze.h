#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The checks of one company's yearly figures before its unit goes into the INAIL file.
namespace vorkan::statutory {

class TOggetto_Allegato3B_2016;

// Appends, for every risk code in order, a message for each sex whose subjects, and then
// visited workers, for the risk exceed the totals; the counts before the cap are read,
// since the capped ones never exceed.
void ControllaRischiAllegato3B(const TOggetto_Allegato3B_2016 &dati, QStringList &controlli);

// When the four head counts all read 0, the subjects stand for them, men and women.
void ForzaDipendentiAllegato3B(TOggetto_Allegato3B_2016 &dati);

// Resets dati and prepares the company's (site's) figures for the calendar year, active
// employees counted for head counts not recorded when forza is set; then the risk checks
// and, with forza, the head counts from the subjects. A failed preparation appends its
// message to controlli and is returned: nothing may be written from dati then.
core::Esito ControllaIncongruenze(int azienda, int stabilimento, int anno, bool forza, const QString &cognome,
                                  const QString &nome, TOggetto_Allegato3B_2016 &dati, QStringList &controlli,
                                  core::Database *db = nullptr);

// One company's lines in the inconsistency file: a line of asterisks, "AZIENDA " and the
// name, asterisks again, then the messages; nothing without messages.
QStringList BloccoIncongruenze(const QString &azienda, const QStringList &controlli);

} // namespace vorkan::statutory
