// The archive reader under every package and spreadsheet from outside.
#include "core/files/archiviozip.h"
#include "fuzz/ingresso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    QList<vorkan::core::VoceZip> voci;
    (void)vorkan::core::LeggiVociZip(vorkan::fuzz::FileDiIngresso(dati, quanti, u"archivio.zip"_qs), voci);
    return 0;
}
