/*
 * Runs one companion window from application start to exit code, which stays 1 unless the event
 * loop returns its own, so unreadable settings are reported and end the run with 1 before any
 * window is made.
 */
#include "tools/avvio.h"

#include "core/base/notificatore.h"
#include "core/db/dm_ostrel.h"
#include "core/files/impostazioni.h"
#include "core/ui/f_dlgerrmsg.h"
#include "exchange/componenti.h"

#include <QApplication>

namespace vorkan::tools {

int EseguiStrumento(int argc, char **argv, const QString &titolo, bool moduloDati,
                    const std::function<std::unique_ptr<QWidget>()> &finestra)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(titolo);
    core::NotificatoreDialogo notificatore;
    core::RegistraNotificatore(&notificatore);
    int codice = 1;
    if (const core::Esito letto = core::LeggiImpostazioni(); !letto) {
        core::Errore(letto.messaggio, letto.dettagli);
    } else {
        std::unique_ptr<core::TDM_Ostrel> dm;
        if (moduloDati) {
            exchange::InstallaComponentiScambio();
            dm = std::make_unique<core::TDM_Ostrel>();
            core::DM_Ostrel = dm.get();
        }
        {
            // The inner block destroys the window before the global pointer is cleared and dm is
            // freed, so its teardown can still reach the data module.
            const std::unique_ptr<QWidget> w = finestra();
            w->show();
            codice = QApplication::exec();
        }
        core::DM_Ostrel = nullptr;
    }
    core::RegistraNotificatore(nullptr);
    return codice;
}

} // namespace vorkan::tools
