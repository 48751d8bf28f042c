#pragma once

#include "core/ui/dialogobase.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vorkan::core {
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::billing {

struct CriteriControlloFatture;

// "Controllo pagamenti fatture": the invoices of every company or of one by year, period
// and payment state, with their payments; the list opens as a document.
class TF_GestioneControlloFatture : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_GestioneControlloFatture(QWidget *parent = nullptr);

    CriteriControlloFatture Criteri();
    // The heading of the list and of its document.
    QString Titolo() const;

public slots:
    void PSB_ElaboraClick();
    // The list as the document "Controllo pagamenti fatture" in the temporary folder, in
    // Word or OpenOffice as the practice uses, shown for preview; its path, empty when it
    // could not be written (the failure told).
    QString PSB_ApriInWordClick();

private:
    core::TML_Edit *MLE_Anno;
    core::TML_DTEdit *MLDTE_DaData, *MLDTE_AData;
    QComboBox *MLCB_Azienda;
    QRadioButton *RB_Pagato, *RB_NonPagato, *RB_Acconto;
    QPushButton *PSB_Elabora, *PSB_ApriInWord, *PSB_Esci;
    QLabel *L_Titolo;
    QTableWidget *ASG_Fatture;
};

void ApriControlloFatture(QWidget *parent = nullptr);

} // namespace vorkan::billing
