#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
}

// The vaccinations falling due in a period: by their stored expiry (precise mode) or by the
// deadline rules applied to each employee's latest medical visit (protocol mode), and the
// vaccinations the protocol foresees that the latest medical visit lacks.
namespace vorkan::reports {

// One hit. Dates null when missing.
struct TDati_Scadenza_Vaccinazioni {
    QString NomeAzienda;
    QString Reparto;        // the employee's current department
    QString NomeDipendente;
    QString Vaccinazione;   // the vaccine; the kind's name for a foreseen one
    QDate DataVaccinazione;
    int MesiValidita = 0;   // protocol mode only
    QDate DataScadenza;
    QString Note;           // with the accented vowels rewritten
    int Obbligo = 0;        // 0 none, 1 "O", 2 "R", 3 "C"
    int CodDipendente = 0;
};

struct ParametriVaccinazioni {
    QDate DaData;
    QDate AData;
    int CodiceAzienda = 0; // 0: any
    int CodiceReparto = 0; // 0: any
    QList<int> Tipi;       // kinds 1 to 9
    bool SoloDatePrecise = false;
    bool AnchePreviste = false;
    QString Utente;        // the doctor-user rule; empty: nobody's
    QDate Oggi;            // the in-service day; null: today
};

struct RisultatoVaccinazioni {
    std::vector<TDati_Scadenza_Vaccinazioni> trovate;
    std::vector<TDati_Scadenza_Vaccinazioni> previste;
    int visiteEsaminate = 0; // the latest medical visits whose vaccinations were read
};

// Appends the hits; one found row per employee and kind in precise mode (the earliest
// vaccination), the latest expiry of each latest medical visit and kind in protocol mode.
// The rules, the employees, the names of vaccines, departments and companies, the employees'
// own rows, the job roles' rows and today's history are read once; the foreseen rows read the
// employees again, in name order.
// False, listed in errori, when a read fails; the hits read stay. nullptr is the data
// module's database.
[[nodiscard]] bool CercaScadenzeVaccinazioni(const ParametriVaccinazioni &parametri, RisultatoVaccinazioni &risultato,
                                             QStringList &errori, core::Database *db = nullptr);

// Whether a row of VAC_SCADENZE has days above 0; false also when it cannot be read (listed).
bool ScadenzeVaccinazioniImpostate(QStringList &errori, core::Database *db = nullptr);

// "è", "ò", "à", "ì" become "e'", "o'", "a'", "i'"; nothing else changes.
QString SostituisciAccenti(QString testo);

} // namespace vorkan::reports
