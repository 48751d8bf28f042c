// A second workstation of the acceptance walk: another user of the same installation who
// tries to open a visit through the program's own opener on the database file named.
// Arguments: the user, the database file (as the login lists it), the visit's code.
// Prints each message the opening tells, one a line after "MESSAGGIO ", then "APERTA"
// when the visit window was ready to show, "RIFIUTATA" otherwise; the exit code is 0
// when it ran, 2 on bad arguments or a database that cannot be opened.
#include "apps/Vorkan/installazioni.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/db/dm_ostrel.h"
#include "core/filters/filtri_visita.h"
#include "forms/visit/apertura.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/accesso.h"

#include <QApplication>

#include <cstdio>

namespace {

// What the opening tells goes to the standard output, answered with its first button.
class NotificatoreSuUscita final : public vorkan::core::Notificatore
{
public:
    int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, vorkan::core::TipoMessaggio,
                        const QString &, bool) override
    {
        std::printf("MESSAGGIO %s\n", QString(messaggio).replace(u"\r\n"_qs, u" "_qs).toUtf8().constData());
        std::fflush(stdout);
        return pulsanti.isEmpty() ? 0 : pulsanti.first();
    }
};

} // namespace

int main(int argc, char **argv)
{
    using namespace vorkan;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 4)
        return 2;
    app::InstallaComponenti();
    NotificatoreSuUscita notificatore;
    core::RegistraNotificatore(&notificatore);

    core::TDM_Ostrel dm;
    shell::ImpostaDatabaseCorrente(argomenti.at(2));
    if (const core::Esito aperto = shell::ApriDatabaseCorrente(); !aperto) {
        std::printf("ERRORE %s\n", aperto.messaggio.toUtf8().constData());
        return 2;
    }
    core::UtenteCorrente = argomenti.at(1);
    records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni());

    records::TRL_Visita visite;
    core::TFiltroVisita filtro;
    filtro.SetCodice(argomenti.at(3).toInt());
    if (!visite.Carica(filtro, {}, false, true) || !visite.GetCorrente()) {
        std::printf("ERRORE visita non trovata\n");
        return 2;
    }
    records::TR_Visita *visita = visite.GetCorrente();
    visita->SetStato(core::tstrUpdate);
    {
        const forms::AperturaVisita apertura = forms::PreparaAperturaVisita(*visita, 0, false, false);
        std::printf(apertura.finestra ? "APERTA\n" : "RIFIUTATA\n");
    }
    std::fflush(stdout);
    return 0;
}
