#pragma once

#include "forms/registry/dialogoconferma.h"

class QTableWidget;

namespace vorkan::core {
class TML_Edit;
}

namespace vorkan::forms {

// The search of the ATECO 2007 activity codes by part of the code or of the
// description ("Ricerca Codice ATECO").
class TF_RicercaCodiceATECO : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_RicercaCodiceATECO(QWidget *parent = nullptr);

    core::TML_Edit *MLE_Codice;
    core::TML_Edit *MLE_Descrizione;
    QPushButton *PSB_Ricerca;
    QTableWidget *ASG_Dati;

    void PSB_RicercaClick();
    void I_ConfermaClick() override { accept(); }
};

// Opens the search empty; true when closed with "&Conferma", and then, when the current
// row holds a code, codice and descrizione take that row's code and description.
bool RicercaCodiceATECO(QString &codice, QString &descrizione, QWidget *parent = nullptr);

} // namespace vorkan::forms
