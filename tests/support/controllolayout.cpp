/*
 * Checks Qt windows for layout faults and returns them as text or as gtest results. LayoutCorretto
 * shows the window, runs the pending layout events, renders it to compare the device pixel ratio
 * and then walks the widget tree through DifettiLayout; LayoutSchedeCorretto and ControllaVarianti
 * repeat that for each visible tab or each variant. The walk looks only at visible widgets, so the
 * window must be shown first. CelleTagliate and DidascalieDoppie stand apart from that path.
 */
#include "tests/support/controllolayout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <cmath>

namespace vorkan::test {

namespace {

// Controls that place their own parts: what lies inside them is not the window's layout.
bool composto(const QWidget *w)
{
    // The casts accept subclasses, so a table or a QScrollArea ends the walk too: its own
    // rectangle is checked, but what it scrolls is not.
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const QTabBar *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QStatusBar *>(w)
        || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QToolBar *>(w);
}

// Names the control by its path below the window, with the class name where objectName is empty,
// as in "pannello/QLabel [10,20 80x16]". The position is relative to the parent.
QString descrivi(const QWidget *w)
{
    QStringList percorso;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        percorso.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                   : p->objectName());
    const QRect g = w->geometry();
    return percorso.join(u'/') + u" [%1,%2 %3x%4]"_qs.arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The size below which a layout would not lay the control out, as Qt's layouts reckon it;
// a control that wraps its text needs the height of its text at its present width, a panel
// the least height its layout needs at that width.
QSize minimoRichiesto(const QWidget *w)
{
    const QSizePolicy politica = w->sizePolicy();
    const QSize hint = w->sizeHint();
    const QSize minimoHint = w->minimumSizeHint();
    QSize s(0, 0);
    // A policy that can shrink goes down to minimumSizeHint, one that cannot holds to sizeHint:
    // with hints of 80 and 30, Fixed asks for 80 and Preferred for 30. Ignored asks for nothing,
    // so the width stays 0.
    if (politica.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth(politica.horizontalPolicy() & QSizePolicy::ShrinkFlag ? minimoHint.width()
                                                                         : qMax(hint.width(), minimoHint.width()));
    if (politica.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight(politica.verticalPolicy() & QSizePolicy::ShrinkFlag ? minimoHint.height()
                                                                        : qMax(hint.height(), minimoHint.height()));
    // The order matters: the maximum caps what the hints ask, then a minimum set on the widget
    // replaces that value, even when it is smaller than the hint.
    s = s.boundedTo(w->maximumSize());
    if (w->minimumWidth() > 0)
        s.setWidth(w->minimumWidth());
    if (w->minimumHeight() > 0)
        s.setHeight(w->minimumHeight());
    // A label narrowed until its text takes three lines needs more height than its hint says. This
    // step can only raise the minimum found so far.
    if (w->hasHeightForWidth() && politica.verticalPolicy() != QSizePolicy::Ignored) {
        const QLayout *l = w->layout();
        const int perLarghezza = l ? l->minimumHeightForWidth(w->contentsRect().width())
                                   : w->heightForWidth(w->width());
        s.setHeight(qMax(s.height(), perLarghezza));
    }
    // A widget without a hint of its own reports -1, which becomes 0 here.
    return s.expandedTo(QSize(0, 0));
}

void controlla(const QWidget *genitore, QStringList &difetti)
{
    QList<const QWidget *> figli;
    // Child windows have their own place on the screen and hidden widgets take no room, so both
    // are left out.
    for (const QObject *o : genitore->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (w && !w->isWindow() && w->isVisible())
            figli.append(w);
    }
    const QRect contenuto = genitore->contentsRect();
    for (qsizetype i = 0; i < figli.size(); ++i) {
        const QWidget *w = figli[i];
        const QRect g = w->geometry();
        if (!contenuto.contains(g))
            difetti << descrivi(w)
                    + u" esce dal contenuto del genitore [%1,%2 %3x%4]"_qs.arg(contenuto.x())
                          .arg(contenuto.y())
                          .arg(contenuto.width())
                          .arg(contenuto.height());
        const QSize minimo = minimoRichiesto(w);
        if (g.width() < minimo.width() || g.height() < minimo.height())
            difetti << descrivi(w) + u" è più piccolo del suo minimo %1x%2"_qs.arg(minimo.width()).arg(minimo.height());
        // Starting at i + 1 reports each pair once. Rectangles that only touch do not intersect:
        // one at x 0 with width 50 and another at x 50 pass.
        for (qsizetype j = i + 1; j < figli.size(); ++j) {
            if (g.intersects(figli[j]->geometry()))
                difetti << descrivi(w) + u" si sovrappone a "_qs + descrivi(figli[j]);
        }
        if (!composto(w))
            controlla(w, difetti);
    }
}

void elaboraEventi()
{
    // One pass can post further layout requests, as when a new width changes a label's height, so
    // the events are run several times before anything is measured.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace

QStringList CelleTagliate(const QTableView *vista)
{
    QStringList tagliate;
    const QAbstractItemModel *m = vista->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            // The hint is what the delegate asks for the cell, margins included. The view must
            // already have a model.
            const QSize testo = vista->sizeHintForIndex(m->index(r, c));
            if (testo.width() > vista->columnWidth(c) || testo.height() > vista->rowHeight(r))
                tagliate << QString::number(r) + u',' + QString::number(c);
        }
    return tagliate;
}

QStringList DidascalieDoppie(const QWidget *finestra)
{
    QStringList difetti;
    for (const QToolButton *b : finestra->findChildren<QToolButton *>()) {
        // isVisibleTo() answers as if the window were shown, so this check also works before
        // show().
        if (!b->isVisibleTo(finestra) || b->text().isEmpty())
            continue;
        const bool soloFigura = b->toolButtonStyle() == Qt::ToolButtonIconOnly;
        // The button has a text at this point, but its style hides it, so without an icon nothing
        // tells the user what it does.
        if (soloFigura && b->icon().isNull()) {
            difetti << b->objectName() + u" non mostra niente"_qs;
            continue;
        }
        if (soloFigura)
            continue;
        // The mnemonic mark is dropped on both sides, so "&Salva" on the button equals "Salva" in
        // a label.
        const QString testo = QString(b->text()).remove(u'&');
        for (const QLabel *l : finestra->findChildren<QLabel *>())
            if (l->isVisibleTo(finestra) && QString(l->text()).remove(u'&') == testo)
                difetti << b->objectName() + u" ripete "_qs + l->objectName();
    }
    return difetti;
}

QStringList DifettiLayout(const QWidget *finestra)
{
    QStringList difetti;
    controlla(finestra, difetti);
    return difetti;
}

qreal RapportoPixelAtteso()
{
    bool ok = false;
    // Unset, not a number, zero and negative all fall back to 1.0; "1.5" gives 1.5.
    const double r = qEnvironmentVariable("VORKAN_RAPPORTO_PIXEL").toDouble(&ok);
    return ok && r > 0 ? r : 1.0;
}

::testing::AssertionResult LayoutCorretto(QWidget *finestra)
{
    finestra->show();
    elaboraEventi();
    if (!finestra->isVisible())
        return ::testing::AssertionFailure() << "the window did not show";
    const QPixmap immagine = finestra->grab();
    // Without this test a run meant for 1.5 that rendered at 1.0 would pass without having tried
    // the scaled layout.
    const qreal atteso = RapportoPixelAtteso();
    if (std::abs(immagine.devicePixelRatio() - atteso) > 0.01
        || std::abs(finestra->devicePixelRatioF() - atteso) > 0.01)
        return ::testing::AssertionFailure()
            << "rendered at device pixel ratio " << immagine.devicePixelRatio() << " (window "
            << finestra->devicePixelRatioF() << "), expected " << atteso;
    const QStringList difetti = DifettiLayout(finestra);
    if (!difetti.isEmpty())
        return ::testing::AssertionFailure() << difetti.join(u'\n').toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult LayoutSchedeCorretto(QWidget *finestra, QTabWidget *schede)
{
    QStringList difetti;
    for (int i = 0; i < schede->count(); ++i) {
        if (!schede->isTabVisible(i))
            continue;
        schede->setCurrentIndex(i);
        // A failure is kept under the tab's name and the loop goes on, so one run reports all
        // visible tabs. The last visible tab stays current afterwards.
        const ::testing::AssertionResult esito = LayoutCorretto(finestra);
        if (!esito)
            difetti << schede->tabText(i) + u": "_qs + QString::fromUtf8(esito.message());
    }
    // Shown and laid out, the window has the size its layout allows.
    if (const QScreen *schermo = finestra->screen(); schermo) {
        const QSize disponibile = schermo->availableGeometry().size();
        if (finestra->width() > disponibile.width() || finestra->height() > disponibile.height())
            difetti << u"la finestra %1x%2 non sta nello schermo %3x%4"_qs.arg(finestra->width())
                           .arg(finestra->height())
                           .arg(disponibile.width())
                           .arg(disponibile.height());
    }
    if (!difetti.isEmpty())
        return ::testing::AssertionFailure() << difetti.join(u'\n').toStdString();
    return ::testing::AssertionSuccess();
}

void ControllaVarianti(const QList<VarianteFinestra> &varianti)
{
    for (const VarianteFinestra &v : varianti) {
        SCOPED_TRACE(v.nome.toStdString());
        const std::shared_ptr<QWidget> finestra = v.crea();
        // A null window ends the function and leaves later variants unchecked, while a layout
        // failure below lets the loop go on.
        ASSERT_NE(finestra, nullptr);
        EXPECT_TRUE(LayoutCorretto(finestra.get()));
    }
}

} // namespace vorkan::test
