/*
 * Gives each shown column the largest of three widths: a preset for its list kind, the size hint
 * of its content and the size hint of its title.
 */
#include "core/files/widgets/colonnegriglia.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <iterator>

namespace vorkan::core {

void ImpostaColonneGriglia(int tipo, QTableView *griglia)
{
    static constexpr int aziende[] = {19, 19, 40, 275, 90, 90, 90, 90, 90, 90, 100, 100, 80, 80, 100, 30};
    static constexpr int reparti[] = {40, 300, 300};
    if (!griglia || !griglia->model())
        return;
    QHeaderView *intestazione = griglia->horizontalHeader();
    // Public only on the item-view base.
    const QAbstractItemView *vista = griglia;
    const int colonne = griglia->model()->columnCount();
    for (int c = 0; c < colonne; ++c) {
        if (griglia->isColumnHidden(c))
            continue;
        // Kinds without a table and columns past a table's end keep 0, leaving the two hints to
        // decide: kind 2 starts column 1 from 300 but column 3 from 0.
        int base = 0;
        if (tipo == 1 && c < int(std::size(aziende)))
            base = aziende[c];
        else if (tipo == 2 && c < int(std::size(reparti)))
            base = reparti[c];
        else if (tipo == 3 && c == 0)
            base = 40;
        intestazione->resizeSection(c, std::max({base, vista->sizeHintForColumn(c), intestazione->sectionSizeHint(c)}));
    }
}

} // namespace vorkan::core
