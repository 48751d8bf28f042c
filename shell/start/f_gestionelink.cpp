/*
 * Shows a fixed list of web links as a read-only table and opens the one that is clicked.
 * LinkIstituzionali supplies the data, the constructor turns each entry into a styled row, and
 * ApriRiga reads the address back from the third cell. The table is thus the only source of the
 * address once the window is built.
 */
#include "shell/start/f_gestionelink.h"

#include "core/base/apritorefile.h"
#include "services/modellogriglia.h"
#include "shell/start/messaggimain.h"

#include <QColor>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::shell {

QList<LinkIstituzionale> LinkIstituzionali()
{
    // The order here is the order of the rows, and the table takes its row count from this list,
    // so an entry can be added without touching the window.
    return {
        {u"ANMA"_qs, u"https://www.anma.it"_qs},
        {u"INAIL"_qs, u"https://www.inail.it"_qs},
        {u"INPS"_qs, u"https://www.inps.it"_qs},
        {u"ISPESL"_qs, u"https://www.inail.it/cs/internet/attivita/ricerca-e-tecnologia.html"_qs},
        {u"ISS"_qs, u"https://www.iss.it"_qs},
        {u"Medico Competente"_qs, u"https://www.medicocompetente.it"_qs},
        {u"Ministero del Lavoro"_qs, u"https://www.lavoro.gov.it"_qs},
        {u"Ministero della Sanità"_qs, u"https://www.salute.gov.it"_qs},
        {u"SIMLII"_qs, u"https://www.simlii.it"_qs},
        {u"Portale Agenti Fisici"_qs, u"https://www.portaleagentifisici.it"_qs},
    };
}

TF_GestioneLink::TF_GestioneLink(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_GestioneLink"_qs);
    setWindowTitle(u"Link"_qs);
    const QList<LinkIstituzionale> link = LinkIstituzionali();
    ASG_Dati = new QTableWidget(int(link.size()), 3, this);
    ASG_Dati->setObjectName(u"ASG_Dati"_qs);
    ASG_Dati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Dati->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Dati->verticalHeader()->hide();
    ASG_Dati->horizontalHeader()->hide();
    ASG_Dati->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < link.size(); ++r) {
        // The colour function gets the row counted from 1, so the first link, r = 0, is passed as
        // 1.
        const services::ColoreRiga colore = services::ColoraRigheGriglia(r + 1, 1, 1);
        for (int c = 0; c < 3; ++c) {
            // Column 0 stays blank, 1 holds the name and 2 the address: the second row reads
            // empty, "INAIL", then its web address. ApriRiga depends on the address being in
            // column 2.
            auto *cella = new QTableWidgetItem(c == 1 ? link[r].nome : c == 2 ? link[r].indirizzo : QString());
            cella->setBackground(QColor::fromRgb(colore.rgb));
            QFont carattere = cella->font();
            // Name and address are bold; the address is also underlined and blue, to look like a
            // link.
            carattere.setBold(c > 0);
            carattere.setUnderline(c == 2);
            cella->setFont(carattere);
            if (c == 2)
                cella->setForeground(Qt::blue);
            // The table takes ownership of the item, so nothing here deletes it.
            ASG_Dati->setItem(r, c, cella);
        }
    }
    // Must follow the filling, as the widths are measured on the cells' contents.
    ASG_Dati->resizeColumnsToContents();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ASG_Dati);
    resize(560, 360);
    // The clicked column is ignored, so the name opens the link as well as the address does.
    connect(ASG_Dati, &QTableWidget::cellClicked, this, [this](int riga, int) { ApriRiga(riga); });
}

void TF_GestioneLink::ApriRiga(int riga)
{
    // item() gives nullptr for a row outside the table, and the call then does nothing.
    const QTableWidgetItem *cella = ASG_Dati->item(riga, 2);
    if (!cella)
        return;
    if (const core::EsitoApertura e = core::ApriFile(cella->text()); !e)
        Informa(core::MessaggioMancataApertura(e, cella->text()));
}

void ApriLink(QWidget *parent)
{
    TF_GestioneLink finestra(parent);
    finestra.exec();
}

} // namespace vorkan::shell
