#pragma once

// "Cambia Reparto / Azienda del dipendente": the new department, or the new company with
// its department, dates and copy options, of one or more employees; and the department
// picker of a company.

#include "core/ui/dialogobase.h"
#include "services/cambiorepartoazienda.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
} // namespace vorkan::core

namespace vorkan::forms {

class TF_Cambia_Reparto_Azienda : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Cambia_Reparto_Azienda(QWidget *parent = nullptr, core::Database *db = nullptr);

    // Company mode offers every company but the current one; department mode the current
    // company's departments but the current one. False, told, when a list cannot be read.
    [[nodiscard]] bool Prepara(bool modoReparto, bool modoAzienda, int azienda, int reparto);
    // The choices made, as the move takes them (no dismissal with "Non licenziato").
    services::CambioRepartoAzienda Scelte() const;

    QLabel *L_NuovaAzienda;
    QComboBox *MLCB_NuovaAzienda;
    QLabel *L_NuovoReparto;
    QComboBox *MLCB_NuovoReparto;
    QLabel *L_DatAss;
    core::TML_DTEdit *MLDTE_DatAss;
    QLabel *L_DatLic;
    core::TML_DTEdit *MLDTE_DatLic;
    QCheckBox *ChB_CopiaVisite;
    QCheckBox *ChB_SoloUltimaVisitaMedica;
    QCheckBox *ChB_CopiaDocumenti;
    QCheckBox *ChB_NonLicenziato;
    QPushButton *PSB_Salva;
    QPushButton *PSB_Annulla;

public slots:
    void MLCB_NuovaAziendaChange();
    void ChB_NonLicenziatoClick();
    void I_ConfermaClick();
    void I_AnnullaClick() { reject(); }

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    core::Database *m_db;
    bool m_modoReparto = false;
    bool m_modoAzienda = false;
};

// One employee: on confirmation the move is made and the chosen company and department
// come back. True when confirmed and moved; a refused or failed move is told.
[[nodiscard]] bool ApriCambiaRepartoAzienda(bool modoReparto, bool modoAzienda, int dipendente, int &reparto,
                                            int &azienda, QWidget *parent = nullptr, core::Database *db = nullptr);
// The same move for every employee of the list, in order, under "Elaborazione in corso";
// the employees not moved are told together at the end. True when confirmed and all moved.
[[nodiscard]] bool ApriCambiaRepartoAziendaElenco(bool modoReparto, bool modoAzienda, const QList<int> &dipendenti,
                                                  int &reparto, int &azienda, QWidget *parent = nullptr,
                                                  core::Database *db = nullptr);
// The department picker of the company: writes nothing; true with the chosen one.
[[nodiscard]] bool ScegliReparto(int azienda, const QString &titolo, const QString &etichetta, int &reparto,
                                 QWidget *parent = nullptr, core::Database *db = nullptr);

} // namespace vorkan::forms
