#pragma once

// Checks of the drawings of an exam window: where its controls sit on them, and whether a
// drawing shows strokes.

#include "forms/visit/figuravisita.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace vorkan::test {

// The window shown at that size, laid out.
inline void MostraA(QWidget &finestra, QSize dimensione)
{
    finestra.resize(dimensione);
    finestra.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The names of the controls sitting on the window's drawings; a failure for each whose
// centre is off its element.
inline QStringList ControllaCollocati(QWidget &finestra)
{
    QStringList nomi;
    for (forms::FiguraVisita *figura : finestra.findChildren<forms::FiguraVisita *>())
        for (QWidget *c : figura->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRectF elemento = figura->RettangoloElemento(c->objectName());
            EXPECT_TRUE(elemento.contains(QRectF(c->geometry()).center()))
                << c->objectName().toStdString() << " at " << finestra.width() << "x" << finestra.height();
            nomi << c->objectName();
        }
    return nomi;
}

// The pixels of the image that are not white.
inline int Tratti(const QImage &immagine)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            n += (immagine.pixel(x, y) & 0xffffff) != 0xffffff;
    return n;
}

// The drawing alone, without the controls on it, at twice its own size.
inline QImage DisegnoDa(forms::FiguraVisita &figura)
{
    QImage immagine(figura.Disegno().viewBox().size() * 2, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    figura.Disegno().render(&p);
    return immagine;
}

// Where an element's centre falls in DisegnoDa's image.
inline QPoint CentroElemento(forms::FiguraVisita &figura, const QString &id)
{
    QSvgRenderer &d = figura.Disegno();
    const QRectF r = d.transformForElement(id).mapRect(d.boundsOnElement(id));
    return ((r.center() - d.viewBoxF().topLeft()) * 2).toPoint();
}

} // namespace vorkan::test
