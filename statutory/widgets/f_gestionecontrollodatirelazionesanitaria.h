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

// "Controllo dati per Relazione Sanitaria": the employees that the health report and the
// Allegato 3B will count for one company and period, with the marks of the data that
// would make them wrong, and their Word and Excel lists.
class TF_GestioneControlloDatiRelazioneSanitaria : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_GestioneControlloDatiRelazioneSanitaria(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The active companies and the previous year; false (shown) when they cannot be read.
    [[nodiscard]] bool ImpostaValoriIniziali();
    // False when a field is missing, with one line for each appended to messaggio.
    bool ControllaCampi(QString &messaggio) const;

    // The commands, also for the tests.
    void Elabora();
    void ApriInWord();
    void ApriInExcel();

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

private:
    core::Database *m_db;
    services::TModelloGriglia m_griglia;
    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    QComboBox *MLCB_Azienda;
    QTableView *ASG_Dati;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_Word;
    QToolButton *PSB_Excel;
    QToolButton *PSB_Esci;
};

void ApriControlloDatiRelazioneSanitaria(QWidget *parent = nullptr);

} // namespace vorkan::statutory
