/*
 * Turns one key and its held modifiers into at most one call of a window's command, passing the
 * sender on and keeping no state between calls.
 */
#include "core/ui/tastirapidi.h"

namespace vorkan::core {

void GestisciTastoRapido(QObject *sender, int tasto, Qt::KeyboardModifiers modificatori, const ComandiRapidi &comandi)
{
    // The keypad flag says where the key is, not what is held.
    const Qt::KeyboardModifiers tenuti = modificatori
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // An exact comparison, not a test of the Alt bit, which Alt+Shift would pass too.
    if (tenuti != Qt::AltModifier)
        return;
    const ComandiRapidi::Comando *comando = nullptr;
    switch (tasto) {
    case Qt::Key_C:
        comando = &comandi.conferma;
        break;
    case Qt::Key_A:
        comando = &comandi.annulla;
        break;
    case Qt::Key_S:
        comando = &comandi.salva;
        break;
    case Qt::Key_E:
        comando = &comandi.esci;
        break;
    case Qt::Key_G:
        comando = &comandi.genera;
        break;
    case Qt::Key_N:
    case Qt::Key_W:
        comando = &comandi.nuovoWord;
        break;
    case Qt::Key_P:
        comando = &comandi.pdf;
        break;
    case Qt::Key_T:
        comando = &comandi.stampa;
        break;
    case Qt::Key_L:
        comando = &comandi.esegui;
        break;
    default:
        return;
    }
    // Calling an empty std::function throws, so a command the window left unset is skipped.
    if (*comando)
        (*comando)(sender);
}

} // namespace vorkan::core
