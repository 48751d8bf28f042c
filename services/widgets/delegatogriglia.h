#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QTableView;

namespace vorkan::services {

// Draws a grid of TModelloGriglia: the row colours and the bold column (unless the cell's
// colour and bold roles say otherwise), the colour a list gives a cell, the pictures by
// image number. A cell written in the grids' mark-up ("<b>", "<i>", "<br>") shows its
// text in bold and italic on one line, never its tags. A bold column of -1 is none.
class DelegatoGriglia : public QStyledItemDelegate
{
public:
    using ColoreCella = std::function<std::optional<unsigned>(int riga, int colonna)>;
    DelegatoGriglia(int colonnaGrassetto, ColoreCella colore, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &indice) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &indice) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *opzione, const QModelIndex &indice) const override;

private:
    int m_colonnaGrassetto;
    ColoreCella m_colore;
};

// A read-only grid of the model, named `nome`, drawn by the delegate without a bold column,
// its rows without headers: the result grid of the search and statistics windows.
QTableView *CreaVistaGriglia(QAbstractItemModel &modello, const QString &nome, QWidget *parent);

// The view's cells merged as the model's RuoloUnione says, never past the last column,
// in place of the merges it had: called after each fill.
void UnisciCelle(QTableView *vista);

// Sizes the view's columns and rows to the texts it holds, once they are filled: names
// whole and each row as tall as its lines.
void AdattaAlTesto(QTableView *vista);

} // namespace vorkan::services
