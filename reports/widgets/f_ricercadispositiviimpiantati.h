#pragma once

#include "reports/dispositiviimpiantati.h"
#include "services/modellogriglia.h"

#include <QDialog>

class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::reports {

// "Ricerca dipendenti con dispositivi elettrici impiantati": the search over the whole
// practice, its grid and the Word or OpenOffice list.
class TF_RicercaDipendentiDispositiviElettriciAttivi : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_RicercaDipendentiDispositiviElettriciAttivi(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_RicercaDipendentiDispositiviElettriciAttivi() override;

    // The commands, also for the tests.
    void PSB_ElaboraClick();
    void PSB_WordClick();

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

private:
    core::Database *m_db;
    services::TModelloGriglia m_griglia;
    QTableView *ASG_Dipendenti;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_Word;
    QToolButton *PSB_Esci;
};

// Opens the window modally.
void ApriRicercaDispositiviImpiantati(QWidget *parent = nullptr);

} // namespace vorkan::reports
