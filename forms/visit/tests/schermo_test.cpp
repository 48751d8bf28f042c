// The visit window on the smallest common laptop screen, 1366x768: every page and side-menu
// sub-page fits its width, and the side menu's items keep one height.
#include "forms/visit/f_visita.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class SchermoVisita : public test::ProvaVisita
{
protected:
    // What a user can see of the page area: none of it needs scrolling sideways, and every
    // shown button and combo lies within the viewport.
    static void ControllaPagina(TF_Visita &f, const std::string &dove)
    {
        QApplication::processEvents();
        auto *area = f.findChild<QScrollArea *>(u"SA_Pagine"_qs);
        ASSERT_TRUE(area);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << dove;
        const QRect vista = area->viewport()->rect();
        QList<QWidget *> controlli;
        for (QAbstractButton *b : area->widget()->findChildren<QAbstractButton *>())
            controlli << b;
        for (QComboBox *c : area->widget()->findChildren<QComboBox *>())
            controlli << c;
        for (QWidget *w : std::as_const(controlli)) {
            if (!w->isVisible() || qobject_cast<QTabWidget *>(w->parentWidget()))
                continue;
            const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            EXPECT_LE(r.right(), vista.right()) << dove << " " << w->objectName().toStdString();
        }
    }
};

TEST_F(SchermoVisita, EveryPageFitsALaptopScreen)
{
    for (const int tipo : {1, 2}) {
        auto v = Visita(NuovaVisita(test::kVisitaMedica, 10, tipo));
        auto f = Apri(*v);
        f->resize(1366, 738);
        f->show();
        QApplication::processEvents();
        QTabWidget *pagine = test::Controllo<QTabWidget>(*f, u"PageControl1"_qs);
        for (int i = 0; i < pagine->count(); ++i) {
            if (!pagine->isTabVisible(i))
                continue;
            pagine->setCurrentIndex(i);
            const std::string nome = std::to_string(tipo) + " " + pagine->tabText(i).toStdString();
            ControllaPagina(*f, nome);
            if (pagine->widget(i) != test::Controllo<QWidget>(*f, u"TS_VisitaMedica"_qs))
                continue;
            QListWidget *menu = test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs);
            for (int r = 0; r < menu->count(); ++r) {
                menu->setCurrentRow(r);
                ControllaPagina(*f, nome + " / " + menu->item(r)->text().toStdString());
            }
        }
    }
}

// The menu's items keep one line in both layouts, the same on the first opening (general
// layout) and the next (periodic layout), and each has its picture.
TEST_F(SchermoVisita, TheSideMenuKeepsOneLineItemsWithTheirPictures)
{
    QList<int> altezze;
    for (int volta = 0; volta < 2; ++volta) {
        auto v = Visita(NuovaVisita(test::kVisitaMedica, 10, 2));
        auto f = Apri(*v);
        f->show();
        test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
            ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_VisitaMedica"_qs));
        QApplication::processEvents();
        const QListWidget *menu = test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs);
        ASSERT_GT(menu->count(), 0);
        for (int i = 0; i < menu->count(); ++i) {
            altezze << menu->visualItemRect(menu->item(i)).height();
            EXPECT_FALSE(menu->item(i)->icon().isNull()) << menu->item(i)->text().toStdString();
        }
        EXPECT_EQ(menu->verticalScrollBar()->maximum(), 0) << volta;
    }
    ASSERT_FALSE(altezze.isEmpty());
    for (int h : std::as_const(altezze))
        EXPECT_EQ(h, altezze.first());
    EXPECT_LT(altezze.first(), 40);
}

} // namespace

