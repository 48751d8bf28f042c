#pragma once

// A drawing of an exam sheet, compiled into the program, drawn on white keeping its aspect.
// A control placed on it sits on the drawing's element whose id is the control's object
// name, and follows that element when the drawing is resized.

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSvgRenderer>
#include <QWidget>

namespace vorkan::forms {

class FiguraVisita : public QWidget
{
    Q_OBJECT
public:
    // nomeFile: a file of the drawings folder, e.g. "rachide_lasegue.svg".
    FiguraVisita(const QString &nomeFile, QWidget *parent = nullptr);

    QString NomeFile() const { return m_nomeFile; }
    QSvgRenderer &Disegno() { return m_disegno; }
    // Whether the drawing has an element with that id.
    bool HaElemento(const QString &id) const { return m_disegno.elementExists(id); }
    // Makes the control a child placed on its element; false (control left alone) when the
    // drawing has no element of its name.
    bool Colloca(QWidget *controllo);
    // Where the drawing is drawn in the widget, and where one of its elements falls there.
    QRectF RettangoloDisegno() const;
    QRectF RettangoloElemento(const QString &id) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void disponi();

    QString m_nomeFile;
    QSvgRenderer m_disegno;
    QList<QPointer<QWidget>> m_collocati;
};

// The resource path of a file of the drawings folder.
QString PercorsoFigura(const QString &nomeFile);

} // namespace vorkan::forms
