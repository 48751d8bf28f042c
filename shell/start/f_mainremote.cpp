/*
 * Lists the companies of the current database in a two-column table and, on closing, hands the
 * decision to the main window. The constructor builds the table and fills it straight away through
 * Carica, which can run again later to refresh it.
 */
#include "shell/start/f_mainremote.h"

#include "shell/start/accesso.h"
#include "shell/start/statoapplicazione.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>

namespace vorkan::shell {

TF_MainRemote::TF_MainRemote(QWidget *main, QWidget *parent)
    : QMainWindow(parent)
    , m_main(main)
{
    setObjectName(u"F_MainRemote"_qs);
    setWindowTitle(u"Vorkan ("_qs + DatabaseCorrente + u")"_qs);
    SG_Aziende = new QTableWidget(0, 2, this);
    SG_Aziende->setObjectName(u"SG_Aziende"_qs);
    SG_Aziende->setHorizontalHeaderLabels({u"Codice"_qs, u"Ragione sociale"_qs});
    SG_Aziende->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG_Aziende->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG_Aziende->horizontalHeader()->setStretchLastSection(true);
    SG_Aziende->verticalHeader()->hide();
    setCentralWidget(SG_Aziende);
    resize(700, 500);
    Carica();
}

void TF_MainRemote::Carica()
{
    QList<AziendaRemota> aziende;
    const core::Esito esito = ElencoAziendeRemote(aziende);
    // Sizing the rows to the list also drops leftovers of an earlier load: after 5 companies, a
    // load of 3 leaves 3 rows. A failure does not stop the fill; the table shows what the list
    // holds and the status line the error.
    SG_Aziende->setRowCount(int(aziende.size()));
    for (int i = 0; i < aziende.size(); ++i) {
        SG_Aziende->setItem(i, 0, new QTableWidgetItem(QString::number(aziende[i].codice)));
        SG_Aziende->setItem(i, 1, new QTableWidgetItem(aziende[i].nome));
    }
    statusBar()->showMessage(esito ? QString::number(aziende.size()) + u" aziende"_qs : esito.messaggio);
}

void TF_MainRemote::closeEvent(QCloseEvent *evento)
{
    // The main window stays hidden on a remote installation: its shut-down runs here.
    if (m_main && !m_main->close()) {
        // close() is false when the main window refused, so this window has to stay as well.
        evento->ignore();
        return;
    }
    evento->accept();
}

} // namespace vorkan::shell
