#include "shell/start/accesso.h"
#include "shell/start/applicazione.h"
#include "shell/start/f_aggiornapassword.h"
#include "shell/start/f_login.h"
#include "shell/start/tests/ambienteavvio.h"
#include "tests/support/sceltaditest.h"

#include "core/files/impostazioni.h"
#include "core/ui/f_dlgerrmsg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

void Compila(shell::TF_Login &login, const QString &utente, const QString &password)
{
    login.E_User->setText(utente);
    login.E_Password->setText(password);
}

} // namespace

TEST(Login, TheComboListsTheFdbFilesOfTheFolderAndKeepsTheRealFileName)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore}, {}, u"05/03/2024 18:07:09"_qs);
    InstallazioneDiProva::ScriviFile(a.CartellaDatabase() + u"Altro.FDB"_qs, "non un database");
    InstallazioneDiProva::ScriviFile(a.CartellaDatabase() + u"note.txt"_qs, "x");

    shell::TF_Login login;
    login.CaricaDatabase(u"Studio"_qs);
    ASSERT_EQ(login.CB_Database->count(), 2);
    EXPECT_EQ(login.CB_Database->itemText(0), u"Altro"_qs);
    EXPECT_EQ(login.CB_Database->itemText(1), u"Studio"_qs);
    EXPECT_EQ(login.NomeDatabase(), u"Studio"_qs);
    EXPECT_EQ(a.Db().DatabaseName(), a.CartellaDatabase() + u"Studio.fdb"_qs);
    EXPECT_EQ(login.L_Versione->text(), shell::GetVersioneProgramma());
    EXPECT_TRUE(login.L_Versione->text().startsWith(u"Versione "_qs));
    EXPECT_EQ(login.L_StatusBar->text(), u"Orbeca - Ult. chiusura: 05/03/2024 18:07:09"_qs);

    // A file that is not a database: no last exit, and the login shows the database error.
    login.CB_Database->setCurrentIndex(0);
    login.SelezionaDatabase();
    EXPECT_EQ(a.Db().DatabaseName(), a.CartellaDatabase() + u"Altro.FDB"_qs);
    EXPECT_TRUE(login.L_StatusBar->text().isEmpty());
    Compila(login, kAmministratore.nome, kAmministratore.password);
    login.Accedi();
    EXPECT_NE(login.result(), QDialog::Accepted);
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_EQ(a.Messaggi().Messaggi()[0].tipo, core::TipoMessaggio::Errore);
}

TEST(Login, ThePasswordButtonShowsAnIconPerImageAndNoText)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    shell::TF_Login login;
    EXPECT_TRUE(login.PSB_MostraPassword->text().isEmpty());
    EXPECT_FALSE(login.PSB_MostraPassword->icon().isNull());
    const qint64 mascherata = login.PSB_MostraPassword->icon().cacheKey();
    login.AlternaMostraPassword();
    EXPECT_EQ(login.E_Password->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(login.PSB_MostraPassword->property("immagine").toInt(), 1);
    EXPECT_NE(login.PSB_MostraPassword->icon().cacheKey(), mascherata);
    EXPECT_TRUE(login.PSB_MostraPassword->text().isEmpty());
    login.AlternaMostraPassword();
    EXPECT_EQ(login.E_Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login.PSB_MostraPassword->property("immagine").toInt(), 0);
}

TEST(Login, RefusalsKeepTheDialogOpen)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore, {u"spento"_qs, u"pw"_qs, core::tuSegretaria, false}});
    struct Caso {
        QString utente;
        QString password;
        QString messaggio;
    };
    const QList<Caso> casi{
        {kAmministratore.nome, u"sbagliata"_qs, shell::MessaggioCredenzialiErrate},
        {u"nessuno"_qs, kAmministratore.password, shell::MessaggioCredenzialiErrate},
        {QString(), QString(), shell::MessaggioCredenzialiErrate},
        {u"spento"_qs, u"pw"_qs, shell::MessaggioUtenteDisattivato},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.utente.toStdString());
        a.Messaggi().Pulisci();
        shell::TF_Login login;
        login.CaricaDatabase();
        Compila(login, c.utente, c.password);
        login.Accedi();
        EXPECT_NE(login.result(), QDialog::Accepted);
        EXPECT_EQ(a.Messaggi().Testi(), QStringList{c.messaggio});
    }
}

