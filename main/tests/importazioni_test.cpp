// The bulk imports, the forms and Allegato 3B menus, the department spreadsheet and the
// drug-test report of the main window.
#include "main/f_main.h"
#include "main/tests/finestramain.h"

#include "core/base/globali.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/excel.h"
#include "shell/start/f_login.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/sceltaditest.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Expected as the first message of a company import that gets past the mode check. The tests below
// look for the outcome in the message after it.
const QString kAvvisoAziende = u"Per l'importazione massiva delle aziende è necessario prendere contatti con "
                               u"l'assistenza per essere informati sul formato e struttura dei file da importare."_qs;
// The employee counterpart, likewise expected first, so the import's result sits at index 1 when
// exactly two messages were shown.
const QString kAvvisoDipendenti = u"Per l'importazione massiva di dipendenti è necessario prendere contatti con "
                                  u"l'assistenza per essere informati sul formato e struttura dei file da importare."_qs;

// Adds to Comandi what an import test needs: an answer for the open dialog that outlives the call
// setting it up, a note of the filters asked for, and a way to read and trigger pop-up menus.
class Importazioni : public Comandi
{
protected:
    // Chiudi runs while the switches and the slave mode are still those the test ran with.
    // ModalitaSlave is a global that some tests leave true, so without the reset it would carry
    // over into the next test. m_apri is destroyed after this body, so its timer still exists
    // during Chiudi.
    ~Importazioni() override
    {
        Chiudi();
        SpegniInterruttori();
        core::ModalitaSlave = false;
    }
    // Walks down to the employee list of a department of company 1. The order matters: the
    // department row is looked up after tab 2 is opened for the chosen company. Messages raised on
    // the way are cleared last, so callers can count those of their own click from zero.
    void VaiAiDipendenti(int reparto)
    {
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                  Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
        finestra->VaiAllaScheda(2);
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, QString::number(reparto)));
        finestra->VaiAllaScheda(3);
        a.Messaggi().Pulisci();
    }
    // The file the import's open dialog is answered with (cancelled when empty), its filters noted.
    void Scegli(const QString &file)
    {
        // The file is captured by value because Scegli returns before the dialog opens. Assigning
        // m_apri drops the previous answer, so the last call wins. The filters are not cleared
        // here: they pile up over several calls, and an empty list at the end of a test means that
        // no open dialog was answered.
        m_apri = RispondiApriFile([this, file](const QString &filtro) {
            filtri.append(filtro);
            return file;
        });
    }
    // Compares the text of each cell in the grid of that level and stops at an exact match, so the
    // tests do not depend on the column in which a name is shown.
    bool ListaMostra(int livello, const QString &testo)
    {
        const services::TModelloGriglia &m = finestra->Modello(livello);
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.columnCount(); ++c)
                if (m.Testo(r, c) == testo)
                    return true;
        return false;
    }
    // The entries of the next pop-up menu; the one named is triggered.
    QStringList Menu(QPushButton *pulsante, const QString &scelta = {}, QString *nome = nullptr,
                     QStringList *disabilitate = nullptr)
    {
        QStringList voci;
        // Stopped on return, so that a click that pops nothing up leaves nothing behind.
        QTimer attesa;
        attesa.setSingleShot(true);
        // click() does not return while the menu is open, so the work is done from a zero timer
        // that fires inside the menu's own event loop. The captures by reference hold because the
        // timer is a local declared after the list and is destroyed before it.
        QObject::connect(&attesa, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // With no pop-up active the list stays empty, which is how a test sees that a button
            // refused to show its menu.
            if (!menu)
                return;
            if (nome)
                *nome = menu->objectName();
            QAction *daEseguire = nullptr;
            for (QAction *voce : menu->actions()) {
                voci << voce->text();
                if (disabilitate && !voce->isEnabled())
                    disabilitate->append(voce->text());
                if (voce->text() == scelta)
                    daEseguire = voce;
            }
            // The menu is closed before the action is triggered, so a window opened by the action
            // does not come up beneath an active pop-up. The action still exists at this point,
            // and its handler runs to the end inside click(): callers can check its effects as
            // soon as Menu returns.
            menu->close();
            if (daEseguire)
                daEseguire->trigger();
        });
        attesa.start(0);
        pulsante->click();
        return voci;
    }
    QStringList filtri;

private:
    std::unique_ptr<QTimer> m_apri;
};

// Two separate reasons lead to the same refusal: the OFFLINE column, set before the window starts,
// and the global slave mode, set on a running window. The column goes back to 'N' before the
// second half, so that the slave mode alone explains the second refusal.
TEST_F(Importazioni, CompaniesAreRefusedOnThePortableCopyAndTheSlave)
{
    const QString rifiuto = u"Non è possibile importare le aziende quando si è in modalità Offline o Slave."_qs;
    Crea(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    Avvia(kAdmin);
    Scegli(u"/non/chiamato.xlsx"_qs);
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportaAzi"_qs)->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{rifiuto});

    altra->Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'N'"_qs);
    Avvia(kAdmin);
    Scegli(u"/non/chiamato.xlsx"_qs);
    core::ModalitaSlave = true;
    a.Messaggi().Pulisci();
    Clicca(u"PSB_ImportaAzi"_qs);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{rifiuto});
    // Scegli was armed in both halves and the filters were not cleared between them, so this one
    // check shows that neither click got as far as the open dialog.
    EXPECT_TRUE(filtri.isEmpty());
}

