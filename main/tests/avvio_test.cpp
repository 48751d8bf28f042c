/*
 * Runs the program from settings file to closed window inside a test environment, and checks what
 * a user would see and what stays on disk. Some tests go through main::Programma, whose Avvia
 * brings up the login and decides which windows exist; others build a TF_Main and let AvviaCome
 * log a user in. A modal dialog blocks the code that opened it, so the handler that answers it is
 * set up first and kept in a local until the call returns. Much of the checked state sits in
 * globals of core and shell, and therefore outlives a single window. Messages are recorded with a
 * preset answer, so a test sets the answer before the step that asks and clears the record between
 * steps.
 */
#include "documents/output/stampe/f_stampafattura.h"
#include "forms/registry/f_stampasopralluogo.h"
#include "forms/visit/f_stampaidoneita.h"
#include "main/f_main.h"
#include "main/finestrepermanenti.h"
#include "main/programma.h"
#include "shell/start/accesso.h"
#include "shell/start/f_mainremote.h"
#include "shell/start/tests/ambienteavvio.h"

#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/impostazioni.h"
#include "core/identity/impostazioni_installazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreavanzamento.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// The progress the schema upgrade opens: how often it ran, and a look at the start's state then.
struct AllAggiornamento final : RegistratoreAvanzamento {
    // Tells the upgrade's progress from any other by its exact text, so progress opened elsewhere
    // during the start is recorded but not counted. The action runs before the base class records
    // the call, while the code that opened the progress is still waiting for it to return.
    void Apri(int totale, const QString &testo) override
    {
        if (testo == u"Aggiornamento \"Vorkan\" in corso"_qs) {
            ++aperti;
            // The action is optional: calling an empty std::function would throw, and the test
            // with two settings rows sets none.
            if (azione)
                azione();
        }
        RegistratoreAvanzamento::Apri(totale, testo);
    }
    int aperti = 0;
    std::function<void()> azione;
};

// Reads the exit time through a connection of its own, apart from the one the window uses. A NULL
// column comes back as an empty string, which is how the shutdown test recognises an exit that was
// not stamped.
QString UltimaUscita(AmbienteAvvio &a)
{
    return a.Apri(u"Studio.fdb"_qs)->Seleziona(u"SELECT ULT_USC FROM FILEUTEN"_qs).valore(0, 0).toString();
}

bool UnaFinestraVisibile()
{
    // Qt lists hidden top-level windows here as well, so the mere presence of a widget proves
    // nothing and its visibility has to be asked.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}

} // namespace

// Follows the settings file through its two stages: the state it has while the login is open, read
// from inside the dialog handler, and the state after Avvia has returned.
TEST(Avvio, FirstStartCreatesTheSettingsFileAndTheSecondReadAddsRemote)
{
    AmbienteAvvio a;
    // Without the file the start has to make one, from the two folders put in the registry below.
    QFile::remove(a.Installazione().FileConfigurazione());
    {
        // The block ends the life of the registry object before the start needs the values.
        auto registro = core::ApriRegistro();
        registro->setValue(u"Dir_DB"_qs, a.CartellaDatabase());
        registro->setValue(u"Dir_Root"_qs, a.Root());
    }
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    bool login = false;
    // Must stay in scope until Avvia returns; the handler ignores modal windows other than the
    // login.
    const auto annulla = QuandoModale([&](QWidget *w) {
        if (!qobject_cast<shell::TF_Login *>(w))
            return;
        login = true;
        // The first read made the file with Database and Root only.
        core::TXMLImpostazioniType t;
        // EXPECT rather than ASSERT: a failing ASSERT would return from the lambda before the
        // reject below, and the login would stay open with the test waiting behind it.
        EXPECT_TRUE(core::CaricaImpostazioniXml(a.Installazione().FileConfigurazione(), t));
        // Comparing string lists checks the order of the elements too, not just their presence.
        EXPECT_EQ(t.NomiFigli(), (QStringList{u"Database"_qs, u"Root"_qs}));
        EXPECT_EQ(t.GetDatabase(), a.CartellaDatabase());
        EXPECT_EQ(t.GetRoot(), a.Root());
        // Rejecting is the user's Cancel: it ends the dialog, and Avvia then answers false.
        qobject_cast<QDialog *>(w)->reject();
    });
    main::Programma programma;
    EXPECT_FALSE(programma.Avvia());
    EXPECT_TRUE(login);
    core::TXMLImpostazioniType t;
    ASSERT_TRUE(core::CaricaImpostazioniXml(a.Installazione().FileConfigurazione(), t));
    // The login still saw two elements, so Remote was added after it had opened. It is written
    // empty, which leaves the remote mode off.
    EXPECT_EQ(t.NomiFigli(), (QStringList{u"Database"_qs, u"Root"_qs, u"Remote"_qs}));
    EXPECT_TRUE(t.GetRemote().isEmpty());
    // A failed login asks nothing at the close and writes no exit time.
    EXPECT_TRUE(programma.Main()->close());
    // Nothing has cleared the messages in this test, so this covers the whole run from the start
    // to the close.
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
}

