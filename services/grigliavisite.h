#pragma once

#include "core/filters/visibilitavisite.h"

#include <Qt>

namespace vorkan::core {
class Database;
}

// The department and visit lists of the main window, filled into grid models.
namespace vorkan::services {

class TModelloGriglia;

constexpr int kColonnaCodiceVisita = 12;
constexpr int kColonnaEsameVisita = 13; // hidden: the exam text the "Tipo visita" sort uses

// The departments of the company ordered by name: code, name, the name of its site. One empty
// row without any; false, logged, when the database fails.
bool CaricaGrigliaReparti(int azienda, TModelloGriglia &griglia, core::Database *db = nullptr);

// The visits and exams of the employee, 14 columns. Pictures: 0 the open visit, the
// integrative exam and the forced due date. Only the visits the visibility shows, by
// default the logged-in user's. False, logged, when the database fails.
bool CaricaGrigliaVisiteDipendente(int dipendente, TModelloGriglia &griglia, core::Database *db = nullptr,
                                   const core::VisibilitaVisite &visibilita = core::VisibilitaUtenteCorrente());

// The visit list's sort: by "Tipo visita" the hidden exam text in the direction, then the
// date from the newest; any other column by itself.
void OrdinaVisite(TModelloGriglia &griglia, int colonna, Qt::SortOrder ordine);

} // namespace vorkan::services
