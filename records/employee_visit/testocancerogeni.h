#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::records {

class TR_Visita;

// One line per carcinogen of the visit, sorted, appended to `righe`: name, CAS number,
// kind, exposure with its unit and, when the time unit is set, its time.
void GeneraTestoCancerogeni(TR_Visita &visita, QStringList &righe);

// The text followed by the heading of the carcinogens and their lines; the text as it
// is when the visit has none.
QString AggiungiTestoCancerogeni(TR_Visita &visita, const QString &testo);

} // namespace vorkan::records
