// The statutory code tables.
#include "fuzz/ingresso.h"
#include "statutory/tabelletipologiche.h"

// Each input becomes TabelleTipologiche.xml and goes through the table loader once; what it
// returns is dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    (void)vorkan::statutory::CaricaTabelleTipologiche(
        vorkan::fuzz::FileDiIngresso(dati, quanti, u"TabelleTipologiche.xml"_qs));
    return 0;
}
