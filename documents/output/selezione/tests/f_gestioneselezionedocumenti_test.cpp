/*
 * Drives the document selection window through its named widgets, against a temporary installation
 * with real folders and a database. The fixture writes the company, its employees and their files,
 * and its helpers find tree nodes, click check marks and fill the search fields. Two tests check
 * what the tree shows and which paths the window hands back, one with a company key and one
 * without. The other two follow the choice further, into an export to a folder and into an e-mail
 * received by a local SMTP server. User messages pile up in one shared list, so a test clears it
 * before it checks a later step.
 */
#include "core/documents/esportazioni.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"
#include "documents/output/selezione/tests/ambienteselezione.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/nodimodello.h"
#include "tests/support/registratoreaperture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using test::InstallazioneDiProva;
using Finestra = TF_GestioneSelezioneDocumenti;

namespace {

// A company with two employees, the second gone; the first has two PDFs, a Word document
// and a text file, the second one PDF.
class SelezioneDocumentiTest : public test::ProvaArchivioPosta
{
protected:
    void SetUp() override
    {
        // The base goes first: it turns on the setting that puts employees' folders inside the
        // company's, which the paths below depend on.
        test::ProvaArchivioPosta::SetUp();
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, EMAIL) VALUES (1, 'ALFA SRL', 'alfa@example.it');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9702, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO, DAT_LIC) VALUES (11, 1, 'VERDI ANNA', '1985-06-07', 2, '2020-01-31');
)SQL"_qs);
        // The paths can be asked for once the rows exist, since the folder is named from them:
        // ROSSI MARIO born on 1980-02-01 gives "ROSSI MARIO 01021980".
        rossi = CartellaDipendente(10);
        verdi = CartellaDipendente(11);
        for (const QString &f : {u"2021_03_05 IDONEITA.pdf"_qs, u"2022_01_10 VISITA MEDICA.pdf"_qs,
                                 u"2021_03_05 LETTERA.docx"_qs, u"note.txt"_qs})
            InstallazioneDiProva::ScriviFile(rossi + f, "%PDF-1.4 " + f.toUtf8());
        // The same file name as one of the first employee's, so that tests can tell whether two
        // documents differing just by folder are kept apart.
        InstallazioneDiProva::ScriviFile(verdi + u"2021_03_05 IDONEITA.pdf"_qs, "%PDF-1.4 verdi");
    }
    // With azienda 0 the request carries no company key, and the window then opens on an empty
    // tree.
    RichiestaSelezioneDocumenti Richiesta(qint64 azienda) const
    {
        RichiestaSelezioneDocumenti r;
        r.codiceAzienda = azienda;
        r.abilitaEmail = true;
        r.db = const_cast<SelezioneDocumentiTest *>(this)->db();
        return r;
    }
    static QTreeView *Albero(Finestra &f) { return test::Controllo<QTreeView>(f, u"TreeView1"_qs); }
    // Matches the end of the node's text and returns the first hit. A name that two employees
    // share must therefore be given with its folder, as in "VERDI ANNA 07061985/2021_03_05
    // IDONEITA.pdf". A miss records a failure and returns an invalid index, whose state reads as
    // 0.
    static QModelIndex Nodo(Finestra &f, const QString &testo)
    {
        for (const QModelIndex &i : test::NodiModello(*Albero(f)->model()))
            if (i.data().toString().endsWith(testo))
                return i;
        ADD_FAILURE() << "no node " << testo.toStdString();
        return {};
    }
    static int Stato(Finestra &f, const QString &testo) { return Nodo(f, testo).data(Finestra::RuoloStato).toInt(); }
    // A click on a node's check mark in the shown window.
    static void Spunta(Finestra &f, const QString &testo)
    {
        // The rectangle of a node exists once the tree is laid out, and a click lands if the node
        // is inside the viewport; hence show first, then scroll.
        f.show();
        const QModelIndex i = Nodo(f, testo);
        Albero(f)->scrollTo(i);
        QStyleOptionViewItem o;
        o.initFrom(Albero(f));
        o.rect = Albero(f)->visualRect(i);
        // The style works out the place of the check mark from these features; without
        // HasCheckIndicator it would reserve no room for one.
        o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect segno = Albero(f)->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, Albero(f));
        QTest::mouseClick(Albero(f)->viewport(), Qt::LeftButton, {}, segno.center());
    }
    // Sets all four fields each time, so nothing typed for an earlier search lingers. The ticked
    // kinds and the PDF and Word boxes are left as the test set them.
    static void Cerca(Finestra &f, const QString &testo, const QString &anno = {}, const QString &mese = {},
                      const QString &giorno = {})
    {
        test::Controllo<QLineEdit>(f, u"E_SelezionaDocumenti"_qs)->setText(testo);
        test::Controllo<QLineEdit>(f, u"MLE_Anno"_qs)->setText(anno);
        test::Controllo<QLineEdit>(f, u"MLE_Mese"_qs)->setText(mese);
        test::Controllo<QLineEdit>(f, u"MLE_Giorno"_qs)->setText(giorno);
        test::Controllo<QPushButton>(f, u"PSB_SelezionaDocumenti"_qs)->click();
    }

    // Folder paths ending with a separator: file names are appended to them directly.
    QString rossi, verdi;
};

