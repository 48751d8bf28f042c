// The audiometer's result list and report: the same input read as either.
#include "fuzz/ingresso.h"
#include "instruments/audiometri/filemaestro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString file = vorkan::fuzz::FileDiIngresso(dati, quanti, u"report.xml"_qs);
    QString pdf, errore;
    (void)vorkan::instruments::CaricaRisultatoMII(file, pdf, errore);
    vorkan::instruments::SoglieMaestro soglie;
    (void)vorkan::instruments::CaricaMaestroReport(file, soglie, errore);
    return 0;
}
