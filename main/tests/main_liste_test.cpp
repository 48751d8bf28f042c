/*
 * Drives the main window through its lists of companies, departments, employees and visits, and
 * checks what the user sees in each. The fixture fills an archive, logs a user in and shows the
 * window. The tests then select rows, move between tabs and read the result back from the models,
 * the labels, the tab index and the recorded messages. Tabs build on one another, so a test that
 * needs visits first picks a company, then a department, then one employee. The last tests leave
 * the window out and check how the grid's delegate draws, measures and colours a cell.
 */
#include "main/f_main.h"
#include "shell/start/tests/ambienteavvio.h"

#include "core/base/interruttori.h"
#include "core/files/cartelle.h"
#include "core/identity/interruttori_installazione.h"
#include "services/modellogriglia.h"
#include "services/widgets/delegatogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/interruttoridiprova.h"

#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// The switches as the program answers them, registered where a test needs them.
core::InterruttoriInstallazione interruttoriInstallazione;

// Two companies, one department of the first with two working employees.
const char *const kDati[] = {
    "DELETE FROM TABELLE WHERE TABELLA = 'STATO DEL DIPENDENTE'",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30021, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S')",
    "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (1, 'ALFA SRL', 'S', 'Dr. Bianchi')",
    "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'Alfa Bis', 'N')",
    "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (5, 'Officina', 1)",
    "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (1, 'ROSSI MARIO', 5, 1, 1)",
    "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (2, 'VERDI ANNA', 5, 1, 1)",
};

// What the demo practice holds besides: long names and notes, job roles in bold, a full visit.
const char *const kDatiDemo[] = {
    "UPDATE AZIENDE SET TEL_AZI = '070 1234567', EMAIL = 'amministrazione@officinemeccanichesarde.it', AZI_NOT = "
    "'Sopralluogo annuale da concordare con il responsabile del servizio di prevenzione', DAT_INS = '2019-04-01', "
    "DAT_ULT_VIS = '2025-10-14', PRS_VIS = '2026-10-14' WHERE COD_AZI = 1",
    "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'COSTRUZIONI MECCANICHE E CARPENTERIA DEL "
    "SULCIS SRL', 'S')",
    "UPDATE REPARTI SET DES_REP = 'Officina meccanica e carpenteria pesante' WHERE COD_REP = 5",
    "DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'MANSIONI', 'SCADENZE', 'IDONEITA'' DIPENDENTE')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, 'ESAMI', 1, 'VISITA MEDICA', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30031, 'MANSIONI', 1, 'ADDETTO ALLA "
    "SALDATURA E ALLA CARPENTERIA', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30041, 'SCADENZE', 1, 'ANNUALE', 'S')",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30011, 'IDONEITA'' DIPENDENTE', 1, "
    "'IDONEO CON PRESCRIZIONI', 'S')",
    "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, ULT_DES_MAN) VALUES (1, 1, '2020-01-01', 1, "
    "'turni notturni')",
    "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT, COD_MAN, COD_SCA, DAT_SCAD, PESO, NOTE) "
    "VALUES (11, 1, 1, 1, '2025-05-01', 1, 1, 1, '2026-05-01', 82, 'Rivalutare udito al prossimo controllo')",
};

