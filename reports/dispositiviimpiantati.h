#pragma once

#include "core/db/comandosql.h"
#include "reports/ricercadipendenti.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// The employees whose latest medical visit records an implanted electrical device.
namespace vorkan::reports {

// Every visit flagged with a device (DIS_ELE) that no later medical visit of its employee
// follows, by company, employee and date, narrowed by the doctor-user rule of `utente`
// (empty: nobody's). False, with `errore` (logged), when the read fails. nullptr is the
// data module's database.
[[nodiscard]] bool CercaDipendentiDispositiviImpiantati(const QString &utente, std::vector<TDati_Dipendenti> &risultato,
                                                        QString &errore, core::Database *db = nullptr);
// The statement of the search, for the benchmark's raw baseline. Throws fb::Error when the
// doctor-user rule cannot be read.
core::ComandoSql ComandoDipendentiDispositiviImpiantati(const QString &utente, core::Database *db = nullptr);

// The grid: "Nr.", "Azienda", "Nominativo", "Data visita", "Dispositivo" under the title
// "Dipendenti con dispositivi elettrici impiantati", rows numbered from 1 and then sorted
// by company, the numbers staying with their rows.
void RiempiGrigliaDispositivi(services::TModelloGriglia &griglia, const std::vector<TDati_Dipendenti> &dati);

} // namespace vorkan::reports
