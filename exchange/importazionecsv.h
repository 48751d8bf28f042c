#pragma once

#include "exchange/inserimentodipendenti.h"

#include <QString>
#include <QStringList>

// The employee import from a ";"-separated text file of 19 fields, no header, one
// employee per line: full name, sex, birth town, province and date, fiscal code,
// residence town and province, address, telephone, the family doctor's name, town,
// province, address and telephone, hiring date, job role, nationality, e-mail.
namespace vorkan::exchange {

// Inserts one employee per line that is not blank into the company and department, each
// line through InserisciDipendenteImportato, and counts it as inserted or not inserted.
// The file is read as UTF-8 when it is (a BOM or valid text), else as Windows-1252 with a
// line in the log saying so. False, with the reason in `errore` and nothing imported, when
// the file cannot be read.
[[nodiscard]] bool ImportaDipendentiCsv(const QString &file, int codiceAzienda, int codiceReparto, QStringList &log,
                                        ContatoriImportazione &contatori, QString &errore,
                                        CacheImportazioneDipendenti &cache);

// One line, ending with ";" (fields after the 19th ignored, missing ones empty and not
// checked): whether its employee was inserted.
bool ImportaRigaDipendenteCsv(const QString &riga, QStringList &log, int codiceAzienda, int codiceReparto,
                              CacheImportazioneDipendenti &cache);

} // namespace vorkan::exchange
