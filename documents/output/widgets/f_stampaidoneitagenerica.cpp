/*
 * Adds four content choices to the shared window for the generic fitness certificate. The
 * constructor gives them defaults, a stored row replaces these through MostraProprie, and
 * LeggiProprie puts the boxes back into the record on saving. Componi joins them to the common
 * options and hands them to the composer with the loaded visit.
 */
#include "documents/output/widgets/f_stampaidoneitagenerica.h"

#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/idoneitagenerica.h"

namespace vorkan::documents {

// The group is initialised first because the boxes are placed in its layout. The values passed
// here, with only the appeal text on, hold until a stored row is loaded.
TF_StampaIdoneitaGenerica::TF_StampaIdoneitaGenerica(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::Visita, db, u"F_StampaIdoneitaGenerica"_qs,
                         u"Stampa idoneita generica"_qs)
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLChB_Privacy(NuovaCasella(u"MLChB_Privacy"_qs, u"Inserisci Informativa sulla Privacy"_qs, false, MLGB_Opzioni))
    , MLChB_Ricorso(NuovaCasella(u"MLChB_Ricorso"_qs, u"Inserisci Ricorso inidoneità"_qs, true, MLGB_Opzioni))
    , MLChB_StampaContrattoLavoro(
          NuovaCasella(u"MLChB_StampaContrattoLavoro"_qs, u"Stampa contratto di lavoro"_qs, false, MLGB_Opzioni))
    , MLChB_StampaMansioniControlliTossicologici(NuovaCasella(u"MLChB_StampaMansioniControlliTossicologici"_qs,
                                                              u"Stampa mansioni inerenti controlli tossicologici"_qs,
                                                              false, MLGB_Opzioni))
{ }

void TF_StampaIdoneitaGenerica::MostraProprie(const records::TR_Stampe_Idoneita_Generica_Opzioni &o)
{
    MLChB_Privacy->setChecked(o.GetInformativaPrivacy());
    MLChB_Ricorso->setChecked(o.GetRicorsoInidoneita());
    MLChB_StampaContrattoLavoro->setChecked(o.GetStampaContrattoLavoro());
    MLChB_StampaMansioniControlliTossicologici->setChecked(o.GetMansioniInerentiControlliTossicologici());
}

void TF_StampaIdoneitaGenerica::LeggiProprie(records::TR_Stampe_Idoneita_Generica_Opzioni &o) const
{
    // The record already holds the stored row when one exists, so only this window's own keys are
    // set; a key added here needs its counterpart in MostraProprie, or the next save overwrites it
    // with the box's default.
    o.SetInformativaPrivacy(MLChB_Privacy->isChecked());
    o.SetRicorsoInidoneita(MLChB_Ricorso->isChecked());
    o.SetStampaContrattoLavoro(MLChB_StampaContrattoLavoro->isChecked());
    o.SetMansioniInerentiControlliTossicologici(MLChB_StampaMansioniControlliTossicologici->isChecked());
}

core::Esito TF_StampaIdoneitaGenerica::Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                               records::TR_Azienda *)
{
    // Comuni fills the four shared fields first, so the options type must have them under the same
    // names; the certificate's own are added below from the boxes, so a tick changed since loading
    // counts.
    auto o = Comuni<OpzioniIdoneitaGenerica>();
    o.contratto = MLChB_StampaContrattoLavoro->isChecked();
    o.mansioniTossicologiche = MLChB_StampaMansioniControlliTossicologici->isChecked();
    o.ricorso = MLChB_Ricorso->isChecked();
    o.privacy = MLChB_Privacy->isChecked();
    return ScriviIdoneitaGenerica(*ui.JVRE_Doc->document(), *visita, GetTipoDocumento(), o, contesto);
}

} // namespace vorkan::documents
