#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::core {
class Database;
}

// The employee spreadsheet: the first sheet, "Dati dipendente", row 1 the headers of
// columns A to T (with the visit's columns U to AA when asked), one employee a row, every
// value written as text.
namespace vorkan::exchange {

struct PeriodoVisite {
    QDate da;
    QDate a;
};

// The headers of row 1: A to T, with U to AA for the export with visits.
QStringList IntestazioniFoglioDipendenti(bool conVisite);

// Writes the employees of the company (of the department when its code is not 0),
// ordered by name, into a new workbook saved as the file (one present is replaced; an
// ".xlsx" as it is, any other name as Excel 97). With a period, U to AA come from the
// newest medical visit of the employee dated in it, both ends included. Returns the errors
// met, each on a line of its own after a line break; empty when all went well.
QString ScriviFoglioDipendenti(const QString &file, int codiceAzienda, int codiceReparto,
                               const std::optional<PeriodoVisite> &periodo, core::Database *db = nullptr);

// The final message of the export.
QString MessaggioEsportazioneDipendenti(const QString &errori);

} // namespace vorkan::exchange
