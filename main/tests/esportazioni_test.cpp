/*
 * Exercises the main window's export, import, backup and portable-copy commands by clicking their
 * buttons and checking what results: files, database rows, messages or the window opened. The
 * usual order is customer switch, archive, start, then selection and click, since the buttons
 * shown depend on the switches in force at the start. Menus and modal windows hold the click until
 * they close, so their answers are queued before it. Results in the archive are read through a
 * second connection, and the messages are cleared before the step whose texts are compared.
 */
#include "main/f_main.h"
#include "main/elencoaziende.h"
#include "main/tests/finestramain.h"

#include "core/documents/esportazioni.h"
#include "core/files/cartelle.h"
#include "exchange/dipendentixml.h"
#include "exchange/portatile.h"
#include "exchange/widgets/f_cruscottoinvii.h"
#include "exchange/widgets/f_gestionebackup.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/controlli.h"
#include "tests/support/interruttoridiprova.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Adds to the command fixture the customer switches, the walk to a department's employees and
// readers for the menu, the archive and the grids.
class Esportazioni : public Comandi
{
protected:
    // The window closes while its switches are still on, then they go off so that the next test
    // starts without them. The base destructor closes again, which does nothing once the window is
    // gone.
    ~Esportazioni() override
    {
        Chiudi();
        SpegniInterruttori();
    }
    // The predicate answers true for this one switch, so turning on ClienteMorvella, for example,
    // leaves ClientePervina off. Call it before Avvia, which builds the window that shows the
    // buttons.
    void Accendi(core::Interruttore interruttore)
    {
        AccendiInterruttori([interruttore](core::Interruttore i) { return i == interruttore; });
    }
    // Walks down company 1 to the given department. The row is selected before moving to the next
    // tab, because the list there depends on it. Messages raised on the way are dropped, so a test
    // sees those of its own click.
    void VaiAiDipendenti(int reparto)
    {
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                  Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
        finestra->VaiAllaScheda(2);
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, QString::number(reparto)));
        finestra->VaiAllaScheda(3);
        a.Messaggi().Pulisci();
    }
    // The entries of the "Portatile" menu, read and closed once it is up.
    QStringList VociPortatile()
    {
        QStringList voci;
        // Queued before the click, because the menu runs its own event loop and the click returns
        // when the menu closes. The lambda therefore writes to voci while it is still alive. If no
        // popup is up the list stays empty. A separator counts as an entry with an empty text.
        QTimer::singleShot(0, [&voci] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                for (const QAction *voce : menu->actions())
                    voci << voce->text();
                menu->close();
            }
        });
        test::Controllo<QPushButton>(*finestra, u"PSB_Portatile"_qs)->click();
        return voci;
    }
    // Reads the names from the archive through the second connection, so it shows what was stored
    // whatever the grid displays. The order by name lets tests compare whole lists.
    QStringList Dipendenti(int reparto)
    {
        QStringList nomi;
        const auto righe = altra->Seleziona(
            u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_REP = %1 ORDER BY NOM_DIP"_qs.arg(reparto));
        for (int r = 0; r < righe.ContaRighe(); ++r)
            nomi.append(righe.valore(r, 0).toString());
        return nomi;
    }
    // Looks for a cell of the level's grid whose whole text equals the one given, in whatever
    // column; a partial match does not count.
    bool ListaMostra(int livello, const QString &testo)
    {
        const services::TModelloGriglia &m = finestra->Modello(livello);
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.columnCount(); ++c)
                if (m.Testo(r, c) == testo)
                    return true;
        return false;
    }
};

