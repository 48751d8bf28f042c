#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QTabWidget;
class QTableView;
class QWidget;

namespace vorkan::test {

// The faults of a shown window's layout, one line each: a visible control that overlaps a
// visible sibling, one that reaches outside its parent's contents rectangle, one laid out
// smaller than its minimum size (its text or frame cut). The parts of composite controls
// (a combo's edit, a list's scroll bars) are the control's own business and not looked at.
QStringList DifettiLayout(const QWidget *finestra);

// The cells of the view whose text is wider than their column or taller than their row,
// as "row,column".
QStringList CelleTagliate(const QTableView *vista);

// The picture buttons of the window whose caption shows twice (on the button and in a label
// of the same text) or not at all (the button shows only a missing picture).
QStringList DidascalieDoppie(const QWidget *finestra);

// The device pixel ratio the run renders at: VORKAN_RAPPORTO_PIXEL when set (the second
// run of the layout tests sets it beside QT_SCALE_FACTOR), else 1.
qreal RapportoPixelAtteso();

// Shows the window, lets it lay out and paint, renders it and checks it: the rendering's
// device pixel ratio is the expected one and DifettiLayout finds nothing.
::testing::AssertionResult LayoutCorretto(QWidget *finestra);

// LayoutCorretto for each visible tab of the page control in turn, at the size the window
// opened at: a page taller than the window must not squash its rows, and the window fits
// the screen's free area.
::testing::AssertionResult LayoutSchedeCorretto(QWidget *finestra, QTabWidget *schede);

// A window in one of its variants, for the table of a folder's layout test: crea builds it
// as the variant has it, and the result frees (or closes) it when the last copy goes.
struct VarianteFinestra {
    QString nome;
    std::function<std::shared_ptr<QWidget>()> crea;
};

// Builds each variant in turn and checks its layout, the variant's name on any failure.
void ControllaVarianti(const QList<VarianteFinestra> &varianti);

} // namespace vorkan::test
