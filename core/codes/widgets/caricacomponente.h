#pragma once

#include "core/base/esito.h"

#include <QStringList>

#include <optional>

class QComboBox;
class QListWidget;
class QWidget;

namespace vorkan::core {

class TRL_Tabelle;

// Fills a control with the visible entries of the list's kind in description order; each
// item carries its code as Qt::UserRole data. The list is loaded again for the purpose.
// A combo (QComboBox) also lists the entry of code 0; with marked texts given, a marked
// description reads "(*) " + description and the items are sorted, the marks first. A
// list box (QListWidget) skips empty descriptions. Fails, with the control emptied, for
// a kind whose entries fill no control, and for a control of any other class.
Esito CaricaComponente(TRL_Tabelle &lista, QWidget *controllo,
                       const std::optional<QStringList> &testiMarcati = std::nullopt);
// The same for a check list: the items can be ticked and none is.
Esito CaricaCheckListBox(TRL_Tabelle &lista, QListWidget *box);
// The same for a list view: one item per entry, no icon.
Esito CaricaListView(TRL_Tabelle &lista, QListWidget *vista);
// Selects the item carrying the code in a combo filled by CaricaComponente. A code that is
// not offered (an entry made invisible since) is read from the list's kind and added at
// the end, so that a stored value shows and is kept; code 0, or a code no longer stored,
// leaves no choice. Fails only when the entry cannot be read.
Esito SelezionaCodice(QComboBox *combo, TRL_Tabelle &lista, int codice);

} // namespace vorkan::core
