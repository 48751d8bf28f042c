#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::records {
class TR_Vis_Lav_Prec;
class TR_Visita;
} // namespace vorkan::records

// The work history of a visit (its previous jobs) as the medical record and its bookmark
// lists write it.
namespace vorkan::documents {

class ContestoComposizione;

// The job's period: both dates as "dd/mm/yyyy al dd/mm/yyyy" when both are set, else
// PERIODO in capitals; empty for none.
QString PeriodoLavoroPrecedente(const records::TR_Vis_Lav_Prec &lavoro);
// The risks in pieces of 50 characters from the start (none for an empty text).
QStringList PezziRischiLavoro(const QString &rischi);
// The value left-aligned and padded with blanks to 50 characters, as the columns ask.
QString ValoreColonnaLavoro(const QString &valore);

// Appends the work history to righe: with compatto one line per job ("azienda: " ...
// "rischi: "), else one item per job holding its column lines, each ended by a line
// break; then an empty line and "Esposizioni precedenti: " Sì/No. A complete description
// of a job stands alone for it.
void TestoAnamnesiLavorativa(ContestoComposizione &contesto, records::TR_Visita &visita, QStringList &righe,
                             bool compatto);

} // namespace vorkan::documents
