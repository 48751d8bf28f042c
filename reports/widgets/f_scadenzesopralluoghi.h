#pragma once

#include "reports/widgets/f_elencoscadenze.h"

namespace vorkan::core {
class TML_CheckBox;
}

namespace vorkan::reports {

// "Controllo scadenza sopralluoghi": the latest inspection of each site due in a period,
// and optionally the companies never inspected, as a grid and a Word list.
class TF_ScadenzeSopralluoghi : public TF_ElencoScadenze
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_ScadenzeSopralluoghi(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The commands, also for the tests.
    void Elabora();
    void ApriInWord() { ScriviElenco(m_griglia); }

private:
    QStringList colonne() const;

    bool m_piuMedici;
    core::TML_Edit *MLE_ComuneStab;
    core::TML_Edit *MLE_ProvinciaStab;
    core::TML_CheckBox *MLChB_VisAncheDipSenzaVisite;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_ApriInWord;
};

// Opens the window modally.
void ApriScadenzeSopralluoghi(QWidget *parent = nullptr);

} // namespace vorkan::reports
