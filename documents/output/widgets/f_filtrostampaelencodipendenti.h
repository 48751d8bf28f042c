#pragma once

#include "core/ui/dialogobase.h"

#include <QDate>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_ComboBox;
class TML_DTEdit;
class TML_GroupBox;
} // namespace vorkan::core

namespace vorkan::documents {

// The choices of a company's employee list. Site and department are never stored; the
// others are kept in the print options "ELENCO DIPENDENTI".
struct FiltroElencoDipendenti {
    QDate daDataVisita; // the visits' period (none when not set)
    QDate aDataVisita;
    int codiceEsame = 0; // 0: none
    bool soloAttivi = false;
    bool stampaRischi = false;
    bool stampaPss = false;
    bool stampaContrattoLavoro = false;
    bool stampaVisiteEffettuate = false;
    bool stampaNoteUltimaVisita = false;
    bool raggruppaStabilimentoReparto = false;
    bool stampaUlterioriInfoMansione = false;
    bool stampaInvalidita = false;
    bool stampaTipoVisitaMedica = false;
    bool stampaIdoneitaNonAttivi = false;
    bool eliminaColonnaMansioneUltimaVisita = false;
    bool stampaPrescrizioniLimitazioni = false;
    bool soloConPrescrizioniLimitazioni = false;
    int stabilimento = 0; // 0: none
    int reparto = 0;
};

class TF_FiltroStampaElencoDipendenti : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_FiltroStampaElencoDipendenti(int codiceAzienda, core::Database *db, QWidget *parent = nullptr);

    // The stored choices (none without a row) into the filter, then into the controls.
    void Carica(FiltroElencoDipendenti &filtro);
    // The controls' choices.
    FiltroElencoDipendenti Leggi();

    void MLCB_StabilimentoChange();
    void MLChB_SoloAttiviClick();
    void MLChB_StampaVisiteEffettuateClick();
    void MLChB_StampaNoteUltimaVisitaClick();
    void MLChB_StampaLPresLimClick();
    void MLChB_GroupByStabilimentoRepartoClick();
    // The period checks, all failures in one message; the dialog stays open on any.
    void PSB_SalvaClick();

private:
    core::TML_ComboBox *MLCB_Stabilimento;
    QLabel *L_Reparto;
    core::TML_ComboBox *MLCB_Reparto;
    core::TML_GroupBox *MLGB_Visite;
    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    core::TML_ComboBox *MLCB_Esame;
    core::TML_CheckBox *MLChB_SoloAttivi;
    core::TML_CheckBox *MLChB_SoloDipConPresLim;
    core::TML_CheckBox *MLChB_StampaRischi;
    core::TML_CheckBox *MLChB_StampaPSS;
    core::TML_CheckBox *MLChB_StampaContrattoLavoro;
    core::TML_CheckBox *MLChB_StampaNoteUltimaVisita;
    core::TML_CheckBox *MLChB_GroupByStabilimentoReparto;
    core::TML_CheckBox *MLChB_StampaVisiteEffettuate;
    core::TML_CheckBox *MLChB_StampaUltInfMan;
    core::TML_CheckBox *MLChB_StampaInvalidita;
    core::TML_CheckBox *MLChB_StampaTipoVisitaMedica;
    core::TML_CheckBox *MLChB_StampaIdoneitaAnchePerDipNonAttivi;
    core::TML_CheckBox *MLCHB_EliminaColonnaManUltVis;
    core::TML_CheckBox *MLChB_StampaLPresLim;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;

    int m_codiceAzienda;
    core::Database *m_db;
};

// Shows the dialog; on "&Conferma" the choices go into filtro and are stored. On Cancel
// nothing is stored and filtro holds the stored choices.
bool ApriFiltroStampaElencoDipendenti(int codiceAzienda, FiltroElencoDipendenti &filtro,
                                      core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::documents
