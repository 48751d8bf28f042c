#pragma once

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::reports {

// "Opzioni stampa Determinanti Salute": the year of the health-determinants report and the
// company's sites to cover.
class TF_Opzioni_Stampa_Determinanti_Salute : public QDialog
{
    Q_OBJECT
public:
    // Company 0 hides the sites. nullptr is the data module's database.
    explicit TF_Opzioni_Stampa_Determinanti_Salute(int codiceAzienda, QWidget *parent = nullptr,
                                                   core::Database *db = nullptr);

    // The current year and the company's sites, none ticked; false (shown) when they
    // cannot be read.
    [[nodiscard]] bool Prepara();
    // The commands, also for the tests: a year outside 1900-2999 is shown and the window
    // stays open.
    void I_ConfermaClick();
    void I_AnnullaClick() { reject(); }
    // The year typed, 0 when it is not a number.
    int Anno() const;
    // The COD_STA codes of the ticked sites, in list order.
    QList<int> StabilimentiScelti() const;

private:
    int m_azienda;
    core::Database *m_db;
    QLabel *L_PeriodoRelazione;
    QLineEdit *MLE_AnnoRelazione;
    QGroupBox *GB_Stabilimenti;
    QListWidget *ChLB_Stabilimenti;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;
};

// Opens the window modally for the company: true when confirmed, with the year and the
// ticked sites. The sites are emptied first in every case; the year stays as it was when
// the window is cancelled.
bool ApriOpzioniDeterminantiSalute(int codiceAzienda, int &anno, QList<int> &stabilimenti, QWidget *parent = nullptr);

} // namespace vorkan::reports
