#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
} // namespace vorkan::core

namespace vorkan::statutory {

class PreparazioniAllegato3B;

// "Allegato 3B massivo": the active companies (of one doctor when chosen), ticked, each
// given its 2016 Allegato 3B in "ALLEGATI 3B <anno>" on the desktop.
class TF_Allegato3BMassivo : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database; the preparations outlive the window.
    TF_Allegato3BMassivo(bool anonimo, PreparazioniAllegato3B &preparazioni, QWidget *parent = nullptr,
                         core::Database *db = nullptr);

    // The doctors; false (shown) when they cannot be read.
    [[nodiscard]] bool Inizializza();

    // The commands, also for the tests.
    void Ricerca();
    void Seleziona(bool tutti);
    void Elabora();

private:
    bool m_anonimo;
    PreparazioniAllegato3B &m_preparazioni;
    core::Database *m_db;
    QLineEdit *MLE_AnnoRif;
    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    QLabel *L_Dottori;
    QComboBox *MLCB_Dottori;
    QToolButton *PSB_Ricerca;
    QLabel *L_NrAziende;
    QTableWidget *ASG_Aziende;
    QToolButton *PSB_SelAll;
    QToolButton *PSB_DeselAll;
    QCheckBox *ChB_SalvaInDocAzi;
    QProgressBar *G_Progressione;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_Esci;
};

void ApriAllegato3BMassivo(bool anonimo, PreparazioniAllegato3B &preparazioni, QWidget *parent = nullptr);
// The same under the San Marino setting, with the preparations not built yet.
void ApriAllegato3BMassivo(QWidget *parent = nullptr);

} // namespace vorkan::statutory
