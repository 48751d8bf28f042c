// A spreadsheet to import: the package, the workbook and its first sheet.
#include "exchange/letturafoglio.h"
#include "fuzz/ingresso.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vorkan::fuzz::ApriApplicazione();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    QList<QStringList> righe;
    QString errore;
    (void)vorkan::exchange::LeggiFoglioImportazione(vorkan::fuzz::FileDiIngresso(dati, quanti, u"foglio.xlsx"_qs),
                                                    righe, errore);
    return 0;
}
