#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::billing {

// What the invoice of that number and year billed, whichever company the items belong
// to, as the plain text of "Dettagli Fattura": the visits by employee and date, the
// vaccinations, the services and the inspections, each section under its heading and
// only when it has an item; lines end with CR LF. False, listed, when a read fails.
[[nodiscard]] bool TestoDettaglioFattura(const QString &numero, int anno, QString &testo, QStringList &errori,
                                         core::Database *db = nullptr);

} // namespace vorkan::billing
