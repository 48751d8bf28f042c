#pragma once

#include "core/db/myrecord.h"
#include "core/ui/dialogobase.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace vorkan::core {
class Database;
class TR_Tabelle;
} // namespace vorkan::core

namespace vorkan::forms {

class ModelloTabelle;

// The maintenance of the base tables: every code-table entry of every kind in one grid,
// narrowed to one kind on request, with the edit and the delete of an entry and, where
// the installation asks for it, the clean-up of job roles entered twice.
class TF_Gestione_Tabelle_Lista : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Gestione_Tabelle_Lista(core::Database *db = nullptr, QWidget *parent = nullptr);

    // Fills the kind list and the grid; false after telling a failed read.
    [[nodiscard]] bool Carica();

    QTableView *ASG_Tabelle;
    ModelloTabelle *Modello;
    QLabel *L_TipoTabella;
    QComboBox *MLCB_TipoTabella;
    QPushButton *PSB_Modifica;
    QPushButton *PSB_Cancella;
    QPushButton *B_Rinomina;
    QPushButton *PSB_Esci;

public slots:
    void MLCB_TipoTabellaCloseUp();
    void PSB_ModificaClick();
    void PSB_CancellaClick();
    void B_RinominaClick();
    void PSB_EsciClick();

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    int rigaCorrente() const;
    // The entry of the grid's row read afresh in the state; nothing after telling that it
    // is gone or cannot be read.
    std::unique_ptr<core::TR_Tabelle> leggiVoce(int riga, core::TStatoRecord stato) const;
    void selezionaRiga(int riga);

    core::Database *m_db;
};

// Opens the window for an administrator (anybody else is told and nothing opens); true
// when it was left with "&Esci".
bool ApriGestioneTabelleBase(core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
