// The anamnesis file of the clean-up.
#include "exchange/filebonifica.h"
#include "fuzz/ingresso.h"

// Feeds the input to LoadAnamnesi as anamnesi.xml, with a fresh list and error text each time; its
// result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    QList<vorkan::exchange::VoceAnamnesi> voci;
    QString errore;
    (void)vorkan::exchange::LoadAnamnesi(vorkan::fuzz::FileDiIngresso(dati, quanti, u"anamnesi.xml"_qs), voci, errore);
    return 0;
}
