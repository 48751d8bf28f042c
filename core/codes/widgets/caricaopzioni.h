#pragma once

class QComboBox;
class QListWidget;

namespace vorkan::core {

class TOL_Opzioni;
class TOL_OpzioniVisita;

// Empties the combo and adds every option in code order, the empty text included, each
// item carrying the option's code as Qt::UserRole data (the room list: -1, 0, 1).
void CaricaCombo(const TOL_Opzioni &lista, QComboBox *combo);
// Empties the box and adds, tickable and unticked, every option whose text is not
// empty, with its code as Qt::UserRole data: code 0 is never offered.
void CaricaCheckList(const TOL_OpzioniVisita &lista, QListWidget *box);

} // namespace vorkan::core
