/*
 * Works the main window as a user does, by choosing rows and clicking commands, and compares the
 * windows opened, the messages, the lists on screen and the rows in the database. Crea makes the
 * archive and Avvia starts the window for one user; tabs 1 to 4 then hold companies, departments,
 * employees and visits, and the choice in one tab decides what the next one lists. The windows
 * that commands open are noted in finestre.aperte, and finestre.conferma says whether they save or
 * are cancelled. The connection altra changes data behind the window's back, as another
 * workstation would. Windows and messages pile up, so a test clears them before the step it wants
 * to look at.
 */
#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "shell/start/tests/ambienteavvio.h"

#include "core/base/sistema.h"
#include "core/db/dm_ostrel.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/griglieelenchi.h"
#include "services/lock.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// The questions are compared in full. A delete that is refused for lack of rights shows its
// refusal in place of the question, while one refused by a lock or by the settings shows the
// question first.
const QString kSicuroAzienda = u"Sei sicuro di voler cancellare l'Azienda selezionata?"_qs;
const QString kSicuroReparto = u"Sei sicuro di voler cancellare il Reparto selezionato?"_qs;
const QString kSicuroDipendente = u"Sei sicuro di voler cancellare il Dipendente selezionato?"_qs;
const QString kSicuroVisita = u"Sei sicuro di voler cancellare la Visita selezionata?"_qs;
const QString kNonAmministratore = u"Impossibile cancellare il record perchè l'utente non ha diritti amministrativi"_qs;
// Two refusals for exported data: this one is given for what lies inside an exported company, the
// next for the exported company itself.
const QString kEsportata = u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs;
const QString kEsportato = u"Impossibile accedere al record perchè è stato esportato (PORTATILE)."_qs;

// Tries six commands for three kinds of user and expects exactly one reaction from each: a window,
// a question or a refusal.
TEST_F(Comandi, RightsFollowTheUserKind)
{
    Crea();
    // The number of the command appears in the trace, so a failure names its cell: "admin 2" would
    // be the company delete.
    enum Comando { Nuova, Modifica, CancAzi, CancRep, CancDip, CancVis };
    struct Caso {
        Comando comando;
        QString atteso; // the first message, or the window opened
    };
    const QString nonConsentita = u"Funzione non consentita ad un utente che non ha diritti amministrativi."_qs;
    // New company is refused to the doctor alone, deleting a company is kept for the
    // administrator, and the secretary may delete nothing. The doctor deletes departments,
    // employees and visits like the administrator.
    const struct {
        const Utente *utente;
        QList<Caso> casi;
    } tabella[] = {
        {&kAdmin,
         {{Nuova, u"AZIENDE 0"_qs},
          {Modifica, u"AZIENDE 1"_qs},
          {CancAzi, kSicuroAzienda},
          {CancRep, kSicuroReparto},
          {CancDip, kSicuroDipendente},
          {CancVis, kSicuroVisita}}},
        {&kDottore,
         {{Nuova, nonConsentita},
          {Modifica, u"AZIENDE 1"_qs},
          {CancAzi, kNonAmministratore},
          {CancRep, kSicuroReparto},
          {CancDip, kSicuroDipendente},
          {CancVis, kSicuroVisita}}},
        {&kSegretaria,
         {{Nuova, u"AZIENDE 0"_qs},
          {Modifica, u"AZIENDE 1"_qs},
          {CancAzi, kNonAmministratore},
          {CancRep, kNonAmministratore},
          {CancDip, kNonAmministratore},
          {CancVis, kNonAmministratore}}},
    };
    for (const auto &riga : tabella) {
        // The same archive serves the three users in turn, so a record changed under one of them
        // would disturb the next.
        Avvia(*riga.utente);
        VaiAlleVisite();
        // No visit is chosen for the secretary; the delete is still expected to answer with the
        // missing right.
        if (riga.utente != &kSegretaria)
            SelezionaVisita(11);
        // Windows that open are cancelled, so NuovaAzienda adds no company and the choices made
        // above stay valid along the row.
        finestre.conferma = false;
        for (const Caso &caso : riga.casi) {
            SCOPED_TRACE(riga.utente->nome.toStdString() + " " + std::to_string(caso.comando));
            a.Messaggi().Pulisci();
            finestre.aperte.clear();
            // Every question is answered No: nothing is deleted by the table.
            a.Messaggi().ImpostaRisposta(core::mbNo);
            switch (caso.comando) {
            case Nuova:
                finestra->NuovaAzienda();
                break;
            case Modifica:
                Clicca(u"PSB_ModificaAzienda"_qs);
                break;
            case CancAzi:
                Clicca(u"PSB_CancellaAzienda"_qs);
                break;
            case CancRep:
                Clicca(u"PSB_CancellaReparto"_qs);
                break;
            case CancDip:
                Clicca(u"PSB_CancellaDipendente"_qs);
                break;
            case CancVis:
                Clicca(u"PSB_CancellaVisita"_qs);
                break;
            }
            // One list for both kinds of reaction. Its length counts too: a delete answered No
            // shows its question and nothing more, and a window that came with a message would
            // fail.
            const QStringList visti = finestre.aperte + a.Messaggi().Testi();
            EXPECT_EQ(visti, QStringList{caso.atteso});
        }
    }
    // The counts the archive began with: three companies, three departments, four employees and
    // three visits.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM AZIENDE"_qs), 3);
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM REPARTI"_qs), 3);
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), 4);
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM VISITE"_qs), 3);
}

