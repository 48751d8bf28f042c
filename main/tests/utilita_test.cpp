// The utilities menu of the main window: each entry opens its window or runs its routine,
// the administrators' entries refuse the other users, and the practice's doctors decide two
// entries.
#include "main/f_main.h"
#include "main/tests/finestramain.h"

#include "core/files/cartelle.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "tests/support/controlli.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Compared as the only element of the returned messages, so another wording, or a second message
// beside it, fails the refusal test.
const QString kRifiuto = u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs;

// Fixture for the menu tests. Esegui runs one entry on a menu of its own and leaves its two
// results apart: messages in the return value, window names in aperte. The tests that click the
// real button set their own handler and fill aperte themselves.
class Utilita : public Comandi
{
protected:
    // Triggers the entry of that object name; the modal windows it opened, each closed at
    // once, are in aperte, the messages in the return.
    QStringList Esegui(const QString &voce)
    {
        // Both results are emptied first, so Esegui can be called in a loop and each call reports
        // its own entry alone.
        a.Messaggi().Pulisci();
        aperte.clear();
        // Set before the trigger, because a dialog run with exec() gives control back only once it
        // is closed; this handler is what lets trigger() return.
        const auto chiudi = QuandoModale([this](QWidget *w) {
            auto *d = qobject_cast<QDialog *>(w);
            // The property marks a dialog already dealt with. Were the same one handed over again,
            // its name would be listed twice and the comparison with a single name would fail.
            if (!d || d->property("chiusoDalTest").toBool())
                return;
            d->setProperty("chiusoDalTest", true);
            aperte.append(d->objectName());
            d->reject();
        });
        std::unique_ptr<QMenu> menu(finestra->CreaMenuUtilita());
        QAction *azione = menu->findChild<QAction *>(voce);
        // The function returns a value, so a fatal ASSERT cannot be used here; the failure is
        // recorded and the null action is never reached.
        if (!azione) {
            ADD_FAILURE() << "no entry " << voce.toStdString();
            return {};
        }
        // A disabled action ignores trigger(), which would look the same as an entry that opens
        // nothing and says nothing.
        EXPECT_TRUE(azione->isEnabled()) << voce.toStdString();
        azione->trigger();
        return a.Messaggi().Testi();
    }
    // Object names in the order of opening. Esegui resets it; the tests with their own handler
    // also use its being empty as the sign that no dialog has been closed yet.
    QStringList aperte;
};

TEST_F(Utilita, EachEntryOpensItsWindow)
{
    Crea();
    Avvia(kAdmin);
    // The entry's object name, then that of the window expected. Windows may repeat: EntiAsl1 and
    // EntiSert1 both lead to F_Enti.
    const std::pair<QString, QString> casi[] = {
        {u"ProtocolliStandard1"_qs, u"F_GestioneProtocolliStandard"_qs},
        {u"ManPssRisVac1"_qs, u"F_ManPssRisVacLista"_qs},
        {u"MansioniRischi1"_qs, u"F_Mansioni_Rischi_Lista"_qs},
        {u"MansioniEsami1"_qs, u"F_Mansioni_Esami_Scadenze_Lista"_qs},
        {u"MansioniVaccinazioni1"_qs, u"F_Mansioni_Vaccinazioni_Lista"_qs},
        {u"AntitetanicaScadenze1"_qs, u"F_AntitetanicaScadenze"_qs},
        {u"VaccinazioniScadenze1"_qs, u"F_ScadenzaVaccinazioniNonAntitetanica"_qs},
        {u"Normopatologie1"_qs, u"F_Gestione_Normopatologie"_qs},
        {u"DefaultVisiteMultiple1"_qs, u"F_DefaultVisiteMultipla"_qs},
        {u"DefaultAnamnesiFisiologica1"_qs, u"F_Default_Anamnesi_Fisiologica"_qs},
        {u"Referenti1"_qs, u"F_Referenti"_qs},
        {u"EntiAsl1"_qs, u"F_Enti"_qs},
        {u"EntiSert1"_qs, u"F_Enti"_qs},
        {u"OrdinaSchedePeriodica1"_qs, u"F_SchedeVisitaMedica"_qs},
        {u"OrdinaStampeVisita1"_qs, u"F_OrdinaStampe"_qs},
        {u"OrdinaStampeAzienda1"_qs, u"F_OrdinaStampe"_qs},
        {u"Rubrica1"_qs, u"F_GestioneRubrica"_qs},
        {u"Appuntamenti1"_qs, u"F_GestioneAppuntamenti"_qs},
        {u"Appunti1"_qs, u"F_GestioneAppunti"_qs},
        {u"GestioneNote1"_qs, u"F_GestioneNote"_qs},
        {u"Positivi3B1"_qs, u"F_ElencoPositiviAllegato3B"_qs},
        {u"Utenti1"_qs, u"F_Gestione_Utenti"_qs},
        {u"TabelleBase1"_qs, u"F_Gestione_Tabelle_Lista"_qs},
        {u"SQL1"_qs, u"F_Gestione_SQL"_qs},
        {u"ProcessiWord1"_qs, u"F_GestioneProcessi"_qs},
        {u"FileTemporanei1"_qs, u"F_GestioneFileTemporanei"_qs},
        {u"FirmaDottore"_qs, u"F_SelezionaFirmaDottore"_qs},
        {u"BonificaGravidanza1"_qs, u"F_BonificaDatiGravidanza"_qs},
        {u"BonificaMansioni1"_qs, u"F_BonificaTabelleBase"_qs},
        {u"BonificaEsami1"_qs, u"F_BonificaTabelleBase"_qs},
        {u"BonificaDipendenti1"_qs, u"F_Bonifica_Dipendenti_E_Cartelle"_qs},
    };
    for (const auto &[voce, attesa] : casi) {
        EXPECT_TRUE(Esegui(voce).isEmpty()) << voce.toStdString();
        // Read after Esegui, which fills it. Equality with a list of one also fails when an entry
        // opens a second dialog.
        EXPECT_EQ(aperte, QStringList{attesa}) << voce.toStdString();
    }
}

