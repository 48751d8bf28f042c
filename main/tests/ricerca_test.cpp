/*
 * Exercises the company and employee search windows over three archives, then follows a result
 * into the main window. Each test creates the archives, logs in, and searches through Cerca, which
 * types a name and presses the button; Colonna reads one column of the results. For the whole test
 * a hook answers the archive password dialog from the password member and records each request, so
 * a test changes the answer by assigning that member.
 */
#include "main/f_main.h"
#include "main/f_ricercaazienda.h"
#include "main/f_ricercadipendente.h"
#include "main/tests/finestramain.h"
#include "shell/start/accesso.h"
#include "shell/start/f_login.h"
#include "shell/start/tests/ambienteavvio.h"
#include "tests/support/controlli.h"
#include "tests/support/controllolayout.h"
#include "tests/support/sceltaditest.h"

#include "core/ui/f_dlgerrmsg.h"
#include "services/modellogriglia.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

const QString kNessunaAzienda = u"Non è stata trovata nessuna azienda con il nome impostato."_qs;

class Ricerca : public Comandi
{
protected:
    // The window's password dialog, answered with password or cancelled when there is none.
    Ricerca()
        : m_password(QuandoModale([this](QWidget *w) {
            // Only the dialog with this object name is answered; other modal windows are left to
            // the test that opens them.
            auto *d = qobject_cast<QInputDialog *>(w);
            if (!d || d->objectName() != u"RichiestaPasswordDatabase"_qs)
                return;
            chieste << d->labelText();
            // Once a single request shows its text in clear, this stays false for the rest of the
            // test, so one check at the end covers all the requests.
            mascherata = mascherata && d->textEchoMode() == QLineEdit::Password;
            if (!password) {
                d->reject();
                return;
            }
            d->setTextValue(*password);
            d->accept();
        }))
    {
    }

    // Studio, and two other archives: the administrator has the same password in Altro only.
    void CreaArchivi()
    {
        Crea();
        // The two archives differ in the administrator's password: Altro accepts the one used at
        // login, Terzo has the same user name with another one. That gives one archive that can be
        // reached and one that refuses.
        a.CreaArchivio(u"Altro.fdb"_qs, {kAdmin});
        a.CreaArchivio(u"Terzo.fdb"_qs, {{kAdmin.nome, u"diversa"_qs}});
        const auto db = a.Apri(u"Altro.fdb"_qs);
        db->Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, COM_LEG) VALUES (1, 'ALFA ALTRA', 'S', 'Bra')"_qs);
        // Rossi without a department, and Bianchi of a state no code names.
        altra->Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (8, 'ROSSI ORFANO', 99, 1, 1)"_qs);
        // State 7 has no entry in the code table, so a search for ROSSI must leave this employee
        // out. The one before him has department 99, which does not exist, and must still be
        // found.
        altra->Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (9, 'ROSSI IGNOTO', 5, 1, 7)"_qs);
    }
    static QStringList Colonna(const main::TF_RicercaAltroDatabase &w, int colonna)
    {
        QStringList testi;
        for (int r = 0; r < w.Modello().rowCount(); ++r)
            testi << w.Modello().Testo(r, colonna);
        return testi;
    }
    // Takes the base class, so it serves both the company and the employee window, which use the
    // same object names for the field and the button.
    static void Cerca(main::TF_RicercaAltroDatabase &w, const QString &nome)
    {
        test::Controllo<QLineEdit>(w, u"MLE_Nominativo"_qs)->setText(nome);
        test::Controllo<QPushButton>(w, u"PSB_Ricerca"_qs)->click();
    }

    // Without a value the hook cancels the dialog, which differs from giving a wrong password: the
    // first shows no message, the second an error.
    std::optional<QString> password = kAdmin.password;
    QStringList chieste;
    bool mascherata = true;

private:
    // Declared last on purpose. The hook uses the members above through this, so they must be
    // built before it and destroyed after it.
    std::unique_ptr<QTimer> m_password;
};

