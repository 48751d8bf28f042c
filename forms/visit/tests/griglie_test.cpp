/*
 * Checks the look and the editing of the visit grids, both chosen by the object name of the table.
 * ColoraGrigliaVisita is run on small tables and the background, bold and alignment of single
 * cells are compared, then run again after a sort or a manual change to see that it follows the
 * present rows and signals only real changes. PreparaGrigliaVisita is checked through the delegate
 * it leaves on each column.
 */
#include "forms/visit/aspettogriglievisita.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <memory>

using namespace vorkan::forms;

namespace {

// Expected background of the odd rows, counted from zero; even rows are white.
const QColor kChiaro = QColor::fromRgb(0xF1F5FA);

// A grid of the name with three data rows of eight cells, every cell holding an item but
// the last row's first one.
std::unique_ptr<QTableWidget> Griglia(const QString &nome)
{
    auto g = std::make_unique<QTableWidget>(3, 8);
    // The name must be set before painting or preparing, since it selects the rules that apply to
    // the grid.
    g->setObjectName(nome);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            if (r != 2 || c != 0)
                g->setItem(r, c, new QTableWidgetItem(u"x"_qs));
    return g;
}

TEST(AspettoGriglieVisita, EachGridPaintsItsRowsByTheirPlace)
{
    struct Caso {
        const char16_t *griglia;
        int riga, colonna;
        QColor sfondo; // invalid: the item's own, untouched
        bool grassetto, centrato;
    };
    // Bold follows the column and differs by grid: column 0 for ASG_Cancerogeni, columns 6 and 7,
    // also centred, for ASG_Rischi, column 1 for ASG_AccInt. The rows of ASG_AccInt and ASG_Esaus
    // get no background.
    const Caso casi[] = {
        {u"ASG_Cancerogeni", 0, 0, Qt::white, true, false},
        {u"ASG_Cancerogeni", 1, 0, kChiaro, true, false},
        {u"ASG_Cancerogeni", 1, 6, kChiaro, false, false},
        {u"ASG_Cancerogeni", 2, 3, Qt::white, false, false},
        {u"ASG_Allergie", 1, 1, kChiaro, false, false},
        {u"ASG_DiagPri", 0, 0, Qt::white, true, false},
        {u"ASG_Infortuni", 1, 0, kChiaro, true, false},
        {u"ASG_AnamnesiLavorativa", 0, 0, Qt::white, false, false},
        {u"ASG_AnamnesiLavorativa", 1, 0, kChiaro, false, false},
        {u"ASG_Rischi", 1, 6, kChiaro, true, true},
        {u"ASG_Rischi", 0, 7, Qt::white, true, true},
        {u"ASG_Rischi", 0, 5, Qt::white, false, false},
        {u"ASG_AccInt", 1, 1, QColor(), true, false},
        {u"ASG_AccInt", 1, 0, QColor(), false, false},
        {u"ASG_Esaus", 1, 0, QColor(), false, false},
    };
    for (const Caso &c : casi) {
        const QString nome = QString::fromUtf16(c.griglia);
        SCOPED_TRACE(testing::Message() << nome.toStdString() << " " << c.riga << "," << c.colonna);
        auto g = Griglia(nome);
        ColoraGrigliaVisita(g.get());
        const QTableWidgetItem *cella = g->item(c.riga, c.colonna);
        ASSERT_TRUE(cella);
        // A new item has no brush, so NoBrush shows that painting left the background alone.
        if (c.sfondo.isValid())
            EXPECT_EQ(cella->background().color(), c.sfondo);
        else
            EXPECT_EQ(cella->background().style(), Qt::NoBrush);
        EXPECT_EQ(cella->font().bold(), c.grassetto);
        EXPECT_EQ(cella->textAlignment() == Qt::AlignCenter, c.centrato);
        // The empty cell stays empty.
        EXPECT_FALSE(g->item(2, 0));
    }
}

TEST(AspettoGriglieVisita, ARepaintAfterTheRowsMovedFollowsTheirNewPlace)
{
    auto g = Griglia(u"ASG_Protezioni"_qs);
    g->item(0, 0)->setText(u"Otoprotettori"_qs);
    g->item(1, 0)->setText(u"Guanti"_qs);
    ColoraGrigliaVisita(g.get());
    // Sorting moves the items together with their colours: "Guanti" arrives in row 0 still
    // carrying the light background of row 1. Only the second painting puts the stripes right.
    g->sortItems(0);
    ColoraGrigliaVisita(g.get());
    // The row without a first cell sorts last.
    EXPECT_EQ(g->item(0, 0)->text(), u"Guanti"_qs);
    EXPECT_EQ(g->item(0, 0)->background().color(), Qt::white);
    EXPECT_EQ(g->item(1, 0)->text(), u"Otoprotettori"_qs);
    EXPECT_EQ(g->item(1, 0)->background().color(), kChiaro);
    EXPECT_EQ(g->item(1, 3)->background().color(), kChiaro);
    EXPECT_EQ(g->item(2, 1)->background().color(), Qt::white);
}

// The views and the window's change watch hear of every repainted cell, and of nothing when
// a repaint changes nothing (which must not mark the visit changed).
TEST(AspettoGriglieVisita, ARepaintTellsTheChangedRowsAndOnlyThem)
{
    auto g = Griglia(u"ASG_Rischi"_qs);
    // Created once the items are in place, so the signals counted are those of the painting.
    QSignalSpy cambi(g->model(), &QAbstractItemModel::dataChanged);
    ColoraGrigliaVisita(g.get());
    // One signal per row, from column 0 to column 7, even for the last row, whose first cell has
    // no item.
    ASSERT_EQ(cambi.size(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(cambi.at(r).at(0).toModelIndex(), g->model()->index(r, 0));
        EXPECT_EQ(cambi.at(r).at(1).toModelIndex(), g->model()->index(r, 7));
    }
    cambi.clear();
    ColoraGrigliaVisita(g.get());
    EXPECT_EQ(cambi.size(), 0);
    // A row changed by hand is the one told.
    g->item(1, 6)->setTextAlignment(Qt::AlignLeft);
    // Changing the alignment sends a signal of its own, which must be dropped before counting
    // those of the repaint.
    cambi.clear();
    ColoraGrigliaVisita(g.get());
    ASSERT_EQ(cambi.size(), 1);
    EXPECT_EQ(cambi.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(g->item(1, 6)->textAlignment(), int(Qt::AlignCenter));
}

TEST(AspettoGriglieVisita, TheBloodAndUrineGridEditsOnlyItsResultAndNotes)
{
    struct Caso {
        const char16_t *griglia;
        int riga, colonna;
        bool modificabile;
    };
    const Caso casi[] = {
        {u"ASG_Esaus", 0, 0, false}, {u"ASG_Esaus", 0, 1, false}, {u"ASG_Esaus", 0, 2, true},
        {u"ASG_Esaus", 1, 3, true},  {u"ASG_Esaus", 2, 0, false}, {u"ASG_Allergie", 0, 0, true},
    };
    for (const Caso &c : casi) {
        const QString nome = QString::fromUtf16(c.griglia);
        SCOPED_TRACE(testing::Message() << nome.toStdString() << " " << c.riga << "," << c.colonna);
        auto g = Griglia(nome);
        // Cuts the table to the four columns used by the cases before the delegates are set.
        g->setColumnCount(4);
        PreparaGrigliaVisita(g.get());
        const QModelIndex indice = g->model()->index(c.riga, c.colonna);
        // The editor has both the viewport and this pointer as owner. It is declared after the
        // grid and so destroyed first, which takes it off its parent and avoids a double delete.
        std::unique_ptr<QWidget> editor(
            g->itemDelegateForIndex(indice)->createEditor(g->viewport(), QStyleOptionViewItem(), indice));
        // A locked column is recognised by a delegate that returns no editor: columns 0 and 1 of
        // ASG_Esaus, while the same column 0 opens in ASG_Allergie.
        EXPECT_EQ(editor != nullptr, c.modificabile);
    }
}

} // namespace
