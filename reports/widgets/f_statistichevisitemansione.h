#pragma once

#include "reports/widgets/f_statistichegenerale.h"

class QComboBox;

namespace vorkan::reports {

// "Statistiche Visite per Mansione": the period's medical visits per job role recorded on
// the visit, by name or by count.
class TF_StatisticheVisiteMansione : public TF_StatisticheGenerale
{
    Q_OBJECT
public:
    explicit TF_StatisticheVisiteMansione(QWidget *parent = nullptr, core::Database *db = nullptr);

    bool Elabora() override;
    // ImpostaPulsanti, then no chart.
    virtual void ImpostaPulsantiMansioni(bool conRisultati, bool conTorta);

protected:
    QString Titolo() const override;

private:
    QComboBox *MLCB_Ordinamento;
};

// Opens the window modally; nothing when its lists cannot be read (shown).
void ApriStatisticheVisiteMansione(QWidget *parent = nullptr);

} // namespace vorkan::reports