TEST_F(Importazioni, CompaniesComeFromTheSpreadsheetAndTheListIsReloaded)
{
    Crea();
    Avvia(kAdmin);
    // No file: said, and the list read again all the same (a company added meanwhile shows).
    altra->Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (4, 'DELTA SRL', 'S')"_qs);
    Scegli(QString());
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportaAzi"_qs)->click();
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kAvvisoAziende, u"File non selezionato"_qs}));
    EXPECT_EQ(filtri, QStringList{u"Excel File (*.xls *.xlsx)"_qs});
    EXPECT_GE(Riga(1, u"4"_qs, services::kColonnaCodiceAzienda), 0);

    // A file that is no spreadsheet is named and nothing is inserted.
    const QString rotto = a.Installazione().Cartella() + u"aziende.xlsx"_qs;
    InstallazioneDiProva::ScriviFile(rotto, "non un foglio");
    Scegli(rotto);
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportaAzi"_qs)->click();
    // An ASSERT, because the next line reads index 1 and would run past the end of a shorter list.
    ASSERT_EQ(a.Messaggi().Testi().size(), 2);
    EXPECT_TRUE(a.Messaggi().Testi()[1].startsWith(u"Il file aziende.xlsx non è un foglio nel formato atteso: "_qs))
        << a.Messaggi().Testi()[1].toStdString();
    // Four is DELTA plus the three companies the test database starts with, so the failed import
    // left no row behind.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM AZIENDE"_qs), 4);

    // A header, then one company a row.
    documents::TExcel foglio;
    ASSERT_TRUE(foglio.CreaNuovo());
    QStringList intestazione, riga;
    // The sheet is 26 columns wide with the unused cells empty. Positions count from 0: the name
    // goes in 0, the town in 3 and the province in 4.
    for (int c = 0; c < 26; ++c) {
        intestazione << u"C%1"_qs.arg(c);
        riga << QString();
    }
    riga[0] = u"OMEGA SPA"_qs;
    riga[3] = u"ASTI"_qs;
    riga[4] = u"AT"_qs;
    const QString file = a.Installazione().Cartella() + u"nuove.xlsx"_qs;
    ASSERT_TRUE(foglio.ScriviRighe(1, 1, {intestazione, riga}));
    ASSERT_TRUE(foglio.SalvaConNome(file));
    // Has to exist before the click, since it collects the paths the window asks to open, here the
    // import's log.
    RegistratoreAperture aperture;
    Scegli(file);
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportaAzi"_qs)->click();
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM AZIENDE WHERE NOM_AZI = 'OMEGA SPA'"_qs), 1);
    // Two rows were written to the sheet and the counts are 1 and 0: the header is neither
    // inserted nor counted as a failure.
    EXPECT_TRUE(a.Messaggi().Testi().contains(u"Procedura di caricamento aziende ultimata\n\n"
                                              u"Aziende inserite......:1\nAziende non inserite..:0"_qs))
        << a.Messaggi().Testi().join(u" | "_qs).toStdString();
    EXPECT_EQ(aperture.Percorsi(), QStringList{core::GetCartellaTemp() + u"processo_caricamento_aziende.log"_qs});
    // The import assigns the company code itself, so the code is read back by name and then looked
    // up in the grid to prove that the list was reloaded.
    const qint64 omega = Conta(u"SELECT COD_AZI FROM AZIENDE WHERE NOM_AZI = 'OMEGA SPA'"_qs);
    EXPECT_GE(Riga(1, QString::number(omega), services::kColonnaCodiceAzienda), 0);
}

TEST_F(Importazioni, EmployeesAreRefusedOnTheSlaveAndForAnExportedCompany)
{
    Crea();
    Avvia(kAdmin);
    Scegli(u"/non/chiamato.csv"_qs);
    core::ModalitaSlave = true;
    a.Messaggi().Pulisci();
    Clicca(u"PSB_ImportaDipendenti"_qs);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Funzionalità non attiva in modalità Slave."_qs});
    // Put back before the second half, otherwise the slave refusal would come first and hide the
    // one for the exported company.
    core::ModalitaSlave = false;

    // Company 2 is the one the test database marks as exported. Selecting it is enough for the
    // refusal: no department is chosen and no open dialog appears.
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"2"_qs, services::kColonnaCodiceAzienda));
    finestra->VaiAllaScheda(2);
    a.Messaggi().Pulisci();
    Clicca(u"PSB_ImportaDipendenti"_qs);
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs});
    EXPECT_TRUE(filtri.isEmpty());
}

