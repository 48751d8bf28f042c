/*
 * Moves protocol rows between cell lists and table widgets. The visible text goes into the item
 * and the code into its Qt::UserRole data, so the code is read back without parsing the text.
 * Reading accepts cells without an item, which the blank row of an empty list has.
 */
#include "forms/registry/griglieprotocollo.h"

#include "core/base/conversioni_visita.h"
#include "core/base/notificatore.h"

#include <QTableWidget>

#include <algorithm>

namespace vorkan::forms {

void RiempiGriglia(QTableWidget *g, const QList<QList<CellaProtocollo>> &righe)
{
    g->clearContents();
    // An empty list still gets one blank row, so the row count alone does not tell whether the
    // list has entries.
    g->setRowCount(std::max<int>(1, int(righe.size())));
    for (int r = 0; r < righe.size(); ++r)
        ScriviRigaGriglia(g, r, righe[r]);
    g->selectRow(0);
}

void ScriviRigaGriglia(QTableWidget *g, int riga, const QList<CellaProtocollo> &celle)
{
    for (int c = 0; c < celle.size(); ++c) {
        auto *item = new QTableWidgetItem(celle[c].testo);
        item->setData(Qt::UserRole, celle[c].codice);
        g->setItem(riga, c, item);
    }
}

QList<CellaProtocollo> CelleEsame(const QString &esame, int codiceEsame, const QString &periodicita,
                                  int codicePeriodicita, int tipoVisita)
{
    // The visit kind's code rides along even where the text is "-".
    return {{esame, codiceEsame},
            {periodicita, codicePeriodicita},
            {esame == QString::fromUtf16(kVisitaMedica) ? u"-"_qs : TestoTipoVisita(tipoVisita), tipoVisita}};
}

QString TestoCella(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *i = g->item(riga, colonna);
    return i ? i->text() : QString();
}

int CodiceCella(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *i = g->item(riga, colonna);
    // 0 also comes back for a cell stored without a code, because an invalid QVariant converts to
    // 0.
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

QString TestoCorrente(const QTableWidget *g, int colonna) { return TestoCella(g, g->currentRow(), colonna); }

// With no current row the index is -1, item() gives null and the result is 0.
int CodiceCorrente(const QTableWidget *g, int colonna) { return CodiceCella(g, g->currentRow(), colonna); }

void SelezionaRigaTesto(QTableWidget *g, int colonna, const QString &cerca)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, colonna) && g->item(r, colonna)->text() == cerca) {
            g->selectRow(r);
            return;
        }
}

QString TestoTipoVisita(int tipo) { return tipo == 0 ? u"Tutte"_qs : core::GetDescrizioneTipoVisita(tipo); }

} // namespace vorkan::forms
