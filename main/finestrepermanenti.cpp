#include "main/finestrepermanenti.h"

#include "documents/output/stampe/f_stampafattura.h"
#include "forms/registry/f_stampasopralluogo.h"
#include "forms/visit/f_stampaidoneita.h"

namespace vorkan::main {

// Their order, the windows still to come among them: TF_StampaIdoneita, TF_StampaCartella,
// TF_StampaDocumentoGenericoDipendente, TF_StampaIdoneitaGenerica, TF_StampaCopertinaCartella,
// TF_StampaSpirometria, TF_StampaAudiometria, TF_StampaIncaricoMedico, TF_StampaSopralluogo,
// TF_StampaRelazione, TF_StampaProtocollo, TF_StampaAutocertificazioneTitoli, TF_StampaFattura,
// TF_StampaComunicazioneMedicoCurante, TF_StampaMaternita, TF_StampaFrontespizioCartella,
// TF_ConsCartellaCessazioneIncarico, TF_ConsCartellaCessAttRisRapp,
// TF_VerbalePrelievoLiquidiBiologici, TF_StampaComunicazioneNonPresentazioneVisitaMedica. The
// export to and the import from the portable copy are not kept here:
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