TEST_F(Importazioni, EmployeesComeFromTheTextFileIntoTheDepartment)
{
    Crea();
    Avvia(kAdmin);
    VaiAiDipendenti(6);
    QStringList domande;
    // Captured by reference in the answer below, so the table of cases further down changes the
    // button pressed by assigning this variable, without installing a new answer.
    int scelta = core::PrimaScelta; // "&CSV"
    const auto risposte = RispondiScelte([&](const QString &testo, const QStringList &scelte) {
        domande << testo + u" "_qs + scelte.join(u'/');
        return scelta;
    });
    const QString file = a.Installazione().Cartella() + u"dipendenti.csv"_qs;
    // One line with 20 fields and no header: unlike in the spreadsheets, the first line is already
    // an employee. Neither the company nor the department is in the file.
    InstallazioneDiProva::ScriviFile(file, "BLU PIETRO;M;ASTI;AT;15/03/1970;BLUPTR70C15A479X;ASTI;AT;Via Roma 1;0141;"
                                           ";;;;;01/02/2001;SALDATORE;italiana;;\r\n");
    RegistratoreAperture aperture;
    Scegli(file);
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportaDipendenti"_qs)->click();
    EXPECT_EQ(domande, QStringList{u"Tipo di importazione? &CSV/&Excel"_qs});
    EXPECT_EQ(filtri, QStringList{u"CSV File (*.csv)"_qs});
    // Company 1 and department 6 come from the rows selected in the window. The department starts
    // out empty, so the count is exactly the one line of the file.
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_REP = 6 AND COD_AZI = 1"_qs), 1);
    ASSERT_FALSE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(a.Messaggi().Testi().front(), kAvvisoDipendenti);
    EXPECT_TRUE(a.Messaggi().Testi().back().startsWith(
        u"Procedura di caricamento dipendenti ultimata\n\nDipendenti inseriti......:1\n"_qs))
        << a.Messaggi().Testi().back().toStdString();
    EXPECT_EQ(aperture.Percorsi(), QStringList{core::GetCartellaTemp() + u"processo_caricamento_dipendenti.log"_qs});
    EXPECT_TRUE(ListaMostra(3, u"BLU PIETRO"_qs));

    // No file, or a file that is no spreadsheet: nothing is inserted.
    struct Caso {
        int scelta;
        QString file;
        QString filtro;
        QString ultimo;
    };
    // The last case hands the text file to the Excel choice: the refusal must come from the
    // content, since the dialog's answer is passed on whatever its extension. Its expected text is
    // a prefix, because a reason follows the colon.
    const Caso casi[] = {
        {core::PrimaScelta, QString(), u"CSV File (*.csv)"_qs, u"File non selezionato"_qs},
        {core::PrimaScelta + 1, QString(), u"Excel File (*.xls *.xlsx)"_qs, u"File non selezionato"_qs},
        {core::PrimaScelta + 1, file, u"Excel File (*.xls *.xlsx)"_qs,
         u"Il file dipendenti.csv non è un foglio nel formato atteso: "_qs},
    };
    for (const Caso &c : casi) {
        scelta = c.scelta;
        // Scegli keeps adding to this list, so without clearing it the comparison would also see
        // the filters of earlier cases.
        filtri.clear();
        Scegli(c.file);
        a.Messaggi().Pulisci();
        test::Controllo<QPushButton>(*finestra, u"PSB_ImportaDipendenti"_qs)->click();
        EXPECT_EQ(filtri, QStringList{c.filtro});
        ASSERT_EQ(a.Messaggi().Testi().size(), 2) << c.filtro.toStdString();
        EXPECT_EQ(a.Messaggi().Testi()[0], kAvvisoDipendenti);
        EXPECT_TRUE(a.Messaggi().Testi()[1].startsWith(c.ultimo)) << a.Messaggi().Testi()[1].toStdString();
        EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_REP = 6"_qs), 1);
    }
}

// A sheet of a header and one employee a row, every cell text.
QString FoglioDipendenti(const QString &file, int colonne, std::initializer_list<std::pair<int, QString>> celle)
{
    // Both rows have the same width, which is what the import's column check looks at, and the
    // cells not named by the caller stay empty. A position in celle has to be below colonne.
    QStringList intestazione(colonne, u"intestazione"_qs), riga(colonne);
    // The leading apostrophe marks the cell as text. It does not belong to the value: the test
    // below expects ROSSI MARIO in the database without it.
    for (const auto &[colonna, valore] : celle)
        riga[colonna] = u'\'' + valore;
    documents::TExcel foglio;
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot be used
    // in a function that returns a QString.
    EXPECT_TRUE(foglio.CreaNuovo());
    EXPECT_TRUE(foglio.ScriviRighe(1, 1, {intestazione, riga}));
    EXPECT_TRUE(foglio.SalvaConNome(file));
    return file;
}

