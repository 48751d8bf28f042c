#pragma once

#include "core/base/esito.h"
#include "forms/registry/dialogoconferma.h"

#include <QWidget>

class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Dip_Storico;
}

namespace vorkan::forms {

// The controls of one history row of an employee (residence, document, contract, family
// doctor, domicile and the three job roles).
class TFR_Dipendente_Storico : public QWidget
{
    Q_OBJECT
public:
    TFR_Dipendente_Storico(QWidget *parent, core::Database *db);

    // Fills the combos; the job roles that have a programme in the department are marked
    // "(*) " and come first.
    void Prepara(int reparto);
    void RigaASchermo(records::TR_Dip_Storico &riga);
    // Every column of the frame into the row (DAT_STO and the keys are the caller's).
    void SchermoARiga(records::TR_Dip_Storico &riga) const;
    // The text of the contract: type, and " - " with the detail when one is chosen.
    QString TestoContratto() const;
    void SetDipendente(int dipendente) { m_dipendente = dipendente; }

    core::TML_ComboBox *MLCB_Mansione, *MLCB_MansioneSecondaria1, *MLCB_MansioneSecondaria2;
    core::TML_Edit *MLE_UltDesMan, *MLE_UltDesMan2;
    core::TML_Edit *MLE_ComRes, *MLE_Indirizzo, *MLE_Telefono, *MLE_ProvRes, *MLE_CAPRes;
    core::TML_ComboBox *MLCB_TipDoc;
    core::TML_Edit *MLE_NumDoc, *MLE_DocRilasciatoDa;
    core::TML_DTEdit *MLDT_DocDataRilascio, *MLDT_DocDataScadenza;
    core::TML_ComboBox *MLCB_TipCont, *MLCB_DetTipCont, *MLCB_StaCiv;
    core::TML_Edit *MLE_Email;
    core::TML_Edit *MLE_NomeMedCur, *MLE_IndMedCur, *MLE_ComMedCur, *MLE_ProvMedCur, *MLE_TelMedCur;
    core::TML_Edit *MLE_ComDom, *MLE_IndDom, *MLE_ProvDom, *MLE_CapDom;
    QToolButton *SB_ImpostaMansioneInVisiteEsami;
    QToolButton *SB_AddMansione, *SB_AddMansioneSec1, *SB_AddMansioneSec2, *SB_SelManPri, *SB_SelManSec1,
        *SB_SelManSec2;
    QToolButton *SB_ComRes, *SpeedButton1, *SB_ComMedCur;
    QToolButton *SB_AddTipoDocumento, *SB_AddContratto, *SB_AddDettContratto, *SB_AddStatoCivile, *SB_AddMedCur,
        *SB_AltroMotivoVisita;

public slots:
    // The main job role goes into every visit of the employee that has none.
    void SB_ImpostaMansioneInVisiteEsamiClick();

private:
    // A new job role for the combo: the three are refilled without the department's marks,
    // the new entry chosen in that one, the others keep theirs.
    void nuovaMansione(core::TML_ComboBox *combo);
    // A job role from the pick list chosen in the combo; then the combo is left, as after typing.
    void scegliMansione(core::TML_ComboBox *combo);
    // A new entry of the combo's kind, chosen in it.
    void nuovaVoce(core::TML_ComboBox *combo, int tipo);
    // Leaving a town fills its province (and postcode) from the one municipality so named.
    void cittaUscita(core::TML_Edit *comune, core::TML_Edit *provincia, core::TML_Edit *cap);

    core::Database *m_db;
    int m_dipendente = 0;
};

// A history row with its validity date.
class TF_Gestione_Dipendente_Storico : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Gestione_Dipendente_Storico(QWidget *parent, core::Database *db);

    core::TML_DTEdit *MLDTE_DtValidita;
    TFR_Dipendente_Storico *Frame;

public slots:
    void I_ConfermaClick() override;
};

// Edits the row in place; true when confirmed. A new row of a stored employee whose main
// job role changed from mansionePrecedente may go into the last visit's work history.
[[nodiscard]] bool ApriStoricoDipendente(records::TR_Dip_Storico &riga, int mansionePrecedente,
                                         int mansioneSec1Precedente, int mansioneSec2Precedente, int reparto,
                                         QWidget *parent = nullptr);

} // namespace vorkan::forms