TEST_F(Utilita, RoutinesRunAndTheCompanyCopyOpensBesideTheMainWindow)
{
    Crea();
    Avvia(kAdmin);
    // Plants a lock through the other connection, so the count of zero further down shows that the
    // cleanup really deleted something.
    altra->Esegui(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('AZIENDE', 1, 'x', '2020-01-01')"_qs);
    a.Messaggi().ImpostaRisposta(core::mbNo);
    // The closing text is the second message. value(1) gives an empty string when there are fewer,
    // so a missing message fails the comparison without an invalid access.
    EXPECT_EQ(Esegui(u"PuliziaLock1"_qs).value(1), u"Pulizia Lock terminata."_qs);
    a.Messaggi().ImpostaRisposta(0);
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs), 0);
    // No remote-assistance program is set.
    EXPECT_EQ(Esegui(u"Teleassistenza1"_qs), QStringList{u"Errore nell'apertura del file: "_qs});

    EXPECT_TRUE(Esegui(u"SpostaAziende1"_qs).isEmpty());
    // The handler deals with modal windows, and this one is not modal; it is therefore looked up
    // among the main window's children and closed by hand at the end.
    EXPECT_TRUE(aperte.isEmpty());
    QWidget *copia = finestra->findChild<QWidget *>(u"F_GestioneSpostaAziende"_qs);
    ASSERT_TRUE(copia);
    EXPECT_TRUE(copia->isVisible());
    EXPECT_FALSE(copia->isModal());
    copia->close();
}

TEST_F(Utilita, AdministratorsEntriesRefuseTheOtherUsers)
{
    Crea();
    Avvia(kSegretaria);
    for (const QString &voce : {u"Utenti1"_qs, u"SQL1"_qs, u"TabelleBase1"_qs, u"OrdinaSchedePreventiva1"_qs,
                                u"OrdinaSchedePeriodica1"_qs, u"Personalizzazioni1"_qs}) {
        // A refusal is the message alone: the next check makes sure that no dialog was opened
        // along with it.
        EXPECT_EQ(Esegui(voce), QStringList{kRifiuto}) << voce.toStdString();
        EXPECT_TRUE(aperte.isEmpty()) << voce.toStdString();
    }
    // The others stay open to everybody.
    EXPECT_TRUE(Esegui(u"OrdinaStampeVisita1"_qs).isEmpty());
    EXPECT_EQ(aperte, QStringList{u"F_OrdinaStampe"_qs});
}