// Two ways for a command to be refused: the slave mode, which closes new and delete whatever the
// record, and the export, which closes the exported company and its content.
TEST_F(Comandi, SlaveAndPortableStatesRefuse)
{
    const QString slave = u"Funzionalità non disponibile nella modalità Slave."_qs;
    const QString nuoveAziende = u"Non è possibile inserire nuove aziende quando si è in modalità PORTATILE o SLAVE."_qs;
    const QString nuoviReparti = u"Non è possibile inserire nuovi reparti quando si è in modalità SLAVE."_qs;
    {
        SCOPED_TRACE("slave");
        Crea();
        Avvia(kAdmin);
        // Set after the start, so the commands have to look at the flag when they run. It is a
        // global and is put back below, since the same window is used for the second half.
        core::ModalitaSlave = true;
        // Company 3 is not one of the exported ones, so a refusal here can come from the mode
        // alone.
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                  Riga(1, u"3"_qs, services::kColonnaCodiceAzienda));
        finestra->NuovaAzienda();
        Clicca(u"PSB_CancellaAzienda"_qs);
        // The test stays on the companies and has chosen no department; both department commands
        // still answer with the mode.
        finestra->NuovoReparto();
        Clicca(u"PSB_CancellaReparto"_qs);
        // The two inserts have texts of their own, while the two deletes share one.
        EXPECT_EQ(a.Messaggi().Testi(), (QStringList{nuoveAziende, slave, nuoviReparti, slave}));
        EXPECT_TRUE(finestre.aperte.isEmpty());
        core::ModalitaSlave = false;
    }
    // On the office installation company 2 is closed; its department too.
    a.Messaggi().Pulisci();
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"2"_qs, services::kColonnaCodiceAzienda));
    Clicca(u"PSB_ModificaAzienda"_qs);
    // Company 2 can still be chosen and its departments listed; what is closed is changing them.
    finestra->VaiAllaScheda(2);
    finestra->NuovoReparto();
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"7"_qs));
    Clicca(u"PSB_ModificaReparto"_qs);
    // The company's own edit names the record, the two department commands name the company it
    // belongs to.
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kEsportato, kEsportata, kEsportata}));
    EXPECT_TRUE(finestre.aperte.isEmpty());
}

// The reverse of the office side: with OFFLINE set, company 2 is the one being worked on and its
// edit opens, while new companies are refused.
TEST_F(Comandi, OnThePortableCopyExportedCompaniesOpen)
{
    Crea(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    Avvia(kAdmin);
    // Drops whatever the start had to say, so that the single refusal can be compared as the whole
    // list.
    a.Messaggi().Pulisci();
    finestra->NuovaAzienda();
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Non è possibile inserire nuove aziende quando si è in modalità PORTATILE o SLAVE."_qs});
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"2"_qs, services::kColonnaCodiceAzienda));
    Clicca(u"PSB_ModificaAzienda"_qs);
    EXPECT_EQ(finestre.aperte, QStringList{u"AZIENDE 2"_qs});
}

// After a new record is saved its list is loaded again, and the new row has to be the current one.
// The test goes down from company to department to employee, because each is created under the one
// chosen above it.
TEST_F(Comandi, NewRecordsAreSelectedInTheirReloadedList)
{
    Crea();
    Avvia(kAdmin);
    finestra->NuovaAzienda();
    ASSERT_EQ(finestre.aperte, QStringList{u"AZIENDE 0"_qs});
    // The label follows the chosen company, so the new name here shows that the new row was
    // selected.
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_Azienda"_qs)->text(), u"NUOVA SRL"_qs);
    // The three of the archive and the new one.
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziAtt"_qs)->text(), u"4 aziende attive"_qs);

    VaiAlleVisite();
    finestre.aperte.clear();
    finestra->VaiAllaScheda(2);
    a.Messaggi().Pulisci();
    // Belongs to the company chosen on the way to the visits, not to the one just created.
    finestra->NuovoReparto();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString();
    ASSERT_EQ(finestre.aperte, QStringList{u"REPARTI 0"_qs});
    // The window writes names in capitals.
    EXPECT_EQ(finestra->Modello(2).Testo(
                  test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs)->currentIndex().row(), 1),
              u"NUOVO"_qs);

    // A cancelled window adds nothing.
    finestre.conferma = false;
    // The new department is the current one now. Department 5 is chosen again so that the new
    // employee goes where the last count looks for him.
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"5"_qs));
    finestra->VaiAllaScheda(3);
    finestra->NuovoDipendente();
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), 4);
    finestre.conferma = true;
    a.Messaggi().Pulisci();
    finestra->NuovoDipendente();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString();
    EXPECT_EQ(finestra->Modello(3).Testo(
                  test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)->currentIndex().row(), 1),
              u"ZETA PIO"_qs);
    // The four employees of the archive are all in department 5, so the new one makes five.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_AZI = 1 AND COD_REP = 5"_qs), 5);
}

