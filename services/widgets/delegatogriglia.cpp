/*
 * Paints the cells of the application's grids and prepares the views that show them. The style
 * option is filled first with colours, font, picture and tag-free text, and both painting and
 * measuring start from it. Plain cells go to the Qt delegate, while marked-up cells are split into
 * pieces and drawn one after the other. The free functions at the end create a view, merge its
 * cells and fit its sizes; the last two work on the rows present at the call, so they belong after
 * a fill.
 */
#include "services/widgets/delegatogriglia.h"

#include "core/ui/icone.h"
#include "services/marcaturacella.h"
#include "services/modellogriglia.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <algorithm>

namespace vorkan::services {

DelegatoGriglia::DelegatoGriglia(int colonnaGrassetto, ColoreCella colore, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_colonnaGrassetto(colonnaGrassetto)
    , m_colore(std::move(colore))
{ }

namespace {

// Any "<" is enough, so a text such as "a < b" also takes the piecewise path. Painting and
// measuring share this test and so agree on which cells are special.
bool CellaConMarcatura(const QModelIndex &indice) { return indice.data(Qt::DisplayRole).toString().contains(u'<'); }

// The pieces on one line: a line break is a blank.
QString TestoCellaSuUnaRiga(const QList<PezzoCella> &pezzi)
{
    QString testo;
    for (const PezzoCella &p : pezzi)
        testo += p.aCapo ? u" "_qs : p.testo;
    return testo;
}

// Adds to the cell's own font and never takes away: a plain piece in a bold cell stays bold.
QFont FontPezzoCella(QFont font, const PezzoCella &p)
{
    font.setBold(font.bold() || p.grassetto);
    font.setItalic(font.italic() || p.corsivo);
    return font;
}

QString TestoPezzoCella(const PezzoCella &p) { return p.aCapo ? u" "_qs : p.testo; }

} // namespace

void DelegatoGriglia::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &indice) const
{
    if (!CellaConMarcatura(indice)) {
        QStyledItemDelegate::paint(painter, option, indice);
        return;
    }
    QStyleOptionViewItem opzione = option;
    initStyleOption(&opzione, indice);
    const QWidget *widget = opzione.widget;
    const QStyle *stile = widget ? widget->style() : QApplication::style();
    // The style draws the background, selection and picture; the pieces go in its text area.
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // The area is asked for while the option still has its text, since the style works it out from
    // that text. Clearing the text afterwards keeps the style from drawing it underneath the
    // pieces.
    const QRect area =
        stile->subElementRect(QStyle::SE_ItemViewItemText, &opzione, widget).adjusted(margine, 0, -margine, 0);
    opzione.text.clear();
    stile->drawControl(QStyle::CE_ItemViewItem, &opzione, painter, widget);
    const QPalette::ColorRole ruolo = opzione.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text;
    const bool attiva = opzione.state & QStyle::State_Enabled;
    painter->save();
    painter->setClipRect(area);
    int x = area.left();
    for (const PezzoCella &p : PezziCella(indice.data(Qt::DisplayRole).toString())) {
        const QFont font = FontPezzoCella(opzione.font, p);
        const QFontMetrics metrica(font);
        // QRect::right() is left + width - 1, hence the + 1. In an area starting at 10 and 100
        // wide, the first piece has 109 + 1 - 10 = 100 pixels; after a piece of 30, x is 40 and 70
        // remain.
        const int spazio = area.right() + 1 - x;
        QString testo = TestoPezzoCella(p);
        const int larghezza = metrica.horizontalAdvance(testo);
        // The first piece that does not fit is shortened with an ellipsis and ends the loop, as
        // nothing after it would have room.
        const bool ultimo = larghezza > spazio;
        if (ultimo)
            testo = metrica.elidedText(testo, opzione.textElideMode, spazio);
        painter->setFont(font);
        stile->drawItemText(painter, QRect(x, area.top(), spazio, area.height()),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opzione.palette, attiva, testo,
                            ruolo);
        if (ultimo)
            break;
        x += larghezza;
    }
    painter->restore();
}

QSize DelegatoGriglia::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &indice) const
{
    QSize misura = QStyledItemDelegate::sizeHint(option, indice);
    if (!CellaConMarcatura(indice))
        return misura;
    // The plain text was measured in the cell's font: the bold and italic pieces are wider.
    QStyleOptionViewItem opzione = option;
    initStyleOption(&opzione, indice);
    int larghezza = 0;
    for (const PezzoCella &p : PezziCella(indice.data(Qt::DisplayRole).toString()))
        larghezza += QFontMetrics(FontPezzoCella(opzione.font, p)).horizontalAdvance(TestoPezzoCella(p));
    // After initStyleOption the text is the joined pieces, so both widths cover the same
    // characters. If they measure 80 in the cell's font and 95 in their own, the hint grows by 15;
    // it never shrinks.
    misura.rwidth() += std::max(0, larghezza - QFontMetrics(opzione.font).horizontalAdvance(opzione.text));
    return misura;
}