TEST_F(Importazioni, EmployeesComeFromTheSpreadsheetInTheInstallationsLayout)
{
    Crea();
    Avvia(kAdmin);
    const QString cartella = a.Installazione().Cartella();
    // The hospital's short layout starts with the department and ends at an empty surname;
    // the main one needs 20 columns and starts with the surname.
    const QString corto = FoglioDipendenti(cartella + u"corto.xlsx"_qs, 18,
                                           {{1, u"ROSSI"_qs}, {2, u"MARIO"_qs}, {7, u"M"_qs}});
    const QString lungo = FoglioDipendenti(cartella + u"lungo.xlsx"_qs, 20,
                                           {{0, u"VERDI"_qs}, {1, u"ANNA"_qs}, {2, u"F"_qs}});
    struct Caso {
        bool ospedale;
        QString file;
        QString inserito; // empty: refused
    };
    // The same 18-column file is refused with the switch off, being short of 20 columns, and
    // accepted with it on. So the layout follows the installation's switch and is not guessed from
    // the file.
    const Caso casi[] = {
        {false, corto, QString()},
        {true, corto, u"ROSSI MARIO"_qs},
        {false, lungo, u"VERDI ANNA"_qs},
    };
    const auto risposte = RispondiScelte([](const QString &, const QStringList &) { return core::PrimaScelta + 1; });
    for (const Caso &c : casi) {
        // The window is not started again between cases, so the switch has to be read when the
        // import runs and not just at start-up.
        AccendiInterruttori(
            [&c](core::Interruttore i) { return c.ospedale && i == core::Interruttore::ClienteOspedale; });
        VaiAiDipendenti(6);
        // The earlier cases leave their employees in the database, so a refusal is checked against
        // the count taken just before the click and not against a fixed number.
        const qint64 prima = Conta(u"SELECT COUNT(*) FROM DIPENDENTI"_qs);
        RegistratoreAperture aperture;
        Scegli(c.file);
        test::Controllo<QPushButton>(*finestra, u"PSB_ImportaDipendenti"_qs)->click();
        const QString nome = QFileInfo(c.file).fileName();
        ASSERT_EQ(a.Messaggi().Testi().size(), 2) << nome.toStdString();
        if (c.inserito.isEmpty()) {
            EXPECT_TRUE(
                a.Messaggi().Testi()[1].startsWith(u"Il file "_qs + nome + u" non è un foglio nel formato atteso: "_qs))
                << a.Messaggi().Testi()[1].toStdString();
            EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), prima);
            EXPECT_TRUE(aperture.Percorsi().isEmpty());
            continue;
        }
        EXPECT_TRUE(a.Messaggi().Testi()[1].startsWith(
            u"Procedura di caricamento dipendenti ultimata\n\nDipendenti inseriti......:1\n"_qs))
            << a.Messaggi().Testi()[1].toStdString();
        // The surname and the name are two cells in the sheet but one column in the table: ROSSI
        // and MARIO are stored as ROSSI MARIO. The empty department cell of the short layout does
        // not matter, the selected department 6 is used.
        EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_REP = 6 AND COD_AZI = 1 AND NOM_DIP = '%1'"_qs.arg(
                      c.inserito)),
                  1)
            << c.inserito.toStdString();
        EXPECT_EQ(aperture.Percorsi(),
                  QStringList{core::GetCartellaTemp() + u"processo_caricamento_dipendenti.log"_qs});
        EXPECT_TRUE(ListaMostra(3, c.inserito));
    }
}

// Takes the place of the receiver that shows documents: it keeps the paths handed over for preview
// and drops print requests, so no viewer is started during the test.
struct ConsegnaDiProva final : core::ConsegnaDocumenti {
    QStringList mostrati;
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        mostrati.append(percorso);
    }
    void StampaFileDocumento(const QString &) override { }
};

TEST_F(Importazioni, FormsMenuOpensTheStandardPageOrThePersonalForms)
{
    Crea();
    Avvia(kAdmin);
    core::ConsegnaDocumenti *prima = core::GetConsegnaDocumenti();
    ConsegnaDiProva consegna;
    core::RegistraConsegnaDocumenti(&consegna);
    const QString cartella = core::GetCartellaModulistica();
    // The folder is removed to get the missing-folder message. Both entries are still expected to
    // be enabled: the folder is checked when Standard is chosen and not when the menu is built.
    QDir(cartella).removeRecursively();
    QString nome;
    QStringList disabilitate;
    a.Messaggi().Pulisci();
    EXPECT_EQ(
        Menu(test::Controllo<QPushButton>(*finestra, u"PSB_Modulistica"_qs), u"Standard"_qs, &nome, &disabilitate),
        (QStringList{u"Standard"_qs, u"Personale"_qs}));
    EXPECT_EQ(nome, u"PUP_Modulistica"_qs);
    EXPECT_TRUE(disabilitate.isEmpty());
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"La cartella "_qs + cartella
                                                + u" non esiste! Contattare l'assistenza per maggiori informazioni."_qs});
    EXPECT_TRUE(consegna.mostrati.isEmpty());

    ASSERT_TRUE(QDir().mkpath(cartella));
    a.Messaggi().Pulisci();
    (void)Menu(test::Controllo<QPushButton>(*finestra, u"PSB_Modulistica"_qs), u"Standard"_qs);
    // The folder has just been created and the test puts no page in it, so the path is handed over
    // without checking that the file exists.
    EXPECT_EQ(consegna.mostrati, QStringList{cartella + u"testomodulistica.htm"_qs});
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    QString aperta;
    {
        // The form is modal, so Menu would not return until something closed it. The inner block
        // limits how long this watcher lives.
        const auto chiudi = QuandoModale([&aperta](QWidget *w) {
            aperta = w->objectName();
            w->close();
        });
        (void)Menu(test::Controllo<QPushButton>(*finestra, u"PSB_Modulistica"_qs), u"Personale"_qs);
    }
    EXPECT_EQ(aperta, u"TF_ModulisticaPersonale"_qs);
    // The test receiver is a local about to go out of scope, so the previous one is registered
    // again to leave no pointer to it behind.
    core::RegistraConsegnaDocumenti(prima);
}