// Employee 3 has left the company. That brings a warning and not a refusal: the dialog opens and
// the visit can still be created.
TEST_F(Comandi, ANewVisitWarnsForALeftEmployeeAndOpensTheVisitWindow)
{
    Crea();
    Avvia(kAdmin);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
    finestra->VaiAllaScheda(2);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"5"_qs));
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"3"_qs));
    a.Messaggi().Pulisci();
    // A cancelled dialog creates nothing and opens nothing more.
    finestre.conferma = false;
    finestra->NuovaVisita();
    EXPECT_EQ(finestre.aperte, QStringList{u"TF_NuovaVisita"_qs});
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM VISITE"_qs), 3);

    finestre.conferma = true;
    finestre.aperte.clear();
    // The cancelled attempt went through the same employee, so its messages are removed before the
    // warning is compared.
    a.Messaggi().Pulisci();
    finestra->NuovaVisita();
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"ATTENZIONE!!! Lo stato del dipendentè NON è ATTIVO, MA LICENZIATO"_qs});
    // Two windows in order: the dialog that creates the visit, then the visit window on the new
    // record, told that the visit is new.
    EXPECT_EQ(finestre.aperte, (QStringList{u"TF_NuovaVisita"_qs, u"VISITE 40 reparto 5 nuova"_qs}));
    // Looks for employee and company with the code, so a visit filed under someone else would not
    // count.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM VISITE WHERE COD_VIS = 40 AND COD_DIP = 3 AND COD_AZI = 1 AND COD_ESA = 1"_qs),
              1);
}

// The employees tab is not loaded again on the way back from the visits: the commands
// rewrite the employee's latest-visit columns themselves.
TEST_F(Comandi, ANewOrDeletedVisitRewritesTheEmployeesLatestVisit)
{
    Crea();
    Avvia(kAdmin);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
    finestra->VaiAllaScheda(2);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"5"_qs));
    finestra->VaiAllaScheda(3);
    const int verdi = Riga(3, u"2"_qs);
    // The row number is used from here to the end of the test. It stays good because the list is
    // not loaded again, and -1 would mean that the employee is not there at all.
    ASSERT_GE(verdi, 0);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), verdi);
    // Column 6 shows the latest visit and is empty for an employee without one.
    EXPECT_EQ(finestra->Modello(3).Testo(verdi, 6), QString());
    finestra->NuovaVisita();
    // The cell has today's date as soon as the command returns, without a change of tab.
    EXPECT_EQ(finestra->Modello(3).Testo(verdi, 6), QDate::currentDate().toString(u"dd/MM/yyyy"_qs));

    finestra->VaiAllaScheda(4);
    // 40 is the code of the visit created above. It is the employee's only one, so deleting it
    // must empty the cell again instead of leaving an older date.
    SelezionaVisita(40);
    a.Messaggi().ImpostaRisposta(core::mbSi);
    Clicca(u"PSB_CancellaVisita"_qs);
    EXPECT_EQ(finestra->Modello(3).Testo(verdi, 6), QString());
}

// Deletes from the bottom up, visits, employee, department and company, and after each step checks
// the database and the row on screen. The levels build on each other, so the order of the steps
// matters for the counts.
TEST_F(Comandi, DeletesRunTheCascadeAndKeepTheListInStep)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    // Holds for the whole test: every question below is answered Yes.
    a.Messaggi().ImpostaRisposta(core::mbSi);

    // This year's medical visit: the company's last visit goes back to last year's.
    SelezionaVisita(11);
    Clicca(u"PSB_CancellaVisita"_qs);
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kSicuroVisita, u"Cancellazione effettuata"_qs}));
    // Riga answers -1 for a code that is not in the list.
    EXPECT_EQ(Riga(4, u"11"_qs, services::kColonnaCodiceVisita), -1);
    EXPECT_EQ(finestra->Modello(4).rowCount(), 2);
    // The company keeps the date of its last visit in a column of its own. It has to be worked out
    // again from the visits left, here 10 March of last year.
    EXPECT_EQ(altra->Seleziona(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).valore(0, 0).toDate(),
              QDate(QDate::currentDate().year() - 1, 3, 10));
    // The audiometry leaves the date alone; the last visit of the list leaves one empty row.
    for (int codice : {13, 12}) {
        SelezionaVisita(codice);
        Clicca(u"PSB_CancellaVisita"_qs);
    }
    // An emptied list keeps one blank row, so a row count of 1 does not mean that one record is
    // left; RigaVuota tells the two apart.
    EXPECT_EQ(finestra->Modello(4).rowCount(), 1);
    EXPECT_TRUE(finestra->Modello(4).RigaVuota(0));
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM VISITE"_qs), 0);

    // The employee goes with his history.
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"1"_qs));
    a.Messaggi().Pulisci();
    Clicca(u"PSB_CancellaDipendente"_qs);
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kSicuroDipendente, u"Cancellazione effettuata"_qs}));
    EXPECT_EQ(Riga(3, u"1"_qs), -1);
    // The employee's history rows are in another table and would be orphans if the delete stopped
    // at DIPENDENTI.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = 1"_qs), 0);

    // A department with its employees; then the company with its departments.
    finestra->VaiAllaScheda(2);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"5"_qs));
    Clicca(u"PSB_CancellaReparto"_qs);
    // One of the four employees went before, and the other three were in department 5, so no
    // employee is left.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), 0);
    EXPECT_EQ(Riga(2, u"5"_qs), -1);
    finestra->VaiAllaScheda(1);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
    a.Messaggi().Pulisci();
    Clicca(u"PSB_CancellaAzienda"_qs);
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kSicuroAzienda, u"Cancellazione effettuata"_qs}));
    // Department 6 had not been touched until now; it has to go together with its company.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM REPARTI WHERE COD_AZI = 1"_qs), 0);
    EXPECT_EQ(Riga(1, u"1"_qs, services::kColonnaCodiceAzienda), -1);
    // Three companies less one: the label is brought up to date by the delete itself.
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziAtt"_qs)->text(), u"2 aziende attive"_qs);
}

