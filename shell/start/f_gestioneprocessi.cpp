/*
 * Lists the running office processes by id and ends the one selected. The id is kept only in the
 * text of each item: Ricerca writes it and Cancella parses it back, so the two must agree on the
 * format. The list is a snapshot, renewed only by Ricerca.
 */
#include "shell/start/f_gestioneprocessi.h"

#include "core/files/lanciatore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::shell {

TF_GestioneProcessi::TF_GestioneProcessi(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_GestioneProcessi"_qs);
    setWindowTitle(u"Gestione Processi Word"_qs);
    LB_Processi = new QListWidget(this);
    LB_Processi->setObjectName(u"LB_Processi"_qs);
    PSB_Nuovo = new QPushButton(u"&Ricerca"_qs, this);
    PSB_Nuovo->setObjectName(u"PSB_Nuovo"_qs);
    PSB_Cancella = new QPushButton(u"&Cancella"_qs, this);
    PSB_Cancella->setObjectName(u"PSB_Cancella"_qs);
    PSB_Esci = new QPushButton(u"&Esci"_qs, this);
    PSB_Esci->setObjectName(u"PSB_Esci"_qs);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(PSB_Nuovo);
    pulsanti->addWidget(PSB_Cancella);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Processi Word"_qs, this));
    layout->addWidget(LB_Processi, 1);
    layout->addLayout(pulsanti);
    connect(PSB_Nuovo, &QPushButton::clicked, this, &TF_GestioneProcessi::Ricerca);
    connect(PSB_Cancella, &QPushButton::clicked, this, &TF_GestioneProcessi::Cancella);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::accept);
}

void TF_GestioneProcessi::Ricerca()
{
    // Emptied first, so processes that have ended since the last search disappear.
    LB_Processi->clear();
    for (const core::ProcessoOffice &p : core::ElencaProcessiOffice())
        LB_Processi->addItem(u"WORD="_qs + QString::number(p.pid));
}

void TF_GestioneProcessi::Cancella()
{
    // Without a current item there is nothing to end. The id is the part after the first "=":
    // "WORD=4120" gives 4120. Deleting the item also takes it out of the list widget, so no new
    // search is needed.
    QListWidgetItem *voce = LB_Processi->currentItem();
    if (!voce)
        return;
    // A process the user may not end keeps its item, without a message.
    if (core::TerminaProcessoOffice(voce->text().section(u'=', 1).toLongLong()))
        delete voce;
}

void ApriGestioneProcessi(QWidget *parent)
{
    // The QPointer becomes null when the window is destroyed, for instance together with its
    // parent, and the next call then builds a new one. While the window lives, the parent passed
    // by later calls is ignored.
    static QPointer<TF_GestioneProcessi> finestra;
    if (!finestra)
        finestra = new TF_GestioneProcessi(parent);
    finestra->exec();
}

} // namespace vorkan::shell
