#pragma once

#include "core/ui/f_filtro_da_data_a_data.h"

class QButtonGroup;
class QComboBox;
class QLabel;

namespace vorkan::core {
class TML_CheckBox;
class TML_GroupBox;
} // namespace vorkan::core

// The period dialogs that also choose a company, department, site or doctor, and their
// entry routines. The caption and the two date labels come first; the dates are shown and,
// on Confermato, written back with the choices; on Annullato nothing is written (but the
// invoicing tick of ChiediPeriodoMedico, which becomes false). Fallito when a combo could
// not be filled (shown to the user and logged).
namespace vorkan::records {

// With a doctor combo and "Solo visite / esami ancora da fatturare".
class TF_Filtro_Da_Data_A_Data_Con_Medico : public core::TF_Filtro_Da_Data_A_Data
{
    Q_OBJECT
public:
    explicit TF_Filtro_Da_Data_A_Data_Con_Medico(QWidget *parent = nullptr);

    QLabel *L_Dottore;
    QComboBox *MLCB_Dottore;
    core::TML_CheckBox *MLChB_SoloEsamiDaFatturare;
};

// With the ordering of the list of sensitive workers.
class TF_Filtro_Da_Data_A_Data_LavoratoriSensibili : public core::TF_Filtro_Da_Data_A_Data
{
    Q_OBJECT
public:
    explicit TF_Filtro_Da_Data_A_Data_LavoratoriSensibili(QWidget *parent = nullptr);
    // 0 employee name, 1 main diagnosis.
    int Ordinamento() const;

    core::TML_GroupBox *RG_Ordinamento;
    // The two choices, their index as id.
    QButtonGroup *BG_Ordinamento;
};

// With a site combo in place of the company's.
class TF_Filtro_Da_Data_A_Data_Stabilimento : public core::TF_Filtro_Da_Data_A_Data
{
    Q_OBJECT
public:
    explicit TF_Filtro_Da_Data_A_Data_Stabilimento(QWidget *parent = nullptr);

    QLabel *L_Stabilimento;
    QComboBox *MLCB_Stabilimento;
};

// Every company; codiceAzienda is the chosen one's, 0 for none.
[[nodiscard]] core::EsitoDialogo ChiediPeriodoAzienda(const QString &titolo, const QString &etichettaDa,
                                                      const QString &etichettaA, QDate &da, QDate &a,
                                                      int &codiceAzienda);
// The company's departments under "Reparto"; codiceReparto the chosen one's, 0 for none.
[[nodiscard]] core::EsitoDialogo ChiediPeriodoReparto(const QString &titolo, const QString &etichettaDa,
                                                      const QString &etichettaA, QDate &da, QDate &a,
                                                      int codiceAzienda, int &codiceReparto);
// Every company and doctor: the company's code (0 for none), the doctor's name (trimmed,
// empty for none) and whether only what is still to invoice is listed.
[[nodiscard]] core::EsitoDialogo ChiediPeriodoMedico(const QString &titolo, const QString &etichettaDa,
                                                     const QString &etichettaA, QDate &da, QDate &a,
                                                     int &codiceAzienda, QString &dottore, bool &soloDaFatturare);
// Every company (0 for none) and the ordering: 0 employee name, 1 main diagnosis.
[[nodiscard]] core::EsitoDialogo ChiediPeriodoLavoratoriSensibili(const QString &titolo, const QString &etichettaDa,
                                                                  const QString &etichettaA, QDate &da, QDate &a,
                                                                  int &codiceAzienda, int &ordinamento);
// The company's sites by full description; codiceStabilimento the chosen one's, 0 for none.
[[nodiscard]] core::EsitoDialogo ChiediPeriodoStabilimento(const QString &titolo, const QString &etichettaDa,
                                                           const QString &etichettaA, QDate &da, QDate &a,
                                                           int codiceAzienda, int &codiceStabilimento);

} // namespace vorkan::records
