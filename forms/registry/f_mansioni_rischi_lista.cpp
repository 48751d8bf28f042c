/*
 * Gives the shared job-role list window its risk side, with ModificaRischiMansione as editor and a
 * plain list that MostraRighe fills for one role.
 */
#include "forms/registry/f_mansioni_rischi_lista.h"

#include "forms/registry/f_mansioni_rischi_singolo.h"
#include "forms/registry/listaanagrafica.h"
#include "forms/registry/righemansione.h"

#include <QListWidget>

namespace vorkan::forms {

TF_Mansioni_Rischi_Lista::TF_Mansioni_Rischi_Lista(QWidget *parent)
    : ListaRigheMansione(services::TipoRigheMansione::Rischi, u"Mansione - Rischi"_qs,
                         u"Sei sicuro di voler cancellare l'assocazione Mansioni - Rischi selezionata?"_qs,
                         &ModificaRischiMansione, parent)
    , LB_Rischi(new QListWidget(this))
{
    setObjectName(u"F_Mansioni_Rischi_Lista"_qs);
    LB_Rischi->setObjectName(u"LB_Rischi"_qs);
    ImpostaRighe(LB_Rischi);
}

bool TF_Mansioni_Rischi_Lista::MostraRighe(int mansione)
{
    // Cleared before the read, so a failed one does not leave another role's risks on view.
    LB_Rischi->clear();
    const auto righe = CaricaRischiMansione(mansione);
    if (!righe)
        return false;
    // Constructing the item with the list as parent appends it and makes the list its owner.
    for (const core::VoceElenco &r : *righe)
        (new QListWidgetItem(r.testo, LB_Rischi))->setData(Qt::UserRole, r.oggetto);
    return true;
}

void ApriRischiMansioni(QWidget *parent) { (void)MostraLista<TF_Mansioni_Rischi_Lista>(parent); }

} // namespace vorkan::forms
