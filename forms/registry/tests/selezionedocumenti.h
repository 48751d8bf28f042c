#pragma once

#include "core/documents/widgets/grigliadocumenti.h"

#include <QItemSelectionModel>
#include <QStringList>

namespace vorkan::test {

// Selects the document rows of those names (without extension) as a user does with the
// control key; the first becomes the current row. False when a name is not listed.
[[nodiscard]] inline bool SelezionaDocumenti(core::TGrigliaDocumenti &g, const QStringList &nomi)
{
    g.clearSelection();
    for (qsizetype i = 0; i < nomi.size(); ++i)
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.item(r, 0) && g.item(r, 0)->text() == nomi[i]) {
                if (i == 0)
                    g.setCurrentCell(r, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                else
                    g.selectionModel()->select(g.model()->index(r, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
    return g.RigheSelezionate().size() == nomi.size();
}

} // namespace vorkan::test
