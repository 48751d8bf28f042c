/*
 * Edits a grid cell through a combo box filled afresh from a callback at each opening. The cell's
 * text picks the starting item, and on commit the chosen item's text and object go back to the
 * model under two roles.
 */
#include "core/ui/delegatoelenco.h"

#include <QComboBox>

namespace vorkan::core {

DelegatoElenco::DelegatoElenco(QObject *parent, std::function<QList<VoceElenco>()> voci, const QString &nomeEditor)
    : QStyledItemDelegate(parent)
    , m_voci(std::move(voci))
    , m_nomeEditor(nomeEditor)
{ }

QWidget *DelegatoElenco::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *c = new QComboBox(parent);
    c->setObjectName(m_nomeEditor);
    for (const VoceElenco &v : m_voci())
        c->addItem(v.testo, v.oggetto);
    return c;
}

void DelegatoElenco::setEditorData(QWidget *editor, const QModelIndex &indice) const
{
    auto *c = static_cast<QComboBox *>(editor);
    c->setCurrentIndex(c->findText(indice.data(Qt::DisplayRole).toString()));
}

void DelegatoElenco::setModelData(QWidget *editor, QAbstractItemModel *modello, const QModelIndex &indice) const
{
    auto *c = static_cast<QComboBox *>(editor);
    // Index -1, from a cell text that matches no item or from an empty list, leaves the cell as it
    // was.
    if (c->currentIndex() < 0)
        return;
    modello->setData(indice, c->currentText(), Qt::DisplayRole);
    modello->setData(indice, c->currentData(), Qt::UserRole);
}

} // namespace vorkan::core
