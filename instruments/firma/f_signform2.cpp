/*
 * Shows a signature pad in a dialog, records the pen samples and crops the signed part. AreaPad
 * turns tablet and mouse events into TCoordinate reports for GestisciDatiPenna, which by m_stato
 * either extends a stroke or waits to press a button. Strokes are painted straight into
 * m_immagine, the picture that the widget shows and RitagliaFirma crops, while m_campioni keeps
 * the samples from which AreaFirma finds the box. Both outlive an accepted exec(), so the caller
 * can crop afterwards.
 */
#include "instruments/firma/f_signform2.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QVBoxLayout>

namespace vorkan::instruments {

namespace {

// Indexed by Pulsante minus 1, so the order must follow the enum: Ok = 1 takes entry 0.
const char *const kDidascalie[] = {"OK", "Pulisci", "Annulla"};

// The pad's screen in the window: paints the pad's picture and hands pen and mouse input
// to the window as pen reports, in pad coordinates (the widget has the pad's size).
class AreaPad final : public QWidget
{
public:
    AreaPad(TF_SignForm2 *finestra, QSize schermo)
        : QWidget(finestra)
        , m_finestra(finestra)
    {
        setObjectName(u"I_Firma"_qs);
        // The fixed size keeps widget and pad coordinates equal, so events need no scaling.
        setFixedSize(schermo);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_finestra->Immagine());
    }
    void tabletEvent(QTabletEvent *e) override
    {
        // Accepted, so that Qt sends no mouse events for the same pen.
        e->accept();
        // A pen that reports no pressure counts as lifted even without a release event.
        const bool su = e->type() == QEvent::TabletRelease || e->pressure() <= 0;
        // Qt's pressure of 0.0 to 1.0 becomes 0 to 1023; 0.5 gives 511, the fraction being cut.
        Riporta(e->position().toPoint(), !su, static_cast<quint16>(qBound(0.0, e->pressure(), 1.0) * 1023));
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            Riporta(e->position().toPoint(), true, 512);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // A mouse has no pressure, so a fixed middle value stands for it while the left button is
        // held.
        if (e->buttons() & Qt::LeftButton)
            Riporta(e->position().toPoint(), true, 512);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            Riporta(e->position().toPoint(), false, 0);
    }

private:
    void Riporta(QPoint p, bool tocca, quint16 pressione)
    {
        m_finestra->GestisciDatiPenna({p.x(), p.y(), tocca, pressione});
        update();
    }

    TF_SignForm2 *m_finestra;
};

} // namespace

TF_SignForm2::TF_SignForm2(QWidget *parent, const QStringList &intestazione, QSize schermo)
    : QDialog(parent)
    , m_schermo(schermo)
{
    setObjectName(u"TF_SignForm2"_qs);
    setWindowTitle(u"Firma digitale"_qs);
    auto *layout = new QVBoxLayout(this);
    if (!intestazione.isEmpty()) {
        auto *testo = new QLabel(intestazione.join(u'\n'), this);
        testo->setObjectName(u"L_Firmatario"_qs);
        layout->addWidget(testo);
    }
    m_firma = new AreaPad(this, schermo);
    layout->addWidget(m_firma);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Creates the first picture; until this call m_immagine is null and there is nothing to paint
    // or draw on.
    Pulisci();
}

QRect TF_SignForm2::RettangoloPulsante(Pulsante b) const
{
    if (b == Nessuno)
        return {};
    // For 800 x 480 the width is 267 and the top 411: the buttons span x 0 to 266, 267 to 533 and
    // 534 to 799, down to y 479.
    const int larghezza = qRound(m_schermo.width() / 3.0);
    const int alto = qRound(m_schermo.height() * 6 / 7.0);
    const int sinistra = (b - 1) * larghezza;
    // The last button reaches the pad's right edge whatever the rounding.
    const int destra = b == Annulla ? m_schermo.width() : sinistra + larghezza;
    // A QRect built from two points includes both corners, hence the -1 on the right and bottom.
    return QRect(QPoint(sinistra, alto), QPoint(destra - 1, m_schermo.height() - 1));
}

TF_SignForm2::Pulsante TF_SignForm2::PulsanteSotto(QPoint p) const
{
    for (Pulsante b : {Ok, PulsantePulisci, Annulla})
        if (RettangoloPulsante(b).contains(p))
            return b;
    return Nessuno;
}