// Owns the archive and the window of one test. Tests call Avvia first, with the rows the window is
// to find, and the destructor closes the window while the archive is still there.
class ListePrincipali : public ::testing::Test
{
protected:
    // The order matters: the company list is loaded by the first showing, so the settings and rows
    // must be in the archive before the window is made. With dati false the archive holds no
    // companies, which the tests of empty lists rely on.
    void Avvia(const Utente &utente, bool dati = true, const QString &dottore = {}, const QString &impostazioni = {})
    {
        a.CreaArchivio(u"Studio.fdb"_qs, {utente}, impostazioni);
        // The block ends the life of this connection handle before the window starts on the same
        // archive.
        if (dati) {
            auto db = a.Apri(u"Studio.fdb"_qs);
            for (const char *sql : kDati)
                db->Esegui(QString::fromUtf8(sql));
        }
        finestra = std::make_unique<main::TF_Main>();
        AvviaCome(*finestra, utente.nome, u"Studio"_qs, dottore);
        ASSERT_TRUE(shell::ProgrammaAvviato);
        finestra->show();
    }
    // Takes a row counted from 0 as the view shows it. ClearAndSelect with Rows leaves exactly one
    // whole row selected and makes it current, so an earlier multiple selection, such as the one
    // from selectAll, is gone.
    void Seleziona(QTableView *vista, int riga)
    {
        vista->selectionModel()->setCurrentIndex(vista->model()->index(riga, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Runs before the members are destroyed, so the archive and its message recorder still exist.
    // The answer is set before the close, so that a question asked on closing finds a reply. A
    // test that never called Avvia has no window to close.
    ~ListePrincipali() override
    {
        if (finestra) {
            a.Messaggi().ImpostaRisposta(core::mbSi);
            finestra->close();
        }
    }

    // The grid as the user sees it: one line a row, every column as wide as its content and title.
    void ControllaSuUnaRiga(QTableView *vista)
    {
        // Several grids pass through this check in one test, so a failure has to say which one it
        // was.
        SCOPED_TRACE(vista->objectName().toStdString());
        ASSERT_TRUE(vista->isVisible());
        (void)vista->grab();
        EXPECT_FALSE(vista->wordWrap());
        // QTableView makes its sizeHintForColumn protected, while QAbstractItemView has it public.
        // Calling through the base pointer compiles and still reaches the table's own override.
        const QAbstractItemView *base = vista;
        // The limit for one line of text: with a line spacing of 17 it is 34, so a row of 24
        // passes and one holding two lines does not.
        const int dueRighe = 2 * vista->fontMetrics().lineSpacing();
        QStyleOptionViewItem opzione;
        opzione.initFrom(vista);
        for (int c = 0; c < vista->model()->columnCount(); ++c) {
            // A hidden column reports a width of 0 and would fail the comparisons below.
            if (vista->isColumnHidden(c))
                continue;
            // The contents and the title are measured separately, because either of them can be
            // the wider one.
            EXPECT_GE(vista->columnWidth(c), base->sizeHintForColumn(c)) << "column " << c;
            EXPECT_GE(vista->columnWidth(c), vista->horizontalHeader()->sectionSizeHint(c)) << "title of " << c;
            // Asks the delegate for the height each cell wants. A line break kept in a text would
            // show here even if the row itself had been given a fixed height.
            for (int r = 0; r < vista->model()->rowCount(); ++r)
                EXPECT_LT(vista->itemDelegate()->sizeHint(opzione, vista->model()->index(r, c)).height(), dueRighe)
                    << "row " << r << " column " << c;
        }
        // The heights the rows really have, which the delegate's hints alone do not prove.
        for (int r = 0; r < vista->model()->rowCount(); ++r)
            EXPECT_LT(vista->rowHeight(r), dueRighe) << "row " << r;
    }
    // The label's name is the grid's name after a fixed prefix, so "ASG_Dati" looks up
    // "L_TitoloASG_Dati". A missing label and an invisible one both give "(hidden)", which makes a
    // comparison fail with a readable text instead of following a null pointer.
    QString TitoloSopra(const char *griglia) const
    {
        const auto *titolo = finestra->findChild<QLabel *>(u"L_Titolo"_qs + QString::fromLatin1(griglia));
        return titolo && titolo->isVisible() ? titolo->text() : u"(hidden)"_qs;
    }

    // Declared before the window so that it is destroyed after it.
    AmbienteAvvio a;
    std::unique_ptr<main::TF_Main> finestra;
};

TEST_F(ListePrincipali, FirstShowingLoadsTheCompaniesAndWritesTheStartUpLog)
{
    Avvia(kAmministratore, false);
    const services::TModelloGriglia &m = finestra->Modello(1);
    EXPECT_EQ(m.Titolo(), u"Aziende"_qs);
    EXPECT_EQ(m.columnCount(), 16);
    // With no company in the archive the model still counts one row, so rowCount alone does not
    // tell an empty list from a list of one.
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziAtt"_qs)->text(), u"0 aziende attive"_qs);
    // By the time the window is shown the start-up trace is finished and no longer held; its lines
    // are looked for in the log file instead.
    EXPECT_FALSE(finestra->TracciaAvvio().has_value());
    const QByteArray log = InstallazioneDiProva::LeggiFile(core::GetCartellaTemp() + u"Avvio.log"_qs);
    EXPECT_TRUE(log.startsWith("Inizio : "));
    EXPECT_TRUE(log.contains("Inizio di FormShow: "));
    // The trim drops the final line break, otherwise the last piece of the split would be empty.
    EXPECT_TRUE(log.trimmed().split('\n').last().startsWith("Dopo di ASG_Dati.EndUpDate : "));
}

TEST_F(ListePrincipali, TabsLoadTheirListsAndRefuseWithoutASelection)
{
    Avvia(kAmministratore);
    // Of the two companies one has ATTIVA 'N', so both are listed but one is counted.
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziAtt"_qs)->text(), u"1 aziende attive"_qs);
    ASSERT_EQ(finestra->Modello(1).rowCount(), 2);
    // The keyboard search takes the upper-case name, not the mixed-case one.
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs), 1);
    // Row 1 is company 2. Starting from there, the search has to move the selection for the check
    // after the three keys to find company 1.
    EXPECT_EQ(finestra->GetCodiceAziendaSelezionata(), 2);
    finestra->TastoGriglia(1, u'a', 0);
    finestra->TastoGriglia(1, u'l', 10);
    finestra->TastoGriglia(1, u'f', 20);
    EXPECT_EQ(finestra->GetCodiceAziendaSelezionata(), 1);
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_Azienda"_qs)->text(), u"ALFA SRL"_qs);
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziDipAtt"_qs)->text(), u"   2 dipendenti attivi"_qs);

    // No department chosen: the employees tab refuses from the companies tab.
    finestra->VaiAllaScheda(3);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"E' necessario selezionare prima un Reparto."_qs});
    // VaiAllaScheda counts tabs from 1 and currentIndex from 0, so tab 1 is index 0. A refused
    // move leaves the index where it was.
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 0);
    // The recorder keeps its texts until it is cleared; without this the next check would also see
    // the refusal above.
    a.Messaggi().Pulisci();

    finestra->VaiAllaScheda(2);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(finestra->LivelloCaricato(), 2);
    ASSERT_EQ(finestra->Modello(2).Testo(0, 1), u"Officina"_qs);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), 0);
    finestra->VaiAllaScheda(3);
    EXPECT_EQ(finestra->LivelloCaricato(), 3);
    EXPECT_EQ(finestra->Modello(3).rowCount(), 2);

    // Two employees selected: no visits.
    test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)->selectAll();
    finestra->VaiAllaScheda(4);
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"E' necessario selezionare SOLO 1 DIPENDENTE per poter visualizzare le visite."_qs});
    // Still on index 2, the employees, because the move to tab 4 was refused.
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 2);
    a.Messaggi().Pulisci();
    // Replaces the double selection with the second employee alone, whose code is 2.
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), 1);
    finestra->VaiAllaScheda(4);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(finestra->LivelloCaricato(), 4);
    EXPECT_EQ(finestra->CodiceDipendenteSelezionato(), 2);
    EXPECT_EQ(finestra->Modello(4).columnCount(), 14);
}

