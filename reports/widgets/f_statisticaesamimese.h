#pragma once

#include "services/modellogriglia.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::reports {

// "Statistica Esami per Mese": the visits of the checked exam kinds of a year, month by
// month over the whole practice, and the table to Word or OpenOffice.
class TF_StatisticaEsamiMese : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_StatisticaEsamiMese(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_StatisticaEsamiMese() override;

    // The year and the exam list; false (shown) when the list cannot be read.
    [[nodiscard]] bool FormCreate();

    // The commands, also for the tests.
    void PSB_ElaboraClick();
    void PSB_ApriInWordClick();

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

private:
    void ChLB_EsamiClickCheck();

    core::Database *m_db;
    services::TModelloGriglia m_griglia;
    core::TML_Edit *MLE_AnnoVis;
    QListWidget *ChLB_Esami;
    QLabel *L_EsamiSelezionati;
    QLabel *L_AnnoIntestazione;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_ApriInWord;
    QTableView *ASG_Risultati;
};

// Opens the window modally; nothing when its list cannot be read (shown).
void ApriStatisticaEsamiMese(QWidget *parent = nullptr);

} // namespace vorkan::reports
