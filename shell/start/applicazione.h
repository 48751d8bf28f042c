#pragma once

#include <memory>

class QApplication;
class QTranslator;

namespace vorkan::shell {

// The run's application: Qt's application with the program's names, local time following
// the system's. The program's temporary folder is emptied when the run ends.
class Applicazione
{
public:
    Applicazione(int &argc, char **argv);
    ~Applicazione();
    Applicazione(const Applicazione &) = delete;
    Applicazione &operator=(const Applicazione &) = delete;

    // The steps before the main window, once the program's parts are installed and the
    // user's folders are ready: the temporary folder emptied and the documents a previous
    // run left unprotected taken back.
    void PreparaAvvio();
    // The message loop; its exit code.
    int Esegui();

private:
    std::unique_ptr<QApplication> m_app;
};

// Qt's own dialogs and boxes (files, colours, the standard buttons) speak the program's Italian
// instead of English. The translation installed (the application owns it), or nullptr when Qt's
// translations are not on the system: the dialogs then stay English.
QTranslator *InstallaTraduzioniQt();

} // namespace vorkan::shell
