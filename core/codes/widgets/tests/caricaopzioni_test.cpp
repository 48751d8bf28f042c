/*
 * Checks that loading options into a combo or a check list replaces what the widget held, and that
 * each entry carries its code under Qt::UserRole.
 */
#include "core/codes/opzionivisita.h"
#include "core/codes/widgets/caricaopzioni.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace vorkan::core;

namespace {

using Voci = QList<std::pair<QString, int>>;

Voci voci(const QComboBox &c)
{
    Voci v;
    for (int i = 0; i < c.count(); ++i)
        v.append({c.itemText(i), c.itemData(i, Qt::UserRole).toInt()});
    return v;
}

TEST(CaricaOpzioni, ComboOffersTheEmptyItemWithItsCode)
{
    QComboBox combo;
    combo.addItem(u"vecchia"_qs);
    CaricaCombo(TOL_TipoVisita(), &combo);
    // The whole content is compared, so the entry added before the load must be gone.
    EXPECT_EQ(voci(combo),
              (Voci{{QString(), 0}, {u"Preventiva"_qs, 1}, {u"Periodica"_qs, 2}, {u"Straordinaria"_qs, 3}}));
    // Loaded over the previous options: here 0 is a real choice, so the empty item carries -1.
    CaricaCombo(TOL_AmbienteAudio(), &combo);
    EXPECT_EQ(voci(combo), (Voci{{QString(), -1}, {u"Cabina silente"_qs, 0}, {u"Ambiente silenzioso"_qs, 1}}));
}

TEST(CaricaOpzioni, CheckListLeavesOutCodeZero)
{
    QListWidget box;
    box.addItem(u"vecchia"_qs);
    CaricaCheckList(TOL_TipoVisitaPeriodica(), &box);
    ASSERT_EQ(box.count(), 9);
    for (int i = 0; i < box.count(); ++i) {
        // Row 0 holds code 1 and row 8 code 9.
        EXPECT_EQ(box.item(i)->data(Qt::UserRole).toInt(), i + 1);
        EXPECT_FALSE(box.item(i)->text().isEmpty());
        EXPECT_EQ(box.item(i)->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(box.item(3)->text(), u"fine rapporto di lavoro"_qs);
}

} // namespace
