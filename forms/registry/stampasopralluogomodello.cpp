/*
 * Holds one pointer for the whole program to the inspection print, null until one is registered; a
 * later registration replaces it.
 */
#include "forms/registry/stampasopralluogomodello.h"

namespace vorkan::forms {

namespace {

StampaSopralluogoModello *g_stampaSopralluogo = nullptr;

} // namespace

void RegistraStampaSopralluogoModello(StampaSopralluogoModello *implementazione) { g_stampaSopralluogo = implementazione; }

StampaSopralluogoModello *GetStampaSopralluogoModello() { return g_stampaSopralluogo; }

} // namespace vorkan::forms
