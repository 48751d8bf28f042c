#pragma once

#include "core/base/esito.h"
#include "core/db/comandosql.h"

#include <QDate>
#include <QString>

namespace vorkan::core {

class Database;

// The one due-date rule of every periodicity: add the months (a day past the end of the
// target month becomes its last day), then take one day off. A null date, or no months,
// gives a null date.
QDate CalcolaDataScadenza(const QDate &data, int mesi);
// The same by periodicity name; a null date when the name is not one of the 18.
QDate CalcolaDataScadenza(const QDate &data, const QString &periodicita);

// Months of a periodicity name, compared in capitals; 0 when it is not one of the 18.
int GetMesiPeriodicita(const QString &periodicita);

// Ranks of the combined periodicities, which have no months of their own, and of the
// periodicities that cannot be ranked.
inline constexpr int RangoBiennaleQuinquennale = 42;
inline constexpr int RangoBiennaleQuadriennale = 37;
inline constexpr int RangoNonClassificato = 999;

// A comparable rank of a periodicity, smaller for shorter ones: the months when not 0,
// else 42 for a description holding both "BIENNALE" and "QUINQUENNALE", 37 for one
// holding "BIENNALE" and "QUADRIENNALE", 999 otherwise.
int GetRangoPeriodicita(int mesi, const QString &descrizione);
// Back from a rank to a periodicity code of SCADENZE, scanning the entries by description:
// 999 the first whose description contains the text (any case), 42 and 37 the first
// holding both names, any other rank the first whose months equal it. 0 when none. A
// periodicity table that cannot be read is a failure, never that 0: the outcome holds the
// table's message and codice stays 0.
Esito GetCodiceScadenzaDaRango(int rango, const QString &descrizione, int &codice, Database *db = nullptr);
// Months of the periodicity entry; 0 unless exactly one entry has that code.
int GetMesiScadenza(int codiceScadenza, Database *db = nullptr);
// 30 → 1, 180 → 6, 365 → 12, 3650 → 120; any other number of days → 0.
int GiorniInMesi(int giorni);
// The 18 periodicity names, each quoted, joined by ", ", for an IN list.
QString ElencoNomiPeriodicita();
// The visits (table VISITE) whose deadline by their periodicity falls from da to a, whole
// days, the bounds bound as parameters. The periodicity is joined from COD_SCA; a visit
// whose periodicity is not one of the 18 never matches, and neither does any visit when
// the range is not a range.
ComandoSql CondizioneScadenzaVisite(const QDate &da, const QDate &a);

} // namespace vorkan::core
