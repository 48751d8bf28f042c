#pragma once

#include "core/db/myrecord.h"
#include "forms/registry/finestrarecord.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Dipendente;
class TR_Dip_Storico;
class TRL_Dip_Storico;
class TRL_Dip_Prg_Srv_San;
class TRL_Dip_Ris;
class TRL_Dip_Vaccinazioni;
} // namespace vorkan::records

namespace vorkan::forms {

class TFR_Dipendente_Storico;
class TFR_DocumentiDipendente;
class TFR_EmailInviate;
class TFR_ProtocolloDipendente;
class TIdentitaDipendente;

// One employee, new (state tstrInsert, company and department set) or stored: personal
// data, dated history and own protocol. The history and protocol lists are working copies
// written, together with the employee, by "&Conferma" and "&Salva"
// (services::SalvaDipendenteConListe).
class TF_Dipendente : public FinestraRecord
{
    Q_OBJECT
public:
    // The caller owns the record and keeps it while the window lives.
    TF_Dipendente(records::TR_Dipendente &dipendente, QWidget *parent = nullptr);
    ~TF_Dipendente() override;

    // The stored employee's lists loaded and the window filled; false, told with the
    // list's name, when one did not load.
    [[nodiscard]] bool Carica() override;
    // The employee, its history and its own lists written in one unit of work: on any
    // failure nothing stays and the records are as before.
    [[nodiscard]] core::Esito Memorizza() override;
    // The employee of another company with the same fiscal code, told (leaving the field).
    void ControllaCodiceFiscale();

    // Header.
    QLabel *L_Codice;
    QLineEdit *E_Codice;
    core::TML_Edit *MLE_Nominativo;
    QLineEdit *MLE_MansioneIntestazione;
    QTabWidget *PC_Dipendente;
    QWidget *TS_Dati1, *TS_DatiStorico;
    QPushButton *PSB_SalvaAzienda;
    // Personal data.
    core::TML_Edit *MLE_Cognome, *MLE_Nome, *MLE_ComNas, *MLE_ProvNas, *MLE_CodFis, *MLE_Nazionalita;
    core::TML_ComboBox *MLCB_Sesso, *MLCB_Razza, *MLCB_StatoDip, *MLCB_SerMil;
    core::TML_DTEdit *MLDTE_DatNas, *MLDTE_DatAss, *MLDTE_DatLic, *MLDTE_DtScad1Visita, *MLDTE_DtConCar;
    QCheckBox *ChB_AssInv, *ChB_SorvSanitaria, *ChB_DaRivisitare, *ChB_ConsegnataPrivacy;
    core::TML_Memo *MLM_Annotazioni;
    QLabel *L_CodFis, *L_Eta;
    QToolButton *SB_HelpRazza, *SB_ComNas, *SB_Nazionalita, *SB_AddStatoDip, *SB_AddServizioMilitare;
    // The history row of a new employee.
    TFR_Dipendente_Storico *FR_Dipendente_Storico1;
    // The history of a stored employee.
    QLabel *L_Mansione_Dati, *L_Residenza_Dati, *L_Domicilio_Dati, *L_Telefono_Dati, *L_Documento_Dati,
        *L_Contratto_Dati, *L_StatoCivile_Dati, *L_Email_Dati, *L_MedicoCurante_Dati;
    QTableWidget *ASG_DipStorico;
    QToolButton *SB_AddStorico, *SB_EditStorico, *SB_DelStorico;
    TFR_ProtocolloDipendente *TS_PSS_Rischi;
    TFR_DocumentiDipendente *TS_Documenti;
    TFR_EmailInviate *TS_Email;
    // Fiscal code both ways and the health card.
    TIdentitaDipendente *Identita;

    // Selects the documents tab, which lists the folder.
    void MostraDocumenti();

    records::TRL_Dip_Storico &Storico() { return *m_storico; }

public slots:
    void PSB_SalvaAziendaClick();
    void SB_AddStoricoClick();
    void SB_EditStoricoClick();
    void SB_DelStoricoClick();
    void SB_HelpRazzaClick();
    void SB_ComNasClick();
    void SB_NazionalitaClick();
    // The protocol tab's calculator and laboratory buttons (f_dipendente_laboratorio.cpp).
    void PSB_NioshClick();
    void PSB_InvioRicLabAnaClick();
    void PSB_GeneraDocValliscaClick();

protected:
    // The checks of "&Conferma", with their questions.
    bool Controlla() override;

private:
    void recordASchermo();
    void schermoARecord();
    // One line per failing rule; false also when a question was answered No.
    bool controlla(QString &righe);
    void aggiornaEta();
    // The documents and e-mail tabs list afresh when selected.
    void schedaCambiata(int indice);
    void cognomeNomeUscita();
    void luogoNascitaUscita();
    void statoScelto();
    // A new entry of the combo's kind, chosen in it.
    void nuovaVoce(core::TML_ComboBox *combo, int tipo);
    // The header's job roles from the frame's combos.
    void intestazioneMansioni();
    // The history tab from the list: labels of the current row, the grid.
    void aggiornaStorico();
    // The index of the history list's row that the grid's selected row shows; -1 (told) when
    // the grid row has no date, -2 when no list row has it.
    int storicoSelezionato();
    // After a history row was added or edited: the questions about changed job roles.
    void mansioniStoricoCambiate(const records::TR_Dip_Storico &riga, int principale, int sec1, int sec2);

    records::TR_Dipendente &m_dipendente;
    core::TStatoRecord m_statoApertura;
    int m_codiceDipendente;
    int m_codiceReparto;
    int m_codiceAzienda;
    std::unique_ptr<records::TRL_Dip_Storico> m_storico;
    std::unique_ptr<records::TRL_Dip_Prg_Srv_San> m_programma;
    std::unique_ptr<records::TRL_Dip_Ris> m_rischi;
    std::unique_ptr<records::TRL_Dip_Vaccinazioni> m_vaccinazioni;
    // The history row the tab shows (an index of the list; -1 none).
    int m_storicoCorrente = -1;
    // The initial history row of a new employee once it was stored: later saves refresh it.
    records::TR_Dip_Storico *m_rigaIniziale = nullptr;
};

// Opens the window modally; true when it was confirmed and the employee saved.
bool ApriDipendente(records::TR_Dipendente &dipendente, bool documenti, QWidget *parent = nullptr);

} // namespace vorkan::forms
