#include "core/ui/f_filtro_frontespizio_a3.h"

#include "core/ui/ml_controlli.h"

namespace vorkan::core {

TF_Filtro_Da_Data_A_Data_Frontespizion_A3::TF_Filtro_Da_Data_A_Data_Frontespizion_A3(QWidget *parent)
    : TF_Filtro_Da_Data_A_Data(parent)
{
    setObjectName(u"F_Filtro_Da_Data_A_Data_Frontespizion_A3"_qs);
    setWindowTitle(u"Filtro frontespizio cartella A3"_qs);
    MostraAzienda(false);
    MLChB_ConsideraSolo1Visita = new TML_CheckBox(
        u"Considera solo la prima visita medica (se ne trovi più di una nel periodo specificato)"_qs, ui.P_Gestione);
    MLChB_ConsideraSolo1Visita->setObjectName(u"MLChB_ConsideraSolo1Visita"_qs);
    MLChB_ConsideraSolo1Visita->setChecked(true);
    AggiungiRiga(nullptr, MLChB_ConsideraSolo1Visita);
    resize(560, height());
}

EsitoDialogo ChiediPeriodoFrontespizioA3(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                         QDate &da, QDate &a, bool &soloPrimaVisita)
{
    TF_Filtro_Da_Data_A_Data_Frontespizion_A3 f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    f.MLChB_ConsideraSolo1Visita->setChecked(soloPrimaVisita);
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    da = f.DaData();
    a = f.AData();
    soloPrimaVisita = f.MLChB_ConsideraSolo1Visita->isChecked();
    return EsitoDialogo::Confermato;
}

} // namespace vorkan::core
