#pragma once

#include "reports/widgets/f_elencoscadenze.h"

namespace vorkan::reports {

// "Controllo scadenza servizi": the latest service of each company and kind expiring in a
// period, as a grid, a Word list and an Excel sheet.
class TF_ScadenzaServizi : public TF_ElencoScadenze
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_ScadenzaServizi(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The commands, also for the tests.
    void Elabora();
    void ApriInWord() { ScriviElenco(m_griglia); }
    void ApriInExcel() { ScriviExcel({3, 4}); }

private:
    QToolButton *PSB_Elabora;
    QToolButton *PSB_ApriInWord;
    QToolButton *PSB_ApriInExcel;
};

// Opens the window modally.
void ApriScadenzaServizi(QWidget *parent = nullptr);

} // namespace vorkan::reports
