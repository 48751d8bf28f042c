#pragma once

#include <QObject>

#include <memory>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

class AccessoTessere;
class TF_Dipendente;

// The ways the employee window fills the personal data besides typing: the fiscal code
// computed from them or decoded back into them, and the health card's magnetic stripe.
// The buttons live on the data tab; the window places them.
class TIdentitaDipendente : public QObject
{
    Q_OBJECT
public:
    TIdentitaDipendente(TF_Dipendente &finestra, QWidget *scheda, core::Database *db);
    ~TIdentitaDipendente() override;

    // Starts the watch of the card readers (the practice reads health cards).
    void AvviaLettori();
    AccessoTessere *Accesso() const { return m_accesso.get(); }

    QToolButton *SB_CodFis, *SpeedButton2;
    QPushButton *PSB_TesseraSanitaria, *PSB_TesSanBanda;
    QLineEdit *MLE_BandaMagnetica;

public slots:
    void SB_CodFisClick();
    void SpeedButton2Click();
    void PSB_TesseraSanitariaClick();
    // Enabled while the first reader holds a usable card not yet connected.
    void AggiornaPulsanteChip();
    void PSB_TesSanBandaClick();
    // The stripe typed so far, up to its first "_", into the fields.
    void LeggiBanda();

private:
    // The chip's personal data into the fields; each failure told.
    void leggiChip();
    // The sex combo on the table's female or male code.
    void impostaSesso(bool femmina);

    TF_Dipendente &m_finestra;
    core::Database *m_db;
    std::unique_ptr<AccessoTessere> m_accesso;
};

} // namespace vorkan::forms
