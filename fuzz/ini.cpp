// An instrument's INI file, edited in place.
#include "fuzz/ingresso.h"
#include "instruments/fileini.h"

// Asks for two values to be set in a file that holds the input; the accented letter in one takes
// non-ASCII text through the edit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    QString errore;
    (void)vorkan::instruments::ImpostaChiaviIni(
        vorkan::fuzz::FileDiIngresso(dati, quanti, u"EditReportForm.ini"_qs),
        {{u"OperatorId"_qs, u"Content"_qs, u"Dott. Nicolò Sanna"_qs}, {u"Location"_qs, u"Content"_qs, u"Cagliari"_qs}},
        errore);
    return 0;
}
