#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
}

// The workplace inspections falling due in a period, and the companies never inspected.
namespace vorkan::reports {

// One hit; dates null when missing (a never-inspected company has neither).
struct TDati_Scadenza_Sopralluoghi {
    QString NomeAzienda;
    QString Stabilimento; // DES_STA " - " COM_STA " (" PRO_STA ")", the separators also when empty
    QDate DataSopralluogo;
    QDate DataScadenza;
    QString Dottore; // with several doctors: the company's first doctor
};

struct ParametriSopralluoghi {
    QDate DaData;
    QDate AData;
    QString Comune;    // site municipality, empty = any
    QString Provincia; // site province, empty = any; the never-inspected rows ignore it
    bool AncheMaiEffettuati = false;
    bool PiuMedici = false;
    QString Utente; // the doctor-user rule; empty: nobody's
};

// Appends, for each site of each active company, its latest inspection whose due date lies
// in the period; then, with AncheMaiEffettuati, one row per site (or one for a company
// without sites) of each active company never inspected. False, listed in errori, when a
// read fails; the hits read stay. nullptr is the data module's database.
[[nodiscard]] bool CercaScadenzeSopralluoghi(const ParametriSopralluoghi &parametri,
                                             std::vector<TDati_Scadenza_Sopralluoghi> &risultato,
                                             QStringList &errori, core::Database *db = nullptr);

} // namespace vorkan::reports
