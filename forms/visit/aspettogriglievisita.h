#pragma once

// How the visit's grids show their rows and which of their cells the user may edit, found by
// the grid's name, so that each grid's refill paints the same way.

#include <QStyledItemDelegate>

class QTableWidget;

namespace vorkan::forms {

// Paints the data rows of a visit grid as that grid shows them: rows alternating white and
// light with the first column bold (the previous-job grid without a bold column), the risk
// grid's two fitness marks centred and bold, the further exams' exam column bold. Called after
// a refill and after its sorting, since the colours go by the row's place. Cells without an
// item and grids without a rule are left alone.
void ColoraGrigliaVisita(QTableWidget *griglia);

// The editing and alignment a visit grid keeps through its reloads, set once with the grid: the
// blood and urine grid edits its result and notes columns only (the empty row's cells too), the
// documents grid shows every size right-aligned. Other grids are left as made.
void PreparaGrigliaVisita(QTableWidget *griglia);

// Whether a double click on the visit grid opens its row's edit command: the allergies,
// previous jobs, carcinogens, programme, protections, risks, further exams and documents.
bool ModificaConDoppioClic(const QTableWidget *griglia);

// Shows its column's texts right-aligned whatever alignment the cells carry.
class DelegatoAllineatoADestra final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *opzione, const QModelIndex &indice) const override;
};

} // namespace vorkan::forms