void TF_SignForm2::DisegnaPulsanti()
{
    // A new picture replaces the old one, which is how Pulisci gets rid of the drawn strokes.
    m_immagine = QImage(m_schermo, QImage::Format_RGB32);
    m_immagine.fill(Qt::white);
    QPainter p(&m_immagine);
    p.setPen(QPen(Qt::black, 1));
    QFont carattere(u"SansSerif"_qs);
    carattere.setPixelSize(20);
    p.setFont(carattere);
    for (Pulsante b : {Ok, PulsantePulisci, Annulla}) {
        const QRect r = RettangoloPulsante(b);
        // With a 1 pixel pen drawRect reaches one pixel beyond the rectangle's size; the
        // adjustment keeps the frame inside the button.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(kDidascalie[b - 1]));
    }
}

void TF_SignForm2::Pulisci()
{
    DisegnaPulsanti();
    m_campioni.clear();
    m_stato = 0;
    if (m_firma)
        m_firma->update();
}

void TF_SignForm2::DisegnaLinea(const TCoordinate &da, const TCoordinate &a)
{
    QPainter p(&m_immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPoint(da.x, da.y), QPoint(a.x, a.y));
}

void TF_SignForm2::GestisciDatiPenna(const TCoordinate &c)
{
    const Pulsante sotto = PulsanteSotto(QPoint(c.x, c.y));
    if (c.tocca) {
        // The first touching sample settles what the whole stroke does until the pen lifts: one
        // begun on the drawing area goes on drawing across the buttons, one begun on a button
        // never draws.
        if (m_stato == 0)
            m_stato = sotto == Nessuno ? -1 : sotto;
        if (m_stato != -1)
            return;
        // Joined only to a sample of the same stroke: a mouse leaves no hover samples
        // between strokes.
        if (!m_campioni.isEmpty() && m_campioni.last().tocca)
            DisegnaLinea(m_campioni.last(), c);
        m_campioni.append(c);
        return;
    }
    const int inizio = m_stato;
    m_stato = 0;
    // The pen-up sample separates two strokes, which would otherwise be joined by a line. It is
    // added only after a touching sample, so a list that is not empty always holds something
    // signed; Premi relies on this.
    if (!m_campioni.isEmpty())
        m_campioni.append(c);
    // A button works only if the stroke began and ended on it: pressing OK and lifting on Pulisci
    // does nothing.
    if (inizio > 0 && inizio == sotto)
        Premi(sotto);
}

void TF_SignForm2::Premi(Pulsante b)
{
    switch (b) {
    case Ok:
        // OK on an empty pad leaves the window open, so acceptance through the button means that
        // at least one touching sample exists.
        if (!m_campioni.isEmpty())
            accept();
        break;
    case PulsantePulisci:
        if (!m_campioni.isEmpty())
            Pulisci();
        break;
    case Annulla:
        m_campioni.clear();
        reject();
        break;
    case Nessuno:
        break;
    }
}

QRect TF_SignForm2::AreaFirma() const
{
    // The starting values are replaced by the first touching sample of an ordinary pad; trovato,
    // not these values, tells whether there was one.
    int minX = 9999, minY = 9999, maxX = 0, maxY = 0;
    bool trovato = false;
    for (const TCoordinate &c : m_campioni) {
        if (!c.tocca)
            continue;
        trovato = true;
        minX = qMin(minX, c.x);
        minY = qMin(minY, c.y);
        maxX = qMax(maxX, c.x);
        maxY = qMax(maxY, c.y);
    }
    if (!trovato)
        return {};
    // Samples from (10, 20) to (50, 40) give corners (5, 15) and (55, 45). The intersection cuts
    // off a margin that passes the edge: a leftmost x of 2 would give -3 and becomes 0.
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY)).adjusted(-5, -5, 5, 5) & m_immagine.rect();
}

QImage TF_SignForm2::RitagliaFirma() const
{
    // QImage::copy of an empty rectangle would copy the whole pad.
    const QRect area = AreaFirma();
    return area.isEmpty() ? QImage() : m_immagine.copy(area);
}

} // namespace vorkan::instruments
