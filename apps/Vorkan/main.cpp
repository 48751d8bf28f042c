#include "apps/Vorkan/installazioni.h"
#include "apps/Vorkan/preparazioneutente.h"
#include "core/files/bloccoprogramma.h"
#include "main/programma.h"
#include "shell/start/accesso.h"
#include "shell/start/applicazione.h"
#include "shell/start/uscitasusegnale.h"

#include "vorkan_versione.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// --version answers without a display: the version and, when installed, the data folder
// the program found beside it.
bool ChiedeVersione(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (ChiedeVersione(argc, argv)) {
        // The data folder is found from the program's own path, which needs the application.
        QCoreApplication app(argc, argv);
        std::printf("Vorkan %s (%s)\n", VORKAN_VERSIONE, VORKAN_DATA_VERSIONE);
        const QString dati = vorkan::app::CartellaDatiInstallati();
        if (!dati.isEmpty())
            std::printf("Dati: %s\n", dati.toLocal8Bit().constData());
        return 0;
    }
    vorkan::shell::Applicazione applicazione(argc, argv);
    (void)vorkan::shell::InstallaTraduzioniQt();
    // The dialogs first: the user's set-up may ask and tell.
    vorkan::app::InstallaComponenti();
    // Before anything reads the settings file, which a first read makes. Run from its build
    // tree the program finds no installed data: scripts/run prepares the user.
    if (const QString dati = vorkan::app::CartellaDatiInstallati(); !dati.isEmpty())
        vorkan::app::PreparaUtente(dati);
    applicazione.PreparaAvvio();
    // Held to the end, so that the restore and transfer tools leave a running installation
    // alone; a second program of the same installation runs without it.
    vorkan::core::BloccoProgramma blocco;
    (void)blocco.Prendi();
    int codice = 0;
    {
        vorkan::main::Programma programma;
        if (programma.Avvia()) {
            // After the login: the database engine is loaded and has set its handlers.
            (void)vorkan::shell::InstallaUscitaSuSegnale([] { (void)vorkan::shell::RegistraUscita(); });
            programma.Mostra();
            codice = applicazione.Esegui();
        }
    }
    return codice;
}
