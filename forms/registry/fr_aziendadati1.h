#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::forms {

// The company window's "Dati generali" tab (TS_Dati1): contacts, tax codes and activity,
// the registered office, the legal representative, minors' work and hours, the doctors'
// slots (one box for an installation with a single doctor), the work cycle and notes,
// health bodies, state, records keeping and the next visits.
class TFR_AziendaDati1 : public QWidget
{
    Q_OBJECT
public:
    TFR_AziendaDati1(bool piuDottori, QWidget *parent = nullptr);

    // The lists offered (doctors, health bodies, minors' work) from the database, and what
    // the practice's settings show or hide.
    void Prepara(core::Database *db);
    void RigaASchermo(const records::TR_Azienda &azienda);
    void SchermoARiga(records::TR_Azienda &azienda) const;
    // The tab's failing rules of "&Conferma", one line each followed by a line break.
    QString Verifica() const;
    // The company's e-mail address as typed.
    QString Email() const;
    // The registered office's province and postcode completed from its town.
    void CompletaSede();
    // The cursor on the tab's first box.
    void MettiFuoco();

private:
    void firmaCambiata(int slot);
    void aggiungiEnte(int tipo);
    void dettagliEnte(int tipo);
    void aggiungiLavoroMinorile();
    void ricercaAteco();
    void scegliLuogoNascita();

    bool m_piuDottori = false;
    core::Database *m_db = nullptr;

    core::TML_Edit *MLE_Telefono, *MLE_Fax, *MLE_Email, *MLE_CodDestinatario, *MLE_PEC, *MLE_PartitaIVA,
        *MLE_Attivita, *MLE_CodFis, *MLE_CodAteco, *MLE_DesAteco;
    core::TML_Edit *MLE_SedeIndirizzo, *MLE_SedeComune, *MLE_SedeProvincia, *MLE_SedeCAP;
    core::TML_Edit *MLE_ResponsabileNome, *MLE_ResponsabileComNas, *MLE_ResponsabileIndirizzo,
        *MLE_ResponsabileTel, *MLE_ResponsabileCellulare, *MLE_ResponsabileEmail;
    core::TML_DTEdit *MLDTE_ResponsabileDatNas;
    core::TML_ComboBox *MLCB_LavoroMinorile;
    core::TML_Edit *MLE_OrarioLavoro, *MLE_MedicoLavoro;
    std::array<core::TML_ComboBox *, 5> MLCB_Dottori;
    std::array<core::TML_ComboBox *, 5> MLCB_TipoOstrel;
    std::array<core::TML_CheckBox *, 5> ChB_FirmaDot;
    QLabel *L_Carica, *L_Firma, *L_ProssimeVisite, *L_PartitaIVA;
    core::TML_Memo *MLM_CicloLav, *MLM_Annotazioni;
    core::TML_ComboBox *MLCB_ASL, *MLCB_SERT;
    core::TML_CheckBox *MLChB_Attiva;
    core::TML_ComboBox *MLCB_ConsCar;
    std::array<core::TML_DTEdit *, 4> MLDTE_DtProsVisita;
    core::TML_CheckBox *MLChB_DVR;
    QToolButton *SB_AddLavoroMinorile, *SB_AddASL, *SB_AddSERT, *SB_DettagliASL, *SB_DettagliSERT, *SB_ComNas,
        *SpeedButton2, *SB_DtProsVisita, *SB_RicCodiceATECO;
};

} // namespace vorkan::forms
