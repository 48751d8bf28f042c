#pragma once

#include "core/ui/dialogobase.h"
#include "services/modellogriglia.h"

class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
} // namespace vorkan::core

namespace vorkan::exchange {

// The dashboard of the sendings kept in INVII_VELTRA: a search by dates, company and
// employee, and the list handed to the word processor or to Excel.
class TF_CruscottoInvii : public core::DialogoBase
{
    Q_OBJECT
public:
    // The company list comes from the fragments of the settings file's AziendeCruscottoInvii.
    explicit TF_CruscottoInvii(QWidget *parent = nullptr, core::Database *db = nullptr);

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

    core::TML_DTEdit *DE_DaData = nullptr;
    core::TML_DTEdit *DE_AData = nullptr;
    QComboBox *CB_Azienda = nullptr;
    QLineEdit *E_Dipendente = nullptr;
    QTableView *ASG_Invii = nullptr;
    QToolButton *PSB_Elabora = nullptr;
    QToolButton *PSB_Word = nullptr;
    QToolButton *PSB_Excel = nullptr;
    QToolButton *PSB_Esci = nullptr;

    void PSB_ElaboraClick();
    void PSB_WordClick();
    void PSB_ExcelClick();

private:
    void caricaAziende();

    core::Database *m_db;
    services::TModelloGriglia m_griglia;
};

// Opens the dashboard modally.
void ApriCruscottoInvii(QWidget *parent = nullptr);

} // namespace vorkan::exchange