TEST_F(Importazioni, Allegato3BMenuOpensTheSingleOrTheMultipleWindowButNotOnThePortableCopy)
{
    Crea();
    Avvia(kAdmin);
    // isVisibleTo tells whether the button would show if the main window did, so the check does
    // not need the window itself on screen.
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_Allegato3B"_qs)->isVisibleTo(finestra.get()));
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
    const std::pair<QString, QString> casi[] = {
        {u"Singola"_qs, u"F_Allegato3B"_qs},
        {u"Multipla"_qs, u"F_Allegato3BMassivo"_qs},
    };
    for (const auto &[voce, attesa] : casi) {
        QString aperta;
        const auto quando = QuandoModale([&aperta](QWidget *w) {
            // Takes the first dialog and leaves alone any later call, so the name compared below
            // is that of the window the menu entry opened.
            if (aperta.isEmpty() && qobject_cast<QDialog *>(w)) {
                aperta = w->objectName();
                qobject_cast<QDialog *>(w)->reject();
            }
        });
        QString nome;
        EXPECT_EQ(Menu(test::Controllo<QPushButton>(*finestra, u"PSB_Allegato3B"_qs), voce, &nome),
                  (QStringList{u"Singola"_qs, u"Multipla"_qs}));
        EXPECT_EQ(nome, u"POM_Allegato3B"_qs);
        EXPECT_EQ(aperta, attesa) << voce.toStdString();
    }

    // The portable copy has neither this menu nor the portable copy's own.
    altra->Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    Avvia(kAdmin);
    // OFFLINE was changed before this start of the window, and both buttons now give a message
    // where their menu would be: Menu finds no pop-up and returns an empty list.
    for (QPushButton *p : {test::Controllo<QPushButton>(*finestra, u"PSB_Allegato3B"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_Portatile"_qs)}) {
        a.Messaggi().Pulisci();
        EXPECT_TRUE(Menu(p).isEmpty()) << p->objectName().toStdString();
        EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Funzionalità non disponibile in modalità PORTATILE."_qs})
            << p->objectName().toStdString();
    }
}

TEST_F(Importazioni, DepartmentSpreadsheetAsksThePeriodOnlyWithTheVisitsVariant)
{
    Crea();
    // The plain variant has to come first: the switch turned on in the second pass is not turned
    // off inside the loop.
    for (const bool conVisita : {false, true}) {
        if (conVisita)
            AccendiInterruttori(
                [](core::Interruttore i) { return i == core::Interruttore::ClienteEsportaDipendentiConVisita; });
        Avvia(kAdmin);
        VaiAiDipendenti(5);
        QStringList aperte;
        const auto quando = QuandoModale([&aperte](QWidget *w) {
            auto *d = qobject_cast<QDialog *>(w);
            if (!d || d->property("visto").toBool())
                return;
            // The watcher can meet the same dialog more than once, so a property on the dialog
            // marks it as handled. A different dialog would still be added to the list, which is
            // how an unexpected second window would be noticed.
            d->setProperty("visto", true);
            // fileNameEdit is the name field inside Qt's own file dialog, so this reads the file
            // name proposed to the user: company, department and extension, as in ALFA SRL
            // Officina.xlsx.
            if (auto *f = qobject_cast<QFileDialog *>(d))
                aperte << u"file "_qs + f->findChild<QLineEdit *>(u"fileNameEdit"_qs)->text();
            else
                aperte << d->windowTitle();
            d->reject();
        });
        test::Controllo<QPushButton>(*finestra, u"PSB_EsportaDipReparto"_qs)->click();
        // With the variant on, rejecting the period ends the export: one window is expected and no
        // file dialog after it.
        const QStringList attese = conVisita ? QStringList{u"Periodo visite"_qs}
                                             : QStringList{u"file ALFA SRL Officina.xlsx"_qs};
        EXPECT_EQ(aperte, attese) << conVisita;
    }
}

TEST_F(Importazioni, DrugTestReportGoesIntoTheEmployeeFolderWithItsJournalRow)
{
    // The slash at the end is needed, because the expected report path below is made by appending
    // the file name directly to this folder.
    const QString sorgenti = a.Installazione().Cartella() + u"surestep/"_qs;
    Crea(u"UPDATE PERSONALIZZAZIONI SET PATH_ALL_SURESTEP = '"_qs + sorgenti + u"'"_qs);
    AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteBortavia; });
    Avvia(kAdmin);
    VaiAiDipendenti(5);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"1"_qs));
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_ImpAbbottDrugTest"_qs)->isVisibleTo(finestra.get()));
    // The name is made of the code of the selected employee, the word tox and today's date. For
    // employee 1 on 15 March 2024 it would be 1-tox-2024-03-15.pdf.
    const QString report = sorgenti + u"1-tox-"_qs + QDate::currentDate().toString(u"yyyy-MM-dd"_qs) + u".pdf"_qs;

    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ImpAbbottDrugTest"_qs)->click();
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 1);
    EXPECT_EQ(a.Messaggi().Messaggi()[0].testo, u"Il file pdf del drug test non è stato trovato : \r\n"_qs);
    EXPECT_EQ(a.Messaggi().Messaggi()[0].dettagli, report);

    InstallazioneDiProva::ScriviFile(report, "%PDF-1.4 drug test");
    // Without the documents folder there is nowhere to copy it.
    const QString documenti = core::GetCartellaDocumenti();
    // The report exists by now, so what fails here is the destination. The three clicks go from no
    // report to no destination to success, and each removes one obstacle.
    QDir(documenti).removeRecursively();
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ImpAbbottDrugTest"_qs)->click();
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Il file NON è stato caricato: NON è stato trovato il percorso dove copiarlo"_qs});
    ASSERT_TRUE(QDir().mkpath(documenti));
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ImpAbbottDrugTest"_qs)->click();
    ASSERT_EQ(a.Messaggi().Testi().size(), 1);
    const QString messaggio = a.Messaggi().Testi()[0];
    ASSERT_TRUE(messaggio.startsWith(u"File caricato CORRETTAMENTE: \r\n\r\n"_qs)) << messaggio.toStdString();
    // The message ends with the name of the copy on a line of its own, so the text after the last
    // line feed is the name given to the file.
    const QString nome = messaggio.mid(messaggio.lastIndexOf(u'\n') + 1);
    EXPECT_TRUE(nome.contains(u"DRUG TEST"_qs)) << nome.toStdString();
    // Exactly one row after three clicks: the two failed attempts wrote nothing to the journal.
    const auto righe = altra->Seleziona(u"SELECT DES_OPE, DETAIL FROM GIORNALE WHERE TIP_OPE = 24"_qs);
    ASSERT_EQ(righe.ContaRighe(), 1);
    EXPECT_EQ(righe.valore(0, 0).toString(), u"Upload file SureStep"_qs);
    const QString dettaglio = righe.valore(0, 1).toString();
    ASSERT_TRUE(dettaglio.startsWith(u"da "_qs + report + u" a "_qs)) << dettaglio.toStdString();
    // The detail reads "da", the source, "a", the destination. Cutting off the known beginning by
    // its length leaves the path of the copy, which is then opened and compared with the report's
    // content.
    const QString copia = dettaglio.mid(QString(u"da "_qs + report + u" a "_qs).size());
    EXPECT_TRUE(copia.endsWith(u'/' + nome)) << copia.toStdString();
    QFile letto(copia);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly)) << copia.toStdString();
    EXPECT_EQ(letto.readAll(), "%PDF-1.4 drug test");
}