// Exports department 5 and imports the same document into the empty department 6, which shows both
// directions agree on the format.
TEST_F(Esportazioni, EmployeesGoToTheExchangeDocumentAndComeBackIntoAnotherDepartment)
{
    Accendi(core::Interruttore::ClienteSanDalmiro);
    Crea();
    Avvia(kAdmin);
    VaiAiDipendenti(5);
    // isVisibleTo asks whether the button itself is hidden relative to the window, so the check
    // does not depend on which tab is in front.
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_EsportaDipendentiXml"_qs)->isVisibleTo(finestra.get()));
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_ImportaDipendentiXml"_qs)->isVisibleTo(finestra.get()));
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"PSB_ExpAziXML"_qs)->isVisibleTo(finestra.get()));

    test::Controllo<QPushButton>(*finestra, u"PSB_EsportaDipendentiXml"_qs)->click();
    const QString esportato = exchange::NomeFileEsportazioneDipendenti(1, 5);
    ASSERT_TRUE(QFile::exists(esportato)) << esportato.toStdString();
    // The import looks for this fixed name in the temporary folder, while the export names its
    // file after company and department; the copy joins the two.
    const QString daImportare = core::GetCartellaTemp() + u"dipendenti.xml"_qs;
    // QFile::copy refuses to overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(daImportare);
    ASSERT_TRUE(QFile::copy(esportato, daImportare));

    // Back to the companies first, since VaiAiDipendenti begins by selecting a row there.
    finestra->VaiAllaScheda(1);
    VaiAiDipendenti(6);
    // Answers the confirmation the import asks; the reset to 0 after the click keeps this yes from
    // answering later questions.
    a.Messaggi().ImpostaRisposta(core::mbSi);
    test::Controllo<QPushButton>(*finestra, u"PSB_ImportaDipendentiXml"_qs)->click();
    a.Messaggi().ImpostaRisposta(0);
    // The active ones, as new employees of the department the list shows.
    EXPECT_EQ(Dipendenti(6), (QStringList{u"GIALLI EVA"_qs, u"ROSSI MARIO"_qs, u"VERDI ANNA"_qs}));
    // The source keeps its four employees: the import adds copies and moves nobody. Neri, whose
    // state is 2, is the one missing from department 6.
    EXPECT_EQ(Dipendenti(5).size(), 4);
    EXPECT_TRUE(ListaMostra(3, u"ROSSI MARIO"_qs));
    QFile::remove(daImportare);
}

// The two cases differ in the answer: a no ends after the question, a yes goes on to look for the
// file and reports it missing. Department 6 must stay empty in both.
TEST_F(Esportazioni, EmployeeImportAsksFirstAndNeedsItsFile)
{
    Accendi(core::Interruttore::ClienteTosvaniCognome);
    Crea();
    Avvia(kAdmin);
    const QString cartella = core::GetCartellaTemp();
    // Makes sure the yes case finds no file, whatever an earlier test left in the folder.
    QFile::remove(cartella + u"dipendenti.xml"_qs);
    VaiAiDipendenti(6);
    struct Caso {
        int risposta;
        QStringList messaggi;
    };
    const QString domanda = u"Sei sicuro di voler importare i dipendenti in questo reparto?"_qs;
    const Caso casi[] = {
        {core::mbNo, {domanda}},
        {core::mbSi,
         {domanda, u"File "_qs + cartella
                       + u"dipendenti.xml non trovato.\r\nImpossibile effettuare l'importazione dei dipendenti."_qs}},
    };
    for (const Caso &c : casi) {
        // Cleared for each case, so the list compared holds the texts of one click.
        a.Messaggi().Pulisci();
        a.Messaggi().ImpostaRisposta(c.risposta);
        test::Controllo<QPushButton>(*finestra, u"PSB_ImportaDipendentiXml"_qs)->click();
        a.Messaggi().ImpostaRisposta(0);
        EXPECT_EQ(a.Messaggi().Testi(), c.messaggi) << c.risposta;
        EXPECT_TRUE(Dipendenti(6).isEmpty());
    }
}

