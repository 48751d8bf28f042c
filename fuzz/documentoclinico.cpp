// The clinical document (HL7 CDA) that the drug-test program returns.
#include "fuzz/ingresso.h"
#include "instruments/droghe/documentoclinicodiana.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    vorkan::instruments::DocumentoClinicoDiana documento;
    QString errore;
    (void)vorkan::instruments::CaricaDocumentoClinico(vorkan::fuzz::FileDiIngresso(dati, quanti, u"cda.xml"_qs),
                                                      documento, errore);
    return 0;
}