// The grid handed to the spreadsheet export, in place of the office file.
struct FoglioRegistrato final : core::GriglieUfficio {
    // Registers itself for as long as it lives and leaves no exporter registered afterwards. Two
    // at once would not work, since the first to go would unregister the other; in a loop the old
    // one is gone before the next is built.
    FoglioRegistrato() { core::RegistraGriglieUfficio(this); }
    ~FoglioRegistrato() override { core::RegistraGriglieUfficio(nullptr); }
    // The grid is borrowed from the caller, so its headers and texts are copied out during the
    // call and the tests can inspect them after the model is gone. Headers and rows are appended,
    // so one object is meant for one export.
    bool EsportaGrigliaExcel(const QAbstractItemModel &griglia, const QList<int> &testo, const QString &nome, bool,
                             const std::function<QString()> &) override
    {
        file = nome;
        colonneTesto = testo;
        for (int c = 0; c < griglia.columnCount(); ++c)
            titoli << griglia.headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < griglia.rowCount(); ++r) {
            QStringList riga;
            for (int c = 0; c < griglia.columnCount(); ++c)
                riga << griglia.index(r, c).data().toString();
            righe << riga;
        }
        // Reports success although no file was written, so the window goes on to its closing
        // message.
        return true;
    }
    // The other exports have to be defined because the interface declares them; they do nothing
    // and return a default result.
    core::Esito EsportaGrigliaWord(const QAbstractItemModel &, const QString &, int) override { return {}; }
    core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &, QString &, int) override { return {}; }
    core::Esito GeneraDocWord_Da_Memo(const QString &, const QString &, int) override { return {}; }
    core::Esito GeneraDocOpenOffice_Da_Memo(const QString &, QString &, int) override { return {}; }
    QString file;
    QList<int> colonneTesto;
    QStringList titoli;
    QList<QStringList> righe;
};

