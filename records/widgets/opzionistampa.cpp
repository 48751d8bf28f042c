/*
 * Copies five print flags between an options record and the editor window's check boxes, with one
 * routine for each direction. The two must cover the same flags: one shown but not read back would
 * lose the user's change. Neither routine loads or saves the record.
 */
#include "records/widgets/opzionistampa.h"

#include "core/documents/widgets/f_neweditorrtf.h"
#include "core/ui/ml_controlli.h"
#include "records/company/stampeopzioni.h"

namespace vorkan::records {

void MostraOpzioniStampa(const TR_Stampe_Opzioni &opzioni, core::TF_NewEditorRTF &finestra)
{
    auto &ui = finestra.ui;
    ui.MLChB_StampaLogo->setChecked(opzioni.GetLogo());
    ui.MLChB_StampaFirmaAutografa->setChecked(opzioni.GetFirma());
    ui.MLChB_ComuneEmissioneDottoreStudio->setChecked(opzioni.GetComuneEmissioneDottore());
    ui.MLChB_RisparmioInchiostroNoGrassetto->setChecked(opzioni.GetRisparmioInchiostroNoGrassetto());
    ui.MLChB_SalvaDocumento->setChecked(opzioni.GetSalvaDocumento());
}

// Overwrites all five flags, ticked or not, so the boxes should have been set from the record
// beforehand.
void LeggiOpzioniStampa(const core::TF_NewEditorRTF &finestra, TR_Stampe_Opzioni &opzioni)
{
    const auto &ui = finestra.ui;
    opzioni.SetLogo(ui.MLChB_StampaLogo->isChecked());
    opzioni.SetFirma(ui.MLChB_StampaFirmaAutografa->isChecked());
    opzioni.SetComuneEmissioneDottore(ui.MLChB_ComuneEmissioneDottoreStudio->isChecked());
    opzioni.SetRisparmioInchiostroNoGrassetto(ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked());
    opzioni.SetSalvaDocumento(ui.MLChB_SalvaDocumento->isChecked());
}

} // namespace vorkan::records
