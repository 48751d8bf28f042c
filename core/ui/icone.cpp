/*
 * Supplies icons and pixmaps, either taken from the current style or theme or painted on small
 * transparent pixmaps. The painted ones come from glifo, disegnaEsito and the Disegna template,
 * which sets up the canvas and leaves the shapes to a lambda. Most functions build their picture
 * again at each call, while IconaEsito, IconaGriglia and IconaDipendente draw theirs on the first
 * call and keep them for the rest of the run. All of them need the application object to exist,
 * since pixmaps and the style depend on it.
 */
#include "core/ui/icone.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>

namespace vorkan::core {

namespace {

// A coloured sheet with a short white label.
QIcon glifo(const QColor &colore, const QString &sigla)
{
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(colore);
    g.drawRoundedRect(QRectF(2, 1, 20, 22), 3, 3);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    // One letter gets 13 pixels; a longer label such as "PDF" gets 7 so that it fits the 20 pixel
    // wide sheet.
    f.setPixelSize(sigla.size() > 1 ? 7 : 13);
    g.setFont(f);
    g.drawText(QRectF(2, 1, 20, 22), Qt::AlignCenter, sigla);
    return QIcon(p);
}

QIcon disegnaEsito(bool successo)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(successo ? QColor(46, 160, 67) : QColor(207, 34, 46));
    // The half-pixel inset leaves a 15 pixel disc centred in the 16 pixel canvas, with room for
    // its smoothed edge.
    g.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QPen tratto(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    g.setPen(tratto);
    if (successo) {
        // The tick is one path rather than two lines, so that the round join applies at its corner
        // (7, 11).
        QPainterPath v;
        v.moveTo(4.5, 8.5);
        v.lineTo(7, 11);
        v.lineTo(11.5, 5.5);
        g.drawPath(v);
    } else {
        g.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        g.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    return QIcon(p);
}

} // namespace

QPixmap IconaTipoMessaggio(int tipo)
{
    // Left unset here: the four known types assign it and any other returns before it is read.
    QStyle::StandardPixmap s;
    switch (tipo) {
    case 0:
        s = QStyle::SP_MessageBoxInformation;
        break;
    case 1:
        s = QStyle::SP_MessageBoxCritical;
        break;
    case 2:
        s = QStyle::SP_MessageBoxQuestion;
        break;
    case 3:
        s = QStyle::SP_MessageBoxWarning;
        break;
    default:
        return {};
    }
    // The pixmap can be smaller than asked when the style has no image that large.
    return QApplication::style()->standardIcon(s).pixmap(48, 48);
}

QIcon GlifoWord() { return glifo(QColor(43, 87, 154), u"W"_qs); }

QIcon GlifoPdf() { return glifo(QColor(200, 30, 30), u"PDF"_qs); }

QIcon GlifoExcel() { return glifo(QColor(33, 115, 70), u"X"_qs); }

// Numbers 0 to 2 share the glyphs of the output buttons, so a change to one of those shows in both
// places.
QIcon IconaTipoFile(int icona)
{
    switch (icona) {
    case 0:
        return GlifoWord();
    case 1:
        return GlifoPdf();
    case 2:
        return GlifoExcel();
    case 3:
        return glifo(QColor(230, 126, 34), u"IMG"_qs);
    case 4:
        return glifo(QColor(110, 110, 110), u"TXT"_qs);
    case 5:
        return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    case 6:
        return glifo(QColor(24, 120, 190), u"ODT"_qs);
    default:
        return {};
    }
}

const QIcon &IconaEsito(bool successo)
{
    // Never freed: pixmaps must not outlive the application object.
    static const QIcon *ok = new QIcon(disegnaEsito(true));
    // The first call draws both icons, whichever is asked for; the references returned stay valid
    // until the program ends.
    static const QIcon *ko = new QIcon(disegnaEsito(false));
    return successo ? *ok : *ko;
}

// This and the next four ask the style at each call, so they follow a change of style.
QIcon IconaConferma() { return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton); }

QIcon IconaAnnulla() { return QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton); }

QIcon IconaEsporta() { return QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton); }

QIcon IconaImporta() { return QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton); }

QIcon IconaNuovo() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

namespace {

// A square icon of that side drawn by the function on a transparent, antialiased canvas.
template<class Disegno> QIcon Disegna(int lato, Disegno &&disegno)
{
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the icon.
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        disegno(g);
    }
    return QIcon(p);
}