TEST_F(Ricerca, CompaniesAreFoundByTheirNameInTheChosenArchiveOnlyAfterTheSameLogin)
{
    CreaArchivi();
    Avvia(kAdmin);
    main::TF_RicercaAzienda w(u"Studio"_qs);
    // The window has to be shown, as isVisible is false for every child of a hidden window.
    w.show();
    auto *archivio = test::Controllo<QComboBox>(w, u"MLCB_DB"_qs);
    auto *vai = test::Controllo<QPushButton>(w, u"PSB_VaiAAzienda"_qs);
    ASSERT_TRUE(archivio->isVisible());
    EXPECT_EQ(archivio->currentText(), u"Studio"_qs);

    Cerca(w, {});
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Non è stato impostato il nome da ricercare."_qs});
    // Contained, case-sensitive and literal.
    const struct {
        QString nome;
        // Written in sorted order, because the test sorts what it finds. A search without results
        // is given as one empty string: the grid then keeps a single blank row instead of having
        // none.
        QStringList trovate;
    } casi[] = {
        {u"ALFA"_qs, {u"ALFA SRL"_qs}},
        {u"SRL"_qs, {u"ALFA SRL"_qs, u"BETA SRL"_qs, u"GAMMA SRL"_qs}},
        {u"alfa"_qs, {QString()}},
        {u"%"_qs, {QString()}},
        {u"A_FA"_qs, {QString()}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        a.Messaggi().Pulisci();
        Cerca(w, c.nome);
        QStringList trovate = Colonna(w, 0);
        trovate.sort();
        EXPECT_EQ(trovate, c.trovate);
        EXPECT_EQ(a.Messaggi().Testi(), c.trovate == QStringList{QString()} ? QStringList{kNessunaAzienda} : QStringList{});
        EXPECT_TRUE(vai->isVisible()) << "the login's own archive";
    }
    Cerca(w, u"ALFA"_qs);
    EXPECT_EQ(w.CodiceCorrente(0), 1);

    // Another archive with the same password: its companies, and no way to them.
    a.Messaggi().Pulisci();
    archivio->setCurrentIndex(archivio->findText(u"Altro"_qs));
    // Setting the index from code does not emit the combo box's activated signal, which is kept
    // for a choice made by the user, so the test calls the handler itself.
    w.CambiaDatabase(archivio->currentIndex());
    EXPECT_EQ(chieste, QStringList{u"Password dell'utente admin per il database Altro:"_qs});
    EXPECT_TRUE(mascherata);
    Cerca(w, u"ALFA"_qs);
    EXPECT_EQ(Colonna(w, 0), QStringList{u"ALFA ALTRA"_qs});
    EXPECT_EQ(Colonna(w, 1), QStringList{u"Bra"_qs});
    EXPECT_FALSE(vai->isVisible());
    // The login holds for Studio only, so from a result in Altro this must neither ask anything
    // nor close the window: no message, and the result stays 0.
    w.ChiediVaiARecord();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(w.result(), 0);

    // Where the password differs or is not given nothing is attached: the archive before stays.
    for (const auto &[risposta, messaggi] :
         {std::pair{std::optional<QString>(kAdmin.password), QStringList{shell::MessaggioCredenzialiErrate}},
          std::pair{std::optional<QString>(), QStringList{}}}) {
        SCOPED_TRACE(risposta ? "password of Studio" : "cancelled");
        password = risposta;
        chieste.clear();
        a.Messaggi().Pulisci();
        archivio->setCurrentIndex(archivio->findText(u"Terzo"_qs));
        w.CambiaDatabase(archivio->currentIndex());
        EXPECT_EQ(chieste.size(), 1);
        EXPECT_EQ(a.Messaggi().Testi(), messaggi);
        // The box was moved to Terzo just above, so a failed change has to put it back on the
        // archive still in use. The search that follows confirms that it still runs on Altro.
        EXPECT_EQ(archivio->currentText(), u"Altro"_qs);
        Cerca(w, u"ALFA"_qs);
        EXPECT_EQ(Colonna(w, 0), QStringList{u"ALFA ALTRA"_qs});
    }
    EXPECT_TRUE(mascherata);
}

TEST_F(Ricerca, EmployeesNeedAStateAndACompanyAndADoctorSeesOnlyHisCompanies)
{
    CreaArchivi();
    Avvia(kAdmin);
    {
        main::TF_RicercaDipendente w(u"Studio"_qs);
        Cerca(w, u"ROSSI"_qs);
        EXPECT_EQ(Colonna(w, 0), (QStringList{u"ROSSI MARIO\n(ATTIVO)"_qs, u"ROSSI ORFANO\n(ATTIVO)"_qs}));
        // The second company is empty although that employee's own COD_AZI is 1: company and
        // department are both reached through the department, and number 99 does not exist.
        EXPECT_EQ(Colonna(w, 3), (QStringList{u"ALFA SRL"_qs, QString()}));
        EXPECT_EQ(Colonna(w, 4), (QStringList{u"Officina"_qs, QString()}));
        // The column decides which code is returned for the current row: column 0 the employee
        // (1), column 3 the company (1), column 4 the department (5).
        EXPECT_EQ(w.CodiceCorrente(0), 1);
        EXPECT_EQ(w.CodiceCorrente(3), 1);
        EXPECT_EQ(w.CodiceCorrente(4), 5);
    }
    Chiudi();
    a.ScriviImpostazioni({}, u"<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori></Opzioni>"_qs);
    Avvia(kDottore);
    altra->Esegui(u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (9, 'Uffici', 3)"_qs);
    // Gives company 3 a ROSSI of its own. Without him the last check would pass simply because
    // there was nobody to hide.
    altra->Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (10, 'ROSSI GAMMA', 9, 3, 1)"_qs);
    main::TF_RicercaAzienda aziende(u"Studio"_qs);
    Cerca(aziende, u"SRL"_qs);
    EXPECT_EQ(Colonna(aziende, 0), QStringList{u"ALFA SRL"_qs});
    main::TF_RicercaDipendente dipendenti(u"Studio"_qs);
    Cerca(dipendenti, u"ROSSI"_qs);
    EXPECT_FALSE(Colonna(dipendenti, 0).join(u'|').contains(u"GAMMA"_qs));
}

TEST_F(Ricerca, TheFoundEmployeesShowWhole)
{
    CreaArchivi();
    Avvia(kAdmin);
    altra->Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'ALFA COSTRUZIONI MECCANICHE SRL' WHERE COD_AZI = 1"_qs);
    main::TF_RicercaDipendente w(u"Studio"_qs);
    w.show();
    Cerca(w, u"ROSSI"_qs);
    // An empty grid has no cut cells, so the row count is checked first to keep the next check
    // meaningful.
    ASSERT_EQ(w.Modello().rowCount(), 2);
    EXPECT_EQ(CelleTagliate(test::Controllo<QTableView>(w, u"ASG_Elenco"_qs)), QStringList());
}

TEST_F(Ricerca, GoingToAResultBringsTheMainWindowThere)
{
    CreaArchivi();
    Avvia(kAdmin);
    int scelta = core::PrimaScelta;
    const auto risposte = RispondiScelte([&](const QString &testo, const QStringList &scelte) {
        EXPECT_EQ(testo, u"Tipo di Ricerca"_qs);
        EXPECT_EQ(scelte, (QStringList{u"&Dipendente"_qs, u"&Azienda"_qs}));
        return scelta;
    });
    // Registered before the click, since the search window is modal and the click returns only
    // after it has closed.
    AlProssimoDialogo<main::TF_RicercaDipendente>([](main::TF_RicercaDipendente *d) {
        Cerca(*d, u"VERDI"_qs);
        test::Controllo<QPushButton>(*d, u"I_VaiADip"_qs)->click();
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_RicercaDipendente"_qs)->click();
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 2);
    EXPECT_EQ(finestra->LivelloCaricato(), 3);
    EXPECT_EQ(finestra->GetCodiceDipendenteSelezionato(), 2);
    EXPECT_EQ(finestra->CodiceAziendaSelezionata(), 1);
    EXPECT_EQ(finestra->CodiceRepartoSelezionato(), 5);

    // A double click asks first.
    scelta = core::PrimaScelta + 1;
    a.Messaggi().ImpostaRisposta(core::mbSi);
    AlProssimoDialogo<main::TF_RicercaAzienda>([this](main::TF_RicercaAzienda *d) {
        Cerca(*d, u"GAMMA"_qs);
        // Clears whatever the search left, so the comparison below sees only the question. The
        // answer Yes was set earlier because the question waits for it.
        a.Messaggi().Pulisci();
        d->ChiediVaiARecord();
        EXPECT_EQ(a.Messaggi().Testi(),
                  QStringList{u"Vuoi andare al'azienda correntemente selezionata \"GAMMA SRL\" ?"_qs});
    });
    finestra->Ricerca();
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 0);
    EXPECT_EQ(finestra->GetCodiceAziendaSelezionata(), 3);
}

} // namespace
