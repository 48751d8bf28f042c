#pragma once

#include "core/ui/dialogobase.h"
#include "reports/scadenzevisite.h"
#include "services/modellogriglia.h"

#include <QDate>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::reports {

// "Controllo scadenze visite": a period and filters, the deadline search, its grid, the
// Word and Excel lists and the deadline-control records of the hits.
class TF_ScadenzeVisite : public core::DialogoBase
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_ScadenzeVisite(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_ScadenzeVisite() override;

    // Fills the exam, company and doctor lists; false (shown) when one cannot be read.
    [[nodiscard]] bool Inizializza();

    // The commands, also for the tests.
    void Elabora();
    void ApriInWord();
    void ApriInExcel();
    void PopolaControllo();
    void InviaEmail();
    void GeneraDoc();
    void GeneraCsv();

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

protected:
    // Alt+L searches, Alt+N or Alt+W opens the list in Word once there is one, Alt+E closes.
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    void creaControlli();
    void mostraRisultato();
    void aggiornaProtocollo();
    bool piuMedici() const { return m_piuMedici; }

    core::Database *m_db;
    bool m_piuMedici = false;
    services::TModelloGriglia m_griglia;
    // The hits of the last search, which the grid rows point at (RuoloCodice of column 0).
    std::vector<TDati_Scadenza_Visite> m_risultato;
    // The period of that search, which its control records take.
    QDate m_da, m_a;

    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    QComboBox *MLCB_Azienda;
    QLabel *L_Dottore;
    QComboBox *MLCB_Dottore;
    QListWidget *ChLB_Esami;
    core::TML_Edit *MLE_ComuneStab;
    core::TML_Edit *MLE_ProvinciaStab;
    core::TML_CheckBox *MLChB_VisAncheDipSenzaVisite;
    core::TML_CheckBox *MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato;
    core::TML_CheckBox *MLChB_VisDipDaRivisitare;
    core::TML_CheckBox *MLChB_ConsideraAncheSospesi;
    core::TML_CheckBox *MLChB_DipSoloPreventiva;
    core::TML_CheckBox *MLChB_VisSoloAzienda;
    core::TML_CheckBox *MLChB_TelEmail;
    core::TML_CheckBox *MLChB_50Anni;
    core::TML_CheckBox *MLChB_40Anni;
    core::TML_CheckBox *MLChB_StampaDataNascita;
    core::TML_CheckBox *MLCHB_Mansione;
    core::TML_CheckBox *MLChB_CFPostoMedico;
    core::TML_CheckBox *MLChB_OrdinaDataScadenza;
    core::TML_CheckBox *MLChB_1Azi1Pag;
    QTableView *ASG_Visite;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_Word;
    QToolButton *PSB_Excel;
    QToolButton *PSB_PopolaControllo;
    QToolButton *PSB_InviaEmail;
    QToolButton *PSB_GeneraDocQuelm;
    QToolButton *PSB_GeneraCsvQuelm;
    QLabel *L_DataVisita;
    core::TML_DTEdit *MLE_DataVisita;
    QLabel *L_LuogoVisita;
    core::TML_Edit *MLE_LuogoVisita;
    core::TML_CheckBox *ChB_DaComputerLocale;
    QToolButton *PSB_Esci;
};

// Opens the window modally; nothing when its lists cannot be read (shown).
void ApriScadenzeVisite(QWidget *parent = nullptr);

} // namespace vorkan::reports
