#pragma once

#include "core/ui/f_filtro_da_data_a_data.h"

namespace vorkan::core {

// The period of the A3 folder covers, and whether only the first medical visit of the
// period is taken.
class TF_Filtro_Da_Data_A_Data_Frontespizion_A3 : public TF_Filtro_Da_Data_A_Data
{
    Q_OBJECT
public:
    explicit TF_Filtro_Da_Data_A_Data_Frontespizion_A3(QWidget *parent = nullptr);

    TML_CheckBox *MLChB_ConsideraSolo1Visita;
};

// The dates and the box, shown as the caller has it.
[[nodiscard]] EsitoDialogo ChiediPeriodoFrontespizioA3(const QString &titolo, const QString &etichettaDa,
                                                       const QString &etichettaA, QDate &da, QDate &a,
                                                       bool &soloPrimaVisita);

} // namespace vorkan::core