TEST_F(ListePrincipali, TheTabGuardSendsTheUserBackToTheListLeft)
{
    Avvia(kAmministratore);
    // Only a company is chosen here. No department or employee is selected during the cases below,
    // which is what makes each of the moves fail.
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs), 0);
    const struct {
        int da, verso;
        QString messaggio;
    } casi[] = {
        {1, 3, u"E' necessario selezionare prima un Reparto."_qs},
        {1, 4, u"E' necessario selezionare prima un Dipendente."_qs},
        {2, 4, u"E' necessario selezionare prima un Dipendente."_qs},
    };
    // The cases run in this order on one window, and the last starts from tab 2. The window is
    // therefore left on the departments, where the steps after the loop pick up.
    for (const auto &caso : casi) {
        // Shows the case as two digits: 13 is the move from tab 1 to tab 3.
        SCOPED_TRACE(caso.da * 10 + caso.verso);
        finestra->VaiAllaScheda(caso.da);
        ASSERT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), caso.da - 1);
        // Read after arriving on the starting tab and before the refused move, so that the
        // comparison below covers the refused move alone.
        const int livello = finestra->LivelloCaricato();
        // Drops whatever getting to the starting tab may have recorded, so that the list must hold
        // exactly one refusal.
        a.Messaggi().Pulisci();
        finestra->VaiAllaScheda(caso.verso);
        EXPECT_EQ(a.Messaggi().Testi(), QStringList{caso.messaggio});
        EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), caso.da - 1);
        // The tab returned to keeps its list; nothing further was loaded.
        EXPECT_FALSE(finestra->Modello(caso.da).RigaVuota(0));
        EXPECT_EQ(finestra->LivelloCaricato(), livello);
        // A refused move must not leave the tabs disabled, or the user could not go on.
        EXPECT_TRUE(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->isEnabled());
    }
    // Through the departments and the employees the visits open.
    a.Messaggi().Pulisci();
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), 0);
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), 0);
    finestra->VaiAllaScheda(4);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString();
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 3);
    EXPECT_EQ(finestra->LivelloCaricato(), 4);
}

