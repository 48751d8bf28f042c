/*
 * Shows the outcomes of finished operations in a read-only grid of activity and result. The dialog
 * is filled before exec() and lives only until the user closes it; no answer goes back to the
 * caller.
 */
#include "forms/registry/f_risultatooperazioni.h"

#include "core/ui/griglieesito.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_RisultatoListaOperazioniEffettuate::TF_RisultatoListaOperazioniEffettuate(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"F_RisultatoListaOperazioniEffettuate"_qs);
    ASG_Esiti = new QTableWidget(0, 2, this);
    ASG_Esiti->setObjectName(u"ASG_Esiti"_qs);
    ASG_Esiti->setHorizontalHeaderLabels({u"Attività"_qs, u"Esito"_qs});
    ASG_Esiti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Esiti->verticalHeader()->hide();
    ASG_Esiti->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ASG_Esiti);
    resize(500, 300);
}

void TF_RisultatoListaOperazioniEffettuate::Imposta(const QList<core::VoceElenco> &righe)
{
    // The grid starts with the row for the first line, so three lines take it from 1 to 2 to 3
    // rows. An empty list leaves no row at all, and the loop is skipped.
    ASG_Esiti->setRowCount(righe.isEmpty() ? 0 : 1);
    // The status-grid routine adds the next row after each line but the last.
    for (int i = 0; i < righe.size(); ++i)
        core::ScriviEsitoGriglia(ASG_Esiti, righe[i].testo, righe[i].oggetto.toInt() == 1, i == righe.size() - 1);
}

void MostraRisultatoOperazioni(const QList<core::VoceElenco> &righe)
{
    // activeWindow() is null when no window of the application is active; the dialog then simply
    // has no parent.
    TF_RisultatoListaOperazioniEffettuate dialogo(QApplication::activeWindow());
    dialogo.Imposta(righe);
    dialogo.exec();
}

} // namespace vorkan::forms
