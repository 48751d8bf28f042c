/*
 * Runs the control panel's commands as a chosen user against a temporary archive, then checks the
 * messages, the windows opened and the data left behind. Esegui builds a new panel, triggers one
 * command by name and returns the messages, while a hook notes and cancels the dialogs that would
 * otherwise block the click. Tests that have to work inside a dialog set chiudiAperte to false and
 * install their own hook before calling Esegui. The current user, the loaded settings row and the
 * documents to protect are shared by the whole process, so the fixture clears them after each
 * test.
 */
#include "core/base/globali.h"
#include "core/files/documentiprotetti.h"
#include "core/ui/f_dlgerrmsg.h"
#include "main/f_pannellodicontrollo.h"
#include "main/comandisenzaufficio.h"
#include "records/settings/personalizzazioni.h"
#include "shell/admin/f_checkpsw.h"
#include "shell/maintenance/prototipi.h"
#include "shell/maintenance/widgets/f_proteggidocumenti.h"
#include "shell/maintenance/widgets/f_prototipi.h"
#include "shell/settings/salvataggiopersonalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/tabellabloccata.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;
using namespace vorkan::main;

namespace {

// Compared word for word as a one-element list, so a command that refuses twice, or refuses and
// then goes on to another message, fails too.
const QString kRifiuto = u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs;

class Pannello : public test::ProvaSuArchivio
{
protected:
    Pannello()
    {
        inst.ImpostaRoot(inst.Cartella());
        // One user for each AMM_UTE value the tests need: 'S' gets through the administrator
        // check, while 'D' and 'N' are refused by it. The passwords can stay empty because the
        // tests hand the user name straight to the panel and no login takes place.
        t.Esegui(uR"SQL(
INSERT INTO UTENTI (NOM_UTE, PSW_UTE, AMM_UTE, GG_PSW, ATTIVO) VALUES ('capo', '', 'S', 180, 'S');
INSERT INTO UTENTI (NOM_UTE, PSW_UTE, AMM_UTE, GG_PSW, ATTIVO) VALUES ('dottore', '', 'D', 180, 'S');
INSERT INTO UTENTI (NOM_UTE, PSW_UTE, AMM_UTE, GG_PSW, ATTIVO) VALUES ('segreteria', '', 'N', 180, 'S');
)SQL"_qs);
        // No password prompt is registered for protected documents. The tests that run the
        // protection give the password themselves, through ImpostaPasswordDocumentiProtetti,
        // before they start the command.
        core::RegistraRichiestaPasswordDocumenti(nullptr);
    }
    ~Pannello() override
    {
        // These values outlive the fixture. Left in place, they would let one test start with
        // another's user, settings row or list of documents.
        core::UtenteCorrente.clear();
        test::SvuotaPersonalizzazioni();
        core::DocumentiDaProteggere.clear();
    }
    // Runs the command (a button, or a menu entry) as the user and gives the messages shown;
    // the windows it opened, cancelled at once, are in aperte.
    QStringList Esegui(const QString &utente, const QString &comando)
    {
        core::UtenteCorrente = utente;
        // The results of the previous call are dropped here, so aperte and titoli describe the
        // latest call only. A test must check them before it calls Esegui again.
        messaggi.Pulisci();
        aperte.clear();
        titoli.clear();
        // Installed before the click, because a click that opens a modal dialog does not return
        // until the dialog closes. The hook is held by chiudi and ends with this function, after
        // the panel, which is declared later and so destroyed first.
        auto chiudi = test::QuandoModale([this](QWidget *w) {
            // Message windows are left out, so aperte stays empty for a command that only shows a
            // message. With chiudiAperte false the hook does nothing, and the test's own hook has
            // to close whatever opens.
            if (auto *d = qobject_cast<QDialog *>(w); d && chiudiAperte && !qobject_cast<core::TF_DlgErrMsg *>(w)) {
                // Name and caption are taken before reject, since the dialog may no longer exist
                // once its modal loop has ended.
                aperte.append(d->objectName());
                titoli.append(d->windowTitle());
                d->reject();
            }
        });
        TF_PannelloDiControllo pannello(utente, {});
        // The name is looked up among the buttons first, then among the menu entries. A name found
        // in neither must fail explicitly: the empty message list it would return looks just like
        // a command that ran without complaint.
        if (QPushButton *p = pannello.Pulsante(comando))
            p->click();
        else if (QAction *a = pannello.Voce(comando))
            a->trigger();
        else
            ADD_FAILURE() << "no command " << comando.toStdString();
        return messaggi.Testi();
    }
    // Reads the flag from the database, not from the loaded row, so a test can check the two
    // separately. The tests here see it as 'S' for on and 'N' for off.
    QString Flag() { return t.Scalare(u"SELECT GEST_DOC_CRY FROM PERSONALIZZAZIONI"_qs).toString(); }

    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    QStringList aperte;
    QStringList titoli; // their captions
    // False where the test answers the windows itself.
    bool chiudiAperte = true;
};

// The loaded row as the program installs it, counting its change notices.
struct Ascolto {
    Ascolto()
    {
        core::RegistraPersonalizzazioniStudio(&studio);
        // The connection has no context object and needs none: the sender is a member of the same
        // struct, so the lambda cannot be called once the struct is gone.
        QObject::connect(&studio, &core::PersonalizzazioniStudio::Cambiate, [this] { ++cambi; });
    }
    // The destructor body runs before the members are destroyed, so the registered pointer has
    // moved back to the earlier row by the time studio goes away.
    ~Ascolto() { core::RegistraPersonalizzazioniStudio(precedente); }
    // Filled by its initialiser, which runs before the constructor body registers studio. Reading
    // it any later would give back studio itself and lose the earlier row.
    core::PersonalizzazioniStudio *precedente = core::GetPersonalizzazioniStudio();
    records::PersonalizzazioniCorrentiStudio studio;
    int cambi = 0;
};

TEST_F(Pannello, AdministrativeCommandsRefuseDoctorsAndSecretaries)
{
    QStringList soloAmministratori{u"PSB_Utenti"_qs,       u"PSB_Personalizzazioni"_qs, u"PSB_SQL"_qs,
                                   u"PSB_Giornale"_qs,     u"PSB_TabelleBase"_qs,       u"MI_Ordinamenti1"_qs,
                                   u"MI_Ordinamenti2"_qs, u"PSB_PuliziaLock"_qs,   u"MI_Tariffari1"_qs,
                                   u"MI_Tariffari2"_qs,   u"MI_Tariffari3"_qs,         u"PrezziarioGenerale1"_qs,
                                   u"PrezziarioGeneraleServizi1"_qs};
    // Adds MI_Bonifica1 to MI_Bonifica14 without number 10, which makes 13 names. With the 13
    // listed above, 26 commands are tried for each of the two users.
    for (int i = 1; i <= 14; ++i)
        if (i != 10)
            soloAmministratori << u"MI_Bonifica"_qs + QString::number(i);
    for (const QString &utente : {u"dottore"_qs, u"segreteria"_qs}) {
        for (const QString &comando : soloAmministratori)
            EXPECT_EQ(Esegui(utente, comando), QStringList{kRifiuto}) << utente.toStdString() << " " << comando.toStdString();
        // The print orderings are for everybody: their windows open.
        for (const auto &[comando, finestra] : {std::pair{u"MI_Ordinamenti3"_qs, u"F_OrdinaStampe"_qs},
                                                std::pair{u"MI_Ordinamenti4"_qs, u"F_OrdinaStampe"_qs}}) {
            EXPECT_TRUE(Esegui(utente, comando).isEmpty()) << comando.toStdString();
            EXPECT_EQ(aperte, QStringList{finestra}) << comando.toStdString();
        }
    }
    // The practice settings window opens for an administrator only.
    EXPECT_EQ(Esegui(u"dottore"_qs, u"PSB_Personalizzazioni"_qs), QStringList{kRifiuto});
    // Esegui emptied the list at the start of the refused call, so this shows that no window
    // appeared behind the message.
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_TRUE(Esegui(u"capo"_qs, u"PSB_Personalizzazioni"_qs).isEmpty());
    EXPECT_EQ(aperte, QStringList{u"F_Gestione_Personalizzazioni"_qs});
    // The price lists: exams and services through the tariff chooser or on the general list,
    // vaccinations at once.
    const struct {
        const char16_t *comando, *finestra, *titolo;
    } listini[] = {
        {u"MI_Tariffari1", u"F_Prezziario_Lista_123", u"Gestione Tariffari"},
        {u"MI_Tariffari2", u"F_Gestione_Prezziario_Lista", u"Tariffario generale Vaccinazioni"},
        {u"MI_Tariffari3", u"F_Prezziario_Lista_123", u"Gestione Tariffari"},
        {u"PrezziarioGenerale1", u"F_Gestione_Prezziario_Lista", u"Tariffario generale Esami"},
        {u"PrezziarioGeneraleServizi1", u"F_Gestione_Prezziario_Lista", u"Tariffario generale Servizi"},
    };
    for (const auto &l : listini) {
        const QString comando = QString::fromUtf16(l.comando);
        EXPECT_TRUE(Esegui(u"capo"_qs, comando).isEmpty()) << comando.toStdString();
        EXPECT_EQ(aperte, QStringList{QString::fromUtf16(l.finestra)}) << comando.toStdString();
        // F_Gestione_Prezziario_Lista serves vaccinations, exams and services alike, so the window
        // name cannot tell the three lists apart. Only the caption shows that the command opened
        // the right one.
        EXPECT_EQ(titoli, QStringList{QString::fromUtf16(l.titolo)}) << comando.toStdString();
    }
}

TEST_F(Pannello, EsciClosesThePanel)
{
    TF_PannelloDiControllo pannello(u"capo"_qs, {});
    // The panel has to be visible first. A widget that was never shown is not visible either, and
    // the final check would then pass even if the button did nothing.
    pannello.show();
    QPushButton *esci = pannello.Pulsante(u"PSB_Esci"_qs);
    ASSERT_TRUE(esci);
    EXPECT_EQ(esci->text(), u"E&sci"_qs);
    esci->click();
    EXPECT_FALSE(pannello.isVisible());
}

// Every command of the panel has its window.
TEST_F(Pannello, NoCommandWaitsForItsWindow)
{
    // This test builds the panel without going through Esegui, so it sets the current user itself.
    core::UtenteCorrente = u"capo"_qs;
    TF_PannelloDiControllo pannello(u"capo"_qs, {});
    EXPECT_TRUE(ComandiSenzaUfficio(&pannello).isEmpty());
    EXPECT_TRUE(pannello.Voce(u"MI_Bonifica9"_qs)->isEnabled());
    EXPECT_TRUE(pannello.Pulsante(u"PSB_ProtocolliMansioni"_qs)->isEnabled());
    EXPECT_TRUE(pannello.Pulsante(u"PSB_ProtocolliStandard"_qs)->isEnabled());
}

// The registry windows open directly: each command its own window.
TEST_F(Pannello, RegistryCommandsOpenTheirWindow)
{
    // Command on the left, object name of the expected window on the right. MI_Enti1 and MI_Enti2
    // share a window, so for them the test does not show which of the two was asked for.
    const std::pair<QString, QString> casi[] = {
        {u"PSB_ProtocolliStandard"_qs, u"F_GestioneProtocolliStandard"_qs},
        {u"PSB_Referenti"_qs, u"F_Referenti"_qs},
        {u"MI_Enti1"_qs, u"F_Enti"_qs},
        {u"MI_Enti2"_qs, u"F_Enti"_qs},
        {u"MI_Ordinamenti1"_qs, u"F_SchedeVisitaMedica"_qs},
        {u"MI_Ordinamenti4"_qs, u"F_OrdinaStampe"_qs},
        {u"MI_Obsolete1"_qs, u"F_GestioneRubrica"_qs},
        {u"MI_Obsolete3"_qs, u"F_GestioneAppunti"_qs},
        {u"MI_Obsolete5"_qs, u"F_Mansioni_Esami_Scadenze_Lista"_qs},
        {u"MI_Obsolete6"_qs, u"F_Mansioni_Rischi_Lista"_qs},
        {u"MI_Obsolete7"_qs, u"F_Mansioni_Vaccinazioni_Lista"_qs},
        {u"PSB_FirmaDottore"_qs, u"F_SelezionaFirmaDottore"_qs},
        {u"PSB_ScadenzeAntitetanica"_qs, u"F_AntitetanicaScadenze"_qs},
        {u"PSB_DefaultEsameObiettivo"_qs, u"F_Gestione_Normopatologie"_qs},
        {u"PSB_DefaultAnamnesiFisiologica"_qs, u"F_Default_Anamnesi_Fisiologica"_qs},
        {u"PSB_DefaultVisiteMultiple"_qs, u"F_DefaultVisiteMultipla"_qs},
        {u"PSB_TabelleBase"_qs, u"F_Gestione_Tabelle_Lista"_qs},
        {u"MI_Bonifica10"_qs, u"F_GestioneControlloDatiRelazioneSanitaria"_qs},
        {u"MI_Bonifica12"_qs, u"F_IntervalliVisite"_qs},
        {u"MI_Bonifica13"_qs, u"F_DatabaseDestinazione"_qs},
        {u"PSB_Positivi3B"_qs, u"F_ElencoPositiviAllegato3B"_qs},
    };
    for (const auto &[comando, finestra] : casi) {
        EXPECT_TRUE(Esegui(u"capo"_qs, comando).isEmpty()) << comando.toStdString();
        // The one-element list also rules out a second window opening after the first has been
        // cancelled.
        EXPECT_EQ(aperte, QStringList{finestra}) << comando.toStdString();
    }
    // The section order stays an administrator's.
    EXPECT_EQ(Esegui(u"segreteria"_qs, u"MI_Ordinamenti1"_qs), QStringList{kRifiuto});
    EXPECT_TRUE(aperte.isEmpty());
}

TEST_F(Pannello, DoctorsOnlyWithSeveralDoctors)
{
    {
        // This panel lives in its own block and is gone before the option changes. The button's
        // state is then read from a panel built after the change.
        TF_PannelloDiControllo pannello(u"capo"_qs, {});
        EXPECT_FALSE(pannello.Pulsante(u"PSB_Dottori"_qs)->isEnabled());
    }
    inst.ImpostaRoot(inst.Cartella(), {},
                     u"<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori></Opzioni>"_qs);
    TF_PannelloDiControllo pannello(u"capo"_qs, {});
    EXPECT_TRUE(pannello.Pulsante(u"PSB_Dottori"_qs)->isEnabled());
}

TEST_F(Pannello, LockCleanUpKeepsTodaysLocksUnlessConfirmed)
{
    // Firebird reads a date literal with slashes as month first: '03/04/2026' is the 4th of March.
    // Day first would give another date, or none at all after the 12th.
    const QString ieri = QDate::currentDate().addDays(-1).toString(u"MM/dd/yyyy"_qs);
    const QString oggi = QDate::currentDate().toString(u"MM/dd/yyyy"_qs);
    t.Esegui(QStringLiteral("INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('AZIENDE', 1, 'x', '%1');\n"
                            "INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('AZIENDE', 2, 'x', '%2');")
                 .arg(ieri, oggi));
    // The answer is set before the command, which asks while it runs. With No, of the two locks
    // yesterday's goes and today's stays, leaving one row; with Yes the second run removes that
    // one too. Only the last message is compared, as the question comes before it.
    messaggi.ImpostaRisposta(core::mbNo);
    EXPECT_EQ(Esegui(u"capo"_qs, u"PSB_PuliziaLock"_qs).last(), u"Pulizia Lock terminata."_qs);
    EXPECT_EQ(t.Conta(u"TABELLA_LOCK"_qs), 1);
    messaggi.ImpostaRisposta(core::mbSi);
    EXPECT_EQ(Esegui(u"capo"_qs, u"PSB_PuliziaLock"_qs).last(), u"Pulizia Lock terminata."_qs);
    EXPECT_EQ(t.Conta(u"TABELLA_LOCK"_qs), 0);
}

TEST_F(Pannello, ActiveEmployeesRecountedForEveryCompany)
{
    // Both companies start with a count of 9, which is wrong for both, so a company the command
    // skipped would show up. ALFA has two employees in state 1, ATTIVO; BETA has one, in state 2,
    // LICENZIATO.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (901, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (902, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, NR_DIP_A) VALUES (1, 'ALFA', 9);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, NR_DIP_A) VALUES (2, 'BETA', 9);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (1, 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (2, 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (3, 2, 2);
)SQL"_qs);
    EXPECT_TRUE(Esegui(u"capo"_qs, u"MI_Bonifica7"_qs).isEmpty());
    // LIST leaves nulls out, so "2,0" also proves that a company without active employees gets a
    // written zero: a null for BETA would give just "2". The inner ORDER BY puts ALFA first.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(NR_DIP_A) FROM (SELECT NR_DIP_A FROM AZIENDE ORDER BY COD_AZI)"_qs).toString(),
              u"2,0"_qs);
}

