#include "core/base/notificatore.h"
#include "core/files/impostazioni.h"
#include "core/ui/f_dlgerrmsg.h"
#include "tools/f_gestione_ripristino.h"

#include <QApplication>

// The restore program: one window over the installation whose settings file lies beside
// it; closing the window ends the program.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vorkan - Ripristino"));
    vorkan::core::NotificatoreDialogo notificatore;
    vorkan::core::RegistraNotificatore(&notificatore);
    if (const vorkan::core::Esito letto = vorkan::core::LeggiImpostazioni(); !letto) {
        vorkan::core::Errore(letto.messaggio, letto.dettagli);
        return 1;
    }
    vorkan::tools::TF_Gestione_Ripristino finestra;
    finestra.show();
    const int codice = QApplication::exec();
    vorkan::core::RegistraNotificatore(nullptr);
    return codice;
}
