#pragma once

#include <QString>
#include <QStringList>

// The checks of one company's yearly figures before its unit goes into the INAIL file.
namespace vorkan::statutory {

class PreparazioniAllegato3B;
class TOggetto_Allegato3B_2016;

// Appends, for every risk code in order, a message for each sex whose subjects, and then
// visited workers, for the risk exceed the totals; the counts before the cap are read,
// since the capped ones never exceed.
void ControllaRischiAllegato3B(const TOggetto_Allegato3B_2016 &dati, QStringList &controlli);

// When the four head counts all read 0, the subjects stand for them, men and women.
void ForzaDipendentiAllegato3B(TOggetto_Allegato3B_2016 &dati);

// Has the preparation reset dati and fill the company's (site's) figures for the
// calendar year, every doctor's visits, active employees counted for head counts not
// recorded when forza is set; then the risk checks, the employees counted without a sex
// (AvvisoSenzaSesso, a line each) and, with forza, the head counts from the subjects. False when the preparation fails, its reasons appended to controlli:
// nothing may be written from dati then.
[[nodiscard]] bool ControllaIncongruenze(PreparazioniAllegato3B &preparazioni, int azienda, int stabilimento, int anno,
                                         bool forza, const QString &cognome, const QString &nome,
                                         TOggetto_Allegato3B_2016 &dati, QStringList &controlli);

// One company's lines in the inconsistency file: a line of asterisks, "AZIENDA " and the
// name, asterisks again, then the messages; nothing without messages.
QStringList BloccoIncongruenze(const QString &azienda, const QStringList &controlli);

} // namespace vorkan::statutory
