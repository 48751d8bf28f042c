#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vorkan::core {

class Database;

// What the code-table editor writes beside an entry: the components of a panel exam
// (ESA_ESAUS) and the extended description (TABELLE2). Run inside the caller's unit of
// work, so that the entry and these rows are written together.

// One component of a panel exam: a urine/blood exam entry at its position.
struct ComponenteEsame {
    int codice = 0;
    int progr = 0;
    QString descrizione;
};

// The components of the exam, by position. Throws fb::Error.
std::vector<ComponenteEsame> CaricaComponentiEsame(int codiceEsame, Database *db = nullptr);
// Replaces the components of the exam: row i (from 0) is stored with PROGR i + 1, and a
// row without a component leaves its position unused. Throws fb::Error.
void ScriviComponentiEsame(int codiceEsame, const std::vector<std::optional<int>> &righe, Database *db = nullptr);
// Replaces the extended description of the entry; a text that is blank once trimmed
// deletes it. Throws fb::Error.
void ScriviDettaglioTabella(int tipoTabella, int codice, const QString &testo, Database *db = nullptr);

} // namespace vorkan::core