TEST_F(Importazioni, EmployeeSpreadsheetHasTheActiveEmployeesInTwentyColumns)
{
    Crea();
    altra->Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'MARIO', COM_NAS = 'ASTI', PRO_NAS = 'AT', "
                  "DAT_NAS = '1970-03-15', COD_FIS = 'RSSMRA70C15A479X', DAT_ASS = '2001-02-01', "
                  "NAZIONALITA = 'ITALIANA' WHERE COD_DIP = 1"_qs);
    // The history row valid today gives the telephone and the e-mail, not the older one.
    altra->Esegui(u"UPDATE DIP_STORICO SET TELEFON = '0141 1', EMAIL = 'mario@alfa.it' "
                  "WHERE COD_DIP = 1 AND DAT_STO = '2022-01-01'"_qs);
    altra->Esegui(u"UPDATE DIP_STORICO SET TELEFON = 'VECCHIO', EMAIL = 'vecchia@alfa.it' "
                  "WHERE COD_DIP = 1 AND DAT_STO = '2020-01-01'"_qs);
    AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteCorvasi; });
    FoglioRegistrato foglio;
    Avvia(kAdmin);
    VaiAiDipendenti(5);
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_EsportaDipendentiXls"_qs)->isVisibleTo(finestra.get()));
    test::Controllo<QPushButton>(*finestra, u"PSB_EsportaDipendentiXls"_qs)->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Estrazione dati ultimata correttamente."_qs});
    EXPECT_EQ(foglio.file, core::GetCartellaDesktop() + u"/ALFA SRL_dipendenti.xlsx"_qs);
    // Positions count from 0: 5 is the date of birth and 16 the date of hiring. They are passed as
    // text columns, so the day/month/year form is kept as written.
    EXPECT_EQ(foglio.colonneTesto, (QList<int>{5, 16}));
    // The unused columns hold their place under this title, so the sheet stays 20 columns wide
    // with the surname, name and sex in the first three, as in the main layout the import reads.
    const QString n = u"NON USARE"_qs;
    EXPECT_EQ(foglio.titoli, (QStringList{u"COGNOME"_qs, u"NOME"_qs, u"SESSO (M/F)"_qs, u"COMUNE DI NASCITA"_qs,
                                          u"PROVINCIA DI NASCITA"_qs, u"DATA DI NASCITA (GG/MM/AAAA)"_qs,
                                          u"CODICE FISCALE"_qs, n, n, n, u"TELEFONO"_qs, n, n, n, n, n,
                                          u"DATA DI ASSUNZIONE (GG/MM/AAAA)"_qs, n, u"NAZIONALITA"_qs, u"EMAIL"_qs}));
    // The dismissed Neri is left out.
    ASSERT_EQ(foglio.righe.size(), 3);
    // Looked up by surname, so the test does not depend on the order of the rows. If it is
    // missing, the list stays empty and the size check stops the test before index 2 is written.
    QStringList rossi;
    for (const QStringList &riga : foglio.righe)
        if (riga.value(0) == u"ROSSI"_qs)
            rossi = riga;
    ASSERT_EQ(rossi.size(), 20);
    rossi[2] = QString(); // the sex's code table is the template's
    // The dates were stored as 1970-03-15 and 2001-02-01 and come out with the day first.
    EXPECT_EQ(rossi, (QStringList{u"ROSSI"_qs, u"MARIO"_qs, QString(), u"ASTI"_qs, u"AT"_qs, u"15/03/1970"_qs,
                                  u"RSSMRA70C15A479X"_qs, {}, {}, {}, u"0141 1"_qs, {}, {}, {}, {}, {},
                                  u"01/02/2001"_qs, {}, u"ITALIANA"_qs, u"mario@alfa.it"_qs}));
}

TEST_F(Importazioni, PortableCopyWindowsReloadTheCompanyList)
{
    Crea();
    struct Caso {
        bool verdesca;
        QString voce;
        QString finestraAttesa;
    };
    const Caso casi[] = {
        {false, u"Esporta Aziende (da Fisso a Portatile)"_qs,
         u"vorkan::exchange::TF_Gestione_Esporta_Database_Offline"_qs},
        {false, u"Importa Aziende (da Portatile a Fisso)"_qs,
         u"vorkan::exchange::TF_Gestione_Importa_Database_Offline"_qs},
        // The installation that tracks its changes exports the whole database.
        {true, u"Esporta Aziende (da Fisso a Portatile)"_qs,
         u"vorkan::exchange::TF_Gestione_Esporta_Database_Offline_Completo"_qs},
    };
    // The database is created once for all the cases, so each pass needs a code of its own: 4, 5
    // and 6, after the three companies already there.
    int codice = 4;
    for (const auto &[verdesca, voce, finestraAttesa] : casi) {
        AccendiInterruttori(
            [verdesca](core::Interruttore i) { return verdesca && i == core::Interruttore::ClienteVerdesca; });
        // The window starts before the company is inserted. In the other order the start itself
        // would load the company and the check after the menu would prove nothing about the
        // reload.
        Avvia(kAdmin);
        // A company the list has not shown yet.
        altra->Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (%1, 'NUOVA %1', 'S')"_qs.arg(codice));
        ASSERT_LT(Riga(1, QString::number(codice), services::kColonnaCodiceAzienda), 0);
        QString aperta;
        // The class name from the meta-object includes its namespaces, which is why the expected
        // names are written in full.
        const auto quando = QuandoModale([&aperta](QWidget *w) {
            if (auto *d = qobject_cast<QDialog *>(w); d && aperta.isEmpty()) {
                aperta = QString::fromLatin1(w->metaObject()->className());
                d->reject();
            }
        });
        (void)Menu(test::Controllo<QPushButton>(*finestra, u"PSB_Portatile"_qs), voce);
        EXPECT_EQ(aperta, finestraAttesa);
        // The dialog was rejected, so the list is read again even when the export or import is
        // cancelled.
        EXPECT_GE(Riga(1, QString::number(codice), services::kColonnaCodiceAzienda), 0) << voce.toStdString();
        ++codice;
    }
}

