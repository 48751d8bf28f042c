#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::core {
class Database;
}

// The payment check: the invoices of every company or of one, by year, invoice-date range
// and payment state, with their payments, as the rows of its list.
namespace vorkan::billing {

struct CriteriControlloFatture {
    int azienda = 0;   // 0: every company
    QString anno;      // as typed; "0", empty or no number: any year
    QDate da, a;       // applied only when both are set and da is not after a
    int stato = 0;     // 0 any, 1 not paid, 2 paid, 3 deposit
};

struct RigaControlloFatture {
    QString azienda; // empty when the company is not found
    bool aziendaTrovata = true;
    QString estremi;
    QString importo;
    QString pagamenti;
    QString stato;
};

// The heading's criteria: "Anno  2025", " Periodo fatture dal dd/mm/yyyy al dd/mm/yyyy",
// " Stato fattura <state>", each only when it applies.
QString TestoCriteriControlloFatture(const CriteriControlloFatture &criteri);
// The rows of the matching invoices by year and number; false, with nothing listed and the
// reason in `errore`, when they cannot be read.
[[nodiscard]] bool CaricaControlloFatture(const CriteriControlloFatture &criteri, QList<RigaControlloFatture> &righe,
                                          QString &errore, core::Database *db = nullptr);

} // namespace vorkan::billing
