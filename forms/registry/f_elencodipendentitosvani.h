#pragma once

#include "forms/registry/elencodipendentitosvani.h"

#include <QWidget>

class QCheckBox;
class QProgressBar;
class QPushButton;
class QTableView;

namespace vorkan::core {
class TML_DTEdit;
}

namespace vorkan::forms {

// The surveillance list of one company ("Elenco dipendenti"): modeless, freed on closing.
class TF_ElencoDipendentiTosvani : public QWidget
{
    Q_OBJECT
public:
    TF_ElencoDipendentiTosvani(int codiceAzienda, core::Database *db, QWidget *parent = nullptr);

    ElencoDipendentiTosvani &Elenco() { return m_elenco; }

    core::TML_DTEdit *MLDTE_DtCtrlScadIdo;
    QCheckBox *ChB_IncludiLicenziati;
    QPushButton *Button1, *Button2, *B_Excel;
    QProgressBar *GaugeReparti, *GaugeDipendenti;
    QTableView *ASG_Dipendenti;

public slots:
    void Button1Click();
    void Button2Click();
    void B_ExcelClick();

private:
    void mostraUnioni();

    ElencoDipendentiTosvani m_elenco;
};

// Opens the list of the company's employees (document kind 77).
TF_ElencoDipendentiTosvani *ApriElencoDipendentiTosvani(int codiceAzienda, core::Database *db = nullptr);

} // namespace vorkan::forms