TEST_F(Utilita, DoctorsListWithSeveralDoctorsTheSignatureWithOne)
{
    Crea();
    // The order matters: the loop ends with several doctors set, the state in which the check
    // after it can open Dottori1.
    for (const bool piuDottori : {false, true}) {
        a.ScriviImpostazioni({}, piuDottori ? u"<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori></Opzioni>"_qs
                                            : QString());
        Avvia(kAdmin);
        std::unique_ptr<QMenu> menu(finestra->CreaMenuUtilita());
        EXPECT_EQ(menu->findChild<QAction *>(u"Dottori1"_qs)->isVisible(), piuDottori);
        EXPECT_EQ(menu->findChild<QAction *>(u"FirmaDottore"_qs)->isVisible(), !piuDottori);
    }
    EXPECT_TRUE(Esegui(u"Dottori1"_qs).isEmpty());
    EXPECT_EQ(aperte, QStringList{u"F_Gestione_Dottori_Lista"_qs});
}

TEST_F(Utilita, ARightClickOnUtilitaPopsTheMenuUpAndAClickOpensThePanel)
{
    Crea();
    Avvia(kAdmin);
    // The menu shows at once, without waiting for its choice.
    emit test::Controllo<QPushButton>(*finestra, u"PSB_Utilita"_qs)->customContextMenuRequested(QPoint(2, 2));
    // Reaching this line with the popup still open proves the menu was shown without blocking; an
    // exec() would have held the signal until a choice was made.
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), u"PUP_Utilita"_qs);
    menu->close();

    // The first dialog is recorded and closed; once aperte holds a name, further calls do nothing.
    const auto chiudi = QuandoModale([this](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w); d && aperte.isEmpty()) {
            aperte.append(d->objectName());
            d->reject();
        }
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Utilita"_qs)->click();
    EXPECT_EQ(aperte, QStringList{u"F_PannelloDiControllo"_qs});
}

TEST_F(Utilita, TheMenuOutlivesTheCommandItsClickChose)
{
    Crea();
    Avvia(kAdmin);
    emit test::Controllo<QPushButton>(*finestra, u"PSB_Utilita"_qs)->customContextMenuRequested(QPoint(2, 2));
    // A QPointer turns null when its object is destroyed, which is how this test tells a live menu
    // from a deleted one.
    const QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // The tables window shows the program's progress dialog while it loads, which lets
    // events through while the menu is still handling the click.
    struct DialogoAvanzamento
    {
        DialogoAvanzamento() { core::RegistraAvanzamento(&dialogo); }
        // Unregistered by the destructor, so the pointer to this local dialog does not outlast the
        // test, even when an ASSERT leaves early.
        ~DialogoAvanzamento() { core::RegistraAvanzamento(nullptr); }
        core::AvanzamentoDialogo dialogo;
    } avanzamento;
    QAction *voce = menu->findChild<QAction *>(u"TabelleBase1"_qs);
    ASSERT_TRUE(voce);
    bool vivo = false;
    const auto chiudi = QuandoModale([&](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w); d && aperte.isEmpty()) {
            aperte.append(d->objectName());
            // Sampled while the window is open, hence inside the command; a look after the loop
            // could not tell when the menu went.
            vivo = !menu.isNull();
            d->reject();
        }
    });
    // Clicked from a running event loop, as in the program.
    QEventLoop ciclo;
    // The zero timer fires once ciclo is running. mouseClick comes back after the command has
    // finished, and only then does the loop end.
    QTimer::singleShot(0, &ciclo, [&] {
        // A real click on the middle of the entry goes through the menu's own mouse handling,
        // which a call to trigger() would bypass.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(voce).center());
        ciclo.quit();
    });
    ciclo.exec();
    EXPECT_EQ(aperte, QStringList{u"F_Gestione_Tabelle_Lista"_qs});
    EXPECT_TRUE(vivo);
    // After the command the menu is hidden but still exists; the first operand keeps isHidden()
    // from being called on a null pointer.
    EXPECT_TRUE(menu && menu->isHidden());

    // The next showing replaces it.
    emit test::Controllo<QPushButton>(*finestra, u"PSB_Utilita"_qs)->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(menu.isNull());
    ASSERT_TRUE(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
}

} // namespace