// A settings file that cannot be parsed stops the start before the login: one message, no windows,
// and the file left as it was.
TEST(Avvio, AMalformedSettingsFileEndsTheProgramWithoutAWindow)
{
    AmbienteAvvio a;
    // The Database element is still open when Impostazioni closes, so the text is not well-formed
    // XML and the parser has to give an error.
    const QByteArray rotto = "<?xml version=\"1.0\"?>\n<Impostazioni><Database>x</Impostazioni>";
    InstallazioneDiProva::ScriviFile(a.Installazione().FileConfigurazione(), rotto);
    bool login = false;
    const auto annulla = QuandoModale([&](QWidget *w) {
        // Once the login has been seen the flag stays true. Whatever modal window appears is
        // closed, so an unexpected one fails the checks below instead of blocking the test.
        login = login || qobject_cast<shell::TF_Login *>(w);
        w->close();
    });
    main::Programma programma;
    EXPECT_FALSE(programma.Avvia());
    EXPECT_FALSE(login);
    EXPECT_FALSE(UnaFinestraVisibile());
    EXPECT_TRUE(programma.FinestrePermanenti().empty());
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    const QString prefisso = u"Errori occorsi nella lettura del file Impostazioni.xml : \r\n"_qs;
    EXPECT_TRUE(a.Messaggi().Messaggi()[0].testo.startsWith(prefisso));
    // The text must go on after the fixed opening, so the reader's own error reaches the user.
    EXPECT_GT(a.Messaggi().Messaggi()[0].testo.size(), prefisso.size());
    // Byte for byte the same: the start must not replace a damaged file with a fresh one, or the
    // user's settings would be lost.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(a.Installazione().FileConfigurazione()), rotto);
}

