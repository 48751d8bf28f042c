/*
 * Asks the database for one row per exam type, with the latest dated visit of an employee, and
 * collects the rows in the caller's map.
 */
#include "records/employee_visit/ultimevisite.h"

#include "core/db/database.h"
#include "records/employee_visit/registro.h"

namespace vorkan::records {

using namespace core;

Esito UltimeVisitePerEsame(int dipendente, QHash<int, QDate> &ultime, Database *db)
{
    // Emptied first, so entries from an earlier employee cannot survive.
    ultime.clear();
    try {
        // The dates alone: the visits' whole rows would cost a batch more than its inserts.
        DatabaseOPredefinito(db)->SelezionaPerRiga(
            ComandoSql::ConParametri(u"SELECT COD_ESA, MAX(DAT_VIS) FROM VISITE WHERE COD_DIP = ?"
                                     " AND DAT_VIS IS NOT NULL GROUP BY COD_ESA"_qs,
                                     {dipendente}),
            [&](const fb::ResultSet &r) { ultime.insert(r.valore(0, 0).toInt(), r.valore(0, 1).toDate()); });
    } catch (const fb::Error &e) {
        qCWarning(registroDipendentiVisite).noquote()
            << "latest visits of employee" << dipendente << "not read:" << e.messaggio();
        // Rows arrive one at a time, so a failure midway would leave a partial map that looks
        // complete.
        ultime.clear();
        return Esito::fallito(MessaggioTabellaNonLetta(u"VISITE"_qs, e.messaggio()));
    }
    return Esito::riuscito();
}

} // namespace vorkan::records
