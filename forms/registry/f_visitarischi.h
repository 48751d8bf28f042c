#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;

namespace vorkan::core {
class TML_CheckBox;
class TML_ComboBox;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Dip_Ris;
class TR_Rep_Man_Ris;
class TR_Vis_Rischio;
} // namespace vorkan::records

namespace vorkan::forms {

// What the risk dialog edits of a row: the exposure, and for a visit row the two fitness
// flags. Codes are those of the code-table kinds 45, 66 and 67 (0 none).
struct ValoriRischio {
    int rischio = 0;
    int unitaRischio = 0;
    QString valore;
    int unitaTempo = 0;
    int tempo = 0;
    QString note;
    bool idoneoParzialmente = false;
    bool nonIdoneo = false;
};

// One risk row of a visit, an employee or a department job role ("Rischi del dipendente").
// It writes nothing but the code-table entries added from it.
class TF_VisitaRischi : public DialogoConferma
{
    Q_OBJECT
public:
    // conIdoneita shows the two fitness boxes of a visit row. valoreRumore gives what "D"
    // puts into the value box; nothing leaves the box as it is.
    TF_VisitaRischi(bool conIdoneita, std::function<std::optional<QString>()> valoreRumore, QWidget *parent = nullptr);

    // Fills the three lists; false after telling a failed read.
    [[nodiscard]] bool Carica();
    // Shows a stored row; false after telling a failed read of its entries.
    [[nodiscard]] bool Mostra(const ValoriRischio &valori);
    // The controls' values: codes 0 where nothing is chosen, the time 0 when its box is
    // empty, the note trimmed.
    ValoriRischio Valori() const;
    // One line (with its line break) per failing rule; empty when the row may be kept.
    QString Controlla() const;

    QLabel *L_Rischio;
    core::TML_ComboBox *MLCB_Rischio;
    QToolButton *SB_AddRischio;
    QLabel *L_UnitaMisuraRischio;
    core::TML_ComboBox *MLCB_UnitaMisuraRischio;
    QToolButton *SB_AddUMR;
    QLabel *L_ValoreRischio;
    core::TML_Edit *MLE_ValoreRischio;
    QToolButton *SB_AddVR;
    QToolButton *SpeedButton1;
    QToolButton *SB_DefValRumoreReparto;
    QLabel *L_UnitaMisuraTempo;
    core::TML_ComboBox *MLCB_UnitaMisuraTempo;
    QToolButton *SB_AddUMT;
    QLabel *L_ValoreTempo;
    core::TML_Edit *MLE_ValoreTempo;
    QLabel *L_Note;
    core::TML_Memo *MLM_Note;
    core::TML_CheckBox *MLChB_IdoPrz;
    core::TML_CheckBox *MLChB_NonIdo;

public slots:
    void I_ConfermaClick() override;
    void SB_AddRischioClick();
    void SB_AddUMRClick();
    void SB_AddUMTClick();
    void SB_AddVRClick();
    void SpeedButton1Click();
    void SB_DefValRumoreRepartoClick();

private:
    // "D" shows for a risk whose text, upper-cased, holds "RUMORE".
    void aggiornaRumore();

    std::function<std::optional<QString>()> m_valoreRumore;
};

// Each opens the dialog on a row (new in state 1 with its keys set, or loaded in state 2,
// which is shown), copies the controls into the row on confirmation and returns true then;
// the caller keeps the row and saves it. Alt+C confirms and Alt+A cancels.
// A visit row: "D" takes the noise default (DEF_VAL_RUM) of the department of the visit's
// employee; the fitness boxes edit IDO_PRZ and NON_IDO.
bool ApriRischioVisita(records::TR_Vis_Rischio &riga, QWidget *parent = nullptr);
// A department job role's row: "D" takes valoreRumoreReparto, the text of the department
// window's default-noise box.
bool ApriRischioReparto(records::TR_Rep_Man_Ris &riga, const QString &valoreRumoreReparto, QWidget *parent = nullptr);
// An employee's own row: "D" takes the noise default of the employee's department.
bool ApriRischioDipendente(records::TR_Dip_Ris &riga, QWidget *parent = nullptr);

} // namespace vorkan::forms