TEST(Login, OneEnterInAnEditIsOneAttempt)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore, {u"scaduta"_qs, u"pw"_qs, core::tuAmministratore, true, 5, 3}});
    int domande = 0;
    const auto risposte = RispondiScelte([&](const QString &, const QStringList &) {
        ++domande;
        return core::PrimaScelta + 1; // "&Esci"
    });
    struct Caso {
        QString utente;
        QString password;
        QLineEdit *shell::TF_Login::*campo;
        QStringList messaggi;
        int domande;
        bool accettato;
    };
    const QList<Caso> casi{
        {kAmministratore.nome,
         u"sbagliata"_qs,
         &shell::TF_Login::E_Password,
         {shell::MessaggioCredenzialiErrate},
         0,
         false},
        {kAmministratore.nome,
         u"sbagliata"_qs,
         &shell::TF_Login::E_User,
         {shell::MessaggioCredenzialiErrate},
         0,
         false},
        {u"scaduta"_qs, u"pw"_qs, &shell::TF_Login::E_Password, {}, 1, false},
        {kAmministratore.nome, kAmministratore.password, &shell::TF_Login::E_Password, {}, 0, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE((c.utente + u'|' + c.password).toStdString());
        a.Messaggi().Pulisci();
        domande = 0;
        shell::TF_Login login;
        login.CaricaDatabase();
        Compila(login, c.utente, c.password);
        // The dialog's default button answers Enter only while it is shown.
        login.show();
        QTest::keyClick(login.*c.campo, Qt::Key_Return);
        EXPECT_EQ(login.result() == QDialog::Accepted, c.accettato);
        EXPECT_EQ(a.Messaggi().Testi(), c.messaggi);
        EXPECT_EQ(domande, c.domande);
    }
}

TEST(Login, AMissingDatabaseFolderIsReportedWithTheFolder)
{
    AmbienteAvvio a;
    QDir(a.CartellaDatabase()).removeRecursively();
    shell::RisultatoLogin r;
    EXPECT_FALSE(shell::ApriLogin(r));
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_EQ(a.Messaggi().Messaggi()[0].testo,
              u"Il percorso per il database non è specificato correttamente. Controllare le impostazioni nel "
              "registro.\r\n"_qs
                  + a.CartellaDatabase());
}

