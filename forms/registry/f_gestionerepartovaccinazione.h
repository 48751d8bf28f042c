#pragma once

#include "forms/registry/dialogoconferma.h"

class QLabel;
class QPushButton;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::records {
class TR_Dip_Vaccinazioni;
class TR_Rep_Man_Vac;
} // namespace vorkan::records

namespace vorkan::forms {

// One vaccination of a department job role or an employee ("Reparto -> Vaccinazione"):
// the vaccine (1 to 10) and its obligation (1 to 3), each list sorted by text with an
// empty item of code 0.
class TF_GestioneRepartoVaccinazione : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_GestioneRepartoVaccinazione(QWidget *parent = nullptr);

    // Selects a stored row's vaccine and obligation.
    void Mostra(int vaccino, int obbligo);
    int Vaccino() const;
    int Obbligo() const;
    // One line (with its line break) per failing rule; empty when the row may be kept.
    QString Controlla() const;

    QLabel *L_Vaccinazione;
    core::TML_ComboBox *MLCB_Vaccinazione;
    QLabel *L_Obbligatorieta;
    core::TML_ComboBox *MLCB_Obbligatorieta;
    QPushButton *PSB_Salva;

public slots:
    void I_ConfermaClick() override;
};

// Each opens the dialog on a row (new in state 1 with its keys set, or loaded in state 2,
// which is shown), copies COD_VAC and TIP_OBB into the row on confirmation and returns
// true then; the caller keeps the row and saves it.
bool ApriVaccinazioneReparto(records::TR_Rep_Man_Vac &riga, QWidget *parent = nullptr);
bool ApriVaccinazioneDipendente(records::TR_Dip_Vaccinazioni &riga, QWidget *parent = nullptr);

} // namespace vorkan::forms
