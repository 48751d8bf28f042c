/*
 * Gives the shared job-role list window its exam side: the constructor hands the base class the
 * kind of rows, the deletion question and the editor function, and MostraRighe fills the grid for
 * one role.
 */
#include "forms/registry/f_mansioni_esami_scadenze_lista.h"

#include "forms/registry/campiform.h"
#include "forms/registry/f_mansione_esami_scadenze_singolo.h"
#include "forms/registry/listaanagrafica.h"
#include "forms/registry/righemansione.h"

#include <QTableWidget>

namespace vorkan::forms {

TF_Mansioni_Esami_Scadenze_Lista::TF_Mansioni_Esami_Scadenze_Lista(QWidget *parent)
    : ListaRigheMansione(services::TipoRigheMansione::Esami, u"Mansioni --> Prog. Sorv. Sanitaria"_qs,
                         u"Sei sicuro di voler cancellare l'assocazione Mansioni - Esami Scadenze selezionata?"_qs,
                         &ModificaEsamiMansione, parent)
    , ASG_PrgSrvSan(
          CreaGrigliaElenco(this, u"ASG_PrgSrvSan"_qs, {u"Esame"_qs, u"Periodicità"_qs, u"Tipo Vis.Medica"_qs}))
{
    setObjectName(u"F_Mansioni_Esami_Scadenze_Lista"_qs);
    ASG_PrgSrvSan->setMinimumWidth(450);
    ImpostaRighe(ASG_PrgSrvSan);
}

bool TF_Mansioni_Esami_Scadenze_Lista::MostraRighe(int mansione)
{
    // Emptied before the read, so that a failed one leaves a blank grid and not the exams of the
    // role shown before.
    ASG_PrgSrvSan->clearContents();
    ASG_PrgSrvSan->setRowCount(0);
    const auto righe = CaricaEsamiMansione(mansione);
    if (!righe)
        return false;
    // The rows must exist before ScriviRigaGriglia writes into them, one for each exam read.
    ASG_PrgSrvSan->setRowCount(int(righe->size()));
    for (int r = 0; r < righe->size(); ++r)
        ScriviRigaGriglia(ASG_PrgSrvSan, r, righe->at(r));
    return true;
}

void ApriEsamiMansioni(QWidget *parent) { (void)MostraLista<TF_Mansioni_Esami_Scadenze_Lista>(parent); }

} // namespace vorkan::forms