// Walks the two switches through their spellings and checks which windows the start makes, shows
// and closes.
TEST(Avvio, SlaveAndRemoteSwitchesDecideTheWindows)
{
    struct Caso {
        QString slave;
        QString remote;
        bool modalitaSlave;
        bool remota;
    };
    // Slave ignores case: true, True and TRUE switch it on, while 1 and an empty value do not.
    // Remote is compared exactly: with the slave mode on, True gives the remote window, but the
    // lower case of the second row and the leading blank of the third give the normal one.
    const QList<Caso> casi{
        {u"true"_qs, u"True"_qs, true, true},   {u"True"_qs, u"true"_qs, true, false},
        {u"TRUE"_qs, u" True"_qs, true, false}, {u"1"_qs, QString(), false, false},
        {QString(), u"TRUE"_qs, false, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE((c.slave + u'|' + c.remote).toStdString());
        AmbienteAvvio a;
        a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
        a.Db().Close();
        {
            core::Database db;
            core::fb::ParametriConnessione p;
            // The name is appended without a separator, so the folder has to end with one.
            p.database = a.CartellaDatabase() + u"Studio.fdb"_qs;
            db.SetParametri(p);
            ASSERT_TRUE(db.Open());
            // Beta goes in first with the higher code, so a grid showing rows in order of
            // insertion would fail. Code and name give the same order here, Alfa before Beta.
            db.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Beta Srl')"_qs);
            db.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa Spa')"_qs);
        }
        a.ScriviImpostazioni({{u"Slave"_qs, c.slave}, {u"Remote"_qs, c.remote}});
        const auto login = AccediAlLogin(kAmministratore);
        // Built anew for every case and destroyed at the end of the pass, before the next case
        // writes its own settings.
        main::Programma programma;
        ASSERT_TRUE(programma.Avvia());
        EXPECT_EQ(core::ModalitaSlave, c.modalitaSlave);
        EXPECT_EQ(programma.Remoto(), c.remota);
        // A slave reaches its package import through the button.
        EXPECT_TRUE(test::Controllo<QPushButton>(*programma.Main(), u"PSB_Portatile"_qs)->isVisibleTo(programma.Main()));
        if (c.remota) {
            ASSERT_NE(programma.Remote(), nullptr);
            // The remote window replaces the others: the permanent windows are not even created.
            EXPECT_TRUE(programma.FinestrePermanenti().empty());
            const QTableWidget *grid = test::Controllo<QTableWidget>(*programma.Remote(), u"SG_Aziende"_qs);
            ASSERT_EQ(grid->rowCount(), 2);
            EXPECT_EQ(grid->item(0, 1)->text(), u"Alfa Spa"_qs);
            EXPECT_EQ(grid->item(1, 1)->text(), u"Beta Srl"_qs);
            EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        } else {
            EXPECT_EQ(programma.Remote(), nullptr);
            QStringList nomi;
            for (const auto &f : programma.FinestrePermanenti()) {
                nomi.append(f->objectName());
                // The permanent windows are created by the start but stay hidden.
                EXPECT_FALSE(f->isVisible());
            }
            // The real windows, no stand-ins: those still to come are not made.
            EXPECT_EQ(nomi, QStringList({u"F_StampaIdoneita"_qs, u"F_StampaSopralluogo"_qs, u"F_StampaFattura"_qs}));
            // An object name could be given to any widget; the casts prove the classes behind the
            // three names, in the same order.
            EXPECT_NE(qobject_cast<forms::TF_StampaIdoneita *>(programma.FinestrePermanenti().front().get()), nullptr);
            EXPECT_NE(qobject_cast<forms::TF_StampaSopralluogo *>(programma.FinestrePermanenti()[1].get()), nullptr);
            EXPECT_NE(qobject_cast<documents::TF_StampaFattura *>(programma.FinestrePermanenti().back().get()),
                      nullptr);
        }
        programma.Mostra();
        // Mostra shows the main window just when the remote one is not in use.
        EXPECT_EQ(programma.Main()->isVisible(), !c.remota);
        // Yes answers the question the main window asks before closing; with the default left in
        // place the result would depend on it.
        a.Messaggi().ImpostaRisposta(core::mbSi);
        if (c.remota)
            EXPECT_TRUE(programma.Remote()->close());
        else
            EXPECT_TRUE(programma.Main()->close());
    }
}

// Looks at the globals twice: from inside the upgrade, through the progress action, and again when
// the start is over. The difference between the two looks fixes the order of the steps. The second
// half checks the labels and the format of the timing lines.
TEST(Avvio, TheStartUpFillsTheGlobalStateInOrderWithItsTimingLines)
{
    AmbienteAvvio a;
    // The second argument adds raw XML to the settings; the owner's name in it is the one expected
    // from NomeTitolare below.
    a.ScriviImpostazioni({}, u"<Titolare><Nome>Studio Medico Rossi</Nome></Titolare>"_qs);
    a.CreaArchivio(u"Studio.fdb"_qs, {{u"dott"_qs, u"pw"_qs, core::tuDottore, true, 0, 365, u"Dr. Bianchi"_qs}});
    QStringList statoAllAggiornamento;
    bool impostazioni = false;
    main::TF_Main finestra;
    AllAggiornamento aggiornamento;
    // Runs in the middle of AvviaCome, so it must be set before that call, and the variables it
    // captures by reference must outlive it.
    aggiornamento.azione = [&] {
        statoAllAggiornamento = {core::UtenteCorrente, shell::DottoreCorrente, shell::DatabaseCorrente,
                                 core::NomeTitolare()};
        impostazioni = records::PersonalizzazioniCaricate() != nullptr;
        EXPECT_TRUE(shell::ProgrammaAvviato);
        // Still off at this point and on at the end of the start: the right to sensitive data is
        // given after the upgrade.
        EXPECT_FALSE(finestra.DatiSensibiliAbilitati());
        EXPECT_TRUE(finestra.TracciaAvvio().has_value());
    };
    AvviaCome(finestra, u"dott"_qs, u"Studio"_qs, u"Dr. Bianchi"_qs);
    EXPECT_EQ(aggiornamento.aperti, 1);
    ASSERT_TRUE(shell::ProgrammaAvviato);
    EXPECT_EQ(statoAllAggiornamento,
              (QStringList{u"dott"_qs, u"Dr. Bianchi"_qs, u"Studio"_qs, u"Studio Medico Rossi"_qs}));
    EXPECT_TRUE(impostazioni);
    EXPECT_TRUE(finestra.DatiSensibiliAbilitati());
    EXPECT_EQ(finestra.windowTitle(), u"Vorkan (Studio)"_qs);
    // The window has not been shown, so isVisible would be false for any child. isVisibleTo asks
    // whether the button would appear once the window does.
    EXPECT_TRUE(test::Controllo<QPushButton>(finestra, u"PSB_Portatile"_qs)->isVisibleTo(&finestra));
    EXPECT_FALSE(test::Controllo<QPushButton>(finestra, u"PSB_UploadPortale"_qs)->isEnabled());
    EXPECT_EQ(finestra.DataUltimaNuovaVisita(), QDate::currentDate());

    ASSERT_TRUE(finestra.TracciaAvvio().has_value());
    // A copy, so the lines stay available after ScriviTracciaAvvio has emptied the trace.
    const QStringList righe = *finestra.TracciaAvvio();
    EXPECT_TRUE(QRegularExpression(u"^Inizio : \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$"_qs).match(righe.first()).hasMatch())
        << righe.first().toStdString();
    // The upgrade's own lines, in the list between the two lines around it, end with its exit.
    const qsizetype primaAggiornamenti = righe.indexOf(QRegularExpression(u"Prima di Aggiornamenti : .*"_qs));
    const qsizetype dopoAggiornamenti = righe.indexOf(QRegularExpression(u"Prima di Utente Slave : .*"_qs));
    ASSERT_GT(primaAggiornamenti, 0);
    // More than one apart means that at least one line of the upgrade lies between the two.
    ASSERT_GT(dopoAggiornamenti, primaAggiornamenti + 1);
    EXPECT_TRUE(righe[dopoAggiornamenti - 1].startsWith(u"Uscita effettiva Aggiornamenti : "_qs));
    QStringList etichette;
    // These lines carry minutes, seconds and milliseconds without the hour. From "Prima di Utente
    // Slave : 12:34:567" the greedy group keeps "Prima di Utente Slave : "; a time with hours
    // would leave its "hh:" in the label and fail the comparison below.
    const QRegularExpression tempo(u"^(.*)\\d\\d:\\d\\d:\\d\\d\\d$"_qs);
    for (qsizetype i = 1; i < righe.size(); ++i) {
        if (i > primaAggiornamenti && i < dopoAggiornamenti)
            continue;
        const auto m = tempo.match(righe[i]);
        EXPECT_TRUE(m.hasMatch()) << righe[i].toStdString();
        etichette.append(m.captured(1));
    }
    EXPECT_EQ(
        etichette,
        (QStringList{u"Prima di Aggiornamenti : "_qs, u"Prima di Utente Slave : "_qs,
                     u"Prima di GetOfficeVersione : "_qs, u"Dopo di GetOfficeVersione : "_qs,
                     u"Prima di set CreaPDFCreator : "_qs, u"Prima di set TabVisible : "_qs,
                     u"Prima di set Relazione Sanitaria Rsm : "_qs, u"Prima di TThreadIdoneitaSospese.Create : "_qs,
                     u"Dopo TThreadIdoneitaSospese.Create : "_qs, u"Fine di FormCReaTe: "_qs}));

    // Writing the trace also ends it: the optional is empty afterwards and the lines remain in the
    // log file.
    finestra.ScriviTracciaAvvio();
    EXPECT_FALSE(finestra.TracciaAvvio().has_value());
    EXPECT_TRUE(InstallazioneDiProva::LeggiFile(core::GetCartellaTemp() + u"Avvio.log"_qs).startsWith("Inizio : "));
}

// Checks how the practice settings and the kind of user shape the title, the two buttons and the
// access to sensitive data.
TEST(Avvio, TheWindowFollowsThePracticeSettingsAndTheUsersKind)
{
    struct Caso {
        QString impostazioni;
        quint8 tipo;
        bool datiSensibili;
        QString titolo;
        bool portatile;
        bool portale;
    };
    // The first row is the offline copy: the title says so and the portable button is hidden. The
    // second gives three of the four portal values, without POR_PSW, so the upload stays disabled;
    // its user is a secretary, who gets no sensitive data.
    const QList<Caso> casi{
        {u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs, core::tuAmministratore, true,
         u"Vorkan (Studio) [ O F F L I N E ]"_qs, false, false},
        {u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'N', POR_URL = 'u', POR_PAT = 'p', POR_USR = 'x'"_qs,
         core::tuSegretaria, false, u"Vorkan (Studio)"_qs, true, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.impostazioni.toStdString());
        AmbienteAvvio a;
        a.CreaArchivio(u"Studio.fdb"_qs, {{u"utente"_qs, u"pw"_qs, c.tipo}}, c.impostazioni);
        main::TF_Main finestra;
        AvviaCome(finestra, u"utente"_qs);
        ASSERT_TRUE(shell::ProgrammaAvviato);
        EXPECT_EQ(finestra.DatiSensibiliAbilitati(), c.datiSensibili);
        EXPECT_EQ(finestra.windowTitle(), c.titolo);
        EXPECT_EQ(test::Controllo<QPushButton>(finestra, u"PSB_Portatile"_qs)->isVisibleTo(&finestra), c.portatile);
        EXPECT_EQ(test::Controllo<QPushButton>(finestra, u"PSB_UploadPortale"_qs)->isEnabled(), c.portale);
    }

    // The four portal settings together enable the upload.
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    {
        auto db = a.Apri(u"Studio.fdb"_qs);
        // The settings are written before the window exists, so the start itself has to find them.
        db->Esegui(u"UPDATE PERSONALIZZAZIONI SET POR_URL = 'u', POR_PAT = 'p', POR_USR = 'x', POR_PSW = 'k'"_qs);
    }
    main::TF_Main finestra;
    AvviaCome(finestra, kAmministratore.nome);
    EXPECT_TRUE(test::Controllo<QPushButton>(finestra, u"PSB_UploadPortale"_qs)->isEnabled());
}

// The settings window saves a new row: the main window hears it and its upload follows and opens.
TEST(Avvio, TheUploadFollowsTheSettingsSavedAfterTheStart)
{
    // Declared first so that it outlives the window below; core is given its address and holds it
    // until the last line of the test.
    records::PersonalizzazioniCorrentiStudio studio;
    core::RegistraPersonalizzazioniStudio(&studio);
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    {
        main::TF_Main finestra;
        AvviaCome(finestra, kAmministratore.nome);
        // The starting point matters: without it the check after the save could pass on a button
        // that had been enabled all along.
        ASSERT_FALSE(test::Controllo<QPushButton>(finestra, u"PSB_UploadPortale"_qs)->isEnabled());
        auto nuove = std::make_unique<records::TR_Personalizzazioni>(core::tstrUpdate);
        // Starts from a copy of the current settings, so the four portal values are the only thing
        // that differs in the new row.
        nuove->CreaCopia(*test::Personalizzazioni());
        nuove->SetPOR_URLInChiaro(u"u"_qs);
        nuove->SetPOR_PATInChiaro(u"p"_qs);
        nuove->SetPOR_USR(u"x"_qs);
        nuove->SetPOR_PSW(u"k"_qs);
        // Ownership passes to the current settings and nuove is null from here on. The button is
        // checked on the next line without running an event loop, so the window has to react
        // during this call.
        records::SostituisciPersonalizzazioniCorrenti(std::move(nuove));
        EXPECT_TRUE(test::Controllo<QPushButton>(finestra, u"PSB_UploadPortale"_qs)->isEnabled());
        // It opens the portal upload window.
        QString aperta;
        // The click below does not return while the dialog is open, so the handler notes its name
        // and rejects it.
        const auto chiudi = QuandoModale([&](QWidget *w) {
            aperta = w->objectName();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        });
        test::Controllo<QPushButton>(finestra, u"PSB_UploadPortale"_qs)->click();
        EXPECT_EQ(aperta, u"F_Gestione_Invio_File_FTP"_qs);
    }
    // Takes the address back before studio goes out of scope, or core would keep a pointer to a
    // dead object.
    core::RegistraPersonalizzazioniStudio(nullptr);
}

// Three suspended visits put their number on the button and enable it. With no visit, or with
// three on an offline copy, the button keeps its plain text and stays disabled.
TEST(Avvio, TheSuspendedJudgementsCountShowsOnItsButton)
{
    struct Caso {
        int visite;
        bool offline;
        bool abilitato;
        QString testo;
    };
    for (const Caso &c : {Caso{3, false, true, u"Idon. sosp. (3)"_qs}, Caso{0, false, false, u"Idon. sosp."_qs},
                          Caso{3, true, false, u"Idon. sosp."_qs}}) {
        SCOPED_TRACE(c.visite);
        AmbienteAvvio a;
        a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore},
                       c.offline ? u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs : QString());
        {
            auto db = a.Apri(u"Studio.fdb"_qs);
            // Makes 901 a suspension among the judgements; the visits below refer to it by that
            // code. The doubled quotes are SQL's way of writing one inside a string.
            db->Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)"
                       " VALUES (40001, 'IDONEITA'' DIPENDENTE', 901, 'Sospensione temporanea', 'S')"_qs);
            // Visit and employee take the same number, so every visit belongs to a different
            // employee. With zero visits the loop does not run.
            for (int v = 1; v <= c.visite; ++v)
                db->Esegui(core::ComandoSql::ConParametri(
                    u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, IDONEIT) VALUES (?, ?, 1, '2025-01-10', 901)"_qs,
                    {v, v}));
        }
        main::TF_Main finestra;
        AvviaCome(finestra, kAmministratore.nome);
        ASSERT_TRUE(shell::ProgrammaAvviato);
        EXPECT_EQ(test::Controllo<QPushButton>(finestra, u"PSB_IdoSos"_qs)->isEnabled(), c.abilitato);
        EXPECT_EQ(test::Controllo<QPushButton>(finestra, u"PSB_IdoSos"_qs)->text(), c.testo);
    }
}

