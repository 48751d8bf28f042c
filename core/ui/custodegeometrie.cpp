/*
 * Keeps the size and position of windows for each user. The event filter restores a window at its
 * first show, pulls it inside the screen, and saves it when the program hides it. A property on
 * the window marks it as restored, and a window without the mark is not saved. Events are only
 * watched and go on to their receiver.
 */
#include "core/ui/custodegeometrie.h"

#include "core/base/globali.h"
#include "core/files/impostazioni.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace vorkan::core {

namespace {

// The mark lives on the window itself and goes with it, so a new window of the same name is
// restored afresh.
constexpr char kRipristinata[] = "vorkan_geometria_ripristinata";

// The windows that keep a geometry: named top-level windows the user can resize.
bool Custodita(const QWidget *w)
{
    // The object name becomes part of the key: without one there is nowhere to save, and windows
    // with equal names share one geometry.
    if (!w || !w->isWindow() || w->objectName().isEmpty())
        return false;
    const Qt::WindowType tipo = w->windowType();
    if (tipo != Qt::Window && tipo != Qt::Dialog)
        return false;
    return w->minimumSize() != w->maximumSize();
}

} // namespace

QString CustodeGeometrie::Chiave(const QString &nomeFinestra)
{
    // With no user the key keeps its three parts, as in "Finestre/_/Nome".
    const QString utente = UtenteCorrente.isEmpty() ? u"_"_qs : UtenteCorrente;
    return u"Finestre/"_qs + utente + u'/' + nomeFinestra;
}

void CustodeGeometrie::PortaNelloSchermo(QWidget *finestra)
{
    const QScreen *schermo = finestra->screen();
    if (!schermo)
        return;
    // The frame, known once the window system placed the window, stays inside as well.
    const QRect interna = finestra->geometry();
    const QRect esterna = finestra->frameGeometry();
    // The thickness of the frame on each side, zero while the frame is not known yet.
    const QMargins cornice(interna.left() - esterna.left(), interna.top() - esterna.top(),
                           esterna.right() - interna.right(), esterna.bottom() - interna.bottom());
    const QRect area = schermo->availableGeometry().marginsRemoved(cornice);
    QRect r = interna;
    // The size is cut before the move, since a window larger than the area fits nowhere.
    if (r.width() > area.width() || r.height() > area.height())
        r.setSize(r.size().boundedTo(area.size()));
    // QRect::right() is the last pixel inside, hence the + 1: with an area from 0 to 1919 and a
    // width of 800, the left edge can reach 1120. The max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height() + 1)));
    if (r != interna)
        finestra->setGeometry(r);
}

void CustodeGeometrie::Ripristina(QWidget *finestra)
{
    const QByteArray geometria = ApriRegistro()->value(Chiave(finestra->objectName())).toByteArray();
    if (!geometria.isEmpty())
        finestra->restoreGeometry(geometria);
    // Done even with nothing stored, and after restoring, as the saved position may belong to a
    // screen since removed or resized.
    PortaNelloSchermo(finestra);
}

void CustodeGeometrie::Salva(QWidget *finestra)
{
    const auto registro = ApriRegistro();
    registro->setValue(Chiave(finestra->objectName()), finestra->saveGeometry());
}

bool CustodeGeometrie::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (!oggetto->isWidgetType())
        return false;
    const QEvent::Type tipo = evento->type();
    // A dialog that ends hides without closing: the hide the program asks for saves.
    if (tipo != QEvent::Show && (tipo != QEvent::Hide || evento->spontaneous()))
        return false;
    auto *w = static_cast<QWidget *>(oggetto);
    if (!Custodita(w))
        return false;
    // Only the first show restores; later ones leave the window where the user put it.
    if (tipo == QEvent::Show && !w->property(kRipristinata).toBool()) {
        w->setProperty(kRipristinata, true);
        Ripristina(w);
    } else if (tipo == QEvent::Hide && w->property(kRipristinata).toBool()) {
        Salva(w);
    }
    return false;
}

} // namespace vorkan::core
