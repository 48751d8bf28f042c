/*
 * Adds a single picture option to the common ones for printing a visit's spirometry. MostraProprie
 * decides from the loaded settings whether the option appears at all, and Componi passes the box's
 * state to the writer.
 */
#include "documents/output/widgets/f_stampaspirometria.h"

#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/spirometria.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

TF_StampaSpirometria::TF_StampaSpirometria(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaSpirometria"_qs,
                         u"Stampa Spirometria"_qs)
    , MLGB_StampaImmagine(NuovoGruppo(u"MLGB_StampaImmagine"_qs, QString()))
    , MLChB_StampaImmagine(NuovaCasella(u"MLChB_StampaImmagine"_qs, u"Stampa immagine"_qs, false, MLGB_StampaImmagine))
{ }

void TF_StampaSpirometria::MostraProprie(const records::TR_Stampe_Spirometria_Opzioni &o)
{
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    // With no settings loaded, p is null and the group is hidden. Visibility must be set before
    // the test below, which uses isHidden because isVisible stays false until the window itself is
    // shown.
    MLGB_StampaImmagine->setVisible(p && p->GetGEST_WINSPIROPRO());
    if (!MLGB_StampaImmagine->isHidden())
        MLChB_StampaImmagine->setChecked(o.GetStampaImmagineWsp());
}

void TF_StampaSpirometria::LeggiProprie(records::TR_Stampe_Spirometria_Opzioni &o) const
{
    o.SetStampaImmagineWsp(MLChB_StampaImmagine->isChecked());
}

core::Esito TF_StampaSpirometria::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                          records::TR_Azienda *)
{
    // The visit is dereferenced below and must not be null; the company is ignored.
    auto o = Comuni<OpzioniSpirometria>();
    o.stampaImmagine = MLChB_StampaImmagine->isChecked();
    return ScriviSpirometria(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), o, contesto);
}

} // namespace vorkan::documents
