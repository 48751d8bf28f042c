// The audiometer's DATA file (Data.xml) and the thresholds read from it.
#include "fuzz/ingresso.h"
#include "instruments/audiometri/datiaudioconsole.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    QString errore;
    const auto letti =
        vorkan::instruments::CaricaDatiAudioConsole(vorkan::fuzz::FileDiIngresso(dati, quanti, u"Data.xml"_qs), errore);
    if (letti) {
        QStringList nonValidi;
        (void)vorkan::instruments::SoglieAudioConsole(*letti, nonValidi);
        (void)letti->Testo();
    }
    return 0;
}