// Checks the content of a company's document, then the refusal for a company that has no
// departments.
TEST_F(Esportazioni, CompanyXmlGoesToTheDesktopWithoutTheDismissedDepartments)
{
    Accendi(core::Interruttore::ClienteDalvane1);
    Crea();
    // Departments go out with their site.
    altra->Esegui(u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (8, 'LICENZIATI 2020', 1)"_qs);
    // Runs after the insert so that department 8 gets the site too. Its absence from the document
    // then comes from its name and not from a missing site.
    altra->Esegui(u"UPDATE REPARTI SET COD_STA = 1 WHERE COD_AZI = 1"_qs);
    Avvia(kAdmin);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_ExpAziXML"_qs)->isVisibleTo(finestra.get()));
    const QString file = core::GetCartellaDesktop() + u"/1_ALFA SRL.xml"_qs;
    // An old file is removed first, so that opening it below proves that this click wrote it.
    QFile::remove(file);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
    test::Controllo<QPushButton>(*finestra, u"PSB_ExpAziXML"_qs)->click();
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray testo = letto.readAll();
    EXPECT_TRUE(testo.contains("ALFA SRL"));
    EXPECT_TRUE(testo.contains("Officina"));
    EXPECT_FALSE(testo.contains("LICENZIATI"));

    // A company without departments has nothing to hand over.
    a.Messaggi().Pulisci();
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"3"_qs, services::kColonnaCodiceAzienda));
    test::Controllo<QPushButton>(*finestra, u"PSB_ExpAziXML"_qs)->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Reparti non trovati in archivio"_qs});
    EXPECT_FALSE(QFile::exists(core::GetCartellaDesktop() + u"/3_GAMMA SRL.xml"_qs));
}

// The document to import is made by the export of the same window, then offered after a cancelled
// dialog and a broken file.
TEST_F(Esportazioni, CompanyXmlOfTheDesktopComesInWithNewKeys)
{
    Accendi(core::Interruttore::ClienteDalvane2);
    Crea();
    altra->Esegui(u"UPDATE REPARTI SET COD_STA = 1 WHERE COD_AZI = 1"_qs);
    Avvia(kAdmin);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_ImpAziXml"_qs)->isVisibleTo(finestra.get()));
    const QString documento = core::GetCartellaDesktop() + u"/1_ALFA SRL.xml"_qs;
    QFile::remove(documento);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
    // The export button belongs to the other switch and is hidden here, but click() works on a
    // hidden button as long as it is enabled.
    Clicca(u"PSB_ExpAziXML"_qs);
    ASSERT_TRUE(QFile::exists(documento));
    const QString rotto = core::GetCartellaDesktop() + u"/rotto.xml"_qs;
    // The file has to exist, because RispondiApriFile cancels the dialog for a missing one and the
    // case would repeat the first.
    InstallazioneDiProva::ScriviFile(rotto, "non un documento");

    struct Caso {
        QString file;
        qint64 alfa; // companies so named afterwards
        QString messaggio;
    };
    // The counts are running totals on one archive: 1 after the cancel, 1 after the broken file, 2
    // after the import. The case that adds a company therefore comes last.
    const Caso casi[] = {
        {QString(), 1, QString()},
        {rotto, 1, u"Il file "_qs + rotto + u" non è un documento di scambio valido: "_qs},
        {documento, 2, u"Elaborazione terminata"_qs},
    };
    for (const Caso &c : casi) {
        QStringList filtri;
        // The returned timer answers dialogs as long as it lives. Held inside the loop, it ends
        // with its case and cannot hand this file to the next one.
        const auto apri = RispondiApriFile([&filtri, &c](const QString &filtro) {
            filtri.append(filtro);
            return c.file;
        });
        a.Messaggi().Pulisci();
        test::Controllo<QPushButton>(*finestra, u"PSB_ImpAziXml"_qs)->click();
        // One entry in the list means the click opened one dialog, with this filter.
        EXPECT_EQ(filtri, QStringList{u"XML File (*.xml)"_qs});
        EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM AZIENDE WHERE NOM_AZI = 'ALFA SRL'"_qs), c.alfa) << c.file.toStdString();
        // The last message is compared by its beginning, as the text for a broken file goes on
        // after the colon.
        if (c.messaggio.isEmpty())
            EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u" | "_qs).toStdString();
        else
            EXPECT_TRUE(!a.Messaggi().Testi().isEmpty() && a.Messaggi().Testi().back().startsWith(c.messaggio))
                << a.Messaggi().Testi().join(u" | "_qs).toStdString();
    }
    // The copy has a key of its own, and the reloaded list shows it with its departments.
    const qint64 nuova = Conta(u"SELECT MAX(COD_AZI) FROM AZIENDE WHERE NOM_AZI = 'ALFA SRL'"_qs);
    // The original has key 1, so a greater maximum is the key of the imported copy.
    EXPECT_GT(nuova, 1);
    EXPECT_EQ(Conta(u"SELECT COUNT(*) FROM REPARTI WHERE COD_AZI = %1"_qs.arg(nuova)),
              Conta(u"SELECT COUNT(*) FROM REPARTI WHERE COD_AZI = 1"_qs));
    EXPECT_GE(Riga(1, QString::number(nuova), services::kColonnaCodiceAzienda), 0);
}