TEST(Login, PasswordExpiryCountsWholeDaysPlusOne)
{
    // MOD_PSW holds the day only: on the day of change at noon, (day + n - now) has n - 1
    // whole days.
    const QDateTime oggi = QDateTime(QDate::currentDate(), QTime(12, 0));
    struct Caso {
        int giorniDallaModifica;
        int validita;
        int attesi;
    };
    for (const Caso &c : {Caso{0, 0, 1}, Caso{1, 0, 0}, Caso{0, 10, 10}, Caso{0, 11, 11}, Caso{5, 3, -1}}) {
        EXPECT_EQ(
            core::GiorniValiditaPassword(oggi.date().addDays(-c.giorniDallaModifica).startOfDay(), c.validita, oggi),
            c.attesi)
            << c.giorniDallaModifica << " " << c.validita;
    }

    AmbienteAvvio a;
    struct CasoLogin {
        Utente utente;
        QStringList messaggi;
        QStringList scelte; // the question of an expired password
        bool accettato;
    };
    const QList<CasoLogin> casi{
        {{u"zero"_qs, u"pw"_qs, core::tuAmministratore, true, 0, 0},
         {u"ATTENZIONE!!! LA PASSWORD STA PER SCADERE.\r\nMancano ancora 1 gg."_qs},
         {},
         true},
        {{u"ieri"_qs, u"pw"_qs, core::tuAmministratore, true, 1, 0}, {}, {shell::MessaggioPasswordScaduta}, false},
        {{u"dieci"_qs, u"pw"_qs, core::tuAmministratore, true, 0, 10},
         {u"ATTENZIONE!!! LA PASSWORD STA PER SCADERE.\r\nMancano ancora 10 gg."_qs},
         {},
         true},
        {{u"undici"_qs, u"pw"_qs, core::tuAmministratore, true, 0, 11}, {}, {}, true},
        {{u"scaduta"_qs, u"pw"_qs, core::tuAmministratore, true, 5, 3}, {}, {shell::MessaggioPasswordScaduta}, false},
    };
    QList<Utente> utenti;
    for (const CasoLogin &c : casi)
        utenti.append(c.utente);
    a.CreaArchivio(u"Studio.fdb"_qs, utenti);

    QStringList scelte;
    QList<QStringList> captions;
    const auto risposte = RispondiScelte([&](const QString &m, const QStringList &c) {
        scelte.append(m);
        captions.append(c);
        return core::PrimaScelta + 1; // "&Esci"
    });
    for (const CasoLogin &c : casi) {
        SCOPED_TRACE(c.utente.nome.toStdString());
        a.Messaggi().Pulisci();
        scelte.clear();
        shell::TF_Login login;
        login.CaricaDatabase();
        Compila(login, c.utente.nome, c.utente.password);
        login.Accedi();
        EXPECT_EQ(login.result() == QDialog::Accepted, c.accettato);
        EXPECT_EQ(a.Messaggi().Testi(), c.messaggi);
        EXPECT_EQ(scelte, c.scelte);
    }
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.first(), (QStringList{u"&Cambia password"_qs, u"&Esci"_qs}));
}

TEST(Login, AnExpiredPasswordChangedInTheDialogLetsTheUserIn)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {{u"scaduta"_qs, u"vecchia"_qs, core::tuDottore, true, 40, 30}});
    const auto risposte = RispondiScelte([](const QString &, const QStringList &) {
        return core::PrimaScelta; // "&Cambia password"
    });
    AlProssimoDialogo<shell::TF_AggiornaPassword>([](shell::TF_AggiornaPassword *d) {
        d->ME_VecchiaPassword->setText(u"vecchia"_qs);
        d->ME_NuovaPassword->setText(u"nuova"_qs);
        d->ME_ConfermaPassword->setText(u"nuova"_qs);
        QTest::mouseClick(d->BT_Conferma, Qt::LeftButton);
    });
    shell::TF_Login login;
    login.CaricaDatabase();
    Compila(login, u"scaduta"_qs, u"vecchia"_qs);
    login.Accedi();
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString();
    const shell::ControlloAccesso dopo = shell::ControllaAccesso(u"scaduta"_qs, u"nuova"_qs);
    EXPECT_EQ(dopo.esito, shell::EsitoAccesso::Valido);
}

