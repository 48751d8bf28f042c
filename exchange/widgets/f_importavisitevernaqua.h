#pragma once

#include "core/ui/dialogobase.h"
#include "services/modellogriglia.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace vorkan::core {
class Database;
}

namespace vorkan::exchange {

// "Importa Visite": the other program's visit sheet loaded into a grid, its unmatched
// companies, departments, employees and job roles marked, then imported by the doctor
// chosen, with one result line per step.
class TF_ImportaVisiteVernaqua : public core::DialogoBase
{
    Q_OBJECT
public:
    // The role of a marked cell, and of a result line's kind (0 information, 1 error, 2
    // insertion).
    static constexpr int RuoloIcona = Qt::UserRole + 1;

    explicit TF_ImportaVisiteVernaqua(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The commands, also for the tests.
    void PSB_NuovaAziendaClick();
    // Loads the sheet into the grid and checks it.
    void CaricaFoglio(const QString &file);
    void ControllaVisiteCaricate();
    // The list of the employees not found, as a text file opened for viewing.
    void L_ErroriClick();
    void PSB_ImportaVisiteClick();

    const services::TModelloGriglia &Visite() const { return m_visite; }
    const services::TModelloGriglia &Esito() const { return m_esito; }
    QString FileLog() const { return m_fileLog; }

    QProgressBar *Gauge1 = nullptr;
    QComboBox *MLCB_Medici = nullptr;
    QWidget *P_Aziende = nullptr;
    QPushButton *PSB_NuovaAzienda = nullptr;
    QPushButton *PSB_ImportaVisite = nullptr;
    QPushButton *PSB_Esci = nullptr;
    QLabel *L_Errori = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Visite = nullptr;
    QWidget *TS_Log = nullptr;
    QTableView *ASG_Visite = nullptr;
    QTableView *ASG_Log = nullptr;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QList<QStringList> righe() const;
    void aggiungiRigaEsito(int tipo, const QString &testo);

    core::Database *m_db;
    services::TModelloGriglia m_visite;
    services::TModelloGriglia m_esito;
    QStringList m_errori;
    QString m_fileLog;
};

// Opens the window modally, on its tab "Visite da importare".
void ApriImportaVisiteVernaqua(QWidget *parent = nullptr);

} // namespace vorkan::exchange