// The secretary may open departments and employees. The refusal comes at the visits, with one
// employee properly selected, so it cannot be mistaken for the message about a missing selection.
TEST_F(ListePrincipali, ASecretaryGetsTheSensitiveDataRefusal)
{
    Avvia(Utente{u"segr"_qs, u"pw"_qs, core::tuSegretaria});
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs), 0);
    finestra->VaiAllaScheda(2);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), 0);
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), 0);
    a.Messaggi().Pulisci();
    finestra->VaiAllaScheda(4);
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi, perchè sono "
                          "contenuti dati sensibili."_qs});
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 2);
}

TEST_F(ListePrincipali, EachListsArrowShowsTheOrderItsLoadGave)
{
    Avvia(kAmministratore);
    // Gives the column and the direction of the arrow as a pair, so one comparison checks both.
    const auto freccia = [](QTableView *vista) {
        const QHeaderView *h = vista->horizontalHeader();
        return std::pair{h->sortIndicatorSection(), h->sortIndicatorOrder()};
    };
    // Companies come in name order.
    EXPECT_EQ(freccia(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)), std::pair(3, Qt::AscendingOrder));
    // The user's sort moves the arrow; the next load puts it back where the rows are.
    test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(freccia(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)), std::pair(2, Qt::AscendingOrder));
    test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(freccia(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)), std::pair(2, Qt::DescendingOrder));
    // Company 2 comes second in name order, so finding it in row 0 shows that the rows moved along
    // with the arrow.
    EXPECT_EQ(finestra->Modello(1).Testo(0, 3), u"Alfa Bis"_qs);
    // Loading again restores the name order and with it the arrow on column 3, whatever the user
    // had sorted by.
    finestra->CaricaAziende(false);
    EXPECT_EQ(freccia(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)), std::pair(3, Qt::AscendingOrder));

    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs), 0);
    finestra->VaiAllaScheda(2);
    EXPECT_EQ(freccia(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs)), std::pair(1, Qt::AscendingOrder));
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), 0);
    finestra->VaiAllaScheda(3);
    EXPECT_EQ(freccia(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)),
              std::pair(1, Qt::AscendingOrder));
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), 0);
    finestra->VaiAllaScheda(4);
    // Visits, the latest first.
    EXPECT_EQ(freccia(test::Controllo<QTableView>(*finestra, u"ASG_DatiVisiteEsami"_qs)),
              std::pair(0, Qt::DescendingOrder));
}