// Clicks four buttons and identifies the window each opens by its meta-object class name,
// namespace included.
TEST_F(Esportazioni, ButtonsOpenTheirWindows)
{
    Crea();
    Avvia(kAdmin);
    const std::pair<QPushButton *, QString> casi[] = {
        {test::Controllo<QPushButton>(*finestra, u"PSB_ImportaDocs"_qs), u"vorkan::exchange::TF_ImportaDocumenti"_qs},
        {test::Controllo<QPushButton>(*finestra, u"PSB_Backup"_qs), u"vorkan::exchange::TF_GestioneBackup"_qs},
        {test::Controllo<QPushButton>(*finestra, u"PSB_All3BInail"_qs),
         u"vorkan::statutory::TF_Gestione_Allegato3B_Inail"_qs},
        {test::Controllo<QPushButton>(*finestra, u"PSB_ImportaVisiteVernaqua"_qs),
         u"vorkan::exchange::TF_ImportaVisiteVernaqua"_qs},
    };
    for (const auto &[pulsante, attesa] : casi) {
        // Fresh for each button: if no modal window comes up it stays empty and the comparison
        // fails, instead of passing on the previous name.
        QString aperta;
        // The windows are modal: each is read and closed once it is up.
        QTimer::singleShot(0, [&aperta] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                aperta = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        pulsante->click();
        EXPECT_EQ(aperta, attesa) << pulsante->objectName().toStdString();
    }
}

// Runs a real backup from the dialog the button opens and compares the proposed name with the one
// computed for the current database and today's date.
TEST_F(Esportazioni, BackupIsOfTheCurrentDatabase)
{
    Crea();
    Avvia(kAdmin);
    QString nome;
    bool fatto = false;
    // The archive's file is "Studio.fdb", its extension in small letters.
    const QTemporaryDir destinazione;
    // The handler runs during the click below, so the locals it captures by reference are still
    // there and are filled when the click returns.
    AlProssimoDialogo<exchange::TF_GestioneBackup>([&](exchange::TF_GestioneBackup *d) {
        nome = test::Controllo<QLineEdit>(*d, u"MLE_NomeFile"_qs)->text();
        test::Controllo<QLineEdit>(*d, u"MLE_Destinazione"_qs)->setText(destinazione.path());
        // Leaves the documents out, so the backup concerns the database alone.
        test::Controllo<QCheckBox>(*d, u"MLChB_CopiaDocumenti"_qs)->setChecked(false);
        fatto = d->Esegui();
        // Closes the dialog after the backup; until then the click does not return.
        d->reject();
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Backup"_qs)->click();
    EXPECT_FALSE(shell::DatabaseCorrente.isEmpty());
    EXPECT_EQ(nome, exchange::NomeArchivioBackup(shell::DatabaseCorrente, 0, QDate::currentDate()));
    EXPECT_TRUE(fatto) << a.Messaggi().Testi().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(destinazione.path()).filePath(nome)));
}

// Fixes the order of the menu as well as its texts. The tests that trigger an entry rely on these
// positions: 1 for the import, 2 for the separator, 3 and 4 for the package.
TEST_F(Esportazioni, PortatileOffersTheTwoWaysOfThePortableCopy)
{
    Crea();
    Avvia(kAdmin);
    // The master/slave package's two entries follow a separator.
    EXPECT_EQ(VociPortatile(), (QStringList{u"Esporta Aziende (da Fisso a Portatile)"_qs, u"Importa Aziende (da Portatile a Fisso)"_qs,
                                 QString(), u"Esportazione aziende"_qs, u"Importazione aziende"_qs}));
}

// The switch is changed after the start, so the test also needs the menu to look at it when the
// button is clicked.
TEST_F(Esportazioni, OnASlavePortatileOffersOnlyThePackage)
{
    Crea();
    Avvia(kAdmin);
    // The start reads the switch from the settings file; the button's visibility on a slave is
    // the start test's.
    core::ModalitaSlave = true;
    const QStringList voci = VociPortatile();
    // The flag is global to the program, so it goes back before the result is even compared.
    core::ModalitaSlave = false;
    EXPECT_EQ(voci, (QStringList{u"Esportazione aziende"_qs, u"Importazione aziende"_qs}));
}

// Both entries open the same window class, so its title tells whether it came up for export or
// import.
TEST_F(Esportazioni, TheSlavePackageEntriesOpenItsWindowInTheirMode)
{
    Crea();
    Avvia(kAdmin);
    // Positions in the full menu, counted from 0 with the separator at 2.
    const std::pair<int, QString> casi[] = {{3, u"Esportazione aziende (slave)"_qs},
                                            {4, u"Importazione Aziende (Slave)"_qs}};
    for (const auto &[indice, titolo] : casi) {
        QString aperta;
        // Two timers are nested because two event loops follow one another. The outer one fires
        // while the menu is up, picks the entry and closes the menu; the inner one fires in the
        // loop of the window that the entry opens.
        QTimer::singleShot(0, [&aperta, indice] {
            QWidget *menu = QApplication::activePopupWidget();
            if (!menu)
                return;
            // value() gives null for a position beyond the menu, in which case nothing is
            // triggered and the empty aperta fails the comparison.
            QAction *voce = menu->actions().value(indice);
            menu->close();
            // Queued before trigger(), which does not return until the modal window has been
            // closed.
            QTimer::singleShot(0, [&aperta] {
                if (QWidget *w = QApplication::activeModalWidget()) {
                    aperta = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
                    w->close();
                }
            });
            if (voce)
                voce->trigger();
        });
        test::Controllo<QPushButton>(*finestra, u"PSB_Portatile"_qs)->click();
        EXPECT_EQ(aperta, u"vorkan::exchange::TF_ImportazioneAziendeSlave "_qs + titolo);
    }
}

// Follows the same two steps as the package entries, for the import from the portable copy.
TEST_F(Esportazioni, ImportaAziendeOpensTheImportWindow)
{
    Crea();
    Avvia(kAdmin);
    QString aperta;
    QTimer::singleShot(0, [&aperta] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        // Position 1 is "Importa Aziende (da Portatile a Fisso)".
        QAction *importa = menu->actions().value(1);
        menu->close();
        // The import window is modal: read and closed once it is up.
        QTimer::singleShot(0, [&aperta] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                aperta = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        if (importa)
            importa->trigger();
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_Portatile"_qs)->click();
    EXPECT_EQ(aperta, u"vorkan::exchange::TF_Gestione_Importa_Database_Offline"_qs);
}

// Covers both upload buttons when their document is absent.
TEST_F(Esportazioni, UploadTakesBackTheDocumentOfTheTerminalServerFolder)
{
    Crea();
    Avvia(kAdmin);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_UploadAziende"_qs)->isVisibleTo(finestra.get()));
    // Nothing left in the shared folder: the upload names what it looked for.
    for (QPushButton *p : {test::Controllo<QPushButton>(*finestra, u"PSB_UploadAziende"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_UploadVisite"_qs)}) {
        a.Messaggi().Pulisci();
        p->click();
        // Stops here on an empty list, since the checks below read the first message.
        ASSERT_EQ(a.Messaggi().Testi().size(), 1) << p->objectName().toStdString();
        // The beginning and the end of the message are compared, as the folder between them
        // depends on the machine.
        EXPECT_TRUE(a.Messaggi().Testi()[0].startsWith(u"Il file NON è stato trovato : "_qs))
            << a.Messaggi().Testi()[0].toStdString();
        EXPECT_TRUE(a.Messaggi().Testi()[0].endsWith(u"ultimofile.xml"_qs)) << a.Messaggi().Testi()[0].toStdString();
    }
}

// Compares the exported list byte by byte, since encoding, separators and line ends are part of
// what the receiving program reads.
TEST_F(Esportazioni, CompanyListIsOneUnquotedLineEachInWindows1252)
{
    Accendi(core::Interruttore::ClienteMorvella);
    Crea();
    // Company 1 gets a value for each column and a name holding both a semicolon and a line break,
    // which would otherwise split its line. The other two companies keep their empty fields.
    altra->Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'ALFA; SRL' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'FILIALE', "
                  "COM_LEG = 'CANTÙ', IND_LEG = 'VIA ROMA 1', CAP_LEG = '22063', PAR_IVA = '01234567890', "
                  "EMAIL = 'a@b.it', TEL_AZI = '031 1', COD_DES = 'ABC1234' WHERE COD_AZI = 1"_qs);
    Avvia(kAdmin);
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_ExpAzi"_qs)->isVisibleTo(finestra.get()));
    QDir desktop(core::GetCartellaDesktop());
    // Lists from earlier runs go first, so the single file found after the click is the new one.
    for (const QString &vecchio : desktop.entryList({u"Elenco aziende*.csv"_qs}))
        desktop.remove(vecchio);
    a.Messaggi().Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_ExpAzi"_qs)->click();
    const QStringList file = desktop.entryList({u"Elenco aziende aggiornato al *.csv"_qs});
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"File "_qs + file[0] + u" creato sul Desktop"_qs});
    QFile letto(desktop.filePath(file[0]));
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray testo = letto.readAll();
    const QList<QByteArray> righe = testo.split('\n');
    ASSERT_GE(righe.size(), 4);
    // The lines end in CR LF and are split at the LF, so the CR stays at the end of the piece.
    EXPECT_EQ(righe[0], "Ragione sociale;Citta;Indirizzo;CAP;Partita IVA;Email;Telefono;Cod. Univoco\r");
    // Windows-1252 without a mark; the name's separator and line break made harmless.
    EXPECT_TRUE(testo.contains("ALFA, SRL FILIALE;CANT\xD9;VIA ROMA 1;22063;01234567890;a@b.it;031 1;ABC1234\r\n"))
        << testo.toStdString();
    // Empty fields keep their separators: the name is followed by seven semicolons, which still
    // makes eight columns.
    EXPECT_TRUE(testo.contains("BETA SRL;;;;;;;\r\n"));
    EXPECT_TRUE(testo.contains("GAMMA SRL;;;;;;;\r\n"));
    // The text ends with a line break, so split gives a last empty piece, which is left out. For
    // the header and three companies that means five pieces, of which four are checked.
    for (const QByteArray &riga : righe.mid(0, righe.size() - 1))
        EXPECT_EQ(riga.count(';'), 7) << riga.toStdString();

    // A folder that cannot take the list: the file is named and nothing is left behind.
    const QString altrove = desktop.filePath(u"manca/elenco.csv"_qs);
    // Called directly, because the button picks its own path on the desktop.
    const core::Esito esito = main::ScriviElencoAziende(altrove);
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.messaggio, u"Impossibile scrivere il file "_qs + altrove);
    EXPECT_TRUE(QDir(desktop.filePath(u"manca"_qs)).isEmpty());
}

// Turns on one switch at a time and looks at all five buttons, 25 checks in total. With
// ClienteMorvella on, PSB_ExpAzi must show and the other four must not.
TEST_F(Esportazioni, CustomerButtonsOfTheCompaniesFollowTheirSwitch)
{
    Crea();
    struct Caso {
        core::Interruttore interruttore;
        const char *pulsante;
    };
    const Caso casi[] = {
        {core::Interruttore::ClientePervina, "PSB_PervinaMelcora"},
        {core::Interruttore::ClienteMorvella, "PSB_ExpAzi"},
        {core::Interruttore::ClienteClavernoBorveda, "PSB_CruscottoInviiVeltra"},
        {core::Interruttore::ClienteDalvane1, "PSB_ExpAziXML"},
        {core::Interruttore::ClienteDalvane2, "PSB_ImpAziXml"},
    };
    for (const Caso &c : casi) {
        // The switch changes before Avvia, which closes the previous window and builds a new one
        // under the new setting; the archive is shared by the rounds.
        Accendi(c.interruttore);
        Avvia(kAdmin);
        for (const Caso &altro : casi) {
            auto *p = finestra->findChild<QPushButton *>(QString::fromLatin1(altro.pulsante));
            ASSERT_NE(p, nullptr) << altro.pulsante;
            // Both loops run over the same array by reference, so equal addresses mean the button
            // belongs to the switch that is on.
            EXPECT_EQ(p->isVisibleTo(finestra.get()), &altro == &c) << c.pulsante << " on, " << altro.pulsante;
        }
    }
}

// Starts twice on one archive, without and with the switch, then opens the dashboard from its
// button.
TEST_F(Esportazioni, SendingsDashboardIsForItsCustomer)
{
    Crea();
    Avvia(kAdmin);
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"PSB_CruscottoInviiVeltra"_qs)->isVisibleTo(finestra.get()));
    Accendi(core::Interruttore::ClienteClavernoBorveda);
    Avvia(kAdmin);
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_CruscottoInviiVeltra"_qs)->isVisibleTo(finestra.get()));
    bool aperto = false;
    AlProssimoDialogo<exchange::TF_CruscottoInvii>([&](exchange::TF_CruscottoInvii *d) {
        aperto = true;
        d->reject();
    });
    test::Controllo<QPushButton>(*finestra, u"PSB_CruscottoInviiVeltra"_qs)->click();
    EXPECT_TRUE(aperto);
}