// Later sources override earlier ones: the row rule, then the model's colour and bold roles, then
// the colour function given to the constructor, which leaves the colour alone when it returns
// nothing. Changing the order changes who wins.
void DelegatoGriglia::initStyleOption(QStyleOptionViewItem *opzione, const QModelIndex &indice) const
{
    QStyledItemDelegate::initStyleOption(opzione, indice);
    const ColoreRiga riga = ColoraRigheGriglia(indice.row(), indice.column(), m_colonnaGrassetto);
    opzione->backgroundBrush = QColor(QRgb(riga.rgb));
    opzione->font.setBold(riga.grassetto);
    // A filler that coloured its rows or cells itself is drawn as it said.
    if (const QVariant colore = indice.data(RuoloColore); colore.isValid())
        opzione->backgroundBrush = QColor(QRgb(colore.toUInt()));
    if (const QVariant grassetto = indice.data(RuoloGrassetto); grassetto.isValid())
        opzione->font.setBold(grassetto.toBool());
    if (m_colore)
        if (const auto colore = m_colore(indice.row(), indice.column()))
            opzione->backgroundBrush = QColor(QRgb(*colore));
    const QVariant immagine = indice.data(RuoloImmagine);
    const QVariant destra = indice.data(RuoloImmagineDestra);
    // A cell has room for one picture. The left one wins when both are set, and the right one is
    // used, on the right side, when there is no left one.
    if (immagine.isValid() || destra.isValid()) {
        opzione->features |= QStyleOptionViewItem::HasDecoration;
        opzione->icon = core::IconaGriglia(immagine.isValid() ? immagine.toInt() : destra.toInt());
        if (!immagine.isValid())
            opzione->decorationPosition = QStyleOptionViewItem::Right;
    }
    if (CellaConMarcatura(indice))
        opzione->text = TestoCellaSuUnaRiga(PezziCella(opzione->text));
}

QTableView *CreaVistaGriglia(QAbstractItemModel &modello, const QString &nome, QWidget *parent)
{
    auto *v = new QTableView(parent);
    v->setObjectName(nome);
    v->setModel(&modello);
    // A view does not take ownership of its delegate, so the view is passed as parent to have the
    // delegate deleted with it.
    v->setItemDelegate(new DelegatoGriglia(-1, {}, v));
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    return v;
}

void UnisciCelle(QTableView *vista)
{
    vista->clearSpans();
    const QAbstractItemModel *modello = vista->model();
    if (!modello)
        return;
    const int colonne = modello->columnCount();
    // The span is cut at the last column: with 6 columns, a request for 5 at column 4 becomes
    // min(5, 6 - 4) = 2. A cell without the role gives 0 and, like 1, is left unmerged.
    for (int r = 0; r < modello->rowCount(); ++r)
        for (int c = 0; c < colonne; ++c)
            if (const int unione = std::min(modello->index(r, c).data(RuoloUnione).toInt(), colonne - c); unione > 1)
                vista->setSpan(r, c, 1, unione);
}

void AdattaAlTesto(QTableView *vista)
{
    // Columns come first, because the height of a wrapped row depends on the widths of its
    // columns.
    vista->resizeColumnsToContents();
    vista->resizeRowsToContents();
}

} // namespace vorkan::services