// The one row the empty company list counts does not pass for a selected company.
TEST_F(ListePrincipali, NoCompanyNoDepartments)
{
    Avvia(kAmministratore, false);
    finestra->VaiAllaScheda(2);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"E' necessario selezionare prima l'Azienda."_qs});
    EXPECT_EQ(test::Controllo<QTabWidget>(*finestra, u"PC_Tabs"_qs)->currentIndex(), 0);
}

TEST_F(ListePrincipali, RefreshButtonsOfANetworkInstallationReloadTheirList)
{
    // The network setting is written while the archive is created, before the window starts on it.
    Avvia(kAmministratore, true, {}, u"UPDATE PERSONALIZZAZIONI SET INST_RETE = 'S'"_qs);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_AggiornaAzienda"_qs)->isVisibleTo(finestra.get()));
    ASSERT_EQ(finestra->Modello(1).rowCount(), 2);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs), 1);
    // Another workstation adds a company in front of the selected one.
    a.Apri(u"Studio.fdb"_qs)->Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'AAA SPA', 'S')"_qs);
    // The insert went straight to the archive, so the window's list stays at two until the button
    // reloads it.
    EXPECT_EQ(finestra->Modello(1).rowCount(), 2);
    test::Controllo<QPushButton>(*finestra, u"PSB_AggiornaAzienda"_qs)->click();
    EXPECT_EQ(finestra->Modello(1).rowCount(), 3);
    // The reload keeps the row number and not the company. The rows are now AAA SPA, ALFA SRL and
    // Alfa Bis, so row 1 has gone from Alfa Bis to ALFA SRL.
    EXPECT_EQ(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)->currentIndex().row(), 1) << "the same row number";
    // AAA SPA and ALFA SRL are active, Alfa Bis is not.
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziAtt"_qs)->text(), u"2 aziende attive"_qs);
}

