/*
 * Prepares the physician's appointment letter for a company rather than a visit. The base loads
 * the company by its code and passes it to Componi, which adds the single option of this window to
 * the common ones.
 */
#include "documents/output/widgets/f_stampaincaricomedico.h"

#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/editor.h"
#include "documents/composer/rich/incarico.h"

namespace vorkan::documents {

TF_StampaIncaricoMedico::TF_StampaIncaricoMedico(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Azienda, db, u"F_StampaIncaricoMedico"_qs,
                         u"Stampa incarico medico"_qs)
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLChB_StampaIncarichiAttivita(NuovaCasella(u"MLChB_StampaIncarichiAttivita"_qs,
                                                 u"Stampa elenco incarichi e attività"_qs, true, MLGB_Opzioni))
{ }

void TF_StampaIncaricoMedico::MostraProprie(const records::TR_Stampe_Incarico_Medico_Opzioni &o)
{
    MLChB_StampaIncarichiAttivita->setChecked(o.GetElencoIncarichiAttivita());
}

void TF_StampaIncaricoMedico::LeggiProprie(records::TR_Stampe_Incarico_Medico_Opzioni &o) const
{
    // Only the key with a box is set, so sede_invece_stab_princ keeps what SalvaOpzioni loaded
    // into the record just before.
    o.SetElencoIncarichiAttivita(MLChB_StampaIncarichiAttivita->isChecked());
}

core::Esito TF_StampaIncaricoMedico::Componi(ContestoComposizione &contesto, records::TR_Visita *,
                                             records::TR_Azienda *azienda)
{
    auto o = Comuni<OpzioniIncaricoMedico>();
    o.elencoIncarichiAttivita = MLChB_StampaIncarichiAttivita->isChecked();
    // This composer takes an editor object instead of the document and context, so the two are
    // bound together here; the visit is null for a company subject.
    EditorDocumento scrittura(*ui.JVRE_Doc->document(), contesto);
    return ScriviIncaricoMedico(scrittura, *azienda, GetTipoDocumento(), o);
}

} // namespace vorkan::documents