// The practice settings must be a single row. With two of them the login is accepted, but the
// start ends before the upgrade opens its progress.
TEST(Avvio, TwoPracticeSettingsRowsEndTheStart)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    // The archive already has its own row, so this insert makes the second.
    a.Apri(u"Studio.fdb"_qs)->Esegui(u"INSERT INTO PERSONALIZZAZIONI (OFFLINE) VALUES ('N')"_qs);
    const auto login = AccediAlLogin(kAmministratore);
    AllAggiornamento aggiornamento;
    main::Programma programma;
    EXPECT_FALSE(programma.Avvia());
    EXPECT_EQ(aggiornamento.aperti, 0);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{records::MessaggioPersonalizzazioniNonUnivoche});
    // Cleared so that the last check sees just what the close has to say: a start that failed does
    // not ask before leaving.
    a.Messaggi().Pulisci();
    EXPECT_TRUE(programma.Main()->close());
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
}

// Closes the same window twice, first answering No and then Yes. The documents are protected on
// the first attempt even though the exit is refused; the exit time is written on the second alone.
TEST(Avvio, ShutDownProtectsDocumentsAsksTwiceAndStampsTheExit)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    // The password comes first, because the protection at the close needs one.
    ASSERT_TRUE(core::ImpostaPasswordDocumentiProtetti(u"chiave documenti"_qs));
    const QString documento = a.Root() + u"CERTIFICATO.PDF"_qs;
    InstallazioneDiProva::ScriviFile(documento, "%PDF-1.4 prova");
    core::DocumentiDaProteggere = {documento};
    // Puts the list on disk as well as in memory, so it is there for the start that follows.
    core::SalvaDocumentiDaProteggere();

    RegistratoreAvanzamento avanzamento;
    main::TF_Main finestra;
    AvviaCome(finestra, kAmministratore.nome);
    ASSERT_TRUE(shell::ProgrammaAvviato);
    a.Messaggi().Pulisci();

    // A standing answer: it holds for each question until another is set.
    a.Messaggi().ImpostaRisposta(core::mbNo);
    // Shown so that the refused close can be seen to leave the window on screen.
    finestra.show();
    // The first showing loads the lists with their own progress.
    const qsizetype primaChiusura = avanzamento.Chiamate().size();
    EXPECT_FALSE(finestra.close());
    EXPECT_TRUE(finestra.isVisible());
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 3);
    EXPECT_EQ(a.Messaggi().Messaggi()[0].testo,
              u"ATTENZIONE!!! Sono presenti documenti che necessitano di protezione!!!."_qs);
    EXPECT_EQ(a.Messaggi().Messaggi()[1].testo,
              u"ATTENZIONE!!! E' preferibile effettuare le COPIE DI SICUREZZA per salvare le modifiche apportate "
              "prima di uscire dal programma."_qs);
    EXPECT_EQ(a.Messaggi().Messaggi()[1].pulsanti, QList<int>{core::mbOk});
    EXPECT_EQ(a.Messaggi().Messaggi()[2].testo, u"Sei sicuro di voler uscire dal programma?"_qs);
    EXPECT_EQ(a.Messaggi().Messaggi()[2].pulsanti, (QList<int>{core::mbNo, core::mbSi}));
    // The protected copy takes the document's place: CERTIFICATO.PDF is gone and CERTIFICATO.PDFZS
    // is there.
    EXPECT_FALSE(QFileInfo::exists(documento));
    EXPECT_TRUE(QFileInfo::exists(a.Root() + u"CERTIFICATO.PDFZS"_qs));
    EXPECT_TRUE(core::DocumentiDaProteggere.isEmpty());
    // When nothing is left to protect the stored list is removed, not kept as an empty file.
    EXPECT_FALSE(QFileInfo::exists(core::GetPercorsoDocumentiDaProteggere()));
    ASSERT_GT(avanzamento.Chiamate().size(), primaChiusura);
    // The first progress after the baseline belongs to the protection, with one step for the one
    // document.
    EXPECT_EQ(avanzamento.Chiamate()[primaChiusura].testi, QStringList{u"Elaborazione in corso"_qs});
    EXPECT_EQ(avanzamento.Chiamate()[primaChiusura].numero, 1);
    EXPECT_TRUE(UltimaUscita(a).isEmpty());

    a.Messaggi().Pulisci();
    a.Messaggi().ImpostaRisposta(core::mbSi);
    // The stored time has whole seconds: an exit at 10:00:05.900 reads back as 10:00:05, earlier
    // than the moment just before it. The slack here and below absorbs that.
    const QDateTime prima = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_TRUE(finestra.close());
    // Two messages instead of three: no document is waiting any more, so the backup reminder and
    // the question remain.
    EXPECT_EQ(a.Messaggi().Messaggi().size(), 2);
    const QString uscita = UltimaUscita(a);
    EXPECT_TRUE(QRegularExpression(u"^\\d\\d/\\d\\d/\\d\\d\\d\\d \\d\\d:\\d\\d:\\d\\d$"_qs).match(uscita).hasMatch())
        << uscita.toStdString();
    const QDateTime letta = QDateTime::fromString(uscita, u"dd/MM/yyyy hh:mm:ss"_qs);
    EXPECT_GE(letta, prima.addSecs(-1));
    EXPECT_LE(letta, QDateTime::currentDateTime().addSecs(1));
}