// The counterpart of the network test: nothing sets INST_RETE here, so none of the four buttons
// may be offered.
TEST_F(ListePrincipali, RefreshButtonsAreHiddenOnASingleWorkstation)
{
    Avvia(kAmministratore, false);
    for (QPushButton *p : {test::Controllo<QPushButton>(*finestra, u"PSB_AggiornaAzienda"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_AggiornaReparto"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_AggiornaDipendente"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_AggiornaVisita"_qs)})
        EXPECT_FALSE(p->isVisibleTo(finestra.get())) << p->objectName().toStdString();
}

TEST_F(ListePrincipali, AnOwnerNamedMorvediSeesTheLastVisitDateInsteadOfTheCount)
{
    a.ScriviImpostazioni({}, u"<Titolare><Nome>Studio Morvedi</Nome></Titolare>"
                             "<Confronti><IsClienteMorvedi>Morvedi</IsClienteMorvedi></Confronti>"_qs);
    // Registered after the settings are written and before the window starts, since the label is
    // already in its other form at the first showing. The object has namespace scope, so the
    // pointer handed over stays valid for the whole test.
    core::RegistraFornitoreInterruttori(&interruttoriInstallazione);
    Avvia(kAmministratore);
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziAtt"_qs)->text(), u" data ultima vis."_qs) << "no visits yet";
    auto db = a.Apri(u"Studio.fdb"_qs);
    db->Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS) VALUES (1, 1, 1, '2026-03-04')"_qs);
    db->Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS) VALUES (2, 1, 2, '2025-11-20')"_qs);
    // The visits were added behind the window's back, so the label has to be worked out again.
    finestra->AggiornaContaAziendeAttive();
    // The latest date wins, not the last visit entered: visit 1 is of 4 March 2026, visit 2 of 20
    // November 2025. The label writes the day first.
    EXPECT_EQ(test::Controllo<QLabel>(*finestra, u"L_AziAtt"_qs)->text(), u"04/03/2026 data ultima vis."_qs);
    // Switches the answers off again so that they do not carry over into the next test.
    test::SpegniInterruttori();
}

TEST_F(ListePrincipali, WithoutASavedLayoutEveryListShowsItsRowsOnOneLineUncut)
{
    Avvia(kAmministratore);
    {
        auto db = a.Apri(u"Studio.fdb"_qs);
        for (const char *sql : kDatiDemo)
            db->Esegui(QString::fromUtf8(sql));
    }
    // The longer texts were written after the first showing, so the companies must be loaded again
    // before their widths are measured.
    ASSERT_TRUE(finestra->CaricaAziende(false));
    ControllaSuUnaRiga(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs));
    // Fitting the columns to their contents may widen the name column but not take it below 275.
    EXPECT_GE(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)->columnWidth(3), 275)
        << "the company name keeps its set width";
    EXPECT_EQ(TitoloSopra("ASG_Dati"), u"Aziende"_qs);

    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs), 0);
    ASSERT_EQ(finestra->GetCodiceAziendaSelezionata(), 1);
    finestra->VaiAllaScheda(2);
    ControllaSuUnaRiga(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs));
    EXPECT_EQ(TitoloSopra("ASG_DatiReparti"), u"Reparti"_qs);

    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), 0);
    finestra->VaiAllaScheda(3);
    // Row 0 must be the employee with visit 11, because the steps below open the visits of that
    // row.
    ASSERT_EQ(finestra->Modello(3).Testo(0, 1), u"ROSSI MARIO"_qs);
    ControllaSuUnaRiga(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs));
    EXPECT_EQ(TitoloSopra("ASG_DatiDipendenti"), u"Dipendenti -     (*) Dati ultima visita medica"_qs);

    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), 0);
    finestra->VaiAllaScheda(4);
    ASSERT_EQ(finestra->LivelloCaricato(), 4);
    EXPECT_EQ(finestra->GetCodiceVisitaSelezionata(), 11);
    ControllaSuUnaRiga(test::Controllo<QTableView>(*finestra, u"ASG_DatiVisiteEsami"_qs));
    // The last of the list's 14 columns is hidden, so the width check above passed over it.
    EXPECT_TRUE(test::Controllo<QTableView>(*finestra, u"ASG_DatiVisiteEsami"_qs)->isColumnHidden(13));
    EXPECT_EQ(TitoloSopra("ASG_DatiVisiteEsami"), u"Visite"_qs);
}

TEST_F(ListePrincipali, SavedColumnWidthsComeBackWithTheList)
{
    Avvia(kAmministratore);
    QHeaderView *aziende = test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)->horizontalHeader();
    EXPECT_EQ(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs)->contextMenuPolicy(), Qt::CustomContextMenu);
    // An unusual width, easily told from one the list would work out by itself.
    aziende->resizeSection(1, 333);
    finestra->SalvaLarghezzeGriglia();
    EXPECT_TRUE(QFile::exists(core::GetCartellaUtenteApplicazione() + u"GrigliaAziende.ini"_qs));
    // Only the loaded list is saved.
    EXPECT_FALSE(QFile::exists(core::GetCartellaUtenteApplicazione() + u"GrigliaReparti.ini"_qs));
    // Moves the column away from the saved width. Without this the check at the end would pass
    // even if the load restored nothing.
    aziende->resizeSection(1, 50);
    ASSERT_TRUE(finestra->CaricaAziende(false));
    EXPECT_EQ(aziende->sectionSize(1), 333);
}

// One piece of text as it reached the style, with the two font traits the markup can change.
struct TestoDisegnato {
    QString testo;
    bool grassetto = false;
    bool corsivo = false;
};

