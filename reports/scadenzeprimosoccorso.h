#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
}

// The three-yearly training of the company's first-aid staff (person kind 6) or safety
// representatives (kind 7) falling due in a period.
namespace vorkan::reports {

// One hit; dates null when missing or the zero date.
struct TDati_Scadenza_PrimoSoccorso {
    QString NomeAzienda;
    QString Nome;
    QDate DataFormazione;    // DT_INIT
    QDate DataAggiornamento; // DT_AGGTO
};

struct ParametriPrimoSoccorso {
    int TipoPersona = 6; // 6 first aid, 7 safety representative
    QDate DaData;
    QDate AData;
    bool AncheGiaScadute = false;  // training due before the period
    bool AncheSenzaDate = false;   // both dates empty or the zero date
    QString Utente;                // the doctor-user rule; empty: nobody's
};

// Appends the active persons of active companies whose training is due (1095 days after
// the later of DT_INIT and DT_AGGTO; never with DT_AGGTO alone) in the period, and those
// the options add. False, listed in errori, when the read fails; the hits read stay.
// nullptr is the data module's database.
[[nodiscard]] bool CercaScadenzePrimoSoccorso(const ParametriPrimoSoccorso &parametri,
                                              std::vector<TDati_Scadenza_PrimoSoccorso> &risultato,
                                              QStringList &errori, core::Database *db = nullptr);

} // namespace vorkan::reports
