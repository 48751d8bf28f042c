#pragma once

#include "core/ui/aiutiinput.h"

#include <QList>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

namespace vorkan::core {

// A grid cell's editor: a drop-down that accepts only its items, asked of `voci` each time
// an editor opens. A chosen item leaves its text and, as Qt::UserRole data, its object.
class DelegatoElenco final : public QStyledItemDelegate
{
public:
    // nomeEditor: the object name of the editor, for the tests that find it.
    DelegatoElenco(QObject *parent, std::function<QList<VoceElenco>()> voci, const QString &nomeEditor);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override;
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *modello, const QModelIndex &indice) const override;

private:
    std::function<QList<VoceElenco>()> m_voci;
    QString m_nomeEditor;
};

} // namespace vorkan::core
