#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vorkan::core {
class TDM_Ostrel;
}

namespace vorkan::shell {

class TF_Main;
class TF_MainRemote;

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
    TF_MainRemote *Remote() const { return m_remote.get(); }
    bool Remoto() const { return m_remoto; }
    const std::vector<std::unique_ptr<QWidget>> &FinestrePermanenti() const { return m_finestre; }

private:
    std::unique_ptr<core::TDM_Ostrel> m_dm;
    std::unique_ptr<TF_Main> m_main;
    std::unique_ptr<TF_MainRemote> m_remote;
    std::vector<std::unique_ptr<QWidget>> m_finestre;
    bool m_remoto = false;
};

// The program: the application, the dialogs that non-window code uses, the entry
// sequence and the message loop. Returns the exit code. `preparazione`, when given, runs
// once the application and its dialogs exist, before the entry sequence: the installed
// program's set-up of the user's folders.
int EseguiVorkan(int argc, char **argv, const std::function<void()> &preparazione = {});

} // namespace vorkan::shell
