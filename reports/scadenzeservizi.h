#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
}

// The services rendered to companies that expire in a period: the latest of each company
// and kind of service.
namespace vorkan::reports {

// One hit; dates null when missing.
struct TScadenzaServizi {
    QString NomeAzienda;
    QString Servizio; // the description of the kind; empty when the code table lacks it
    QDate DataServizio;
    QDate DataScadenza;
};

// Appends the latest service of each company and kind whose expiry lies in the period
// (an empty end is open, as the deadline lists take it), of active companies, for the user
// of the doctor-user rule (empty: nobody's). False, listed in errori, when the read fails;
// the hits read stay. nullptr is the data module's database.
[[nodiscard]] bool CercaScadenzeServizi(const QDate &da, const QDate &a, const QString &utente,
                                        std::vector<TScadenzaServizi> &risultato, QStringList &errori,
                                        core::Database *db = nullptr);

} // namespace vorkan::reports
