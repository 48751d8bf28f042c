#pragma once

#include <QString>

namespace vorkan::test {

// The paths a test program is given (vorkan_percorsi_test in cmake/Vorkan.cmake). One
// generated source of each program defines those it names, so that the absolute paths stay
// off the others: they then share compiled objects between checkouts and join the unity
// batches. A program uses only the ones its CMakeLists names.
namespace percorsi {
extern const char CartellaDati[];
extern const char SchemaBase[];
extern const char DatiProgramma[]; // the repository's data/: reference lists
extern const char SchemaInail[];
extern const char UnitaProduttivaAttesa[];
extern const char StrumentoFinto[];
extern const char DispositivoFinto[];
extern const char DatiUfficio[];
extern const char PostazioneDiProva[];
extern const char PostazioneVisite[];
extern const char PostazioneAccettazione[];
extern const char CartellaSchermate[];
} // namespace percorsi

// The test program's data folder.
inline QString CartellaDati() { return QString::fromUtf8(percorsi::CartellaDati); }

} // namespace vorkan::test
