#pragma once

// The health report's blocks that the rich-text report writes after its departments and
// in its company part: the pathology summary and the employee statistics.

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class ConteggioPatologie;
class Editor;

// The heading block (rulers of two blanks and 89 "*", "  Patologie" in Verdana 12 bold),
// then each group with a count: an empty line, its heading in Courier New 10 bold and its
// lines in Courier New 8. Justified.
void ScriviRiepilogoPatologie(Editor &editor, const ConteggioPatologie &conteggio, bool risparmioInchiostro);

// The counts of the surveilled, not surveilled and visited employees and the eight age
// bands from 16 to 79, in Courier New 10, referred to the period end. The warnings of the
// bands under 16 and 80 and over go to avvisi. A read that fails writes nothing.
core::Esito ScriviStatisticheDipendenti(Editor &editor, records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                        const QDate &da, const QDate &a, QStringList &avvisi,
                                        bool risparmioInchiostro);

} // namespace vorkan::documents
