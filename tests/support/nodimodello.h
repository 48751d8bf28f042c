#pragma once

#include <QAbstractItemModel>
#include <QModelIndexList>

namespace vorkan::test {

// Every index of column 0 of a model, in tree order (a node before its children).
inline QModelIndexList NodiModello(const QAbstractItemModel &modello, const QModelIndex &padre = {})
{
    QModelIndexList nodi;
    for (int r = 0; r < modello.rowCount(padre); ++r) {
        const QModelIndex i = modello.index(r, 0, padre);
        nodi << i << NodiModello(modello, i);
    }
    return nodi;
}

} // namespace vorkan::test