// Three settings forbid deleting a record that still has something below it, one for each of the
// upper levels. The refusal must leave the record in place, and a record with nothing below it
// must still go.
TEST_F(Comandi, SettingsRefuseDeletingRecordsWithChildren)
{
    Crea(u"UPDATE PERSONALIZZAZIONI SET NON_CANC_AZI_CON_DIP = 'S', NON_CANC_REP_CON_DIP = 'S', "
         "NON_CANC_DIP_CON_VIS = 'S'"_qs);
    Avvia(kAdmin);
    VaiAlleVisite();
    a.Messaggi().ImpostaRisposta(core::mbSi);
    // Goes from the employees up to the companies. Since every delete is refused, the children are
    // still there when the next level is tried.
    const struct {
        int livello;
        QString codice;
        QString comando; // the button
        QString rifiuto;
    } casi[] = {
        {3, u"1"_qs, u"PSB_CancellaDipendente"_qs,
         u"Non è possibile cancellare un dipendente che ha delle visite, perchè è stato impostato in Utilità -> "
         "Personalizzazioni."_qs},
        {2, u"5"_qs, u"PSB_CancellaReparto"_qs,
         u"Non è possibile cancellare un reparto che ha dei dipendenti, perchè è stato impostato in Utilità -> "
         "Personalizzazioni."_qs},
        {1, u"1"_qs, u"PSB_CancellaAzienda"_qs,
         u"Non è possibile cancellare un'azienda con dei reparti, perchè è stato impostato in Utilità -> "
         "Personalizzazioni."_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.livello);
        finestra->VaiAllaScheda(c.livello);
        QTableView *viste[] = {test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                               test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs),
                               test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)};
        // Levels count from 1 and the array from 0. The company list has its code in a column of
        // its own, the other two in column 0.
        Seleziona(viste[c.livello - 1], Riga(c.livello, c.codice, c.livello == 1 ? services::kColonnaCodiceAzienda : 0));
        a.Messaggi().Pulisci();
        Clicca(c.comando);
        // Message 0 is the question, answered Yes, and the refusal comes after it. value gives an
        // empty text when the second message is missing, so the check fails without reading past
        // the end.
        EXPECT_EQ(a.Messaggi().Testi().value(1), c.rifiuto);
        EXPECT_GE(Riga(c.livello, c.codice, c.livello == 1 ? services::kColonnaCodiceAzienda : 0), 0);
    }
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), 4);
    // Without children the same settings let the delete through.
    finestra->VaiAllaScheda(2);
    // Department 6 has no employees, so the setting has nothing to object to.
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"6"_qs));
    a.Messaggi().Pulisci();
    Clicca(u"PSB_CancellaReparto"_qs);
    EXPECT_EQ(a.Messaggi().Testi().value(1), u"Cancellazione effettuata"_qs);
}

// Opening a visit of an earlier year asks first. Visit 11 is of the current year and opens
// straight away; visit 12 is from last year.
TEST_F(Comandi, VisitOfAPreviousYearAsksBeforeOpening)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    const QString domanda =
        u"La visita che si sta modificando NON è dell'anno corrente.\r\nSi desidera continuare ugualmente?"_qs;
    SelezionaVisita(11);
    Clicca(u"PSB_ModificaVisita"_qs);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(finestre.aperte, QStringList{u"VISITE 11 reparto 5"_qs});
    // No and Yes on the same visit: the question is the same, and the window opens on Yes alone.
    for (const int risposta : {core::mbNo, core::mbSi}) {
        SCOPED_TRACE(risposta);
        finestre.aperte.clear();
        a.Messaggi().Pulisci();
        a.Messaggi().ImpostaRisposta(risposta);
        // Chosen again in each pass, so the second answer does not depend on what the first one
        // left selected.
        SelezionaVisita(12);
        Clicca(u"PSB_ModificaVisita"_qs);
        EXPECT_EQ(a.Messaggi().Testi(), QStringList{domanda});
        EXPECT_EQ(finestre.aperte.size(), risposta == core::mbSi ? 1 : 0);
        // The row is there again, still current.
        EXPECT_EQ(finestra->GetCodiceVisitaSelezionata(), 12);
    }
}

