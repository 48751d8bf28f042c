#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace vorkan::core {
class TDM_Ostrel;
}

namespace vorkan::shell {
class TF_MainRemote;
}

namespace vorkan::main {

class TF_Main;

// The entry sequence's objects: the data module, the main window and, on a remote
// installation, the remote-database window, otherwise the long-lived windows.
class Programma
{
public:
    // Creates the data module (it becomes DM_Ostrel).
    Programma();
    // Frees the windows, closes the connection and frees the data module.
    ~Programma();
    Programma(const Programma &) = delete;
    Programma &operator=(const Programma &) = delete;

    // Creates the main window (which runs the start-up), reads the settings file again
    // and creates the remote window or the long-lived windows. True when the start-up
    // succeeded and the message loop is to run; nothing is shown yet.
    bool Avvia();
    // Shows the remote window on a remote installation, else the main window.
    void Mostra();

    TF_Main *Main() const { return m_main.get(); }
    shell::TF_MainRemote *Remote() const { return m_remote.get(); }
    bool Remoto() const { return m_remoto; }
    const std::vector<std::unique_ptr<QWidget>> &FinestrePermanenti() const { return m_finestre; }

private:
    std::unique_ptr<core::TDM_Ostrel> m_dm;
    std::unique_ptr<TF_Main> m_main;
    std::unique_ptr<shell::TF_MainRemote> m_remote;
    std::vector<std::unique_ptr<QWidget>> m_finestre;
    bool m_remoto = false;
};

} // namespace vorkan::main
