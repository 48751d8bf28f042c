#pragma once

#include "services/modellogriglia.h"

#include <QDialog>

class QComboBox;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
} // namespace vorkan::core

namespace vorkan::statutory {

// "Elenco Positivi Allegato 3B": the workers whose drug confirmation or alcohol
// unfitness counts as positive, of one company or all and a period of visits, and their
// printed list.
class TF_ElencoPositiviAllegato3B : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_ElencoPositiviAllegato3B(QWidget *parent = nullptr, core::Database *db = nullptr);

    // Every company; false (shown) when they cannot be read.
    [[nodiscard]] bool Inizializza();

    // The commands, also for the tests.
    void Elabora();
    void Anteprima();

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

private:
    core::Database *m_db;
    services::TModelloGriglia m_griglia;
    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    QComboBox *MLCB_Azienda;
    QTableView *ASG_Risultati;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_Anteprima;
};

void ApriElencoPositiviAllegato3B(QWidget *parent = nullptr);

} // namespace vorkan::statutory
