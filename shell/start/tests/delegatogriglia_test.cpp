/*
 * Paints grid cells off screen and checks which texts and fonts reach the style, so that markup in
 * a cell shows as bold or italic and not as tags. A proxy style set on the view notes the texts
 * and then draws them as usual. One test paints a single cell straight through the delegate, at a
 * width it chooses; the other grabs the whole view and so takes the view's own painting path. Both
 * leave their texts in the same list.
 */
#include "shell/start/delegatogriglia.h"

#include "services/modellogriglia.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

using namespace vorkan;

namespace {

struct TestoDisegnato {
    QString testo;
    bool grassetto = false;
    bool corsivo = false;
};

// Keeps every text the grid hands to the style, with the font it is drawn in.
class StileCheRegistra : public QProxyStyle
{
public:
    void drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *painter,
                     const QWidget *widget) const override
    {
        // A cell text left in the option is caught here, and one drawn on its own in drawItemText;
        // watching only one of the two could let a tag pass unseen.
        if (const auto *cella = qstyleoption_cast<const QStyleOptionViewItem *>(opzione);
            cella && elemento == CE_ItemViewItem && !cella->text.isEmpty())
            disegnati.append({cella->text, cella->font.bold(), cella->font.italic()});
        QProxyStyle::drawControl(elemento, opzione, painter, widget);
    }
    void drawItemText(QPainter *painter, const QRect &area, int allineamento, const QPalette &tavolozza, bool attivo,
                      const QString &testo, QPalette::ColorRole ruolo) const override
    {
        disegnati.append({testo, painter->font().bold(), painter->font().italic()});
        QProxyStyle::drawItemText(painter, area, allineamento, tavolozza, attivo, testo, ruolo);
    }
    // Mutable because QStyle declares the drawing methods const.
    mutable QList<TestoDisegnato> disegnati;
};

// The cells' options as the grid itself makes them.
struct Vista : QTableView {
    using QTableView::initViewItemOption;
};

class DelegatoGrigliaPrincipale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m.ImpostaIntestazione(u"Dipendenti"_qs, {u"S."_qs, u"Dipendente"_qs, u"Mansione Dipend."_qs});
        riga = m.AggiungiRiga();
        m.ImpostaTesto(riga, 1, u"ROSSI MARIO"_qs);
        m.ImpostaTesto(riga, 2, u"<b>MAGAZZINIERE</b> turni<br><i>notte</i>"_qs);
        // The view does not take ownership of a style; the fixture's pointer keeps it alive.
        vista.setStyle(stile.get());
        vista.setModel(&m);
        // The view, as parent, deletes the delegate; setItemDelegate alone would not take
        // ownership.
        delegato = new shell::DelegatoGriglia(1, {}, &vista);
        vista.setItemDelegate(delegato);
        vista.setTextElideMode(Qt::ElideRight);
    }
    // Paints the job-role cell alone, as wide as asked, on an image.
    void DipingiCella(int larghezza)
    {
        // Emptied so that a second painting in the same test is judged on its own texts.
        stile->disegnati.clear();
        QImage immagine(larghezza, 30, QImage::Format_ARGB32);
        QPainter painter(&immagine);
        QStyleOptionViewItem opzione;
        // Must come before the rectangle is set, since it fills in the whole option, including a
        // rectangle taken from the widget.
        vista.initViewItemOption(&opzione);
        opzione.rect = QRect(0, 0, larghezza, 30);
        delegato->paint(&painter, opzione, m.index(riga, 2));
    }
    QString Tutti() const
    {
        QString t;
        for (const TestoDisegnato &d : stile->disegnati)
            t += d.testo;
        return t;
    }

    // Declared before the view and so destroyed after it, because members go in reverse order and
    // the view uses the style until its end.
    std::unique_ptr<StileCheRegistra> stile = std::make_unique<StileCheRegistra>();
    services::TModelloGriglia m;
    Vista vista;
    shell::DelegatoGriglia *delegato = nullptr;
    int riga = 0;
};

TEST_F(DelegatoGrigliaPrincipale, AMarkedUpCellShowsBoldAndItalicOnOneLineWithoutItsTags)
{
    DipingiCella(600);
    ASSERT_FALSE(stile->disegnati.isEmpty());
    EXPECT_FALSE(Tutti().contains(u'<')) << Tutti().toStdString();
    // The line break in the markup has become one space, which keeps the text on a single line.
    EXPECT_EQ(Tutti(), u"MAGAZZINIERE turni notte"_qs);
    // Fixes the count before the indexes are used: 3 is the last piece, the italic word.
    ASSERT_EQ(stile->disegnati.size(), 4);
    EXPECT_TRUE(stile->disegnati[0].grassetto);
    EXPECT_FALSE(stile->disegnati[1].grassetto);
    EXPECT_TRUE(stile->disegnati[3].corsivo);

    // A narrow column cuts the text on the right.
    DipingiCella(70);
    EXPECT_FALSE(Tutti().contains(u'<'));
    ASSERT_FALSE(stile->disegnati.isEmpty());
    // The character is the ellipsis. It is looked for in the last piece drawn, as the cut may fall
    // in any of them.
    EXPECT_TRUE(stile->disegnati.last().testo.endsWith(QChar(0x2026))) << Tutti().toStdString();

    // Its width hint leaves room for the bold piece.
    QStyleOptionViewItem opzione;
    vista.initViewItemOption(&opzione);
    QFont grassetto = vista.font();
    grassetto.setBold(true);
    // Each part is measured in its own font, as a hint taken from the plain font alone could be
    // too narrow for the bold word.
    EXPECT_GE(delegato->sizeHint(opzione, m.index(riga, 2)).width(),
              QFontMetrics(grassetto).horizontalAdvance(u"MAGAZZINIERE"_qs)
                  + QFontMetrics(vista.font()).horizontalAdvance(u" turni notte"_qs));
}

TEST_F(DelegatoGrigliaPrincipale, NoCellOfTheGridDrawsATag)
{
    vista.resize(700, 120);
    // Widens the columns first: a shortened text would fail the two searches below.
    vista.resizeColumnsToContents();
    (void)vista.grab();
    // These two also prove that something was recorded; on an empty list the loop below would pass
    // without checking anything.
    EXPECT_TRUE(Tutti().contains(u"ROSSI MARIO"_qs));
    EXPECT_TRUE(Tutti().contains(u"MAGAZZINIERE"_qs));
    for (const TestoDisegnato &d : stile->disegnati)
        EXPECT_FALSE(d.testo.contains(u'<')) << d.testo.toStdString();
}

} // namespace
