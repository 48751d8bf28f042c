/*
 * Clicks the main window's deadline and statistics buttons, picks a kind in the chooser that
 * appears, and checks which window comes next. A modal dialog keeps the click from returning, so
 * the answers have to be armed before the button is pressed. ScegliTipo answers the chooser, and
 * its follow-up arms a handler for the window behind it. By the time the click returns the whole
 * chain has run, and local variables captured by reference tell what was opened.
 */
#include "billing/widgets/f_gestionecontrollofatture.h"
#include "core/ui/f_seleziona.h"
#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "reports/widgets/f_attivitascadenze.h"
#include "reports/widgets/f_ricercadipendentiidoneitasospese.h"
#include "reports/widgets/f_ricercadispositiviimpiantati.h"
#include "reports/widgets/f_scadenzevisite.h"
#include "reports/widgets/f_statisticaesamimese.h"
#include "reports/widgets/f_statisticaidonei.h"
#include "reports/widgets/f_statistichegenerale.h"
#include "reports/widgets/f_statistichevisitemansione.h"
#include "shell/start/tests/ambienteavvio.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Picks the deadline kind of that text in the chooser, then runs dopo on what follows.
void ScegliTipo(const QString &tipo, std::function<void()> dopo = {})
{
    AlProssimoDialogo<core::TF_Seleziona>([tipo, dopo](core::TF_Seleziona *d) {
        // The match is exact because one entry's text can be contained in another's: "Visite" also
        // occurs in "Controllo - Attività su Scadenze Visite".
        const auto voci = test::Controllo<QListWidget>(*d, u"LB_Elenco"_qs)->findItems(tipo, Qt::MatchExactly);
        // Guards voci.front() below against an empty list. A failed ASSERT leaves only this
        // handler, not the test that armed it.
        ASSERT_EQ(voci.size(), 1) << tipo.toStdString();
        test::Controllo<QListWidget>(*d, u"LB_Elenco"_qs)->setCurrentItem(voci.front());
        // Queued before the click, since the click ends the chooser. The zero timer runs dopo from
        // the event loop instead of inside this handler, so the next dialog's handler is not armed
        // while this one is still answering.
        if (dopo)
            QTimer::singleShot(0, dopo);
        test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
    });
}