// Goes through the life of a record lock: held while a window is open, refused when another user
// has it, taken over when its process is dead, and failing when the table cannot be written.
// TABELLA_LOCK is read through Conta and changed through altra, outside the commands.
TEST_F(Comandi, LocksGuardOpeningAndDeleting)
{
    // Turns on the network installation, on which records are locked.
    Crea(u"UPDATE PERSONALIZZAZIONI SET INST_RETE = 'S'"_qs);
    Avvia(kAdmin);
    VaiAlleVisite();
    // Counts the lock rows of one record: 1 while it is held, 0 when it is free.
    const auto lock = [&](const QString &tabella, int codice) {
        return Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK WHERE TABELLA = '%1' AND CODICE = %2"_qs.arg(tabella).arg(codice));
    };

    // Held exactly while the window is open, also when it closes the next day; the visit
    // window's own lock passes for it.
    finestre.durante = [&] {
        EXPECT_EQ(lock(u"VISITE"_qs, 11), 1);
        // A second request from the same program for the same record is told that the lock is
        // already held, and is not refused. Were it refused, the visit window could not open on
        // the record that the command has just locked.
        const services::BloccoRecord proprio(u"VISITE"_qs, 11, QString());
        EXPECT_EQ(proprio.Risultato().esito, services::EsitoLock::GiaTenuto);
        // Moves the lock back one day, as if the window had stayed open past midnight. The release
        // has to find its row without relying on today's date, or the record would stay locked.
        altra->Esegui(u"UPDATE TABELLA_LOCK SET DAT_LOCK = DAT_LOCK - 1"_qs);
    };
    SelezionaVisita(11);
    Clicca(u"PSB_ModificaVisita"_qs);
    EXPECT_EQ(finestre.aperte.size(), 1);
    EXPECT_EQ(lock(u"VISITE"_qs, 11), 0);
    // Removed because its checks are about visit 11 and would fail for the windows opened further
    // down.
    finestre.durante = {};

    // Another user's lock refuses the opening and the delete, and no lock is taken for a delete.
    altra->Esegui(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE) "
                  "VALUES ('DIPENDENTI', 2, 'bruno', '%1', 'altro 1')"_qs.arg(QDate::currentDate().toString(Qt::ISODate)));
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"2"_qs));
    finestre.aperte.clear();
    a.Messaggi().Pulisci();
    // With Yes the delete goes past its question and really reaches the lock.
    a.Messaggi().ImpostaRisposta(core::mbSi);
    Clicca(u"PSB_ModificaDipendente"_qs);
    Clicca(u"PSB_CancellaDipendente"_qs);
    const QString bloccato = u"Impossibile accedere al record perchè è attualmente utilizzato dall'utente bruno."_qs;
    // Three messages from two commands: the edit is refused at once, the delete asks first and is
    // refused after the Yes.
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{bloccato, kSicuroDipendente, bloccato}));
    EXPECT_TRUE(finestre.aperte.isEmpty());
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_DIP = 2"_qs), 1);
    // Employee 4 is free and is deleted. The single row left in the table is bruno's, so the
    // delete has left no lock behind.
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"4"_qs));
    Clicca(u"PSB_CancellaDipendente"_qs);
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs), 1);

    // A lock of this user and host left by a dead process is taken over.
    altra->Esegui(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE) "
                  "VALUES ('DIPENDENTI', 3, 'admin', '%1', '%2 4194305')"_qs.arg(QDate::currentDate().toString(Qt::ISODate), core::GetNomeComputer()));
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"3"_qs));
    finestre.aperte.clear();
    Clicca(u"PSB_DocDip"_qs);
    // The window opens in spite of the row already there: the user and the computer are this
    // program's own, and the process that wrote it no longer runs.
    EXPECT_EQ(finestre.aperte, QStringList{u"DIPENDENTI 3 documenti"_qs});
    // The lock taken over is released like one of its own, so the leftover row is gone as well.
    EXPECT_EQ(lock(u"DIPENDENTI"_qs, 3), 0);

    // A lock table that cannot be written: a message, and no window.
    altra->Esegui(u"CREATE EXCEPTION E_LOCK 'tabella dei lock in sola lettura'"_qs);
    // Makes each insert into the lock table fail, while reading it still works.
    altra->Esegui(u"CREATE TRIGGER T_LOCK FOR TABELLA_LOCK BEFORE INSERT AS BEGIN EXCEPTION E_LOCK; END"_qs);
    // This workstation sees the trigger once it no longer keeps statements on the table.
    core::DM_Ostrel->IBDB_Ostrel.LiberaIstruzioni();
    finestre.aperte.clear();
    a.Messaggi().Pulisci();
    Clicca(u"PSB_ModificaDipendente"_qs);
    // One message, of the error kind: the failure is not taken for a record in use, and the window
    // must not open without its lock.
    EXPECT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_EQ(a.Messaggi().Messaggi().value(0).tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(finestre.aperte.isEmpty());
}

