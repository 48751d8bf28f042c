// A GDT file written back by a lung-function or ECG program.
#include "fuzz/ingresso.h"
#include "instruments/spirometri/filegdt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    QList<vorkan::instruments::RigaGDT> righe;
    QString errore;
    (void)vorkan::instruments::LeggiFileGDT(vorkan::fuzz::FileDiIngresso(dati, quanti, u"RESULT.GDT"_qs), righe,
                                            errore);
    return 0;
}
