#pragma once

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;

namespace vorkan::core {
class Database;
class TRL_Tabelle;
}

// The code-table combos of the employee windows: filled with the visible entries of one
// kind (CaricaComponente), read and set by code. A failed read is told.
namespace vorkan::forms {

void RiempiComboTabella(QComboBox *combo, int tipo, core::Database *db,
                        const std::optional<QStringList> &marcati = std::nullopt);
// Fills each list with the entries of its kind among code-table rows read once for a whole
// window, in their order, none chosen; a kind may fill several lists.
void RiempiCombiDaTabelle(const std::vector<std::pair<QComboBox *, int>> &liste, const core::TRL_Tabelle &voci);
// Selects the entry of the code (0: none).
void SelezionaComboTabella(QComboBox *combo, int tipo, int codice, core::Database *db);
// The code of the chosen entry; 0 when none is.
int CodiceCombo(const QComboBox *combo);
// A new entry of the kind through the code-table editor: its code and description when it
// was confirmed and saved (a failure has been told), nothing otherwise.
struct VoceNuova {
    int codice = 0;
    QString descrizione;
};
std::optional<VoceNuova> NuovaVoceTabella(int tipo, core::Database *db);
// Selects the entry whose text is the description, marked or not; false when none is.
bool SelezionaTestoCombo(QComboBox *combo, const QString &descrizione);

} // namespace vorkan::forms
