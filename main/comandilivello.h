#pragma once

#include <QList>
#include <QString>

namespace vorkan::main {

// What decides which buttons of the main window's tabs are shown, besides the
// installation's switches.
struct StatoComandiLivello {
    int livello = 0;               // the loaded list: companies 1 to visits 4
    bool studioPiuDottori = false; // more than one doctor in the practice
    bool installazioneRete = false; // INST_RETE
    bool terminalServer = false;   // TER_SER
};

struct VisibilitaComando {
    QString nome; // the button's object name
    bool visibile = false;
};

// The buttons whose visibility follows the loaded list and the installation, each with
// whether it is shown. Buttons that this window does not hold are simply not found.
QList<VisibilitaComando> ComandiLivello(const StatoComandiLivello &stato);

} // namespace vorkan::main
