/*
 * Offers the two doctor's titles as a pair of opposed boxes and writes the self-certification from
 * them. A click on either box runs a handler that flips the other, while loading sets both from
 * the stored row without running the handlers. Composition reads the boxes as they stand, adds the
 * options common to the print windows, and writes through an editor opened on the window's
 * document.
 */
#include "documents/output/widgets/f_stampaautocertificazionetitoli.h"

#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/autocertificazione.h"
#include "documents/composer/rich/editor.h"

namespace vorkan::documents {

TF_StampaAutocertificazioneTitoli::TF_StampaAutocertificazioneTitoli(QWidget *owner, int tipoDocumento,
                                                                     core::Database *db)
    : TF_StampaOpzioniDi(owner, tipoDocumento, SoggettoStampa::AziendaFacoltativa, db,
                         u"F_StampaAutocertificazioneTitoli"_qs, u"Stampa autocertificazione titoli"_qs)
    , MLGB_Opzioni(NuovoGruppo(u"MLGB_Opzioni"_qs, u"Opzioni"_qs))
    , MLChB_MedSpec(NuovaCasella(u"MLChB_MedSpec"_qs, u"Medico spec. in Med. Lav. (ex art. 5 D.Lgs. 277/91)"_qs, true,
                                 MLGB_Opzioni))
    , MLChB_MedComp(NuovaCasella(u"MLChB_MedComp"_qs, u"Med. Comp. (ex art. 55 D.Lgs. 277/91)"_qs, false, MLGB_Opzioni))
{
    // Connected to clicked and not to toggled: the setChecked inside a handler emits no clicked,
    // so the two handlers do not call each other.
    connect(MLChB_MedSpec, &QCheckBox::clicked, this, &TF_StampaAutocertificazioneTitoli::MLChB_MedSpecClick);
    connect(MLChB_MedComp, &QCheckBox::clicked, this, &TF_StampaAutocertificazioneTitoli::MLChB_MedCompClick);
}

// Unticking counts as well as ticking: with the specialist box ticked and the other empty, a click
// on the specialist box empties it and ticks the other, so a click cannot leave both empty.
void TF_StampaAutocertificazioneTitoli::MLChB_MedSpecClick() { MLChB_MedComp->setChecked(!MLChB_MedSpec->isChecked()); }

void TF_StampaAutocertificazioneTitoli::MLChB_MedCompClick() { MLChB_MedSpec->setChecked(!MLChB_MedComp->isChecked()); }

void TF_StampaAutocertificazioneTitoli::MostraProprie(const records::TR_Stampe_Autocertificazione_Titoli_Opzioni &o)
{
    MLChB_MedSpec->setChecked(o.GetMedicoSpecialistaMedicinaLavoro());
    MLChB_MedComp->setChecked(o.GetMedicoCompetente());
}

void TF_StampaAutocertificazioneTitoli::LeggiProprie(records::TR_Stampe_Autocertificazione_Titoli_Opzioni &o) const
{
    o.SetMedicoSpecialistaMedicinaLavoro(MLChB_MedSpec->isChecked());
    o.SetMedicoCompetente(MLChB_MedComp->isChecked());
}

core::Esito TF_StampaAutocertificazioneTitoli::Componi(ContestoComposizione &contesto, records::TR_Visita *,
                                                       records::TR_Azienda *azienda)
{
    auto o = Comuni<OpzioniAutocertificazioneTitoli>();
    o.medicoSpecialista = MLChB_MedSpec->isChecked();
    o.medicoCompetente = MLChB_MedComp->isChecked();
    // The editor works on the window's own document and keeps to the context given, so it is made
    // anew for each composition.
    EditorDocumento scrittura(*ui.JVRE_Doc->document(), contesto);
    return ScriviAutocertificazioneTitoli(scrittura, GetTipoDocumento(), o, azienda);
}

} // namespace vorkan::documents