// Both signs share the horizontal bar; the plus adds a vertical one of the same length, and they
// cross at the centre (8, 8).
QIcon segno(bool piu)
{
    return Disegna(16, [piu](QPainter &g) {
        g.setPen(QPen(QColor(60, 60, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(3, 8), QPointF(13, 8));
        if (piu)
            g.drawLine(QPointF(8, 3), QPointF(8, 13));
    });
}

} // namespace

QIcon IconaAggiungi() { return segno(true); }

QIcon IconaRimuovi() { return segno(false); }

QPixmap ImmagineCaricamento() { return QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48); }

QIcon IconaMostraPassword(int immagine)
{
    // Only 1 means shown; any other number gives the plain eye.
    const bool mostrata = immagine == 1;
    // The theme names say what a click will do, so the conceal icon goes with a password that is
    // shown.
    const QIcon tema = QIcon::fromTheme(mostrata ? u"view-conceal-symbolic"_qs : u"view-reveal-symbolic"_qs);
    if (!tema.isNull())
        return tema;
    return Disegna(16, [mostrata](QPainter &g) {
        g.setPen(QPen(QColor(60, 60, 60), 1.4));
        QPainterPath occhio;
        occhio.moveTo(1.5, 8);
        // A quadratic curve goes only halfway to its control point: with ends at y 8 and controls
        // at 1 and 15, the lids reach 4.5 and 11.5, which leaves room for the pupil around (8, 8).
        occhio.quadTo(8, 1, 14.5, 8);
        occhio.quadTo(8, 15, 1.5, 8);
        g.drawPath(occhio);
        g.setBrush(QColor(60, 60, 60));
        g.drawEllipse(QPointF(8, 8), 2.2, 2.2);
        if (mostrata) {
            g.setPen(QPen(QColor(60, 60, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
        }
    });
}

namespace {

// Draws one list picture on a 14 pixel canvas centred on (7, 7); any number but 0 and 1 gives the
// pin.
QIcon disegnaGriglia(int immagine)
{
    return Disegna(14, [immagine](QPainter &g) {
        switch (immagine) {
        case 0:
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(220, 60, 30));
            g.drawEllipse(QRectF(1, 1, 12, 12));
            g.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(7, 3.5), QPointF(7, 8));
            // With the round cap, a single point of the 2 pixel pen becomes the dot under the bar.
            g.drawPoint(QPointF(7, 10.5));
            break;
        case 1: {
            QPolygonF stella;
            // Ten corners 36 degrees apart alternate between the outer radius 6.5 and the inner
            // 2.8. Starting at -90 degrees puts the first tip at the top, (7, 0.5), since y grows
            // downwards; the next corner is an inner one at about (8.65, 4.73).
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 == 0 ? 6.5 : 2.8;
                const double a = -M_PI / 2 + i * M_PI / 5;
                stella << QPointF(7 + r * std::cos(a), 7 + r * std::sin(a));
            }
            g.setPen(QPen(QColor(150, 110, 0), 0.8));
            g.setBrush(QColor(250, 200, 40));
            g.drawPolygon(stella);
            break;
        }
        default:
            g.setPen(QPen(QColor(40, 40, 160), 1.6, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(7, 7), QPointF(7, 13));
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(60, 90, 220));
            g.drawEllipse(QRectF(3, 1, 8, 8));
            break;
        }
    });
}

} // namespace

QIcon IconaGriglia(int immagine)
{
    // Drawn once: every cell of a list asks for them. Never freed, as IconaEsito.
    static const QIcon *icone[] = {new QIcon(disegnaGriglia(0)), new QIcon(disegnaGriglia(1)),
                                   new QIcon(disegnaGriglia(2))};
    // A number outside 0 to 2 falls back to the warning mark, which also keeps the index inside
    // the array: 7 gives picture 0.
    return *icone[immagine >= 0 && immagine <= 2 ? immagine : 0];
}

const QIcon &IconaDipendente()
{
    // Never freed, as IconaEsito.
    static const QIcon *icona = new QIcon(Disegna(16, [](QPainter &g) {
        g.setPen(QPen(QColor(30, 60, 120), 1));
        g.setBrush(QColor(70, 120, 200));
        g.drawEllipse(QRectF(5, 1.5, 6, 6));
        QPainterPath spalle;
        spalle.moveTo(2, 15);
        // With both control points at y 9, the curve peaks at 10.5, below the head that ends at
        // 7.5; closing the path then draws the base at y 15.
        spalle.cubicTo(2, 9, 14, 9, 14, 15);
        spalle.closeSubpath();
        g.drawPath(spalle);
    }));
    return *icona;
}

} // namespace vorkan::core
