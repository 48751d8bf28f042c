/*
 * Clicks buttons of the main window as different users and checks, through the fixture's
 * recorders, which record window opens or which message comes instead.
 */
#include "shell/start/f_main.h"
#include "shell/start/finestrerecord.h"
#include "shell/start/tests/ambienteavvio.h"
#include "shell/start/tests/finestramain.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

TEST_F(Comandi, TabButtonsForwardToTheRecordCommands)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    SelezionaVisita(11);
    finestre.conferma = false;
    finestra->PSB_DocDipVis->click();
    finestra->VaiAllaScheda(3);
    finestra->PSB_DocDip->click();
    finestra->PSB_ModificaDipendente->click();
    // The entries stand in click order, so this also proves that each button opens its own window
    // and nothing more.
    EXPECT_EQ(finestre.aperte, (QStringList{u"VISITE 11 reparto 5"_qs, u"DIPENDENTI 1 documenti"_qs,
                                            u"DIPENDENTI 1"_qs}));
}

TEST_F(Comandi, QuotesAreForAdministratorsAndWaitForTheirWindow)
{
    Crea();
    Avvia(kDottore);
    finestra->PSB_ImportExport->click();
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
    // The same window is started again as another user; the messages are cleared afterwards, so
    // that only those of the next click are compared.
    Avvia(kAdmin);
    a.Messaggi().Pulisci();
    finestra->PSB_ImportExport->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{shell::MessaggioFunzioneNonDisponibile});
    QStringList utenti;
    shell::RegistraFinestraPreventivi([&](const QString &utente) { utenti << utente; });
    finestra->PSB_ImportExport->click();
    // The callback holds a reference to the local list, so it is removed before the test ends.
    shell::RegistraFinestraPreventivi({});
    EXPECT_EQ(utenti, QStringList{kAdmin.nome});
}

} // namespace
