/*
 * Draws an SVG sheet centred in the widget and keeps the controls placed on it over their
 * elements. RettangoloDisegno finds the drawn area, RettangoloElemento maps an element into it,
 * and disponi applies that to each placed control, on placing and on every resize. Painting uses
 * the same area, so controls and drawing stay aligned.
 */
#include "forms/visit/figuravisita.h"

#include <QAbstractButton>
#include <QPainter>

namespace vorkan::forms {

QString PercorsoFigura(const QString &nomeFile) { return u":/figure/"_qs + nomeFile; }

FiguraVisita::FiguraVisita(const QString &nomeFile, QWidget *parent)
    : QWidget(parent)
    , m_nomeFile(nomeFile)
    , m_disegno(PercorsoFigura(nomeFile))
{
    m_disegno.setAspectRatioMode(Qt::KeepAspectRatio);
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

QSize FiguraVisita::sizeHint() const { return m_disegno.viewBox().size(); }

int FiguraVisita::heightForWidth(int larghezza) const
{
    const QSizeF vista = m_disegno.viewBoxF().size();
    // A 200 by 100 view box at width 300 asks for height 150; a drawing without a width gives 0
    // instead of dividing by zero.
    return vista.width() > 0 ? qRound(larghezza * vista.height() / vista.width()) : 0;
}

QRectF FiguraVisita::RettangoloDisegno() const
{
    const QSizeF vista = m_disegno.viewBoxF().size();
    if (vista.isEmpty())
        return {};
    // The same 200 by 100 drawing in a 300 by 300 widget becomes 300 by 150, with 75 left above
    // and below.
    const QSizeF disegnata = vista.scaled(size(), Qt::KeepAspectRatio);
    return {QPointF((width() - disegnata.width()) / 2, (height() - disegnata.height()) / 2), disegnata};
}

QRectF FiguraVisita::RettangoloElemento(const QString &id) const
{
    const QRectF vista = m_disegno.viewBoxF();
    const QRectF disegno = RettangoloDisegno();
    if (!m_disegno.elementExists(id) || vista.isEmpty() || disegno.isEmpty())
        return {};
    // The element's bounds in its own coordinates, through its groups' transforms.
    const QRectF elemento = m_disegno.transformForElement(id).mapRect(m_disegno.boundsOnElement(id));
    // One factor serves both axes because the proportions are kept. At scale 1.5, an element 20
    // from the view box's left edge falls 30 from the drawing's.
    const qreal scala = disegno.width() / vista.width();
    return {disegno.left() + (elemento.left() - vista.left()) * scala,
            disegno.top() + (elemento.top() - vista.top()) * scala, elemento.width() * scala,
            elemento.height() * scala};
}

bool FiguraVisita::Colloca(QWidget *controllo)
{
    if (!controllo || !HaElemento(controllo->objectName()))
        return false;
    controllo->setParent(this);
    // Held by QPointer, so a control deleted elsewhere turns null and disponi skips it.
    m_collocati << controllo;
    disponi();
    return true;
}

void FiguraVisita::disponi()
{
    for (QWidget *c : std::as_const(m_collocati)) {
        if (!c)
            continue;
        const QRectF r = RettangoloElemento(c->objectName());
        // A tick box keeps its own size, centred on its printed box; anything else fills
        // its element.
        if (qobject_cast<QAbstractButton *>(c)) {
            const QSize s = c->sizeHint();
            c->setGeometry(QRect(QPoint(qRound(r.center().x() - s.width() / 2.0), qRound(r.center().y() - s.height() / 2.0)),
                                 s));
        } else {
            // Rounds outwards to whole pixels, so the control covers its element completely.
            c->setGeometry(r.toAlignedRect());
        }
    }
}

void FiguraVisita::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_disegno.render(&p, RettangoloDisegno());
}

void FiguraVisita::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    disponi();
}

} // namespace vorkan::forms
