#pragma once

#include "tests/support/databasetemporaneo.h"

#include <QString>
#include <QTableWidget>
#include <QStringList>

namespace vorkan::test {

// The rows of a query as one text: columns joined by ",", rows by ";".
inline QString Righe(DatabaseTemporaneo &t, const QString &sql)
{
    const core::fb::ResultSet rs = t.db().Seleziona(sql);
    QStringList righe;
    for (int r = 0; r < rs.ContaRighe(); ++r) {
        QStringList celle;
        for (int c = 0; c < rs.ContaColonne(); ++c)
            celle << rs.valore(r, c).toString();
        righe << celle.join(u',');
    }
    return righe.join(u';');
}

// The cells of a grid as one text: columns joined by ",", rows by ";".
inline QString TestiGriglia(const QTableWidget *g)
{
    QStringList righe;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList celle;
        for (int c = 0; c < g->columnCount(); ++c)
            celle << (g->item(r, c) ? g->item(r, c)->text() : QString());
        righe << celle.join(u',');
    }
    return righe.join(u';');
}

} // namespace vorkan::test