// Each list's edit and delete are refused under another user's lock on the list's own table,
// and only there.
TEST_F(Comandi, EachListsEditAndDeleteAreRefusedUnderALockOnItsTable)
{
    // Records are locked on a network installation.
    Crea(u"UPDATE PERSONALIZZAZIONI SET INST_RETE = 'S'"_qs);
    // The window starts after the setting is in place; the lists are then opened down to the
    // visits, the level of the first case.
    Avvia(kAdmin);
    VaiAlleVisite();
    // One list with the record to lock, its choice, edit and delete as functions, and a query that
    // tells whether the record is still there.
    struct Caso {
        int scheda;
        QString tabella;
        int codice;
        std::function<void()> seleziona, modifica, cancella;
        QString conta; // the record's rows
    };
    // The functions look up row and table when they are called and not when the list is built, so
    // they still find the record after a tab has been loaded again. The cases climb from the
    // visits to the companies.
    const QList<Caso> casi = {
        {4, u"VISITE"_qs, 11, [&] { SelezionaVisita(11); }, [&] { Clicca(u"PSB_ModificaVisita"_qs); },
         [&] { Clicca(u"PSB_CancellaVisita"_qs); }, u"SELECT COUNT(*) FROM VISITE WHERE COD_VIS = 11"_qs},
        {3, u"DIPENDENTI"_qs, 1,
         [&] { Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"1"_qs)); },
         [&] { Clicca(u"PSB_ModificaDipendente"_qs); }, [&] { Clicca(u"PSB_CancellaDipendente"_qs); },
         u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_DIP = 1"_qs},
        {2, u"REPARTI"_qs, 5,
         [&] { Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"5"_qs)); },
         [&] { Clicca(u"PSB_ModificaReparto"_qs); }, [&] { Clicca(u"PSB_CancellaReparto"_qs); },
         u"SELECT COUNT(*) FROM REPARTI WHERE COD_REP = 5"_qs},
        {1, u"AZIENDE"_qs, 1,
         [&] {
             Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                       Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
         },
         [&] { Clicca(u"PSB_ModificaAzienda"_qs); }, [&] { Clicca(u"PSB_CancellaAzienda"_qs); },
         u"SELECT COUNT(*) FROM AZIENDE WHERE COD_AZI = 1"_qs},
    };
    const QString bloccato = u"Impossibile accedere al record perchè è attualmente utilizzato dall'utente bruno."_qs;
    a.Messaggi().ImpostaRisposta(core::mbSi);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tabella.toStdString());
        // Leaves one lock at a time, so a refusal can come from nothing but the table under test.
        altra->Esegui(u"DELETE FROM TABELLA_LOCK"_qs);
        altra->Esegui(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE) "
                      "VALUES ('%1', %2, 'bruno', '%3', 'altro 1')"_qs.arg(c.tabella)
                          .arg(c.codice)
                          .arg(QDate::currentDate().toString(Qt::ISODate)));
        // The visits are already loaded when the first case runs, so the tab is changed just for
        // the others.
        if (finestra->LivelloCaricato() != c.scheda)
            finestra->VaiAllaScheda(c.scheda);
        c.seleziona();
        finestre.aperte.clear();
        a.Messaggi().Pulisci();
        c.modifica();
        // Chosen again so that the delete starts from the same row whatever the refused edit did
        // to the selection.
        c.seleziona();
        c.cancella();
        EXPECT_TRUE(finestre.aperte.isEmpty()) << finestre.aperte.join(u' ').toStdString();
        // The refused edit, then the question and the refused delete. An ASSERT, because the
        // positions read below have a meaning only with exactly three messages.
        ASSERT_EQ(a.Messaggi().Testi().size(), 3) << a.Messaggi().Testi().join(u'|').toStdString();
        EXPECT_EQ(a.Messaggi().Testi().value(0), bloccato);
        EXPECT_EQ(a.Messaggi().Testi().value(2), bloccato);
        // The record itself has survived the Yes.
        EXPECT_EQ(Conta(c.conta), 1);
    }
    // A lock on another table refuses nothing.
    altra->Esegui(u"UPDATE TABELLA_LOCK SET TABELLA = 'REPARTI'"_qs);
    finestre.aperte.clear();
    // The lock left by the last case has code 1 and now names the departments. Company 1 is still
    // chosen and has the same code, so the table name alone makes the difference and the edit
    // opens.
    Clicca(u"PSB_ModificaAzienda"_qs);
    EXPECT_EQ(finestre.aperte, QStringList{u"AZIENDE 1"_qs});
}

