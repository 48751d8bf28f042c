#include "exchange/widgets/grigliaoperazioni.h"

#include "core/ui/dialogobase.h"
#include "core/ui/griglieesito.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vorkan::exchange {

QTableWidget *CreaGrigliaOperazioni(QWidget *parent, int larghezzaEsito)
{
    auto *g = core::CreaControllo<QTableWidget>(parent, u"ASG_Operazioni"_qs);
    g->setColumnCount(2);
    g->setRowCount(1);
    g->setHorizontalHeaderLabels({u"Operazione"_qs, QString()});
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->setColumnWidth(1, larghezzaEsito);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

void GrigliaOperazioni::ScriviEsito(const QString &testo, bool successo, bool mantieniRiga)
{
    core::ScriviEsitoGriglia(m_griglia, testo, successo, mantieniRiga);
}

void GrigliaOperazioni::ScriviFase(const QString &testo, bool mantieniRiga)
{
    core::ScriviRigaGriglia(m_griglia, testo, mantieniRiga);
}

void GrigliaOperazioni::ScriviPercentuale(const QString &testo) { core::ScriviColonnaGriglia(m_griglia, testo); }

void GrigliaOperazioni::ScriviEsitoFase(bool successo) { core::ScriviIconaEsito(m_griglia, successo); }

void GrigliaOperazioni::AggiungiRiga() { core::AggiungiRigaGriglia(m_griglia); }

} // namespace vorkan::exchange
