#include "core/ui/dialogobase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::core {

DialogoBase::DialogoBase(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{ }

void DialogoBase::InstradaTasti(const QList<QWidget *> &controlli)
{
    for (QWidget *c : controlli)
        c->installEventFilter(this);
}

void DialogoBase::CtrlPressUp(QObject *, QKeyEvent *) { }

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
        const Qt::KeyboardModifiers tenuti = tasto->modifiers()
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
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

QToolButton *CreaPulsanteFigura(QWidget *parent, const QString &nome, const QString &testo, const QIcon &icona)
{
    QToolButton *b = CreaPulsanteRapido(parent, nome, testo, icona);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

namespace {

// A caption's click presses its buddy button, as a click on the picture does; the buddy
// also gives the button the caption's accelerator.
class ClicDidascalia final : public QObject
{
public:
    explicit ClicDidascalia(QLabel *didascalia)
        : QObject(didascalia)
    { }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *l = qobject_cast<QLabel *>(oggetto);
        if (l && evento->type() == QEvent::MouseButtonRelease) {
            const auto *e = static_cast<QMouseEvent *>(evento);
            auto *pulsante = qobject_cast<QAbstractButton *>(l->buddy());
            if (e->button() == Qt::LeftButton && l->rect().contains(e->position().toPoint()) && pulsante
                && pulsante->isEnabled() && !pulsante->isHidden())
                pulsante->click();
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

void LegaDidascalia(QLabel *didascalia, QAbstractButton *pulsante)
{
    didascalia->setBuddy(pulsante);
    didascalia->setCursor(Qt::PointingHandCursor);
    didascalia->installEventFilter(new ClicDidascalia(didascalia));
}

} // namespace

QLabel *CreaDidascaliaPulsante(QWidget *parent, const QString &nome, const QString &testo, QAbstractButton *pulsante)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    LegaDidascalia(l, pulsante);
    return l;
}

void CollegaDidascaliePulsanti(QWidget *finestra)
{
    // The buttons by name in one walk of the window, not three walks a caption: the visit
    // window has hundreds of both. A name held twice is looked up as before.
    QHash<QString, QAbstractButton *> pulsanti;
    QSet<QString> doppi;
    for (QAbstractButton *b : finestra->findChildren<QAbstractButton *>()) {
        const QString nome = b->objectName();
        if (!nome.isEmpty() && pulsanti.contains(nome))
            doppi.insert(nome);
        else if (!nome.isEmpty())
            pulsanti.insert(nome, b);
    }
    const auto pulsante = [&](const QString &nome) {
        return doppi.contains(nome) ? finestra->findChild<QAbstractButton *>(nome) : pulsanti.value(nome);
    };
    const QList<QLabel *> didascalie = finestra->findChildren<QLabel *>();
    for (QLabel *l : didascalie) {
        const QString nome = l->objectName();
        if (!nome.startsWith(u"L_"_qs) || l->buddy())
            continue;
        const QString radice = nome.mid(2);
        for (const QString &prefisso : {u"I_"_qs, u"SB_"_qs, u"PSB_"_qs}) {
            if (auto *b = pulsante(prefisso + radice)) {
                LegaDidascalia(l, b);
                break;
            }
        }
    }
}

QLabel *CreaEtichetta(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    return l;
}

QPushButton *CreaPulsante(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(nome);
    return p;
}

QCheckBox *CreaCasella(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *c = new QCheckBox(testo, parent);
    c->setObjectName(nome);
    return c;
}

void ImpostaMinimo(QWidget *controllo, const QSize &progetto)
{
    const QSize contenuto = controllo->minimumSizeHint();
    if (progetto.width() > 0)
        controllo->setMinimumWidth(std::max(progetto.width(), contenuto.width()));
    if (progetto.height() > 0)
        controllo->setMinimumHeight(std::max(progetto.height(), contenuto.height()));
}

void DisponiSuPulsanti(QWidget *finestra, QWidget *controlli, QWidget *fondo, QAbstractButton *conferma,
                       QAbstractButton *annulla, int sopra, int sotto)
{
    auto *pulsanti = new QDialogButtonBox(fondo);
    pulsanti->setObjectName(u"BB_Pulsanti"_qs);
    pulsanti->setCenterButtons(true);
    pulsanti->addButton(conferma, QDialogButtonBox::AcceptRole);
    pulsanti->addButton(annulla, QDialogButtonBox::RejectRole);
    auto *riga = new QHBoxLayout(fondo);
    riga->setContentsMargins(0, sopra, 0, sotto);
    riga->addWidget(pulsanti);

    auto *colonna = new QVBoxLayout(finestra);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(controlli, 1);
    colonna->addWidget(fondo);
}

namespace {

QList<QWidget *> figliVisibili(QWidget *w)
{
    QList<QWidget *> figli;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (c && !c->isWindow() && !c->isHidden())
            figli.append(c);
    }
    return figli;
}

// The least sizes, from the innermost panels out: each layout passes its own to its panel.
void calcolaMinimi(QWidget *w)
{
    for (QWidget *c : figliVisibili(w))
        calcolaMinimi(c);
    if (QLayout *l = w->layout()) {
        l->invalidate();
        l->activate();
    }
}

// The geometry, from the window in: each layout places its controls in its panel.
void posiziona(QWidget *w)
{
    if (QLayout *l = w->layout())
        l->setGeometry(w->contentsRect());
    for (QWidget *c : figliVisibili(w))
        posiziona(c);
}

} // namespace

void DisponiOra(QWidget *finestra)
{
    // A hidden panel lays its controls out only on its first resize event, which waits for
    // the show: here every layout runs at once.
    calcolaMinimi(finestra);
    posiziona(finestra);
}

QScrollArea *PagineScorrevoli(QWidget *pagine, const QString &nome)
{
    auto *scorrimento = new QScrollArea(pagine->parentWidget());
    scorrimento->setObjectName(nome);
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    // Only a frame around the pages: Tab goes straight to their controls.
    scorrimento->setFocusPolicy(Qt::NoFocus);
    scorrimento->setWidget(pagine);
    return scorrimento;
}

void DimensionaNelloSchermo(QWidget *finestra, QSize voluta, const QScrollArea *pagine)
{
    if (pagine && pagine->widget()) {
        // The scroll area's own hint is capped: the window grows by what the pages want beyond it.
        voluta = voluta.expandedTo(finestra->sizeHint() - pagine->sizeHint() + pagine->widget()->sizeHint());
    }
    // Made smaller than its layout needs, a window is grown only when shown, after the window system
    // made it at the old size; a move then (its place restored) takes the old size back on X11.
    voluta = voluta.expandedTo(finestra->minimumSizeHint());
    if (const QScreen *schermo = finestra->screen()) {
        const QSize disponibile = schermo->availableGeometry().size() - QSize(16, 40);
        // Pages cut in height get a scroll bar beside them, which takes its width from theirs.
        if (pagine && voluta.height() > disponibile.height())
            voluta.rwidth() += pagine->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pagine);
        voluta = voluta.boundedTo(disponibile);
    }
    finestra->resize(voluta);
}

} // namespace vorkan::core
