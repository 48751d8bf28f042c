/*
 * Decides how a grid cell looks by filling in its style option before it is painted. The row and
 * column first give a colour and a bold flag through the shared grid rule, then the optional
 * m_colore callback may replace the background, and last the model's image roles supply an icon.
 */
#include "main/delegatogriglia.h"

#include "core/ui/icone.h"
#include "services/modellogriglia.h"

namespace vorkan::main {

DelegatoGriglia::DelegatoGriglia(int colonnaGrassetto, ColoreCella colore, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_colonnaGrassetto(colonnaGrassetto)
    , m_colore(std::move(colore))
{ }

void DelegatoGriglia::initStyleOption(QStyleOptionViewItem *opzione, const QModelIndex &indice) const
{
    // The base call must come first: it fills the option from the model's own roles and could
    // overwrite the font, background and icon set below.
    QStyledItemDelegate::initStyleOption(opzione, indice);
    const services::ColoreRiga riga = services::ColoraRigheGriglia(indice.row(), indice.column(), m_colonnaGrassetto);
    opzione->backgroundBrush = QColor(QRgb(riga.rgb));
    opzione->font.setBold(riga.grassetto);
    // Both tests matter: no callback, or a callback that returns nothing for this cell, leaves the
    // row's colour in place.
    if (m_colore)
        if (const auto colore = m_colore(indice.row(), indice.column()))
            opzione->backgroundBrush = QColor(QRgb(*colore));
    const QVariant immagine = indice.data(services::RuoloImmagine);
    const QVariant destra = indice.data(services::RuoloImmagineDestra);
    if (immagine.isValid() || destra.isValid()) {
        opzione->features |= QStyleOptionViewItem::HasDecoration;
        // One icon at most: when both roles hold a value, RuoloImmagine wins and the right-hand
        // one is not drawn. The decoration moves to the right only when RuoloImmagineDestra is the
        // sole image.
        opzione->icon = core::IconaGriglia(immagine.isValid() ? immagine.toInt() : destra.toInt());
        if (!immagine.isValid())
            opzione->decorationPosition = QStyleOptionViewItem::Right;
    }
}

} // namespace vorkan::main
