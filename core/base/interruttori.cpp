/*
 * Answers yes-or-no questions about the installation by handing each one to a single provider
 * object held in a file-local pointer. The provider is registered first; after that a named
 * function passes its enumerator to ValutaInterruttore, which asks the provider and returns its
 * answer unchanged. Nothing is stored or combined on the way, so how the switches depend on one
 * another is left wholly to the provider. A question asked before the registration gets false.
 */
#include "core/base/interruttori.h"

namespace vorkan::core {

namespace {

// Not owned. The null start value is a constant, so it is in place before any dynamic
// initialisation runs, and a switch asked from another unit's static initialiser reads null and
// not garbage. Access takes no lock, so the provider must be set before other threads ask.
FornitoreInterruttori *g_fornitore = nullptr;

} // namespace

// Replaces the earlier provider without deleting or remembering it. The object must outlive its
// registration: pass nullptr before destroying it, or the next question goes through a dangling
// pointer.
void RegistraFornitoreInterruttori(FornitoreInterruttori *implementazione) { g_fornitore = implementazione; }

// Lets a caller keep the current provider, install another for a while and register the first
// again afterwards. It also tells a switch that is off from one that has no provider to answer it.
FornitoreInterruttori *GetFornitoreInterruttori() { return g_fornitore; }

// The pointer is tested first, and && skips the call when it is null. The provider is asked afresh
// on each call, so an answer that changes in the provider shows at the next question.
bool ValutaInterruttore(Interruttore interruttore) { return g_fornitore && g_fornitore->Valuta(interruttore); }

// The functions from here on each stand for a fixed question. Some enumerators,
// VarianteMansioneEstesa among them, have no such function and can be passed to ValutaInterruttore
// directly. A function paired with the wrong enumerator would still compile, so compare both names
// when adding one.
bool IsClienteTosvaniCognome() { return ValutaInterruttore(Interruttore::ClienteTosvaniCognome); }
bool IsClienteTosvaniSocieta() { return ValutaInterruttore(Interruttore::ClienteTosvaniSocieta); }
// Asked by itself and not derived from the two questions above, so this code guarantees no
// relation between the three answers.
bool IsClienteTosvani() { return ValutaInterruttore(Interruttore::ClienteTosvani); }
bool IsClienteTosvaniVescolla() { return ValutaInterruttore(Interruttore::ClienteTosvaniVescolla); }
bool IsClienteAnamnesiFisiologica() { return ValutaInterruttore(Interruttore::ClienteAnamnesiFisiologica); }
bool IsClienteBortavia() { return ValutaInterruttore(Interruttore::ClienteBortavia); }
bool IsClienteVarianteScadenze() { return ValutaInterruttore(Interruttore::ClienteVarianteScadenze); }
bool IsClienteUniversita() { return ValutaInterruttore(Interruttore::ClienteUniversita); }
bool IsClienteCorvasi() { return ValutaInterruttore(Interruttore::ClienteCorvasi); }
bool IsClientePervina() { return ValutaInterruttore(Interruttore::ClientePervina); }
bool IsClienteVelmar() { return ValutaInterruttore(Interruttore::ClienteVelmar); }
bool IsClienteClavernoBorvedaEsteso() { return ValutaInterruttore(Interruttore::ClienteClavernoBorvedaEsteso); }
bool IsClienteClavernoBorveda() { return ValutaInterruttore(Interruttore::ClienteClavernoBorveda); }
bool IsClienteEsportazioneVisite() { return ValutaInterruttore(Interruttore::ClienteEsportazioneVisite); }
bool IsClienteVernaqua(bool soloTitolare)
{
    // The flag picks one of two enumerators and does not itself reach the provider. With true the
    // owner test alone is asked; with false the question that adds the condition on the number of
    // doctors. So false is the narrower question, not the looser one.
    return ValutaInterruttore(soloTitolare ? Interruttore::ClienteVernaqua : Interruttore::ClienteVernaquaPiuDottori);
}
bool IsClienteVernaquaStudio1() { return ValutaInterruttore(Interruttore::ClienteVernaquaStudio1); }
bool IsClienteVernaquaStudio2() { return ValutaInterruttore(Interruttore::ClienteVernaquaStudio2); }
bool IsClienteVernaquaStudio3() { return ValutaInterruttore(Interruttore::ClienteVernaquaStudio3); }
bool IsClienteVernaquaStudio4() { return ValutaInterruttore(Interruttore::ClienteVernaquaStudio4); }
bool IsClienteTarvessi() { return ValutaInterruttore(Interruttore::ClienteTarvessi); }
bool IsClienteVelmora() { return ValutaInterruttore(Interruttore::ClienteVelmora); }
bool IsClienteDrovena() { return ValutaInterruttore(Interruttore::ClienteDrovena); }
bool IsClienteVerdesca() { return ValutaInterruttore(Interruttore::ClienteVerdesca); }
bool IsClienteVarianteFattura() { return ValutaInterruttore(Interruttore::ClienteVarianteFattura); }
bool IsClienteOstrel() { return ValutaInterruttore(Interruttore::ClienteOstrel); }
bool IsClienteConsegnaCartella1() { return ValutaInterruttore(Interruttore::ClienteConsegnaCartella1); }
bool IsClienteConsegnaCartella2() { return ValutaInterruttore(Interruttore::ClienteConsegnaCartella2); }
// A switch of its own: it is not computed as the first or the second, so a provider has to answer
// it besides the two numbered ones.
bool IsClienteConsegnaCartella() { return ValutaInterruttore(Interruttore::ClienteConsegnaCartella); }
bool IsClienteVarnetti() { return ValutaInterruttore(Interruttore::ClienteVarnetti); }
bool IsClienteVarianteTesserino() { return ValutaInterruttore(Interruttore::ClienteVarianteTesserino); }
bool IsClienteMorvella() { return ValutaInterruttore(Interruttore::ClienteMorvella); }
bool IsClienteMurzetta() { return ValutaInterruttore(Interruttore::ClienteMurzetta); }
// The question is a negative one: true takes the feminine wording away. With no provider the
// answer is false, which means that the feminine forms stay in use.
bool IsClienteSenzaFormaFemminile() { return ValutaInterruttore(Interruttore::ClienteSenzaFormaFemminile); }
bool IsClienteVarianteInventis() { return ValutaInterruttore(Interruttore::ClienteVarianteInventis); }
bool IsClienteVarianteEsameObiettivo() { return ValutaInterruttore(Interruttore::ClienteVarianteEsameObiettivo); }
bool IsClienteVarianteIdoneita() { return ValutaInterruttore(Interruttore::ClienteVarianteIdoneita); }
bool IsClienteBrusenti() { return ValutaInterruttore(Interruttore::ClienteBrusenti); }
bool IsClienteTolsati() { return ValutaInterruttore(Interruttore::ClienteTolsati); }
bool IsClienteTolsatiAmministratore() { return ValutaInterruttore(Interruttore::ClienteTolsatiAmministratore); }
bool IsClienteDalvane() { return ValutaInterruttore(Interruttore::ClienteDalvane); }
bool IsClienteDalvane1() { return ValutaInterruttore(Interruttore::ClienteDalvane1); }
bool IsClienteDalvane2() { return ValutaInterruttore(Interruttore::ClienteDalvane2); }
bool IsClienteSanDalmiro() { return ValutaInterruttore(Interruttore::ClienteSanDalmiro); }
bool IsClienteTramelva() { return ValutaInterruttore(Interruttore::ClienteTramelva); }
bool IsClienteVarianteCertificato() { return ValutaInterruttore(Interruttore::ClienteVarianteCertificato); }
bool IsClienteVarianteRelazione() { return ValutaInterruttore(Interruttore::ClienteVarianteRelazione); }
bool IsClienteVarianteGiudizio() { return ValutaInterruttore(Interruttore::ClienteVarianteGiudizio); }
bool IsClienteOspedale() { return ValutaInterruttore(Interruttore::ClienteOspedale); }
bool IsClienteVarianteEsportazione() { return ValutaInterruttore(Interruttore::ClienteVarianteEsportazione); }
bool IsClienteVarianteTitmus() { return ValutaInterruttore(Interruttore::ClienteVarianteTitmus); }
bool IsClienteMorlento() { return ValutaInterruttore(Interruttore::ClienteMorlento); }
bool IsClienteGondrinoMurzetta() { return ValutaInterruttore(Interruttore::ClienteGondrinoMurzetta); }
bool IsClienteSorvanta() { return ValutaInterruttore(Interruttore::ClienteSorvanta); }
bool IsClienteDravolti() { return ValutaInterruttore(Interruttore::ClienteDravolti); }
bool IsClienteLobrisi() { return ValutaInterruttore(Interruttore::ClienteLobrisi); }
bool IsClienteAvvisoParcella() { return ValutaInterruttore(Interruttore::ClienteAvvisoParcella); }
bool IsClienteElencoAziendeDottore() { return ValutaInterruttore(Interruttore::ClienteElencoAziendeDottore); }
bool IsClienteGiudiziIdoneitaSeparati() { return ValutaInterruttore(Interruttore::ClienteGiudiziIdoneitaSeparati); }
bool IsClienteRelazioneSanitariaPropria() { return ValutaInterruttore(Interruttore::ClienteRelazioneSanitariaPropria); }
bool IsClienteComunicazioneMultipla() { return ValutaInterruttore(Interruttore::ClienteComunicazioneMultipla); }
bool IsClienteIdoneitaPropria() { return ValutaInterruttore(Interruttore::ClienteIdoneitaPropria); }
bool IsClienteParereAddettiEmergenze() { return ValutaInterruttore(Interruttore::ClienteParereAddettiEmergenze); }
bool IsClienteElencoDipendentiTressavio() { return ValutaInterruttore(Interruttore::ClienteElencoDipendentiTressavio); }
bool IsClienteMorvedi() { return ValutaInterruttore(Interruttore::ClienteMorvedi); }
bool IsClienteTeravelli() { return ValutaInterruttore(Interruttore::ClienteTeravelli); }
bool IsClienteTarsavi() { return ValutaInterruttore(Interruttore::ClienteTarsavi); }
bool IsClienteQuarvento() { return ValutaInterruttore(Interruttore::ClienteQuarvento); }
bool IsClienteGalmesi() { return ValutaInterruttore(Interruttore::ClienteGalmesi); }
bool IsClienteOttavioBrenzi() { return ValutaInterruttore(Interruttore::ClienteOttavioBrenzi); }
bool IsClienteVallisca() { return ValutaInterruttore(Interruttore::ClienteVallisca); }
bool IsClienteCorvasiEgidio() { return ValutaInterruttore(Interruttore::ClienteCorvasiEgidio); }
bool IsVarianteCruscottoInvii() { return ValutaInterruttore(Interruttore::VarianteCruscottoInvii); }
bool IsVarianteECGDaImmagini() { return ValutaInterruttore(Interruttore::VarianteECGDaImmagini); }
bool IsClienteIvardoBrusenti() { return ValutaInterruttore(Interruttore::ClienteIvardoBrusenti); }
bool IsClienteQuessali() { return ValutaInterruttore(Interruttore::ClienteQuessali); }
bool IsClienteDorvelli() { return ValutaInterruttore(Interruttore::ClienteDorvelli); }
bool IsClienteTerravola() { return ValutaInterruttore(Interruttore::ClienteTerravola); }
bool IsClienteBrunsaldo() { return ValutaInterruttore(Interruttore::ClienteBrunsaldo); }
bool IsClienteQuarzi() { return ValutaInterruttore(Interruttore::ClienteQuarzi); }
bool IsClienteEsportaDipendentiConVisita()
{
    return ValutaInterruttore(Interruttore::ClienteEsportaDipendentiConVisita);
}
// The functions from here to the signature and consent variants bear the same names as their
// enumerators. The two do not clash because the enumeration is scoped, so the Interruttore::
// prefix is needed.
bool VarianteRientroFirmaCorto() { return ValutaInterruttore(Interruttore::VarianteRientroFirmaCorto); }
bool VarianteIntestazioneSenzaDatiMedico() { return ValutaInterruttore(Interruttore::VarianteIntestazioneSenzaDatiMedico); }
bool VarianteProgrammaSenzaDataPrecedente() { return ValutaInterruttore(Interruttore::VarianteProgrammaSenzaDataPrecedente); }
bool VarianteProgrammaPeriodicitaInMesi() { return ValutaInterruttore(Interruttore::VarianteProgrammaPeriodicitaInMesi); }
bool VarianteCertificatoSenzaIntestazione() { return ValutaInterruttore(Interruttore::VarianteCertificatoSenzaIntestazione); }
bool VarianteCertificatoSoloTitolo() { return ValutaInterruttore(Interruttore::VarianteCertificatoSoloTitolo); }
bool VarianteComuneEmissioneFisso() { return ValutaInterruttore(Interruttore::VarianteComuneEmissioneFisso); }
bool VarianteRicorsoCorpo9() { return ValutaInterruttore(Interruttore::VarianteRicorsoCorpo9); }
bool VarianteFirmaMedicoRientrata() { return ValutaInterruttore(Interruttore::VarianteFirmaMedicoRientrata); }
bool VarianteConsensoSenzaCopiaDocumentazione() { return ValutaInterruttore(Interruttore::VarianteConsensoSenzaCopiaDocumentazione); }
// A permission, not a practice's variant. False is the restrictive answer here, so without a
// provider the adding of code-table entries counts as not allowed.
bool IsModificaTabelleConsentita() { return ValutaInterruttore(Interruttore::ModificaTabelleConsentita); }
bool IsClienteCaldrone() { return ValutaInterruttore(Interruttore::ClienteCaldrone); }
// The other practices that also count for this version are not tested here. The provider has to
// include them in its answer to this one enumerator.
bool IsVarianteMaestroVersione14() { return ValutaInterruttore(Interruttore::VarianteMaestroVersione14); }

} // namespace vorkan::core
