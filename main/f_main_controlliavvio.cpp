/*
 * Runs the start checks once per session when the main window's timer fires, after the deadlines'
 * calendar if the settings ask for it. Timer1Timer passes each check to Passo, which shows its
 * caption on the shared progress display and logs a database error instead of letting it stop the
 * sequence. The counts found end up on two buttons through MostraConta.
 */
#include "core/base/orologio.h"
#include "main/f_main.h"

#include "core/base/avanzamento.h"
#include "core/db/fbclient.h"
#include "core/files/cartelle.h"
#include "main/controlliavvio.h"
#include "main/registro.h"
#include "records/settings/personalizzazioni.h"
#include "reports/widgets/f_gestionescadenzevisitecalendario.h"
#include "shell/start/messaggimain.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace vorkan::main {

using namespace shell;

namespace {

// One start check under the progress display's caption; a failure is logged and the next
// check still runs.
void Passo(core::Avanzamento &avanzamento, const QString &testo, const std::function<void()> &controllo)
{
    avanzamento.Apri(0, testo);
    avanzamento.ImpostaTesti(testo, {}, {});
    // Only core::fb::Error is absorbed here; another type of exception leaves Timer1Timer.
    try {
        controllo();
    } catch (const core::fb::Error &e) {
        qCWarning(registroMain).noquote() << testo << "failed:" << e.messaggio();
    }
}

// The button shows the count when above 0 and keeps its caption otherwise.
void MostraConta(QPushButton *pulsante, const QString &testo, int conta)
{
    if (conta <= 0)
        return;
    pulsante->setEnabled(true);
    // The caption brings its own opening bracket: "Esami aperti(" with a count of 5 becomes "Esami
    // aperti(5)".
    pulsante->setText(testo + QString::number(conta) + u')');
}

} // namespace

void TF_Main::Timer1Timer()
{
    // Stopped before anything else, since a repeating timer could fire again while a window opened
    // below runs its own event loop.
    Timer1->stop();
    AggiungiTraccia(u"Inizio Timer1Timer: "_qs);
    if (!m_controlliAvvio) {
        // Set before the checks run, because cambioScheda tests it to decide whether to start the
        // timer on a return to the companies.
        m_controlliAvvio = true;
        // Asked for at every start.
        if (const int modo = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetAPER_SCADENZE);
            modo >= 0)
            (void)reports::ApriCalendarioScadenze(this, modo);
        core::Avanzamento &avanzamento = core::GetAvanzamento();
        Passo(avanzamento, u"Controllo esami integrativi"_qs, [this] {
            MostraConta(PSB_EsaInt, u"Esa.Int.scad. ("_qs,
                        ContaEsamiIntegrativiScaduti(core::Oggi(), core::UtenteCorrente));
        });
        Passo(avanzamento, u"Controllo file temporanei"_qs, [] {
            const QString cartella = core::GetCartellaTemp();
            if (TroppiFileTemporanei(cartella))
                Informa(u"Nella cartella dei file temporanei sono presenti più di 100 file.\r\nSarebbe preferibile "
                        "elimanare il contenuto."_qs,
                        cartella);
        });
        Passo(avanzamento, u"Controllo prototipi"_qs, [] { CopiaPrototipiMancanti(); });
        if (!RicercaEsamiApertiInCorso)
            Passo(avanzamento, u"Controllo esami aperti"_qs, [this] {
                MostraConta(PSB_EsamiLaboratorio, u"Esami aperti("_qs, ContaEsamiAperti(core::UtenteCorrente));
            });
        avanzamento.Chiudi();
    }
    AggiungiTraccia(u"Fine Timer1Timer: "_qs);
}

} // namespace vorkan::main
