#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The yearly figures of one company (or one of its sites) for the Allegato 3B, read from
// the archive by the yearly counters of services/reports_data.
namespace vorkan::statutory {

class TOggetto_Allegato3B_2016;
struct TOggetto_Allegato3B_2008;

// Fills the 2016 object for the year: identity, physician, head counts, diseases,
// visits and judgements, subjects, risks, alcohol and drugs. Null period bounds are
// 01/01 and 31/12 of the year; the surname and first name are the physician's as typed.
// With contaAttivi, head counts not recorded for (company, year, site) are the active
// employees at 30/06 and 31/12. The employees of an unknown judgement go to avvisi, those
// counted without a sex to DipendentiSenzaSesso. The
// doctor is the record the physician fields come from in a practice with several
// doctors (empty: the company's signing doctor). A failed count ends the preparation
// with "Errori occorsi durante la preparazione valori : " and the reason; the object
// then keeps what was filled so far and nothing may be written from it.
core::Esito PreparaValoriAllegato3B(int azienda, int stabilimento, int anno, QDate da, QDate a, const QString &cognome,
                                    const QString &nome, TOggetto_Allegato3B_2016 &dati, bool contaAttivi,
                                    QStringList &avvisi, const QString &dottore, core::Database *db = nullptr);

// Fills the 2008 object on the calendar year, every doctor's visits counted; the
// period, the count flag and the doctor of the 2016 preparation have no part here.
core::Esito PreparaValoriAllegato3B2008(int azienda, int stabilimento, int anno, const QString &cognome,
                                        const QString &nome, TOggetto_Allegato3B_2008 &dati, QStringList &avvisi,
                                        core::Database *db = nullptr);

} // namespace vorkan::statutory