// The switch goes through the settings' writer: the stored flag, the loaded row read back
// and the change notice heard once per write (never for a run that writes nothing).
TEST_F(Pannello, ProtectionSwitchesTheSettingOnlyAfterACompleteRun)
{
    Ascolto ascolto;
    // The windows must stay open long enough for the test's hooks to work in them. Otherwise the
    // hook in Esegui could cancel them first.
    chiudiAperte = false;
    VORKAN_ASSERT_OK(core::ImpostaPasswordDocumentiProtetti(u"pannello"_qs));
    const QString documento = inst.Cartella() + u"documenti/aziende/ALFA/ROSSI/referto.pdf"_qs;
    test::InstallazioneDiProva::ScriviFile(documento, "referto");
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = 'N';"_qs);

    // Unprotect with the setting off, closed without a run: the row is not written.
    const QString modificata = u"SELECT COUNT(*) FROM PERSONALIZZAZIONI WHERE GEST_DOC_CRY = 'N'"_qs;
    {
        auto chiudi = test::QuandoModale([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        Esegui(u"capo"_qs, u"MI_Bonifica9"_qs);
    }
    EXPECT_EQ(Flag(), u"N"_qs);
    EXPECT_EQ(t.Scalare(modificata).toInt(), 1);
    // The flag was already 'N', so the two checks above would hold even after a needless write of
    // the same value. The notice count is what shows that nothing was written.
    EXPECT_EQ(ascolto.cambi, 0);

    // Protect, run: every file protected, the setting on.
    {
        // The hook reacts to the protection window alone. It calls Elabora directly and then
        // accepts, which ends the modal loop and lets the command finish.
        auto elabora = test::QuandoModale([](QWidget *w) {
            if (auto *f = qobject_cast<TF_GestioneProteggiDocumenti *>(w)) {
                f->Elabora();
                f->accept();
            }
        });
        Esegui(u"capo"_qs, u"MI_Bonifica8"_qs);
    }
    EXPECT_TRUE(QFileInfo::exists(inst.Cartella() + u"documenti/aziende/ALFA/ROSSI/referto.PDFZS"_qs));
    EXPECT_EQ(Flag(), u"S"_qs);
    // Stops the test if no row is loaded, before the next line reads through the pointer.
    ASSERT_TRUE(records::PersonalizzazioniCaricate());
    EXPECT_TRUE(test::Personalizzazioni()->GetGEST_DOC_CRY());
    EXPECT_TRUE(ascolto.studio.GetGEST_DOC_CRY());
    EXPECT_EQ(ascolto.cambi, 1);

    // Unprotect, run: back, the setting off.
    {
        auto sproteggi = test::QuandoModale([](QWidget *w) {
            if (auto *f = qobject_cast<TF_GestioneSproteggiDocumenti *>(w)) {
                f->Ricerca();
                // Sproteggi is called directly, which would bypass a disabled button, so the
                // button's state is checked first. Ricerca has to come before, since it looks for
                // the documents. If it finds none the run is skipped, and the summary expected
                // below does not appear.
                if (test::Controllo<QPushButton>(*f, u"PSB_Sproteggi"_qs)->isEnabled())
                    f->Sproteggi();
                f->accept();
            }
        });
        const QStringList testi = Esegui(u"capo"_qs, u"MI_Bonifica9"_qs);
        ASSERT_FALSE(testi.isEmpty());
        EXPECT_EQ(testi.last(),
                  u"Elaborazione Terminata :\n\n- Documenti sprotetti 1\n\n- Documenti NON sprotetti 0"_qs);
    }
    // The extension comes back in capitals: referto.pdf became referto.PDFZS and is now
    // referto.PDF. On a case-sensitive file system the original spelling would not be found.
    EXPECT_TRUE(QFileInfo::exists(inst.Cartella() + u"documenti/aziende/ALFA/ROSSI/referto.PDF"_qs));
    EXPECT_EQ(Flag(), u"N"_qs);
    ASSERT_TRUE(records::PersonalizzazioniCaricate());
    EXPECT_FALSE(test::Personalizzazioni()->GetGEST_DOC_CRY());
    EXPECT_EQ(ascolto.cambi, 2);
}

// A refused write of the row: the writer's error shown, with the database's text among the
// details; the stored flag, the loaded row and the listeners untouched.
TEST_F(Pannello, ARefusedSwitchIsShownAndChangesNothing)
{
    Ascolto ascolto;
    chiudiAperte = false;
    VORKAN_ASSERT_OK(core::ImpostaPasswordDocumentiProtetti(u"pannello"_qs));
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = 'N';"_qs);
    // The order matters: the UPDATE that sets the starting value has to run before updates on this
    // table are blocked, or it would be refused as well.
    test::BloccaTabella(t, u"PERSONALIZZAZIONI"_qs, u"UPDATE"_qs);
    QStringList testi;
    {
        auto elabora = test::QuandoModale([](QWidget *w) {
            if (auto *f = qobject_cast<TF_GestioneProteggiDocumenti *>(w)) {
                // This test creates no document, so the run has nothing to protect. It still goes
                // on to write the setting, and that write is what gets refused.
                f->Elabora();
                f->accept();
            }
        });
        testi = Esegui(u"capo"_qs, u"MI_Bonifica8"_qs);
    }
    ASSERT_FALSE(testi.isEmpty());
    EXPECT_EQ(testi.last(), MessaggioErroreMemorizzazione);
    EXPECT_TRUE(messaggi.Messaggi().last().dettagli.contains(u"riga bloccata"_qs))
        << messaggi.Messaggi().last().dettagli.toStdString();
    EXPECT_EQ(Flag(), u"N"_qs);
    // No row was loaded when the test began, and the refused write must not load one.
    EXPECT_FALSE(records::PersonalizzazioniCaricate());
    EXPECT_EQ(ascolto.cambi, 0);
}

TEST_F(Pannello, QuickTemplatesNeedTheirPassword)
{
    chiudiAperte = false;
    // Unset: nobody gets in; only an administrator may set it.
    EXPECT_EQ(Esegui(u"segreteria"_qs, u"PSB_PrototipiVeloci"_qs),
              QStringList{u"La password dei prototipi veloci non è impostata: deve impostarla un amministratore."_qs});
    {
        const auto nuova = test::QuandoModale([](QWidget *w) {
            if (auto *d = qobject_cast<QInputDialog *>(w)) {
                // The password must not be readable while the administrator types it.
                EXPECT_EQ(d->textEchoMode(), QLineEdit::Password);
                d->setTextValue(u"veloci"_qs);
                d->accept();
            }
        });
        EXPECT_TRUE(Esegui(u"capo"_qs, u"PSB_PrototipiVeloci"_qs).isEmpty());
    }
    EXPECT_EQ(GetPasswordPrototipiVeloci(), u"veloci"_qs);

    // A wrong password or a cancel opens nothing; the right one opens the manager.
    for (const auto &[password, atteso] : {std::pair{u"sbagliata"_qs, false}, std::pair{QString(), false},
                                           std::pair{u"veloci"_qs, true}}) {
        bool aperto = false;
        // The password is copied by an init-capture because a structured binding cannot be
        // captured by name before C++20. The flag aperto is captured by reference, as the loop
        // reads it after the command.
        auto risposta = test::QuandoModale([&, password = password](QWidget *w) {
            if (auto *c = qobject_cast<TF_CheckPSW *>(w)) {
                test::Controllo<QLineEdit>(*c, u"ME_Password"_qs)->setText(password);
                // An empty password stands for the user cancelling; the other two are typed and
                // confirmed.
                password.isEmpty() ? c->reject() : c->accept();
            } else if (auto *m = qobject_cast<TF_GestionePrototipiVeloci *>(w)) {
                aperto = true;
                m->reject();
            }
        });
        // Run as the secretary on purpose: once the password is set, knowing it is enough and
        // administrator rights are not needed.
        Esegui(u"segreteria"_qs, u"PSB_PrototipiVeloci"_qs);
        EXPECT_EQ(aperto, atteso) << password.toStdString();
    }
}

} // namespace
