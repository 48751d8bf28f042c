/*
 * Maps a document kind's number to the window class that sets its print options. The two functions
 * list the same numbers, one to build the window and the other just to answer whether it can be
 * built, so a new kind has to be added to both.
 */
#include "documents/output/widgets/finestreopzionistampa.h"

#include "documents/output/widgets/f_conscartellacessattrisrapp.h"
#include "documents/output/widgets/f_conscartellacessazioneincarico.h"
#include "documents/output/widgets/f_stampaaudiometria.h"
#include "documents/output/widgets/f_stampaautocertificazionetitoli.h"
#include "documents/output/widgets/f_stampacartella.h"
#include "documents/output/widgets/f_stampacomunicazionenonpresentazionevisitamedica.h"
#include "documents/output/widgets/f_stampacopertinacartella.h"
#include "documents/output/widgets/f_stampadocumentogenericodipendente.h"
#include "documents/output/widgets/f_stampafrontespiziocartella.h"
#include "documents/output/widgets/f_stampaidoneitagenerica.h"
#include "documents/output/widgets/f_stampaprotocollo.h"
#include "documents/output/widgets/f_stamparelazione.h"
#include "documents/output/widgets/f_stampaspirometria.h"
#include "documents/output/widgets/f_verbaleprelievoliquidibiologici.h"

namespace vorkan::documents {

// The caller owns the returned window. If the window also takes proprietario as its Qt parent, the
// pointer must be released or destroyed before that parent, because a parent deletes its children.
// The kind is passed on explicitly, so the constructors' default kind is not used.
std::unique_ptr<TF_StampaOpzioniDocumento> CreaStampaOpzioniDocumento(int tipo, QWidget *proprietario)
{
    switch (tipo) {
    case 1:
        return std::make_unique<TF_StampaDocumentoGenericoDipendente>(proprietario, tipo);
    case 2:
        return std::make_unique<TF_StampaRelazione>(proprietario, tipo);
    case 3:
        return std::make_unique<TF_StampaProtocollo>(proprietario, tipo);
    case 7:
        return std::make_unique<TF_StampaAutocertificazioneTitoli>(proprietario, tipo);
    case 9:
        return std::make_unique<TF_StampaFrontespizioCartella>(proprietario, tipo);
    case 10:
        return std::make_unique<TF_StampaCartella>(proprietario, tipo);
    case 11:
        return std::make_unique<TF_StampaSpirometria>(proprietario, tipo);
    case 12:
        return std::make_unique<TF_StampaAudiometria>(proprietario, tipo);
    case 13:
        return std::make_unique<TF_StampaIdoneitaGenerica>(proprietario, tipo);
    case 14:
        return std::make_unique<TF_StampaCopertinaCartella>(proprietario, tipo);
    case 23:
        return std::make_unique<TF_ConsCartellaCessazioneIncarico>(proprietario, tipo);
    case 24:
        return std::make_unique<TF_ConsCartellaCessAttRisRapp>(proprietario, tipo);
    case 25:
        return std::make_unique<TF_VerbalePrelievoLiquidiBiologici>(proprietario, tipo);
    case 41:
        return std::make_unique<TF_StampaComunicazioneNonPresentazioneVisitaMedica>(proprietario, tipo);
    // A number without a case, such as 4, gives a null pointer that the caller must test before
    // use.
    default:
        return nullptr;
    }
}

// Answers without the cost of building a window. A kind added to the factory alone would still get
// false here.
bool IsStampaOpzioniDocumento(int tipo)
{
    switch (tipo) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 23:
    case 24:
    case 25:
    case 41:
        return true;
    default:
        return false;
    }
}

} // namespace vorkan::documents
