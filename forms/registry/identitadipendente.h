#pragma once

#include <QObject>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

class TF_Dipendente;

// The ways the employee window fills the personal data besides typing: the fiscal code
// computed from them or decoded back into them, and the health card's magnetic stripe.
// The buttons live on the data tab; the window places them.
class TIdentitaDipendente : public QObject
{
    Q_OBJECT
public:
    TIdentitaDipendente(TF_Dipendente &finestra, QWidget *scheda, core::Database *db);

    QToolButton *SB_CodFis, *SpeedButton2;
    QPushButton *PSB_TesSanBanda;
    QLineEdit *MLE_BandaMagnetica;

public slots:
    void SB_CodFisClick();
    void SpeedButton2Click();
    void PSB_TesSanBandaClick();
    // The stripe typed so far, up to its first "_", into the fields.
    void LeggiBanda();

private:
    TF_Dipendente &m_finestra;
    core::Database *m_db;
};

} // namespace vorkan::forms
