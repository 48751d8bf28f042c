/*
 * Gives the visit window access to a print dispatcher it does not know directly, through one
 * pointer that starts out null.
 */
#include "forms/visit/stampadocumentivisita.h"

namespace vorkan::forms {

namespace {

StampaDocumentiVisita *stampaDocumentiInstallata = nullptr;

} // namespace

void RegistraStampaDocumentiVisita(StampaDocumentiVisita *implementazione)
{
    stampaDocumentiInstallata = implementazione;
}

StampaDocumentiVisita *GetStampaDocumentiVisita() { return stampaDocumentiInstallata; }

} // namespace vorkan::forms
