#include "main/finestrepermanenti.h"

#include "documents/output/stampe/f_stampafattura.h"
#include "forms/registry/f_stampasopralluogo.h"
#include "forms/visit/f_stampaidoneita.h"

namespace vorkan::main {

// The windows kept for the whole run: TF_StampaIdoneita, TF_StampaSopralluogo and
// TF_StampaFattura; the other print-option windows are made for each print. The export to
// and the import from the portable copy are not kept here either:
// ApriGestioneEsportaDatabaseOffline and ApriGestioneImportaDatabaseOffline make a new window
// for every command.
std::vector<std::unique_ptr<QWidget>> CreaFinestrePermanenti()
{
    std::vector<std::unique_ptr<QWidget>> finestre;
    finestre.push_back(std::make_unique<forms::TF_StampaIdoneita>());
    finestre.push_back(std::make_unique<forms::TF_StampaSopralluogo>());
    finestre.push_back(std::make_unique<documents::TF_StampaFattura>());
    return finestre;
}

} // namespace vorkan::main
