#pragma once

// The code-table codes the visit window's grids look up one by one when they show the
// visit's lists, by kind: what the opening hands the code-table cache beforehand.

#include <QHash>
#include <QSet>

namespace vorkan::forms {

class ListeVisita;

// Kind -> the distinct codes of it that the lists' rows hold (the risks' and carcinogens'
// units, protections, allergies, substances, vaccinations, the programme's exams and
// periodicities, the blood and urine exams).
QHash<int, QSet<int>> CodiciVociGriglie(const ListeVisita &liste);

} // namespace vorkan::forms
