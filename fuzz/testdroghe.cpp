// A drug-test reader's export.
#include "fuzz/ingresso.h"
#include "instruments/droghe/testdroghe.h"

// Reads the input as 1.xml into an export object and error text made anew for the call, whose
// result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    vorkan::instruments::TXMLExportType esportazione;
    QString errore;
    (void)vorkan::instruments::CaricaExportTestDroghe(vorkan::fuzz::FileDiIngresso(dati, quanti, u"1.xml"_qs),
                                                      esportazione, errore);
    return 0;
}
