/*
 * Drives the main window through hiding the sensitive data and asking for it again. The first test
 * toggles with the button, then calls AlternaDatiSensibili directly; the login that call opens
 * must be answered from inside it, so AlProssimoLogin is armed beforehand. Both tests read the
 * outcome from the window and from the session globals UtenteCorrente and DottoreCorrente.
 */
#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "shell/start/f_login.h"
#include "shell/start/tests/ambienteavvio.h"

#include "services/modellogriglia.h"
#include "tests/support/controlli.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// The text expected when the visits are asked for while the data is hidden.
const QString kDisabilitati = u"I dati sensibili sono disabilitati, riattivarli."_qs;

class DatiSensibili : public Comandi
{
protected:
    // The next login dialog: its combo is hidden, the connection untouched; then the user logs
    // in, or the dialog is closed when utente is empty.
    void AlProssimoLogin(const Utente *utente)
    {
        // Taken when the answer is armed, so the handler can tell whether the open dialog has
        // already switched database.
        const QString database = a.Db().DatabaseName();
        // The pointer is captured as it is, so the user must outlive the dialog; the callers pass
        // null or the constants of the fixture header.
        AlProssimoDialogo<shell::TF_Login>([this, utente, database](shell::TF_Login *d) {
            EXPECT_FALSE(test::Controllo<QComboBox>(*d, u"CB_Database"_qs)->isVisible());
            EXPECT_FALSE(test::Controllo<QPushButton>(*d, u"PSB_NuovoArchivio"_qs)->isVisible());
            EXPECT_EQ(a.Db().DatabaseName(), database);
            if (!utente) {
                QTest::mouseClick(test::Controllo<QToolButton>(*d, u"I_Close"_qs), Qt::LeftButton);
                return;
            }
            test::Controllo<QLineEdit>(*d, u"E_User"_qs)->setText(utente->nome);
            test::Controllo<QLineEdit>(*d, u"E_Password"_qs)->setText(utente->password);
            QTest::mouseClick(test::Controllo<QPushButton>(*d, u"P_SAP"_qs), Qt::LeftButton);
        });
    }
};

TEST_F(DatiSensibili, DisablingHidesTheVisitsAndEnablingAsksTheLoginAgain)
{
    Crea();
    // With this option the doctor's login below must fill DottoreCorrente; the other test leaves
    // it out and expects the name empty.
    a.ScriviImpostazioni({}, u"<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori></Opzioni>"_qs);
    Avvia(kAdmin);
    ASSERT_TRUE(finestra->DatiSensibiliAbilitati());
    VaiAlleVisite();
    ASSERT_EQ(finestra->LivelloCaricato(), 4);
    EXPECT_EQ(test::Controllo<QPushButton>(*finestra, u"PSB_DatiSensibili"_qs)->text(), u"Disabilita"_qs);

    test::Controllo<QPushButton>(*finestra, u"PSB_DatiSensibili"_qs)->click();
    EXPECT_FALSE(finestra->DatiSensibiliAbilitati());
    EXPECT_EQ(test::Controllo<QPushButton>(*finestra, u"PSB_DatiSensibili"_qs)->text(), u"Abilita"_qs);
    // QTabWidget counts from 0, so this is the third tab.
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 2);
    // Rossi's three visits were loaded here, so an empty first row shows that the grid was
    // cleared.
    EXPECT_TRUE(finestra->Modello(4).RigaVuota(0));
    finestra->VaiAllaScheda(4);
    // VaiAlleVisite cleared the messages on its way, which leaves the refusal of level 4 as the
    // one text.
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{kDisabilitati});

    // Cancelled: the state and the connection as they were.
    const QString database = a.Db().DatabaseName();
    AlProssimoLogin(nullptr);
    finestra->AlternaDatiSensibili();
    EXPECT_FALSE(finestra->DatiSensibiliAbilitati());
    EXPECT_EQ(core::UtenteCorrente, kAdmin.nome);
    EXPECT_EQ(a.Db().DatabaseName(), database);
    EXPECT_TRUE(a.Db().IsOpen());

    // Another user of this database: the session becomes his, with his doctor.
    AlProssimoLogin(&kDottore);
    finestra->AlternaDatiSensibili();
    EXPECT_TRUE(finestra->DatiSensibiliAbilitati());
    EXPECT_EQ(core::UtenteCorrente, kDottore.nome);
    EXPECT_EQ(shell::DottoreCorrente, kDottore.dottore);
    EXPECT_EQ(test::Controllo<QPushButton>(*finestra, u"PSB_DatiSensibili"_qs)->text(), u"Disabilita"_qs);
    EXPECT_EQ(a.Db().DatabaseName(), database);
}

TEST_F(DatiSensibili, OnlyAnAdministratorOrDoctorLoginEnablesTheVisits)
{
    Crea();
    Avvia(kSegretaria);
    ASSERT_FALSE(finestra->DatiSensibiliAbilitati());
    // The secretary's credentials are valid, so what keeps the data hidden is the user's type and
    // not a failed login.
    AlProssimoLogin(&kSegretaria);
    finestra->AlternaDatiSensibili();
    EXPECT_FALSE(finestra->DatiSensibiliAbilitati());
    AlProssimoLogin(&kDottore);
    finestra->AlternaDatiSensibili();
    EXPECT_TRUE(finestra->DatiSensibiliAbilitati());
    EXPECT_EQ(core::UtenteCorrente, kDottore.nome);
    EXPECT_TRUE(shell::DottoreCorrente.isEmpty()) << "a single-doctor practice keeps no doctor name";
}

} // namespace
