#include "core/ui/icone.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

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
    g.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QPen tratto(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    g.setPen(tratto);
    if (successo) {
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
    return QApplication::style()->standardIcon(s).pixmap(48, 48);
}

QIcon GlifoWord() { return glifo(QColor(43, 87, 154), u"W"_qs); }

QIcon GlifoPdf() { return glifo(QColor(200, 30, 30), u"PDF"_qs); }

QIcon GlifoExcel() { return glifo(QColor(33, 115, 70), u"X"_qs); }

const QIcon &IconaEsito(bool successo)
{
    // Never freed: pixmaps must not outlive the application object.
    static const QIcon *ok = new QIcon(disegnaEsito(true));
    static const QIcon *ko = new QIcon(disegnaEsito(false));
    return successo ? *ok : *ko;
}

QIcon IconaConferma() { return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton); }

QIcon IconaAnnulla() { return QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton); }

QIcon IconaNuovo() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

namespace {

QIcon segno(bool piu)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 60, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(3, 8), QPointF(13, 8));
    if (piu)
        g.drawLine(QPointF(8, 3), QPointF(8, 13));
    return QIcon(p);
}

} // namespace

QIcon IconaAggiungi() { return segno(true); }

QIcon IconaRimuovi() { return segno(false); }

QPixmap ImmagineCaricamento() { return QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48); }

} // namespace vorkan::core
