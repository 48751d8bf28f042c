#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// Company-wide closing sections of the plain-text health report: the employees with more
// than one medical visit in the period, those with extraordinary medical visits, and the
// accident, occupational-disease and absence figures. Each appends to righe; with
// avanzamento the progress display shows the section's caption first. The dates and the
// sites are bound values. A read that fails is the Esito, with nothing appended.
namespace vorkan::documents {

// 73 "=".
QString RigaUguale();

// Under its heading, each employee with two or more medical visits of the company in the
// period (of the given sites), by name; under the name every such visit, oldest first, as
// its date and visit type.
core::Esito GeneraTestoDipendentiPiuVisite(int codiceAzienda, const QList<int> &stabilimenti, const QDate &da,
                                           const QDate &a, bool avanzamento, QStringList &righe,
                                           core::Database *db = nullptr);
// The same for the employees with an extraordinary medical visit in the period, each
// with all its medical visits of the period.
core::Esito GeneraTestoDipendentiVisiteStraordinarie(int codiceAzienda, const QList<int> &stabilimenti,
                                                     const QDate &da, const QDate &a, bool avanzamento,
                                                     QStringList &righe, core::Database *db = nullptr);

// The occupational diseases dated in the period on the company's visits (of the given
// sites), oldest visit first; one disease, date and employee is one entry.
struct MalattiaProfessionale {
    QString nome;        // the employee's
    QString descrizione; // DES_MAL
    QString data;        // "dd/mm/yyyy"
};
core::Esito ElencoMalattieProfessionali(int codiceAzienda, const QList<int> &stabilimenti, const QDate &da,
                                        const QDate &a, QList<MalattiaProfessionale> &malattie,
                                        core::Database *db = nullptr);

// Four empty lines; then, when conFigure, the number of accidents, the number of
// occupational diseases dated in the period on the company's visits (of the given sites;
// one disease, date and employee counts once) with a line for each, and the days of
// absence, which are never filled.
core::Esito GeneraTestoInfortuniMalattie(int codiceAzienda, const QList<int> &stabilimenti, const QDate &da,
                                         const QDate &a, bool avanzamento, bool conFigure, int numeroInfortuni,
                                         QStringList &righe, core::Database *db = nullptr);

} // namespace vorkan::documents
