#pragma once

#include <Qt>

#include <functional>

class QObject;

namespace vorkan::core {

// The commands a window offers to the Alt shortcuts; an empty one disables its keys.
struct ComandiRapidi {
    using Comando = std::function<void(QObject *sender)>;
    Comando conferma;  // Alt+C
    Comando annulla;   // Alt+A
    Comando salva;     // Alt+S
    Comando esci;      // Alt+E
    Comando genera;    // Alt+G
    Comando nuovoWord; // Alt+N and Alt+W
    Comando pdf;       // Alt+P
    Comando stampa;    // Alt+T
    Comando esegui;    // Alt+L
};

// Calls the command of a released key when Alt alone is held (Alt with Shift, Ctrl or
// Meta does nothing); any other key does nothing.
void GestisciTastoRapido(QObject *sender, int tasto, Qt::KeyboardModifiers modificatori, const ComandiRapidi &comandi);

} // namespace vorkan::core