// Keeps every text the grid hands to the style, with the font it is drawn in.
class StileCheRegistra : public QProxyStyle
{
public:
    // The path of a cell drawn whole by the style: text and font are in the option. A cell whose
    // option carries no text is left out, so a delegate that empties the option and draws the
    // pieces itself does not leave blank entries.
    void drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *cella = qstyleoption_cast<const QStyleOptionViewItem *>(opzione);
            cella && elemento == CE_ItemViewItem && !cella->text.isEmpty())
            disegnati.append({cella->text, cella->font.bold(), cella->font.italic()});
        QProxyStyle::drawControl(elemento, opzione, painter, widget);
    }
    // The path of text drawn piece by piece. There is no option here, so bold and italic are read
    // from the font the painter has at that moment, before the base class draws.
    void drawItemText(QPainter *painter, const QRect &area, int allineamento, const QPalette &tavolozza, bool attivo,
                      const QString &testo, QPalette::ColorRole ruolo) const override
    {
        disegnati.append({testo, painter->font().bold(), painter->font().italic()});
        QProxyStyle::drawItemText(painter, area, allineamento, tavolozza, attivo, testo, ruolo);
    }
    // Mutable because the drawing functions that fill it are const in QStyle.
    mutable QList<TestoDisegnato> disegnati;
};

// The cells' options as the grid itself makes them.
struct VistaConOpzioni : QTableView {
    using QTableView::initViewItemOption;
};

// Sets up a small grid with one marked-up cell, drawn through the recording style. DipingiCella
// paints that cell alone, and Tutti joins what the style received.
class DelegatoGrigliaPrincipale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m.ImpostaIntestazione(u"Dipendenti"_qs, {u"S."_qs, u"Dipendente"_qs, u"Mansione Dipend."_qs});
        riga = m.AggiungiRiga();
        m.ImpostaTesto(riga, 1, u"ROSSI MARIO"_qs);
        // Holds one of each kind of markup: a bold word, plain text, a line break and an italic
        // word.
        m.ImpostaTesto(riga, 2, u"<b>MAGAZZINIERE</b> turni<br><i>notte</i>"_qs);
        // Neither setStyle nor setModel takes ownership, so the fixture keeps both objects alive.
        vista.setStyle(stile.get());
        vista.setModel(&m);
        delegato = new services::DelegatoGriglia(1, {}, &vista);
        vista.setItemDelegate(delegato);
        vista.setTextElideMode(Qt::ElideRight);
    }
    // Paints the job-role cell alone, as wide as asked, on an image.
    void DipingiCella(int larghezza)
    {
        // Each painting starts from an empty record, so two widths can be compared within one
        // test.
        stile->disegnati.clear();
        QImage immagine(larghezza, 30, QImage::Format_ARGB32);
        QPainter painter(&immagine);
        QStyleOptionViewItem opzione;
        // The view fills in its font, palette, elide mode and itself as the widget, which is how
        // the delegate can find the recording style. The rectangle is set afterwards, since it
        // belongs to the image and not to the grid.
        vista.initViewItemOption(&opzione);
        opzione.rect = QRect(0, 0, larghezza, 30);
        delegato->paint(&painter, opzione, m.index(riga, 2));
    }
    // Joins the pieces with nothing between them, so a space in the result was really drawn.
    QString Tutti() const
    {
        QString t;
        for (const TestoDisegnato &d : stile->disegnati)
            t += d.testo;
        return t;
    }

    // Members are destroyed from the last to the first. Style and model stand before the view
    // because the view keeps pointers to both.
    std::unique_ptr<StileCheRegistra> stile = std::make_unique<StileCheRegistra>();
    services::TModelloGriglia m;
    VistaConOpzioni vista;
    services::DelegatoGriglia *delegato = nullptr;
    int riga = 0;
};

