#pragma once

// The cells of the visit's sub-record grids: what a row shows of its record and how the
// row is read back to find it.

#include "services/modellogriglia.h"

#include <QDate>
#include <QString>
#include <QTableWidget>

#include <algorithm>

namespace vorkan::forms::cellesottorecord {

// The code a grid cell carries, whichever role its grid keeps it in; 0 for none.
inline int CodiceCella(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *c = g->item(riga, colonna);
    if (!c)
        return 0;
    const QVariant v = c->data(services::RuoloCodice);
    return v.isValid() ? v.toInt() : c->data(Qt::UserRole).toInt();
}

inline QString TestoCella(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *c = g->item(riga, colonna);
    return c ? c->text() : QString();
}

inline QTableWidgetItem *CellaSottorecord(QTableWidget *g, int riga, int colonna, const QString &testo, int codice = -1)
{
    auto *c = new QTableWidgetItem(testo);
    if (codice >= 0)
        c->setData(services::RuoloCodice, qint64(codice));
    g->setItem(riga, colonna, c);
    return c;
}

inline QString SiNo(bool v) { return v ? u"Sì"_qs : u"No"_qs; }
inline QString DataGriglia(const QDate &d) { return d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : QString(); }
inline QDate DataDaGriglia(const QString &testo) { return QDate::fromString(testo.trimmed(), u"dd/MM/yyyy"_qs); }

template<class T> QString DescrizioneVoce(T *voce) { return voce ? voce->GetDESCRIZ() : QString(); }

// Every change of the grid's rows or cells (added, removed, edited, refilled) told to
// cambiata, in contesto.
template<class F> void SeguiGriglia(const QTableWidget *g, const QObject *contesto, F cambiata)
{
    const QAbstractItemModel *m = g->model();
    QObject::connect(m, &QAbstractItemModel::dataChanged, contesto, cambiata);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, contesto, cambiata);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, contesto, cambiata);
    QObject::connect(m, &QAbstractItemModel::modelReset, contesto, cambiata);
}

// The data rows cleared, as many as the list has and at least one.
inline void SvuotaGrigliaSottorecord(QTableWidget *g, int righe)
{
    g->setSortingEnabled(false);
    g->clearContents();
    g->setRowCount(std::max(1, righe));
}

} // namespace vorkan::forms::cellesottorecord