TEST_F(SelezioneDocumentiTest, TheTreeListsWordAndPdfPerEmployeeAndTheSearchChoosesByKindTextAndDate)
{
    Finestra f(Richiesta(1));
    // Whatever the window does to its tree keeps the model's answers consistent.
    const QAbstractItemModelTester coerenza(Albero(f)->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A reference to the live model: the checks below see each change the window makes.
    const QAbstractItemModel &albero = *Albero(f)->model();
    ASSERT_EQ(albero.rowCount(), 2);
    const QModelIndex r = albero.index(0, 0);
    EXPECT_EQ(r.data().toString(), u"ROSSI MARIO"_qs);
    EXPECT_EQ(r.data(Finestra::RuoloStato).toInt(), Finestra::Dipendente);
    EXPECT_EQ(r.data(Finestra::RuoloInServizio).toInt(), 1);
    // The second employee has state 2 and a dismissal date, and is marked 2 where the one in
    // service is marked 1.
    EXPECT_EQ(albero.index(1, 0).data(Finestra::RuoloInServizio).toInt(), 2);
    ASSERT_EQ(albero.rowCount(r), 3); // the text file is left out
    EXPECT_TRUE(Albero(f)->isExpanded(r));
    EXPECT_EQ(Stato(f, u"LETTERA.docx"_qs), Finestra::Word);
    EXPECT_EQ(Stato(f, u"VISITA MEDICA.pdf"_qs), Finestra::Pdf);
    EXPECT_TRUE(test::Controllo<QPushButton>(f, u"PSB_DipAttivi"_qs)->isVisibleTo(&f));

    // Nothing asked: told, nothing changes.
    Cerca(f, {});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare il contenuto da ricercare."_qs});

    // Only PDFs: the matching Word document is counted but keeps its state.
    test::Controllo<QCheckBox>(f, u"ChB_SoloDocPDF"_qs)->setChecked(true);
    Cerca(f, {}, u"2021"_qs, u"03"_qs, u"05"_qs);
    // The folder is part of the text looked for, because both employees have a document with this
    // name.
    EXPECT_EQ(Stato(f, u"ROSSI MARIO 01021980/2021_03_05 IDONEITA.pdf"_qs), Finestra::PdfScelto);
    EXPECT_EQ(Stato(f, u"VERDI ANNA 07061985/2021_03_05 IDONEITA.pdf"_qs), Finestra::PdfScelto);
    EXPECT_EQ(Stato(f, u"LETTERA.docx"_qs), Finestra::Word);
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_NrDocSelezionati"_qs)->text(), u"Selezionati 3 documenti"_qs);

    // A click on the Word document's mark is refused while only PDFs are let through.
    Spunta(f, u"LETTERA.docx"_qs);
    EXPECT_EQ(Stato(f, u"LETTERA.docx"_qs), Finestra::Word);
    // The mark is checked besides the state, since a refused click must not leave the box drawn as
    // ticked.
    EXPECT_EQ(Nodo(f, u"LETTERA.docx"_qs).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    test::Controllo<QCheckBox>(f, u"ChB_SoloDocPDF"_qs)->setChecked(false);
    Spunta(f, u"LETTERA.docx"_qs);
    EXPECT_EQ(Stato(f, u"LETTERA.docx"_qs), Finestra::WordScelto);
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_NrDocSelezionati"_qs)->text(), u"Selezionati 4 documenti"_qs);
    // Space toggles the current document as its mark does.
    Albero(f)->setCurrentIndex(Nodo(f, u"LETTERA.docx"_qs));
    // The key event goes straight to the tree, so the test does not depend on which widget has the
    // focus.
    QKeyEvent spazio(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_qs);
    QApplication::sendEvent(Albero(f), &spazio);
    EXPECT_EQ(Nodo(f, u"LETTERA.docx"_qs).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_NrDocSelezionati"_qs)->text(), u"Selezionati 3 documenti"_qs);
    QApplication::sendEvent(Albero(f), &spazio);
    EXPECT_EQ(Stato(f, u"LETTERA.docx"_qs), Finestra::WordScelto);

    // A new search unchooses what does not match; a kind alone is a search.
    test::Controllo<QListWidget>(f, u"ChLB_Documenti"_qs)->item(1)->setCheckState(Qt::Checked);
    // Text and date are empty as in the search refused at the start; the kind ticked above is what
    // makes this one valid. It matches one document, hence the singular in the label.
    Cerca(f, {});
    EXPECT_EQ(Stato(f, u"VISITA MEDICA.pdf"_qs), Finestra::PdfScelto);
    EXPECT_EQ(Stato(f, u"LETTERA.docx"_qs), Finestra::Word);
    EXPECT_EQ(Stato(f, u"ROSSI MARIO 01021980/2021_03_05 IDONEITA.pdf"_qs), Finestra::Pdf);
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_NrDocSelezionati"_qs)->text(), u"Selezionato 1 documento"_qs);

    // Only the employee in service, then moved up: the choice comes back in tree order.
    test::Controllo<QPushButton>(f, u"PSB_DeselezionaTutti"_qs)->click();
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_NrDocSelezionati"_qs)->text(), u"Selezionati 0 documenti"_qs);
    test::Controllo<QPushButton>(f, u"PSB_DipAttivi"_qs)->click();
    // Three are the two PDFs and the Word document of the first employee; the PDF of the dismissed
    // one stays out.
    EXPECT_EQ(f.NumeroDocumentiSelezionati(), 3);
    Albero(f)->setCurrentIndex(Nodo(f, u"VISITA MEDICA.pdf"_qs));
    test::Controllo<QToolButton>(f, u"I_Su"_qs)->click();
    test::Controllo<QToolButton>(f, u"I_Su"_qs)->click(); // already first: stays
    test::Controllo<QToolButton>(f, u"I_Giu"_qs)->click();
    // One step down ends on row 1, so the two steps up before it had brought the document to row
    // 0.
    EXPECT_EQ(Nodo(f, u"VISITA MEDICA.pdf"_qs).row(), 1);
    // The current node must follow the moved document, or the next click on I_Su would move its
    // neighbour.
    EXPECT_EQ(Albero(f)->currentIndex(), Nodo(f, u"VISITA MEDICA.pdf"_qs));
    test::Controllo<QToolButton>(f, u"I_Su"_qs)->click();
    test::Controllo<QPushButton>(f, u"PSB_Conferma"_qs)->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Paths come back in the order of the tree after the moves, not in that of the names: the 2022
    // document precedes those of 2021.
    EXPECT_EQ(f.Selezione().documenti,
              (QStringList{rossi + u"2022_01_10 VISITA MEDICA.pdf"_qs, rossi + u"2021_03_05 IDONEITA.pdf"_qs,
                           rossi + u"2021_03_05 LETTERA.docx"_qs}));
}

TEST_F(SelezioneDocumentiTest, WithoutKeysTheSearchWalksEveryCompanysEmployeeFolders)
{
    // This company exists as a folder alone, with no row in AZIENDE, so finding it shows that the
    // search reads the disk.
    InstallazioneDiProva::ScriviFile(core::CartellaAziende() + u"BETA SPA/BIANCHI LUCA/2021_03_05 IDONEITA.doc"_qs,
                                     "x");
    Finestra f(Richiesta(0));
    const QAbstractItemModelTester coerenza(Albero(f)->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Nothing is listed before a search, as there is no company to list.
    EXPECT_EQ(Albero(f)->model()->rowCount(), 0);
    EXPECT_EQ(test::Controllo<QPushButton>(f, u"PSB_SelezionaDocumenti"_qs)->text(), u"Ricerca"_qs);
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_SelezionaDocumenti"_qs)->text(), u"Ricerca documenti contenenti"_qs);
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"ChB_SoloDocWord"_qs)->isVisibleTo(&f));
    test::Controllo<QListWidget>(f, u"ChLB_Documenti"_qs)->item(0)->setCheckState(Qt::Checked);
    Cerca(f, {}, u"2021"_qs);
    const QAbstractItemModel &albero = *Albero(f)->model();
    // Here the companies are the top level and the employees sit one level below, while with a key
    // the employees are at the top.
    ASSERT_EQ(albero.rowCount(), 2);
    const QModelIndex alfa = albero.index(0, 0);
    EXPECT_EQ(alfa.data().toString(), u"ALFA SRL"_qs);
    EXPECT_EQ(alfa.data(Finestra::RuoloStato).toInt(), Finestra::Azienda);
    ASSERT_EQ(albero.rowCount(alfa), 2);
    EXPECT_EQ(albero.index(0, 0, alfa).data(Finestra::RuoloStato).toInt(), Finestra::Dipendente);
    EXPECT_TRUE(Albero(f)->isExpanded(albero.index(0, 0, alfa)));
    EXPECT_EQ(Stato(f, u"BIANCHI LUCA"_qs), Finestra::Dipendente);
    EXPECT_EQ(Stato(f, u"2021_03_05 IDONEITA.doc"_qs), Finestra::WordScelto);
    test::Controllo<QPushButton>(f, u"PSB_Conferma"_qs)->click();
    // Three documents match the kind and the year 2021, two from the first company and one from
    // the second, in tree order.
    EXPECT_EQ(f.Selezione().documenti,
              (QStringList{rossi + u"2021_03_05 IDONEITA.pdf"_qs, verdi + u"2021_03_05 IDONEITA.pdf"_qs,
                           core::CartellaAziende() + u"BETA SPA/BIANCHI LUCA/2021_03_05 IDONEITA.doc"_qs}));
}

TEST_F(SelezioneDocumentiTest, InstalledAsTheSelectorTheExportTakesItsFilesAndFolder)
{
    SelettoreDocumentiFinestra selettore;
    // The export reaches the window through this registered pointer to a local object, so it is
    // withdrawn below before the object goes away.
    core::RegistraSelettoreDocumenti(&selettore);
    test::RegistratoreAperture aperture;
    const QString destinazione = dir.filePath(u"esportati"_qs);
    // The export waits on its modal window, so the steps on it are prepared beforehand and run
    // once it is open. Other modal widgets are ignored by the cast.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *f = qobject_cast<Finestra *>(w);
        if (!f)
            return;
        test::Controllo<QPushButton>(*f, u"PSB_Conferma"_qs)->click(); // no folder yet: refused, the window stays
        test::Controllo<QLineEdit>(*f, u"E_SalvaDocumentiIn"_qs)->setText(destinazione);
        test::Controllo<QLineEdit>(*f, u"E_SelezionaDocumenti"_qs)->setText(u"VISITA"_qs);
        test::Controllo<QPushButton>(*f, u"PSB_SelezionaDocumenti"_qs)->click();
        test::Controllo<QPushButton>(*f, u"PSB_Conferma"_qs)->click();
    });
    core::EsportaDocumenti();
    core::RegistraSelettoreDocumenti(nullptr);
    // One message for two confirmations: the first was refused for lack of a folder and the second
    // went through.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Cartella di salvataggio documenti non impostata correttamente."_qs});
    EXPECT_TRUE(QFileInfo(destinazione + u"/ALFA SRL/ROSSI MARIO 01021980/2022_01_10 VISITA MEDICA.pdf"_qs).isFile());
    // The search text VISITA matches one of the employee's documents, so the others must not be
    // copied along.
    EXPECT_EQ(QDir(destinazione + u"/ALFA SRL/ROSSI MARIO 01021980"_qs).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(aperture.Percorsi(), QStringList{destinazione});
}

TEST_F(SelezioneDocumentiTest, SendingToTheCompanyCopiesIntoAPrivateFolderAndRemovesOnlyThat)
{
    test::ServerSmtpDiTest server;
    ASSERT_TRUE(server.Avviato());
    PostaInChiaro(server);
    Modello(u"InvioEmailAzienda.html"_qs,
            "<html><body><p id=\"CorpoTesto\">In allegato i documenti.</p></body></html>");
    const QString cartellaUtente = dir.filePath(u"mia"_qs);
    InstallazioneDiProva::ScriviFile(cartellaUtente + u"/mio.txt"_qs, "mio");

    Finestra f(Richiesta(1));
    test::Controllo<QPushButton>(f, u"PSB_InviaEmail"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessun documento selezionato."_qs});
    messaggi.Pulisci();
    // The user's own folder is entered as the destination, to prove that sending neither uses it
    // for the copies nor empties it afterwards.
    test::Controllo<QLineEdit>(f, u"E_SalvaDocumentiIn"_qs)->setText(cartellaUtente);
    Spunta(f, u"VISITA MEDICA.pdf"_qs);
    // Taken just before sending: an equal listing afterwards means that the temporary copies and
    // their folder are gone.
    const QStringList prima = QDir(core::GetCartellaTempWindows()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    test::Controllo<QPushButton>(f, u"PSB_InviaEmail"_qs)->click();
    const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
    // Stops the test here if no mail arrived, since the lines below read the first element; the
    // window's messages tell why.
    ASSERT_EQ(ricevuti.size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(ricevuti[0].destinatari.first(), u"alfa@example.it"_qs);
    // The attachment's name is preceded by the employee's folder, which keeps equal names of two
    // employees distinct in one mail.
    EXPECT_TRUE(ricevuti[0].dati.contains("ROSSI MARIO 01021980 2022_01_10 VISITA MEDICA.pdf"))
        << ricevuti[0].dati.left(2000).toStdString();
    EXPECT_EQ(QDir(core::GetCartellaTempWindows()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), prima);
    EXPECT_TRUE(QFileInfo(cartellaUtente + u"/mio.txt"_qs).isFile());
    EXPECT_TRUE(QFileInfo(rossi + u"2022_01_10 VISITA MEDICA.pdf"_qs).isFile());
    EXPECT_FALSE(test::Controllo<QProgressBar>(f, u"G_Email"_qs)->isVisible());

    // The window is still the one opened while the address existed, so the refusal shows that
    // sending reads the address anew.
    t.Esegui(u"UPDATE AZIENDE SET EMAIL = NULL"_qs);
    messaggi.Pulisci();
    test::Controllo<QPushButton>(f, u"PSB_InviaEmail"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Email azienda non impostata."_qs});
}

} // namespace
