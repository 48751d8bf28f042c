// The CSV reader over any text, with either separator.
#include "core/files/csv.h"
#include "fuzz/ingresso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString testo = QString::fromUtf8(vorkan::fuzz::Dati(dati, quanti));
    bool chiuso = false;
    (void)vorkan::core::LeggiCsvTesto(testo, &chiuso, u',');
    (void)vorkan::core::LeggiCsvTesto(testo, &chiuso, u';');
    return 0;
}
