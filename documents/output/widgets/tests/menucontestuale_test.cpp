/*
 * Checks a context menu filled from captions: earlier items go, the new ones keep the captions'
 * order, the menu opens at an offset from the mouse, and a triggered item reaches the callback.
 */
#include "documents/output/widgets/menucontestuale.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vorkan;

TEST(MenuContestuale, ItemsFromTheCaptionsPopUpBesideTheControl)
{
    QWidget controllo;
    controllo.resize(120, 30);
    QMenu menu;
    menu.addAction(u"vecchia"_qs);
    QStringList cliccate;
    const auto clic = [&cliccate](QAction *a) { cliccate.append(a->text()); };
    QCursor::setPos(200, 150);
    // Read back instead of taken as 200, 150, since not every platform lets a program move the
    // cursor.
    const QPoint mouse = QCursor::pos();
    documents::MostraMenuContestuale(&controllo, &menu, 20, clic, {u"Apri"_qs, u"Stampa"_qs, u"Invia"_qs}, 10);
    QStringList voci;
    for (QAction *a : menu.actions())
        voci.append(a->text());
    EXPECT_EQ(voci, (QStringList{u"Apri"_qs, u"Stampa"_qs, u"Invia"_qs}));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), mouse + QPoint(100, -10));
    // Third, then first: the callback must get the triggered item, whatever its place.
    menu.actions().at(2)->trigger();
    menu.actions().at(0)->trigger();
    EXPECT_EQ(cliccate, (QStringList{u"Invia"_qs, u"Apri"_qs}));

    // Shown again: the items are those of the new captions only.
    documents::MostraMenuContestuale(&controllo, &menu, 0, clic, {u"Uno"_qs}, 0);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().at(0)->text(), u"Uno"_qs);
}