TEST_F(Importazioni, VisitsSpreadsheetTakesThePeriodAndTheHealthBodyOfQuarzi)
{
    Crea();
    // Company 3 belongs to the health body "Vernaqua" and has one visit this year.
    altra->Esegui(u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (4, 'AS', ' Vernaqua ', 'ASTI', 'AT', 'Via A')"_qs);
    // The name of the health body was stored with a space on either side, yet company 3 is still
    // expected in the Quarzi sheet: the match has to ignore the spaces.
    altra->Esegui(u"UPDATE AZIENDE SET COD_ASL = 4, PAR_IVA = '01234567890' WHERE COD_AZI = 3"_qs);
    altra->Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_AZI, STATO) VALUES (9, 'BIANCHI PIA', 3, 1)"_qs);
    altra->Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, TIP_VIS) "
                  u"VALUES (21, 9, 3, 1, '%1-02-01', 1)"_qs.arg(kAnno));
    struct Caso {
        core::Interruttore interruttore;
        int anno;
        QStringList righe; // exam and company column of each row
    };
    const int anno = kAnno.toInt();
    // The first two cases share the period and differ by switch: the general export takes the
    // visits of both companies, the other drops ALFA and keeps GAMMA. "AUDIOMETRIA " ends in a
    // space because that row has no company in column 0 and the two texts are joined with a space.
    const Caso casi[] = {
        {core::Interruttore::ClienteEsportazioneVisite, anno,
         {u"VISITA MEDICA ALFA SRL"_qs, u"AUDIOMETRIA "_qs, u"VISITA MEDICA GAMMA SRL"_qs}},
        {core::Interruttore::ClienteQuarzi, anno, {u"VISITA MEDICA GAMMA SRL"_qs}},
        // Nothing in the period: no sheet, the journal row all the same.
        {core::Interruttore::ClienteQuarzi, 1990, {}},
    };
    // Counts the runs over the whole loop, as the journal rows of earlier cases stay in the same
    // database: 1, 2 and then 3, the last one from the run that finds nothing.
    int giornale = 0;
    for (const Caso &c : casi) {
        AccendiInterruttori([&c](core::Interruttore i) { return i == c.interruttore; });
        FoglioRegistrato foglio;
        Avvia(kAdmin);
        ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_EsportaVisite"_qs)->isVisibleTo(finestra.get()));
        // Set up before the click, because the period dialog is modal and click() returns after it
        // has been closed. The period is the whole year of the case, first and last day included.
        AlProssimoDialogo<core::TF_Filtro_Da_Data_A_Data>([&c](core::TF_Filtro_Da_Data_A_Data *f) {
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(c.anno, 1, 1));
            test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(c.anno, 12, 31));
            test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
        });
        test::Controllo<QPushButton>(*finestra, u"PSB_EsportaVisite"_qs)->click();
        QStringList righe;
        for (const QStringList &riga : foglio.righe)
            righe << riga.value(16) + u' ' + riga.value(0);
        EXPECT_EQ(righe, c.righe) << c.anno;
        // One journal row a run, whatever it found.
        EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = 18"_qs), ++giornale);
        // At least one and not exactly one: the first two cases cover the same year, so after the
        // second run two rows carry this text.
        EXPECT_GE(Conta(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = 18 AND DES_OPE = "
                        u"'Esportazione Xls Visite periodo dal 01/01/%1 al 31/12/%1'"_qs.arg(c.anno)),
                  1);
        // No file name means that the exporter was not called at all. The checks below need a last
        // row, so this case ends here.
        if (c.righe.isEmpty()) {
            EXPECT_TRUE(foglio.file.isEmpty());
            continue;
        }
        // The period is written with spaces because a slash cannot be part of a file name. What
        // follows "creato il" depends on the moment of the run, so the beginning and the extension
        // are compared separately.
        EXPECT_TRUE(foglio.file.startsWith(core::GetCartellaDesktop() + u"/Visite dal 01 01 %1 al 31 12 %1 creato il "_qs
                                                                             .arg(c.anno)))
            << foglio.file.toStdString();
        EXPECT_TRUE(foglio.file.endsWith(u".xlsx"_qs));
        EXPECT_EQ(foglio.colonneTesto, (QList<int>{6, 17, 19}));
        EXPECT_EQ(foglio.titoli.size(), 27);
        // GAMMA comes last in both cases that reach this point, so its visit can be checked
        // without searching for it.
        const QStringList &ultima = foglio.righe.last();
        // The apostrophe marks the VAT number as text; read as a number, 01234567890 would lose
        // its leading zero.
        EXPECT_EQ(ultima.value(1), u"'01234567890"_qs);
        EXPECT_EQ(ultima.value(3), u"BIANCHI PIA"_qs);
        EXPECT_EQ(ultima.value(17), u"01/02/"_qs + kAnno);
        EXPECT_EQ(ultima.value(22), u"Preventiva"_qs);
    }
}

} // namespace
