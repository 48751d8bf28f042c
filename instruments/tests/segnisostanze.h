#pragma once

#include <QString>
#include <QTableWidget>

namespace vorkan::test {

// The marks of the drug-substance grid, one letter per row: N negative, P positive, - none.
inline QString SegniSostanze(const QTableWidget *g)
{
    QString s;
    for (int r = 0; r < g->rowCount(); ++r)
        s += g->item(r, 3)->text() == u"X"_qs ? u'N' : g->item(r, 5)->text() == u"X"_qs ? u'P' : u'-';
    return s;
}

} // namespace vorkan::test