// Simulates a run that ended with documents still to protect: the list is saved, the memory
// cleared, and the list read back.
TEST(Avvio, ALeftoverListOfDocumentsIsTakenBackAtTheNextStart)
{
    AmbienteAvvio a;
    const QString documento = a.Root() + u"REFERTO.PDF"_qs;
    InstallazioneDiProva::ScriviFile(documento, "%PDF-1.4");
    // The second path names a file that was never made; reading the list back has to drop it and
    // keep the first.
    core::DocumentiDaProteggere = {documento, a.Root() + u"sparito.pdf"_qs};
    core::SalvaDocumentiDaProteggere();
    core::DocumentiDaProteggere.clear();
    core::RecuperaDocumentiDaProteggere();
    EXPECT_EQ(core::DocumentiDaProteggere, QStringList{documento});
    // Empties the list in memory and on disk, so the tests that follow do not inherit it.
    core::DocumentiDaProteggere.clear();
    core::SalvaDocumentiDaProteggere();
}

// The exit time has a place only in an existing owner row. Without one RegistraUscita answers
// false and adds no row of its own.
TEST(Avvio, ExitWithoutASingleOwnerRowWritesNothing)
{
    AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
    auto db = a.Apri(u"Studio.fdb"_qs);
    db->Esegui(u"DELETE FROM FILEUTEN"_qs);
    // No login takes place here, so the current database that a start would have set is named by
    // hand.
    shell::ImpostaDatabaseCorrente(u"Studio.fdb"_qs);
    EXPECT_FALSE(shell::RegistraUscita());
    EXPECT_EQ(db->Seleziona(u"SELECT COUNT(*) FROM FILEUTEN"_qs).valore(0, 0).toInt(), 0);
}
