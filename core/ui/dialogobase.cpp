#include "core/ui/dialogobase.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QToolButton>

namespace vorkan::core {

DialogoBase::DialogoBase(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

void DialogoBase::InstradaTasti(const QList<QWidget *> &controlli)
{
    for (QWidget *c : controlli)
        c->installEventFilter(this);
}

void DialogoBase::CtrlPressUp(QObject *, QKeyEvent *) {}

bool DialogoBase::HaAcceleratore(int tasto) const
{
    const QKeySequence sequenza(QKeyCombination(Qt::AltModifier, Qt::Key(tasto)));
    const auto pulsanti = findChildren<QAbstractButton *>();
    for (const QAbstractButton *b : pulsanti) {
        if (b->isVisible() && b->isEnabled() && b->shortcut() == sequenza)
            return true;
    }
    return false;
}

bool DialogoBase::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyRelease) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->isAutoRepeat())
            return false;
        const Qt::KeyboardModifiers tenuti =
            tasto->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // The accelerator fires only in the active window; elsewhere the routine is the one path.
        if (tenuti == Qt::AltModifier && isActiveWindow() && HaAcceleratore(tasto->key()))
            return false;
        CtrlPressUp(oggetto, tasto);
    }
    return QDialog::eventFilter(oggetto, evento);
}

QToolButton *CreaPulsanteRapido(QWidget *parent, const QString &nome, const QString &testo, const QIcon &icona)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setText(testo);
    b->setIcon(icona);
    b->setToolButtonStyle(icona.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace vorkan::core
