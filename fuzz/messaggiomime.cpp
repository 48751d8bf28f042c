// A stored e-mail template, read and written back.
#include "documents/output/email/messaggiomime.h"
#include "fuzz/ingresso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    vorkan::documents::MessaggioMime m = vorkan::documents::MessaggioMime::Leggi(vorkan::fuzz::Dati(dati, quanti));
    m.SostituisciNelCorpo(u"@NomeAzienda"_qs, u"Acme"_qs);
    QString errore;
    (void)m.Scrivi(errore);
    return 0;
}