// Four kinds with a window class each. AlProssimoDialogo is given the class expected, so a flag
// set inside the handler means that this very window came up.
TEST_F(Comandi, TheDeadlineCommandOpensTheVisitDeadlines)
{
    Crea();
    Avvia(kAdmin);
    bool aperta = false;
    ScegliTipo(u"Visite"_qs, [&] {
        AlProssimoDialogo<reports::TF_ScadenzeVisite>([&](reports::TF_ScadenzeVisite *f) {
            aperta = true;
            // The window has to be closed here, or the click on PSB_Scadenze would not return.
            f->findChild<QToolButton *>(u"PSB_Esci"_qs)->click();
        });
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Scadenze"_qs)->click();
    EXPECT_TRUE(aperta);

    // Cleared because the flag is reused: the true left by the previous kind would let this one
    // pass without any window.
    aperta = false;
    ScegliTipo(u"Dip. con dispositivi elettrici attivi"_qs, [&] {
        AlProssimoDialogo<reports::TF_RicercaDipendentiDispositiviElettriciAttivi>(
            [&](reports::TF_RicercaDipendentiDispositiviElettriciAttivi *f) {
                aperta = true;
                f->findChild<QToolButton *>(u"PSB_Esci"_qs)->click();
            });
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Scadenze"_qs)->click();
    EXPECT_TRUE(aperta);

    bool pagamenti = false;
    ScegliTipo(u"Pagamenti fatture"_qs, [&] {
        AlProssimoDialogo<billing::TF_GestioneControlloFatture>([&](billing::TF_GestioneControlloFatture *f) {
            pagamenti = true;
            f->reject();
        });
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Scadenze"_qs)->click();
    EXPECT_TRUE(pagamenti);

    bool attivita = false;
    ScegliTipo(u"Controllo - Attività su Scadenze Visite"_qs, [&] {
        AlProssimoDialogo<reports::TF_AttivitaScadenze>([&](reports::TF_AttivitaScadenze *f) {
            attivita = true;
            f->reject();
        });
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Scadenze"_qs)->click();
    EXPECT_TRUE(attivita);
}

// Each deadline kind opens its window (the training window with its person kind).
TEST_F(Comandi, TheDeadlineKindsOpenTheirWindows)
{
    Crea();
    Avvia(kAdmin);
    // The windows are recognised by object name and title, so their classes are not needed here.
    // The title matters: two rows share F_ScadenzePrimoSoccorso and differ only in the caption.
    const struct {
        QString tipo;
        const char *finestra;
        QString didascalia;
    } casi[] = {
        {u"Sopralluoghi"_qs, "F_ScadenzeSopralluoghi", u"Controllo scadenza sopralluoghi"_qs},
        {u"Vaccinazioni"_qs, "F_ScadenzeVaccinazioni", u"Controllo scadenza vaccinazioni"_qs},
        {u"Corsi primo soccorso"_qs, "F_ScadenzePrimoSoccorso",
         u"Controllo scadenza corsi di primo soccorso (TRIENNALE)"_qs},
        {u"Formazione RSL"_qs, "F_ScadenzePrimoSoccorso",
         u"Controllo scadenza resp. per la sicurezza dei lavoratori (TRIENNALE)"_qs},
        {u"Dip. con sospensione del giudizio di idoneità"_qs, "F_RicercaDipendentiIdoneitaSospese",
         u"Ricerca dipendenti con sospensione del giudizio di idoneità"_qs},
        {u"Servizi"_qs, "F_ScadenzaServizi", u"Controllo scadenza servizi"_qs},
    };
    for (const auto &c : casi) {
        QString aperta;
        // No follow-up is given, as the watcher below deals with the window that comes after the
        // chooser.
        ScegliTipo(c.tipo);
        // Held in a variable local to the loop body, so the watcher of one kind is gone before the
        // next kind starts.
        const auto quando = QuandoModale([&](QWidget *w) {
            // The watcher is handed other modal widgets too, the chooser among them, hence the
            // name check. The isEmpty test keeps a window already noted from being accepted twice.
            if (w->objectName() == QString::fromLatin1(c.finestra) && aperta.isEmpty()) {
                aperta = w->windowTitle();
                qobject_cast<QDialog *>(w)->accept();
            }
        });
        test::Controllo<QPushButton>(*finestra, u"PSB_Scadenze"_qs)->click();
        // When no window of that name appears, aperta stays empty and the comparison fails, naming
        // the kind.
        EXPECT_EQ(aperta, c.didascalia) << c.tipo.toStdString();
    }
}

// The suspended-fitness button opens the list already searched.
TEST_F(Comandi, TheSuspendedFitnessButtonOpensItsList)
{
    Crea();
    Avvia(kAdmin);
    bool senzaElabora = false;
    // This button has no chooser in between, so the watcher alone is enough.
    const auto quando = QuandoModale([&](QWidget *w) {
        if (auto *f = qobject_cast<reports::TF_RicercaDipendentiIdoneitaSospese *>(w)) {
            // Starts false and is set only here, so the final check fails both when the window
            // never opens and when it opens in another mode or with PSB_Elabora showing.
            senzaElabora = f->Modo() == 0 && f->findChild<QToolButton *>(u"PSB_Elabora"_qs)->isHidden();
            f->accept();
        }
    });
    // Enabled by hand because click() does nothing on a disabled button.
    test::Controllo<QPushButton>(*finestra, u"PSB_IdoSos"_qs)->setEnabled(true);
    test::Controllo<QPushButton>(*finestra, u"PSB_IdoSos"_qs)->click();
    EXPECT_TRUE(senzaElabora);
}

// One window class serves several kinds and is told apart by its number and title; the last three
// kinds have classes of their own, for which a flag is enough.
TEST_F(Comandi, TheStatisticsCommandOpensTheKindsWindow)
{
    Crea();
    Avvia(kAdmin);
    struct Caso {
        const char16_t *titolo;
        int tipo;
    };
    // Each title is used twice, as the chooser entry and as the end of the window title:
    // "Invalidi" must give "Statistica: Invalidi" with Tipo() 3.
    for (const Caso &c : {Caso{u"Invalidi", 3}, Caso{u"Risultati delle Visite effettuate", 0},
                          Caso{u"Normopatologie", 5}, Caso{u"Vaccinazioni", 8}}) {
        // Minus one is none of the expected numbers. Starting from 0 would let "Risultati delle
        // Visite effettuate" pass with no window opened.
        int aperta = -1;
        ScegliTipo(QString::fromUtf16(c.titolo), [&] {
            AlProssimoDialogo<reports::TF_StatisticheGenerale>([&](reports::TF_StatisticheGenerale *f) {
                aperta = f->Tipo();
                EXPECT_EQ(f->windowTitle(), u"Statistica: "_qs + QString::fromUtf16(c.titolo));
                f->reject();
            });
        });
        test::Controllo<QPushButton>(*finestra, u"PSB_Statistiche"_qs)->click();
        EXPECT_EQ(aperta, c.tipo) << c.tipo;
    }

    bool idonei = false;
    ScegliTipo(u"Idoneità dipendenti"_qs, [&] {
        AlProssimoDialogo<reports::TF_StatisticaIdonei>([&](reports::TF_StatisticaIdonei *f) {
            idonei = true;
            f->reject();
        });
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Statistiche"_qs)->click();
    EXPECT_TRUE(idonei);

    bool mese = false;
    ScegliTipo(u"Visite effettuate nel mese dell'anno"_qs, [&] {
        AlProssimoDialogo<reports::TF_StatisticaEsamiMese>([&](reports::TF_StatisticaEsamiMese *f) {
            mese = true;
            f->reject();
        });
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Statistiche"_qs)->click();
    EXPECT_TRUE(mese);

    bool mansioni = false;
    ScegliTipo(u"Visite mansioni"_qs, [&] {
        AlProssimoDialogo<reports::TF_StatisticheVisiteMansione>([&](reports::TF_StatisticheVisiteMansione *f) {
            mansioni = true;
            f->reject();
        });
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Statistiche"_qs)->click();
    EXPECT_TRUE(mansioni);
}

} // namespace
