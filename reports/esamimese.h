#pragma once

#include "core/db/comandosql.h"

#include <QList>
#include <QString>

#include <vector>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// The visits of chosen exam kinds counted month by month over one year.
namespace vorkan::reports {

struct TRisultato {
    QString Mese;  // "Gennaio" ... "Dicembre"
    QString Esame; // first letter upper case, the rest lower case
    int Numero = 0;
    bool operator==(const TRisultato &) const = default;
};

// The visits of the year of the exam kinds, over every company the doctor-user rule of
// `utente` leaves (empty: nobody's), by month and exam. False, with `errore` (logged),
// when the read fails. nullptr is the data module's database.
[[nodiscard]] bool CalcolaEsamiMese(int anno, const QList<int> &esami, const QString &utente,
                                    std::vector<TRisultato> &risultato, QString &errore, core::Database *db = nullptr);
// The statement of the count, for the benchmark's raw baseline. Throws fb::Error when the
// doctor-user rule cannot be read.
core::ComandoSql ComandoEsamiMese(int anno, const QList<int> &esami, const QString &utente,
                                  core::Database *db = nullptr);

// "Mese", "Esame", "Nr.": the month written on its first row only.
void RiempiGrigliaEsamiMese(services::TModelloGriglia &griglia, const std::vector<TRisultato> &risultato);

} // namespace vorkan::reports