TEST_F(DelegatoGrigliaPrincipale, AMarkedUpCellShowsBoldAndItalicOnOneLineWithoutItsTags)
{
    // Wide enough for the text to fit uncut.
    DipingiCella(600);
    ASSERT_FALSE(stile->disegnati.isEmpty());
    EXPECT_FALSE(Tutti().contains(u'<')) << Tutti().toStdString();
    // The line break comes out as a space, which keeps "turni" and "notte" apart on the single
    // line.
    EXPECT_EQ(Tutti(), u"MAGAZZINIERE turni notte"_qs);
    // The count is asserted before the indexes below are used.
    ASSERT_EQ(stile->disegnati.size(), 4);
    EXPECT_TRUE(stile->disegnati[0].grassetto);
    EXPECT_FALSE(stile->disegnati[1].grassetto);
    EXPECT_TRUE(stile->disegnati[3].corsivo);

    // A narrow column cuts the text on the right.
    DipingiCella(70);
    // At 70 pixels the text does not fit. The last piece drawn must end with the ellipsis
    // character, and cutting must not bring a tag back.
    EXPECT_FALSE(Tutti().contains(u'<'));
    ASSERT_FALSE(stile->disegnati.isEmpty());
    EXPECT_TRUE(stile->disegnati.last().testo.endsWith(QChar(0x2026))) << Tutti().toStdString();

    // Its width hint leaves room for the bold piece.
    QStyleOptionViewItem opzione;
    vista.initViewItemOption(&opzione);
    // Bold letters are usually wider, so the word is measured in bold and the rest in the normal
    // font. A hint taken from the normal font alone could come out too narrow and cut the cell.
    QFont grassetto = vista.font();
    grassetto.setBold(true);
    EXPECT_GE(delegato->sizeHint(opzione, m.index(riga, 2)).width(),
              QFontMetrics(grassetto).horizontalAdvance(u"MAGAZZINIERE"_qs)
                  + QFontMetrics(vista.font()).horizontalAdvance(u" turni notte"_qs));
}

TEST_F(DelegatoGrigliaPrincipale, NoCellOfTheGridDrawsATag)
{
    // A table paints just the cells inside its viewport, so the view is made large enough and its
    // columns fitted before the grab.
    vista.resize(700, 120);
    vista.resizeColumnsToContents();
    (void)vista.grab();
    // Both texts must have been recorded first; with nothing drawn the loop below would pass
    // without checking anything.
    EXPECT_TRUE(Tutti().contains(u"ROSSI MARIO"_qs));
    EXPECT_TRUE(Tutti().contains(u"MAGAZZINIERE"_qs));
    for (const TestoDisegnato &d : stile->disegnati)
        EXPECT_FALSE(d.testo.contains(u'<')) << d.testo.toStdString();
}

struct DelegatoAperto : services::DelegatoGriglia {
    using DelegatoGriglia::DelegatoGriglia;
    using DelegatoGriglia::initStyleOption;
};

// A filler that coloured a cell or set its bold is drawn so; other cells keep the rows'
// colours and the bold column.
TEST(DelegatoGrigliaRuoli, TheCellsOwnColourAndBoldWinOverTheRows)
{
    // Three cells for three cases: column 0 has its own colour and bold, column 1 has bold set to
    // false, and column 2 has nothing set.
    services::TModelloGriglia m;
    m.ImpostaIntestazione({}, {u"A"_qs, u"B"_qs, u"C"_qs});
    const int r = m.AggiungiRiga();
    m.ImpostaDato(r, 0, services::RuoloColore, 0xFF0000u);
    m.ImpostaDato(r, 0, services::RuoloGrassetto, true);
    // Column 1 is the one the delegate is told to draw in bold. A stored false must still win, so
    // it has to be told apart from no value at all.
    m.ImpostaDato(r, 1, services::RuoloGrassetto, false);
    DelegatoAperto d(1, {});
    QStyleOptionViewItem colorata, senzaGrassetto, normale;
    d.initStyleOption(&colorata, m.index(r, 0));
    d.initStyleOption(&senzaGrassetto, m.index(r, 1));
    d.initStyleOption(&normale, m.index(r, 2));
    // QColor built from a plain RGB number ignores the alpha bits and is opaque, so 0xFF0000 is
    // compared as full red.
    EXPECT_EQ(colorata.backgroundBrush.color(), QColor(0xFF0000));
    EXPECT_TRUE(colorata.font.bold());
    EXPECT_FALSE(senzaGrassetto.font.bold());
    // The expected colour comes from the row colouring function itself, so the check holds
    // whatever palette that function uses.
    EXPECT_EQ(normale.backgroundBrush.color(), QColor(QRgb(services::ColoraRigheGriglia(r, 2, 1).rgb)));
    EXPECT_FALSE(normale.font.bold());
}

} // namespace
