#pragma once

#include "reports/widgets/f_elencoscadenze.h"

class QComboBox;
class QLabel;

namespace vorkan::core {
class TML_CheckBox;
}

namespace vorkan::reports {

struct RisultatoVaccinazioni;

// "Controllo scadenza vaccinazioni": the vaccinations falling due in a period, by company,
// department and kind, with the foreseen ones missing, as a grid, a Word list and an Excel
// sheet.
class TF_ScadenzeVaccinazioni : public TF_ElencoScadenze
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_ScadenzeVaccinazioni(QWidget *parent = nullptr, core::Database *db = nullptr);

    // Fills the company list; false (shown) when it cannot be read.
    [[nodiscard]] bool Inizializza();

    // The commands, also for the tests.
    void Elabora();
    void ApriInWord();
    void ApriInExcel() { ScriviExcel({4, 6}); }
    void SelezionaTutti(bool spunta);
    // The heading of the Word list.
    QString Intestazione() const;

private:
    bool controllaParametri();
    void aziendaCambiata();
    void riempiGriglia(const RisultatoVaccinazioni &risultato);

    bool m_allargata = false;
    QComboBox *MLCB_Azienda;
    QLabel *L_Reparto;
    QComboBox *MLCB_Reparto;
    core::TML_CheckBox *MLChB_StampaNoteVaccinazione;
    core::TML_CheckBox *MLChB_AddDipNoVaccMaVaccPss;
    core::TML_CheckBox *MLChB_CtrlSoloDatePrecise;
    QList<core::TML_CheckBox *> m_tipi; // kinds 1 to 9
    QToolButton *PSB_SelezionaTutti;
    QToolButton *PSB_DeselezionaTutti;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_ApriInWord;
    QToolButton *PSB_Excel;
};

// Opens the window modally; nothing when its company list cannot be read (shown).
void ApriScadenzeVaccinazioni(QWidget *parent = nullptr);

} // namespace vorkan::reports