// A record deleted by someone else is still on screen until a command touches it. The edit or
// delete then takes the row out of the list, opens no window and does not claim to have deleted
// anything.
TEST_F(Comandi, ARecordGoneElsewhereLeavesTheList)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    // Another workstation deletes the visit, then the department 6 and company 3.
    altra->Esegui(u"DELETE FROM VISITE WHERE COD_VIS = 13"_qs);
    // The row can still be chosen, because the list was loaded before the record went.
    SelezionaVisita(13);
    Clicca(u"PSB_ModificaVisita"_qs);
    EXPECT_EQ(Riga(4, u"13"_qs, services::kColonnaCodiceVisita), -1);
    finestra->VaiAllaScheda(2);
    altra->Esegui(u"DELETE FROM REPARTI WHERE COD_REP = 6"_qs);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"6"_qs));
    // Yes to the question, so the delete goes on and finds nothing to delete.
    a.Messaggi().ImpostaRisposta(core::mbSi);
    Clicca(u"PSB_CancellaReparto"_qs);
    EXPECT_EQ(Riga(2, u"6"_qs), -1);
    finestra->VaiAllaScheda(1);
    altra->Esegui(u"DELETE FROM AZIENDE WHERE COD_AZI = 3"_qs);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"3"_qs, services::kColonnaCodiceAzienda));
    Clicca(u"PSB_ModificaAzienda"_qs);
    EXPECT_EQ(Riga(1, u"3"_qs, services::kColonnaCodiceAzienda), -1);
    EXPECT_TRUE(finestre.aperte.isEmpty());
    // Covers the department above: its row goes, but without the message of a completed delete.
    EXPECT_FALSE(a.Messaggi().Testi().contains(u"Cancellazione effettuata"_qs));
}

// Commands take the record from the code stored behind the cell. A row without one counts as
// nothing chosen, and the commands do nothing and say nothing.
TEST_F(Comandi, ARowWithoutACodeIsNoSelection)
{
    Crea();
    Avvia(kAdmin);
    // The code travels in its role: the cell's text is not read back.
    const int riga = Riga(1, u"3"_qs, services::kColonnaCodiceAzienda);
    // Empties the stored code and leaves the text "3" in the cell, so a command that read the text
    // would still find company 3 and fail the test.
    finestra->Modello(1).ImpostaDato(riga, services::kColonnaCodiceAzienda, services::RuoloCodice, {});
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs), riga);
    a.Messaggi().Pulisci();
    Clicca(u"PSB_ModificaAzienda"_qs);
    Clicca(u"PSB_CancellaAzienda"_qs);
    EXPECT_TRUE(finestre.aperte.isEmpty());
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
}

// Enter and the double click run the edit of the list they happen in. Three lists are tried, and
// the record in each window's name shows which edit ran.
TEST_F(Comandi, DoubleClickAndEnterEditTheLoadedList)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    SelezionaVisita(11);
    QTest::keyClick(test::Controllo<QTableView>(*finestra, u"ASG_DatiVisiteEsami"_qs), Qt::Key_Return);
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"2"_qs));
    // The signal is sent directly with the current cell, which spares working out where the cell
    // lies on the screen.
    emit test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)
        ->doubleClicked(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)->currentIndex());
    // The departments' tab runs its own edit (the window left without saving).
    finestre.conferma = false;
    finestra->VaiAllaScheda(2);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, u"6"_qs));
    QTest::keyClick(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Qt::Key_Return);
    // One window for each action, in order; a key that reached two edits would add an entry.
    EXPECT_EQ(finestre.aperte, (QStringList{u"VISITE 11 reparto 5"_qs, u"DIPENDENTI 2"_qs, u"REPARTI 6"_qs}));
}

// With several doctors in one installation the visits list is filtered by the signature. The
// doctor sees visit 11 and, through the company, visit 13, but not visit 12; the administrator's
// list is not filtered.
TEST_F(Comandi, ADoctorOfSeveralReachesOnlyTheVisitsHeSigned)
{
    // Written before the start, which is when the settings are read.
    a.ScriviImpostazioni({}, u"<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori></Opzioni>"_qs);
    Crea();
    Avvia(kDottore);
    VaiAlleVisite();
    // The row checks below look at tab 4, so it has to be the loaded one.
    ASSERT_EQ(finestra->LivelloCaricato(), 4);
    // 13 has no signature: the company's signing doctor is his.
    EXPECT_GE(Riga(4, u"11"_qs, services::kColonnaCodiceVisita), 0);
    EXPECT_GE(Riga(4, u"13"_qs, services::kColonnaCodiceVisita), 0);
    EXPECT_EQ(Riga(4, u"12"_qs, services::kColonnaCodiceVisita), -1);
    // The administrator sees them all.
    Avvia(kAdmin);
    VaiAlleVisite();
    EXPECT_GE(Riga(4, u"12"_qs, services::kColonnaCodiceVisita), 0);
}

