#pragma once

#include "reports/statistichevisite.h"
#include "reports/widgets/f_statistichegenerale.h"

#include <vector>

namespace vorkan::core {
class TML_CheckBox;
}

namespace vorkan::reports {

// "Visite effettuati dai Dottori": the period's visits, and in one installation the
// company services, per signing doctor.
class TF_StatisticheDottori : public TF_StatisticheGenerale
{
    Q_OBJECT
public:
    explicit TF_StatisticheDottori(QWidget *parent = nullptr, core::Database *db = nullptr);

    bool Elabora() override;
    // The per-doctor totals (the visits rows) as a pie or as bars.
    void I_GraficoTortaClick() override;
    void I_GraficoIstogrammaClick() override;

protected:
    QString Titolo() const override;

private:
    core::TML_CheckBox *MLChB_DettagliEsami;
    std::vector<TRisultatoDottore> m_visite;
};

// Opens the window modally; nothing when its lists cannot be read (shown).
void ApriStatisticheDottori(QWidget *parent = nullptr);

} // namespace vorkan::reports
