#pragma once

#include "services/modellogriglia.h"
#include "shell/admin/f_gestione_sql.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableView;

namespace vorkan::core {
class Database;
class TML_DTEdit;
}

namespace vorkan::shell {

// The rows of the operations journal of a period, of every user or of one.
class TF_GiornaleOperazioni : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GiornaleOperazioni(core::Database *db = nullptr, QWidget *parent = nullptr);

    void CaricaUtenti();
    void PSB_ElaboraClick();
    void PSB_ExcelClick();
    void PSB_WordClick();
    // A row with a detail: the detail saved as a text file.
    void SalvaDettaglio(int riga);

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

    core::TML_DTEdit *MLDTE_DaDataOpe;
    core::TML_DTEdit *MLDTE_ADataOpe;
    QComboBox *MLCB_Utente;
    QPushButton *PSB_Elabora;
    QPushButton *PSB_Word;
    QPushButton *PSB_Excel;
    QPushButton *PSB_Esci;
    QTableView *ASG_Dati;

private:
    core::Database *m_db;
    services::TModelloGriglia m_griglia;
};

// Opens the journal window for an administrator; others are told they may not.
void ApriGiornaleOperazioni(QWidget *parent = nullptr);

} // namespace vorkan::shell
