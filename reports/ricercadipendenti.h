#pragma once

#include "core/db/comandosql.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
}

// The employee lists of the main window's buttons: suspended fitness judgements not
// superseded, overdue supplementary exams, open visits.
namespace vorkan::reports {

// One hit of an employee list; the visit date null when missing; the reason only for an
// open visit, the device only for the implanted-device search.
struct TDati_Dipendenti {
    QString NomeAzienda;
    QString NomeDipendente;
    QDate DataVisita;
    QString Motivo;
    QString Dispositivo;
};

// The three searches, in the order company, employee, visit date, for the user of the
// doctor-user rule (empty: nobody's). Each appends its hits; false, listed in errori, when
// a read fails. nullptr is the data module's database.
// Visits with a suspended fitness judgement and no later medical visit of the employee.
[[nodiscard]] bool CercaIdoneitaSospese(const QString &utente, std::vector<TDati_Dipendenti> &risultato,
                                        QStringList &errori, core::Database *db = nullptr);
// Supplementary exams not done and due by oggi, of active employees of active companies;
// one row per exam.
[[nodiscard]] bool CercaEsamiIntegrativiScaduti(const QDate &oggi, const QString &utente,
                                                std::vector<TDati_Dipendenti> &risultato, QStringList &errori,
                                                core::Database *db = nullptr);
// " FROM" and the condition of those exams, which the main window's button counts.
core::ComandoSql DaEsamiIntegrativiScaduti(const QDate &oggi);
// Every open visit, with its reason.
[[nodiscard]] bool CercaVisiteAperte(const QString &utente, std::vector<TDati_Dipendenti> &risultato,
                                     QStringList &errori, core::Database *db = nullptr);

} // namespace vorkan::reports
