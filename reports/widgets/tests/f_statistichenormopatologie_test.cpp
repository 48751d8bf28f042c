/*
 * Checks the dialog that edits the filter on normopathologies, first on its own and then through
 * ApriStatisticheNormopatologie, which shows it modally on a filter. The first test looks at which
 * controls are left visible; the second confirms with everything set, then cancels after a change,
 * and compares the filter column by column.
 */
#include "reports/widgets/f_statistichenormopatologie.h"

#include "core/filters/filtri_visita.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "tests/support/controlli.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Every flag set and every side at "Dx/Sx", or the filter as it came.
void TuttoSpuntato(TF_StatisticheNormopatologie &d)
{
    // The list of conditions and the widgets share one index, and Lato() says which kind of widget
    // stands there: a combo box for a condition with a side, a check box otherwise. The static
    // casts rely on that match.
    const auto condizioni = forms::CondizioniNormopatologie();
    for (size_t i = 0; i < condizioni.size(); ++i) {
        QWidget *w = d.FR_Normopatologie->Condizione(int(i));
        if (condizioni[i].Lato()) {
            auto *c = static_cast<QComboBox *>(w);
            c->setCurrentIndex(c->findText(u"Dx/Sx"_qs));
        } else {
            static_cast<QCheckBox *>(w)->setChecked(true);
        }
    }
}

TEST(DialogoNormopatologie, OnlyTheConditionsAndTheirFourSides)
{
    TF_StatisticheNormopatologie d;
    EXPECT_EQ(d.windowTitle(), u"Statistiche: Normopatologie"_qs);
    EXPECT_TRUE(test::Controllo<QToolButton>(d, u"I_SetDefNormo"_qs)->isHidden());
    EXPECT_FALSE(test::Controllo<QToolButton>(d, u"I_DelNormo"_qs)->isHidden());
    EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(d, u"MLGB_Altro"_qs)->isHidden());
    for (const forms::GruppoNormopatologie &g : forms::GruppiNormopatologie())
        EXPECT_TRUE(test::Controllo<core::TML_Memo>(d, QString::fromUtf16(g.memo))->isHidden())
            << QString::fromUtf16(g.memo).toStdString();
    const auto *epicondilite = test::Controllo<core::TML_ComboBox>(d, u"MLCB_Epicondilite"_qs);
    // The stored criterion is the position in this list: 2 shows as "Sx" in the next test and 3 is
    // "Dx/Sx".
    EXPECT_EQ(epicondilite->count(), 4);
    EXPECT_EQ(epicondilite->itemText(3), u"Dx/Sx"_qs);
}

TEST(DialogoNormopatologie, ConfirmTakesEveryFlagAndSideCancelKeepsTheFilter)
{
    core::TFiltroVisitaNormopatologie filtro;
    filtro.SetASMA(true);
    filtro.SetEPICON(2);
    // Queued before the dialog opens, because ApriStatisticheNormopatologie blocks until it is
    // closed; the zero timer runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<TF_StatisticheNormopatologie *>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        // The filter shows: asthma ticked, epicondylitis "Sx".
        EXPECT_TRUE(d->findChild<QCheckBox *>(u"MLChB_Asma"_qs)->isChecked());
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*d, u"MLCB_Epicondilite"_qs)->currentText(), u"Sx"_qs);
        TuttoSpuntato(*d);
        d->PSB_Salva->click();
    });
    ASSERT_TRUE(ApriStatisticheNormopatologie(filtro));
    int flag = 0, lati = 0;
    for (size_t i = 0; i < core::ColonneNormopatologie.size(); ++i) {
        const bool lato = core::ColonneNormopatologie[i].lato;
        // Confirming after TuttoSpuntato must leave 3, "Dx/Sx", in the columns with a side and 1
        // in the plain flags. A control tied to the wrong column, or to none, shows up here with
        // its index.
        EXPECT_EQ(filtro.GetCriterio(int(i)), lato ? 3 : 1) << i;
        // The conditional yields one of the two counters itself, so exactly one is incremented for
        // each column: 47 + 6 = 53 in all.
        ++(lato ? lati : flag);
    }
    EXPECT_EQ(flag, 47);
    EXPECT_EQ(lati, 6);

    // A copy taken before the second dialog, to compare against after the cancel.
    const core::TFiltroVisitaNormopatologie prima = filtro;
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<TF_StatisticheNormopatologie *>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->findChild<QCheckBox *>(u"MLChB_Asma"_qs)->setChecked(false);
        d->PSB_Annulla->click();
    });
    // Asthma was unticked in the dialog, but the change must stay there: with Annulla the function
    // returns false and the filter keeps its 1.
    EXPECT_FALSE(ApriStatisticheNormopatologie(filtro));
    for (size_t i = 0; i < core::ColonneNormopatologie.size(); ++i)
        EXPECT_EQ(filtro.GetCriterio(int(i)), prima.GetCriterio(int(i))) << i;
}

} // namespace