// The job role of several employees can be changed together only if they share one. The dialog
// then opens once and the choice is written for all of them; otherwise a message lists who has
// which.
TEST_F(Comandi, ChangeOfJobRoleNeedsOneSharedJobRole)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    finestra->VaiAllaScheda(3);
    const auto selezionaDipendenti = [&](const QStringList &codici) {
        // Adds one whole row after another to an emptied selection. Without the Select flag each
        // row would not join the ones before it.
        test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)->clearSelection();
        for (const QString &c : codici)
            test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)
                ->selectionModel()
                ->select(finestra->Modello(3).index(Riga(3, c), 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // The choice the dialog will give back when the command opens it.
    finestre.mansione = u"CARRELLISTA"_qs;
    // Two welders; a welder and one without history (a single line agrees with itself).
    for (const QStringList &codici : {QStringList{u"1"_qs, u"2"_qs}, QStringList{u"1"_qs, u"4"_qs}}) {
        SCOPED_TRACE(codici.join(u',').toStdString());
        finestre.aperte.clear();
        selezionaDipendenti(codici);
        finestra->CambiaMansioneDipendenti();
        EXPECT_EQ(finestre.aperte, QStringList{u"TF_Cambia_Mansione"_qs});
        for (const QString &c : codici) {
            // Column 4 of the list shows the job role, and has to change without a new load.
            EXPECT_EQ(finestra->Modello(3).Testo(Riga(3, c), 4), u"CARRELLISTA"_qs);
            // Written for both: a new history row with the job role.
            EXPECT_EQ(Conta(u"SELECT FIRST 1 MANSION FROM DIP_STORICO WHERE COD_DIP = %1 ORDER BY DAT_STO DESC"_qs.arg(c)),
                      3);
        }
    }
    finestre.aperte.clear();
    a.Messaggi().Pulisci();
    // Employee 1 was changed in the loop above and employee 3 was not, so the two now differ.
    selezionaDipendenti({u"1"_qs, u"3"_qs});
    finestra->CambiaMansioneDipendenti();
    EXPECT_TRUE(finestre.aperte.isEmpty());
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_EQ(a.Messaggi().Messaggi()[0].testo,
              u"I dipendenti selezionati NON hanno tutti la stessa mansione.\r\nPer ulteriori informazioni clicca sul "
              "bottone Dettagli."_qs);
    // One line for each employee with name and job role. NERI comes before ROSSI although employee
    // 1 was selected first, so the lines do not follow the order of selection.
    EXPECT_EQ(a.Messaggi().Messaggi()[0].dettagli, u"NERI LUCA MAGAZZINIERE\r\nROSSI MARIO CARRELLISTA"_qs);
}

// Follows a print from the chosen row to the window that makes it: first the request built from
// the window's state, then the dispatcher that picks the window by kind.
TEST_F(Comandi, PrintsAreHandedOver)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"2"_qs));
    finestra->ImpostaStampaSelezionata(7);
    // The list, the text and the number are passed in; the kind and the record codes come from the
    // window's own selection.
    const std::optional<documents::RichiestaStampaDocumento> r = finestra->RichiestaStampa({1, 3}, u"testo"_qs, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->griglia, test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs));
    EXPECT_EQ(r->proprietario, finestra.get());
    // Company 1, department 5 and employee 2 are the current choices on the way down to tab 3. The
    // visit is 0 because the employees' tab is the one in use, even though the visits had been
    // loaded before.
    EXPECT_EQ(std::tuple(r->tipo, r->azienda, r->reparto, r->dipendente, r->visita, r->cartella, r->comePdf),
              std::tuple(7, 1, 5, 2, 0, u"testo"_qs, true));
    EXPECT_EQ(r->dipendentiSelezionati, (QList<int>{1, 3}));
    // The dispatcher opens the kind's window over the main window, on the company alone.
    finestre.aperte.clear();
    // Same arguments as the request above, but this window is given the company alone: department
    // 5 and employee 2 arrive as 0.
    finestra->StampaDaLista({1, 3}, u"testo"_qs, 2);
    EXPECT_EQ(finestre.aperte,
              QStringList{u"TF_StampaAutocertificazioneTitoli azienda 1 reparto 0 dipendente 0 visita 0"_qs});

    // A visit kind reaches its window with every code; the dispatcher tells a kind whose
    // print is still to come (the grid health report, its steps not installed here).
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"1"_qs));
    // The visits have to be those of employee 1, so he is chosen before the change of tab.
    finestra->VaiAllaScheda(4);
    SelezionaVisita(11);
    finestra->ImpostaStampaSelezionata(8);
    finestre.aperte.clear();
    finestra->StampaDaLista();
    // From the visits' tab the request is complete, down to visit 11.
    EXPECT_EQ(finestre.aperte, QStringList{u"TF_StampaIdoneita azienda 1 reparto 5 dipendente 1 visita 11"_qs});
    finestra->ImpostaStampaSelezionata(45);
    a.Messaggi().Pulisci();
    finestre.aperte.clear();
    finestra->StampaDaLista();
    EXPECT_TRUE(finestre.aperte.isEmpty());
    // A kind without a window still answers the user: one message, and nothing opened.
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{core::MessaggioFunzioneNonDisponibile});
}

} // namespace