TEST(Login, PasswordChangeCollectsTheProblemsInOrderAndStampsToday)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {{u"mario"_qs, u"vecchia"_qs, core::tuSegretaria, true, 100, 365}});
    shell::ImpostaDatabaseCorrente(u"Studio.fdb"_qs);
    const QString intestazione = u"La nuova password non può essere salvata, effettuare i seguenti controlli:\r\n"_qs;

    core::Esito e = shell::AggiornaPassword(u"mario"_qs, u"sbagliata"_qs, QString(), u"x"_qs);
    EXPECT_FALSE(e);
    EXPECT_EQ(e.messaggio,
              intestazione
                  + u"* La vecchia password non è stata inserita correttamente.\r\n"
                    "* Impostare sia la nuova password che la conferma.\r\n"
                    "* La nuova password non corrisponde a quella della conferma.\r\n"_qs);

    e = shell::AggiornaPassword(u"mario"_qs, u"vecchia"_qs, u"vecchia"_qs, u"vecchia"_qs);
    EXPECT_EQ(e.messaggio, intestazione + u"* La nuova password non può essere identica alla vecchia password.\r\n"_qs);

    EXPECT_FALSE(shell::AggiornaPassword(u"ignoto"_qs, u"a"_qs, u"b"_qs, u"b"_qs).messaggio.size());

    ASSERT_TRUE(shell::AggiornaPassword(u"mario"_qs, u"vecchia"_qs, u"nuova"_qs, u"nuova"_qs));
    auto db = a.Apri(u"Studio.fdb"_qs);
    EXPECT_EQ(db->Seleziona(u"SELECT MOD_PSW FROM UTENTI WHERE NOM_UTE = 'mario'"_qs).valore(0, 0).toDate(),
              QDate::currentDate());
    EXPECT_EQ(shell::ControllaAccesso(u"mario"_qs, u"nuova"_qs).esito, shell::EsitoAccesso::Valido);
    EXPECT_EQ(shell::ControllaAccesso(u"mario"_qs, u"vecchia"_qs).esito, shell::EsitoAccesso::NonValido);

    // The dialog shows the problems and stays open.
    shell::TF_AggiornaPassword dialogo(u"mario"_qs);
    EXPECT_EQ(dialogo.windowTitle(), u"Aggiorna Password"_qs);
    dialogo.ME_VecchiaPassword->setText(u"nuova"_qs);
    dialogo.Conferma();
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_TRUE(a.Messaggi().Messaggi()[0].testo.startsWith(intestazione));
    EXPECT_EQ(a.Messaggi().Messaggi()[0].tipo, core::TipoMessaggio::Errore);
}

TEST(Login, SeveralDoctorsGiveTheUsersDoctor)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {{u"dott"_qs, u"pw"_qs, core::tuDottore, true, 0, 365, u"Dr. Bianchi"_qs}});
    for (const bool piuDottori : {false, true}) {
        a.ScriviImpostazioni({},
                             u"<Opzioni><InstallazionePiuDottori>"_qs + (piuDottori ? u"true"_qs : u"false"_qs)
                                 + u"</InstallazionePiuDottori></Opzioni>"_qs);
        shell::TF_Login login;
        login.CaricaDatabase();
        Compila(login, u"dott"_qs, u"pw"_qs);
        login.Accedi();
        ASSERT_EQ(login.result(), QDialog::Accepted);
        EXPECT_EQ(login.NomeDottore(), piuDottori ? u"Dr. Bianchi"_qs : QString());
    }
}

TEST(Login, CancellingRestoresThePreviousDatabaseName)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    a.Db().SetDatabaseName(u"/altrove/Precedente.FDB"_qs);
    AlProssimoDialogo<shell::TF_Login>([](shell::TF_Login *d) {
        EXPECT_TRUE(d->NomeDatabase() == u"Studio"_qs);
        QTest::mouseClick(d->I_Close, Qt::LeftButton);
    });
    shell::RisultatoLogin r;
    EXPECT_FALSE(shell::ApriLogin(r));
    EXPECT_EQ(a.Db().DatabaseName(), u"/altrove/Precedente.FDB"_qs);
    EXPECT_FALSE(a.Db().IsOpen());

    AlProssimoDialogo<shell::TF_Login>([](shell::TF_Login *d) {
        Compila(*d, kAmministratore.nome, kAmministratore.password);
        QTest::mouseClick(d->P_SAP, Qt::LeftButton);
    });
    ASSERT_TRUE(shell::ApriLogin(r));
    EXPECT_EQ(r.utente, kAmministratore.nome);
    EXPECT_EQ(r.database, u"Studio"_qs);
    EXPECT_TRUE(r.dottore.isEmpty());
}

// The program's own texts are Italian; Qt's file dialog and standard buttons must not be English.
TEST(TraduzioniQt, QtsOwnDialogsAndButtonsSpeakItalian)
{
    QTranslator *traduzione = shell::InstallaTraduzioniQt();
    ASSERT_NE(traduzione, nullptr) << "Qt's translations (qt6-translations-l10n) are missing";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Annulla"_qs);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Cerca in:"_qs);
    QCoreApplication::removeTranslator(traduzione);
    delete traduzione;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_qs);
}
