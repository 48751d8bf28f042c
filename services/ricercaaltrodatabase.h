#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::core {
class Database;
}

// The searches by name of the search windows, on the database they are given (the current
// one or another file of the database folder). The name is matched literally, as the
// database's case-sensitive LIKE finds it inside the stored name.
namespace vorkan::services {

struct AziendaTrovata {
    int codice = 0;
    QString nome;
    QString comune; // COM_LEG
};

struct DipendenteTrovato {
    int codice = 0;
    QString nome;
    QString stato; // the description of the employee's state
    QString comuneNascita;
    QDate dataNascita;
    // Reached through the employee's department: empty when it points to none.
    int azienda = 0;
    QString nomeAzienda;
    int reparto = 0;
    QString nomeReparto;
};

// With a doctor name only the companies that doctor follows (MED_LAV) are found, and the
// employees of those companies.
core::Esito CercaAziendePerNome(core::Database &db, const QString &nome, const QString &dottore,
                                QList<AziendaTrovata> &trovate);
// An employee is found only when his state is an employee-state code and his company exists.
core::Esito CercaDipendentiPerNome(core::Database &db, const QString &nome, const QString &dottore,
                                   QList<DipendenteTrovato> &trovati);

} // namespace vorkan::services
