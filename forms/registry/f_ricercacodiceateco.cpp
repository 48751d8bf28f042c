/*
 * Finds an ATECO code by code or description and hands the chosen pair back to the caller.
 * RicercaCodiceATECO() runs the dialog modally; each search empties the grid and refills it from
 * the database, and after acceptance the current row is read straight from the grid. The grid is
 * thus the only link between search and result.
 */
#include "forms/registry/f_ricercacodiceateco.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "records/company/classificazioni.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_RicercaCodiceATECO::TF_RicercaCodiceATECO(QWidget *parent)
    : DialogoConferma(parent, u"PSB_Conferma"_qs, u"PSB_Annulla"_qs)
    , MLE_Codice(CreaCampo(this, u"MLE_Codice"_qs, 0))
    , MLE_Descrizione(CreaCampo(this, u"MLE_Descrizione"_qs, 0))
    , PSB_Ricerca(new QPushButton(u"&Ricerca"_qs, this))
    , ASG_Dati(CreaGrigliaElenco(this, u"ASG_Dati"_qs, {u"Codice"_qs, u"Descrizione"_qs}))
{
    setObjectName(u"F_RicercaCodiceATECO"_qs);
    setWindowTitle(u"Ricerca Codice ATECO"_qs);
    PSB_Ricerca->setObjectName(u"PSB_Ricerca"_qs);
    // A push button in a dialog is auto-default and could answer Enter from other widgets; here
    // Enter searches only through the two fields connected below.
    PSB_Ricerca->setAutoDefault(false);
    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(u"Codice"_qs, this), 0, 0);
    griglia->addWidget(MLE_Codice, 0, 1);
    griglia->addWidget(new QLabel(u"Descrizione"_qs, this), 0, 2);
    griglia->addWidget(MLE_Descrizione, 0, 3);
    griglia->addWidget(PSB_Ricerca, 0, 4);
    griglia->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(ASG_Dati, 1);
    layout->addWidget(Pulsanti());
    resize(640, 420);
    setMinimumSize(480, 300);
    connect(PSB_Ricerca, &QPushButton::clicked, this, &TF_RicercaCodiceATECO::PSB_RicercaClick);
    connect(MLE_Codice, &QLineEdit::returnPressed, this, &TF_RicercaCodiceATECO::PSB_RicercaClick);
    connect(MLE_Descrizione, &QLineEdit::returnPressed, this, &TF_RicercaCodiceATECO::PSB_RicercaClick);
    InstradaTasti({MLE_Codice, MLE_Descrizione, ASG_Dati});
}

void TF_RicercaCodiceATECO::PSB_RicercaClick()
{
    // At least one field must be filled, or the filter would have no condition. The text is not
    // trimmed, so a single space counts as filled.
    if (MLE_Codice->text().isEmpty() && MLE_Descrizione->text().isEmpty()) {
        core::Informa(u"Impostare il codice o la descrizione da ricercare."_qs);
        return;
    }
    // Old results go first, so that after a failed or empty search no earlier row can be
    // confirmed.
    ASG_Dati->setRowCount(0);
    core::TFiltroAteco2007 filtro;
    filtro.SetCOD_ATE(MLE_Codice->text());
    filtro.SetDESCRIZ(MLE_Descrizione->text());
    records::TRL_Ateco_2007 codici;
    // A false result covers both a read error and no match; only the error text tells them apart.
    if (!codici.Carica(filtro, {}, false)) {
        if (!codici.GetUltimoErrore().isEmpty())
            MostraErroreLettura(codici.GetUltimoErrore());
        else
            core::Informa(u"Nessun codice ATECO trovato con i parametri di ricerca impostati."_qs);
        return;
    }
    ASG_Dati->setRowCount(codici.Conta());
    for (int r = 0; r < codici.Conta(); ++r) {
        ScriviCella(ASG_Dati, r, 0, codici.Elemento(r)->GetCOD_ATE());
        ScriviCella(ASG_Dati, r, 1, codici.Elemento(r)->GetDESCRIZ());
    }
    // The first match becomes the current row, so confirming right after a search takes it.
    ASG_Dati->selectRow(0);
}

bool RicercaCodiceATECO(QString &codice, QString &descrizione, QWidget *parent)
{
    TF_RicercaCodiceATECO dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    const int riga = dialogo.ASG_Dati->currentRow();
    // currentRow() is -1 on an empty grid. The caller's two strings then keep their values
    // although the function returns true, so true means confirmed and not that a code was chosen.
    const QTableWidgetItem *cella = riga < 0 ? nullptr : dialogo.ASG_Dati->item(riga, 0);
    if (cella && !cella->text().isEmpty()) {
        codice = cella->text();
        descrizione = dialogo.ASG_Dati->item(riga, 1)->text();
    }
    return true;
}

} // namespace vorkan::forms
