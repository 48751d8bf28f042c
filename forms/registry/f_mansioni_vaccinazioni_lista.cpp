/*
 * Keeps two views in step: the job roles that have vaccinations and, for one of them, its vaccines
 * with their obligation. The constructor hands the row kind, the texts and the edit function to
 * the base class, and MostraRighe turns the rows read for a job role into list items.
 */
#include "forms/registry/f_mansioni_vaccinazioni_lista.h"

#include "forms/registry/f_mansioni_vaccinazioni_singolo.h"
#include "forms/registry/listaanagrafica.h"
#include "forms/registry/righemansione.h"

#include <QListWidget>

namespace vorkan::forms {

TF_Mansioni_Vaccinazioni_Lista::TF_Mansioni_Vaccinazioni_Lista(QWidget *parent)
    : ListaRigheMansione(services::TipoRigheMansione::Vaccinazioni, u"Mansione - Vaccinazioni"_qs,
                         u"Sei sicuro di voler cancellare l'assocazione Mansioni - Vaccinazioni selezionata?"_qs,
                         &ModificaVaccinazioniMansione, parent)
    , LB_Vaccinazioni(new QListWidget(this))
{
    setObjectName(u"F_Mansioni_Vaccinazioni_Lista"_qs);
    LB_Vaccinazioni->setObjectName(u"LB_Vaccinazioni"_qs);
    ImpostaRighe(LB_Vaccinazioni);
}

bool TF_Mansioni_Vaccinazioni_Lista::MostraRighe(int mansione)
{
    // Cleared before the read, so a failure leaves the list empty and not on the previous job
    // role's rows.
    LB_Vaccinazioni->clear();
    const auto righe = CaricaVaccinazioniMansione(mansione);
    if (!righe)
        return false;
    // An item built with the list as parent appends itself and belongs to the list.
    for (const QList<CellaProtocollo> &r : *righe)
        (new QListWidgetItem(r[0].testo + u" ("_qs + r[1].testo + u')', LB_Vaccinazioni))
            ->setData(Qt::UserRole, r[0].codice);
    return true;
}

void ApriVaccinazioniMansioni(QWidget *parent) { (void)MostraLista<TF_Mansioni_Vaccinazioni_Lista>(parent); }

} // namespace vorkan::forms
