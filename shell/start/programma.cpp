/*
 * Runs the program from the creation of the application to its exit code. EseguiVorkan first
 * installs the functions that other modules call back, then lets a Programma object perform the
 * start-up, show the right window and own it during the message loop. The windows and the data
 * module live exactly as long as that object.
 */
#include "shell/start/programma.h"

#include "core/db/dm_ostrel.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/impostazioni.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/interruttori_installazione.h"
#include "core/ui/apritoredesktop.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/f_dlgerrmsg.h"
#include "records/employee_visit/dipendente.h"
#include "records/exams/registrazione.h"
#include "shell/start/accesso.h"
#include "shell/start/dipendentireparto.h"
#include "shell/start/f_main.h"
#include "shell/start/f_mainremote.h"
#include "shell/start/finestrepermanenti.h"
#include "shell/start/finestrerecord.h"
#include "shell/start/statoapplicazione.h"
#include "shell/start/uscitasusegnale.h"

#include <QApplication>
#include <QInputDialog>

#include <cstdlib>

namespace vorkan::shell {

Programma::Programma()
    : m_dm(std::make_unique<core::TDM_Ostrel>())
{ }

// The order matters: the remote window holds a plain pointer to the main window, so it goes first,
// and the data module goes last because the windows may still use it while they are destroyed.
Programma::~Programma()
{
    m_finestre.clear();
    m_remote.reset();
    m_main.reset();
    m_dm.reset();
}

bool Programma::Avvia()
{
    m_main = std::make_unique<TF_Main>();
    m_main->FormCreate();
    // Read after FormCreate, as the login and the rest of the start-up may come before the
    // settings are final. If the settings cannot be read, the installation counts as not remote.
    m_remoto = core::LeggiImpostazioni() && core::IsInstallazioneRemota();
    // The main window already exists here; on failure it stays owned by this object and is freed
    // by the destructor.
    if (!ProgrammaAvviato)
        return false;
    if (m_remoto)
        m_remote = std::make_unique<TF_MainRemote>(m_main.get());
    else
        m_finestre = CreaFinestrePermanenti();
    return true;
}

void Programma::Mostra()
{
    if (m_remote)
        m_remote->show();
    else if (m_main)
        m_main->show();
}

int EseguiVorkan(int argc, char **argv, const std::function<void()> &preparazione)
{
    // Qt's local time follows TZ; without it some systems read dates in UTC.
    if (!std::getenv("TZ"))
        ::setenv("TZ", ":/etc/localtime", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Vorkan"_qs);
    QApplication::setApplicationDisplayName(u"Vorkan"_qs);
    core::InstallaNotificatoreDialogo();
    // Before anything reads the settings file: a first read makes it.
    if (preparazione)
        preparazione();
    core::InstallaApritoreDesktop();
    core::InstallaAvanzamentoDialogo();
    core::InstallaInterruttoriInstallazione();
    records::RegistraModuliEsami();
    records::InstallaEliminazioneDipendentiReparto();
    InstallaFinestraGrafico();
    core::InstallaRichiestaPasswordDocumenti(nullptr);
    InstallaScritturaDipendentiReparto();
    ImpostaRichiestaPasswordServer([]() -> std::optional<QString> {
        QInputDialog dialogo;
        dialogo.setWindowTitle(u"Vorkan"_qs);
        dialogo.setLabelText(u"Password del server Firebird:"_qs);
        dialogo.setTextEchoMode(QLineEdit::Password);
        // Cancelling gives nullopt, while confirming an empty field gives an empty string, so the
        // caller can tell the two apart.
        if (dialogo.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialogo.textValue();
    });
    core::SvuotaCartellaTempWindows();
    core::RecuperaDocumentiDaProteggere();

    // Stays 0 when Avvia fails, so a cancelled login also ends with exit code 0.
    int codice = 0;
    {
        // The inner block destroys the windows and the data module while the QApplication still
        // exists, and before the temporary folder is emptied for the second time.
        Programma programma;
        if (programma.Avvia()) {
            // After the login: the database engine is loaded and has set its handlers.
            (void)InstallaUscitaSuSegnale([] { (void)RegistraUscita(); });
            programma.Mostra();
            codice = app.exec();
        }
    }
    core::SvuotaCartellaTempWindows();
    return codice;
}

} // namespace vorkan::shell
