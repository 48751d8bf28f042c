#pragma once

#include <QDate>
#include <QString>

namespace vorkan::records {
class TR_Visita;
}

// What the visit bookmark lists share.
namespace vorkan::documents {

class ContestoComposizione;

// The line break inside a bookmark's value.
inline const QString kACapoSegnalibro = QStringLiteral("\r\n");

// prima + valore + dopo, or empty when the value is.
QString Prefissato(const QString &prima, const QString &valore, const QString &dopo = {});
// The Italian month name, a blank and the year; empty for the zero date.
QString MeseEAnno(const QDate &data);
// The street, then the CAP, the town and the province in parentheses, each after a
// blank and only when set.
QString IndirizzoCompleto(const QString &via, const QString &cap, const QString &comune, const QString &provincia);

// The signing doctor with the title: "Dr.ssa " for a woman of the doctors' table, else
// "Dr. ", through CorreggiTitoloDottore.
QString FirmaConTitolo(ContestoComposizione &contesto, records::TR_Visita &visita);

} // namespace vorkan::documents
