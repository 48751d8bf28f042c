/*
 * Keeps one pointer to the print composer for the whole program, set and read without locking or
 * ownership.
 */
#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

namespace {
ComposizioneStampe *g_composizione = nullptr;
}

void RegistraComposizioneStampe(ComposizioneStampe *implementazione) { g_composizione = implementazione; }

ComposizioneStampe *GetComposizioneStampe() { return g_composizione; }

} // namespace vorkan::documents