// Notes the company code it is asked for and returns an empty choice, so the calls can be checked
// without exporting anything.
struct SelettoreDiProva final : core::SelettoreDocumenti {
    QList<qint64> aziende;
    core::SceltaDocumenti Scegli(qint64 codiceAzienda) override
    {
        aziende.append(codiceAzienda);
        return {}; // cancelled
    }
};

// Goes from no selector to a registered one in the same window, to show that the two buttons
// follow its presence.
TEST_F(Esportazioni, DocumentExportsPickInTheSelectorAndWaitForIt)
{
    Crea();
    Avvia(kAdmin);
    // Without a selector there is nothing to choose with.
    for (QPushButton *p : {test::Controllo<QPushButton>(*finestra, u"PSB_Esporta"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_EspotaDocDipAzienda"_qs)}) {
        EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
        EXPECT_EQ(p->toolTip(), main::MessaggioFunzioneNonDisponibile);
    }
    SelettoreDiProva selettore;
    core::RegistraSelettoreDocumenti(&selettore);
    // The buttons were set up when no selector was registered, so their state is worked out again
    // before they are clicked.
    finestra->ImpostaComandiLivello();
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
              Riga(1, u"3"_qs, services::kColonnaCodiceAzienda));
    test::Controllo<QPushButton>(*finestra, u"PSB_EspotaDocDipAzienda"_qs)->click();
    test::Controllo<QPushButton>(*finestra, u"PSB_Esporta"_qs)->click();
    // The selector is a local registered by address, so it is withdrawn before it goes out of
    // scope.
    core::RegistraSelettoreDocumenti(nullptr);
    // The selected company's documents, then those of any company.
    EXPECT_EQ(selettore.aziende, (QList<qint64>{3, 0}));
}

} // namespace
