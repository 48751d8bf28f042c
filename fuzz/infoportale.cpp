// The portal's settings file.
#include "exchange/infoportale.h"
#include "fuzz/ingresso.h"

// Loads the input into an object new from NuovoInfoPortale, so nothing carries over from one input
// to the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    vorkan::exchange::TXMLInfoPortaleType info = vorkan::exchange::NuovoInfoPortale();
    (void)vorkan::exchange::LoadinfoPortale(vorkan::fuzz::FileDiIngresso(dati, quanti, u"InfoPortale.xml"_qs), info);
    return 0;
}
