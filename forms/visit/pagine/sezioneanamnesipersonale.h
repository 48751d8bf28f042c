#pragma once

#include "forms/visit/pagine/sezionecampi.h"

#include <QList>
#include <QWidget>

#include <utility>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_Edit;
class TML_GroupBox;
class TRL_Tabelle;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Default_Anamnesi_Personale;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::forms {

class ListeVisita;
class SezioneAllergie;

// "Anamnesi personale": the code-table answers of the personal anamnesis in two columns, what
// only a woman's anamnesis asks, the invalidity percentages and the allergies, and below them
// on the page the anamnesis' other map fields built for it (motor activity, drugs, the
// descriptions of drug use and devices ...). It shows and stores its fields itself; the
// allergies' buttons change the visit's lists in memory.
class SezioneAnamnesiPersonale : public SezioneCampi
{
    Q_OBJECT
public:
    explicit SezioneAnamnesiPersonale(QWidget *parent);

    // Once, after its map fields were built: the fixed answers of the donor and device lists,
    // the digits-only fields, the new-entry buttons.
    void Prepara();
    // The lookup kinds of the section's lists, and their entries from the window's one read.
    static QList<int> TipiTabella();
    void RiempiTabelle(const core::TRL_Tabelle &voci);
    void MostraNuoveVoci(bool visibili);
    // A practice that types these fields in another order reaches them by mouse.
    void SenzaTabulazione();
    // The woman's items shown or hidden with the employee's sex.
    void MostraAnamnesiFemminile(bool donna);
    void NascondiInvalidita();
    // The practice's defaults of the section's lists ("Default").
    void ImpostaPredefiniti(const records::TR_Default_Anamnesi_Personale &d);
    // After the question, the section's lists, and through PredefinitiApplicati those of other
    // sections, take the practice's one row of defaults; with none or several rows nothing changes.
    void ApplicaPredefiniti();
    [[nodiscard]] bool DispositiviElettromedicali() const;
    // After the showing: the descriptions of the drug use (droghe: answered "Sì" on the
    // toxicology visit's page) and of the devices shown as their answers say.
    void MostraDettagli(bool droghe);
    // The user chose the drug use: its detail shown for "Sì", emptied whenever hidden.
    void UsoDrogheScelto(bool si);

    // The allergies work on the visit's lists, which the window owns; the new entries go into
    // their database.
    void Imposta(ListeVisita &liste, records::TR_Visita &visita);
    void Mostra();

signals:
    // The allergies changed.
    void Modificata();
    // The user chose an answer of the electromedical devices.
    void DispositiviElettromedicaliScelti();
    // The practice's row of defaults was applied here; the others take theirs from it.
    void PredefinitiApplicati(const records::TR_Default_Anamnesi_Personale &d);

private:
    // The code-table lists, each with its lookup kind.
    QList<std::pair<core::TML_ComboBox *, int>> listeTabelle() const;
    void mostraDettaglio(const QString &nome, bool si, bool svuota);

    core::TML_ComboBox *MLCB_Parto, *MLCB_SvilPsicoFis, *MLCB_AttFis, *MLCB_Mangiatore, *MLCB_Digestione, *MLCB_Caffe,
        *MLCB_Bevitore, *MLCB_Fumatore, *MLCB_AlvoRegolare, *MLCB_Gruppo, *MLCB_RH, *MLCB_Donatore, *MLCB_Diuresi,
        *MLCB_Sonno, *MLCB_UsoFarmaci, *MLCB_Autonomia, *MLCB_DisEle;
    QToolButton *SB_AddParto, *SB_AddSviPsi, *SB_AddAttFis, *SB_AddMangiatore, *SB_AddDigestione, *SB_AddCaffe,
        *SB_AddBevitore, *SB_AddFumatore, *SB_AddAlvo, *SB_AddGruppoSang, *SB_AddRH, *SB_AddDiuresi, *SB_AddSonno,
        *SB_AddUsoFarmaci, *SB_AddAutonomia, *SB_AddFarmaci;
    QToolButton *SB_HelpAutonomia, *SB_HelpUnitaAlcoliche;
    core::TML_Edit *MLE_UnitaAlcoliche, *MLE_Hobby;
    // The female-only items.
    core::TML_GroupBox *MLGB_AnamPersFemminile;
    QLabel *L_Menarca, *L_Menopausa, *L_AbortiSpontanei, *L_Mestruazioni, *L_Gravidanza, *L_AbortiVolontari,
        *L_UsoContraccettivi;
    core::TML_ComboBox *MLCB_Menarca, *MLCB_Menopausa, *MLCB_AbortiSpontanei, *MLCB_Mestruazioni, *MLCB_Gravidanza,
        *MLCB_AbortiVolontari, *MLCB_UsoContraccettivi;
    QToolButton *SB_AddMenarca, *SB_AddMenopausa, *SB_AddAbortiS, *SB_AddAbortiV, *SB_AddMestruazioni,
        *SB_AddGravidanza, *SB_AddUsoContr;
    core::TML_Edit *MLE_ParTer, *MLE_ParPre, *MLE_FigViv;
    // Invalidity.
    QLabel *L_InvCiv, *L_InvINAIL, *L_InvMil, *L_InvINPS, *L_InvAssPriv;
    core::TML_Edit *MLE_InvCiv, *MLE_InvINAIL, *MLE_InvMil, *MLE_InvINPS, *MLE_InvAssPriv;
    SezioneAllergie *m_allergie;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
