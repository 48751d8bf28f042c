// The installation's Impostazioni.xml.
#include "core/files/impostazioni.h"
#include "fuzz/ingresso.h"

// Loads the input over a settings object that NuoveImpostazioniXml has just made, so no run sees
// values left by the one before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    vorkan::core::TXMLImpostazioniType impostazioni = vorkan::core::NuoveImpostazioniXml();
    (void)vorkan::core::CaricaImpostazioniXml(vorkan::fuzz::FileDiIngresso(dati, quanti, u"Impostazioni.xml"_qs),
                                              impostazioni);
    return 0;
}
