#pragma once

#include "forms/registry/dialogoconferma.h"

class QLabel;
class QToolButton;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::records {
class TR_Dip_Prg_Srv_San;
class TR_Rep_Man_Prg_Srv_San;
class TR_Vis_Prg_Srv_San;
} // namespace vorkan::records

namespace vorkan::forms {

// What the programme dialog edits of a row: the exam (kind 24), its periodicity (kind 47)
// and, for employee and department rows, the visit kind (0 all, 1 to 3).
struct ValoriEsameProgramma {
    int esame = 0;
    int periodicita = 0;
    int tipoVisita = 0;
};

// One exam of a surveillance programme ("Esame del programma di sorveglianza sanitaria"),
// of a visit, an employee or a department job role. It writes nothing but the code-table
// entries added from it.
class TF_PrgSrvSan : public DialogoConferma
{
    Q_OBJECT
public:
    // conTipoVisita for the employee and department rows, which carry a visit kind.
    explicit TF_PrgSrvSan(bool conTipoVisita, QWidget *parent = nullptr);

    // Fills the lists; false after telling a failed read.
    [[nodiscard]] bool Carica();
    // Shows a stored row: a "VISITA MEDICA" hides the visit kind. False after telling a
    // failed read of its entries.
    [[nodiscard]] bool Mostra(const ValoriEsameProgramma &valori);
    // The chosen codes; the visit kind 0 unless its list is shown and has a choice.
    ValoriEsameProgramma Valori() const;
    // One line (with its line break) per failing rule; empty when the row may be kept.
    QString Controlla() const;

    QLabel *L_Esame;
    core::TML_ComboBox *MLCB_Esame;
    QToolButton *SB_AddEsame;
    QLabel *L_Periodicita;
    core::TML_ComboBox *MLCB_Periodicita;
    QToolButton *SB_AddPeriodicita;
    QLabel *L_VisMed;
    core::TML_ComboBox *MLCB_VisMed;

public slots:
    void I_ConfermaClick() override;
    void SB_AddEsameClick();
    void SB_AddPeriodicitaClick();

private:
    bool m_conTipoVisita;
};

// Each opens the dialog on a row (new in state 1 with its keys set, or loaded in state 2,
// which is shown), copies the controls into the row on confirmation (COD_ESA, COD_SCA and,
// for employee and department rows, TIP_VIM) and returns true then; the caller keeps the
// row and saves it. Alt+C confirms and Alt+A cancels.
bool ApriPrgSrvSanVisita(records::TR_Vis_Prg_Srv_San &riga, QWidget *parent = nullptr);
bool ApriPrgSrvSanReparto(records::TR_Rep_Man_Prg_Srv_San &riga, QWidget *parent = nullptr);
bool ApriPrgSrvSanDipendente(records::TR_Dip_Prg_Srv_San &riga, QWidget *parent = nullptr);

} // namespace vorkan::forms
