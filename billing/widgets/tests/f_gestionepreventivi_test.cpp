/*
 * Covers the list of quotes and the window that edits one of them, checking both the screen and
 * the tables behind it. A quote is a heading in PREVENTIVI plus numbered rows in PREV_PRES, tied
 * by year and number. Opening the editor with 0, 0 starts a new quote, whose rows are copied from
 * the quote named DEFAULT; a real key loads a stored one. Confirming writes heading and rows
 * together, and attachments live in a folder named after the key. Most tests insert the sample
 * quotes first, because the windows read them when they are built.
 */
#include "billing/widgets/f_gestionepreventivi.h"
#include "billing/widgets/f_gestionepreventivo.h"

#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/office/xmlword.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

namespace {

// Dates are written month first, so '03/05/2024' is 5 March. The DEFAULT quote supplies the
// starting rows of new ones, and its price 1234.5 has a fraction on purpose visible after
// rounding. Numbers 3 and 12 in the same year tell numeric order from text order, where "3" would
// come after "12".
const QString kPreventivi = uR"SQL(
INSERT INTO PREVENTIVI (ANNO, NUMERO, NOM_AZI, DT_PREV, STATO, DT_ULMO) VALUES (2020, 1, 'DEFAULT', '01/01/2020', 'I', '01/01/2020');
INSERT INTO PREV_PRES (ANNO, NUMERO, NR_RIGA, TIP_PRE, PRESTAZ, UNO, DUE, PREZZO, PERIODICITA) VALUES (2020, 1, 1, 'V', 'MAGAZZINIERE', 'X', '', 45, 'P');
INSERT INTO PREV_PRES (ANNO, NUMERO, NR_RIGA, TIP_PRE, PRESTAZ, UNO, DUE, PREZZO, PERIODICITA) VALUES (2020, 1, 2, 'S', 'SOPRALLUOGO', '', 'X', 1234.5, 'A');
INSERT INTO PREVENTIVI (ANNO, NUMERO, NOM_AZI, DT_PREV, STATO, DT_ULMO) VALUES (2024, 3, 'Officine Sarde', '03/05/2024', 'V', '03/06/2024');
INSERT INTO PREV_PRES (ANNO, NUMERO, NR_RIGA, TIP_PRE, PRESTAZ, PREZZO, PERIODICITA) VALUES (2024, 3, 1, 'E', 'AUDIOMETRIA', 30, 'D');
INSERT INTO PREVENTIVI (ANNO, NUMERO, NOM_AZI, DT_PREV, STATO, DT_ULMO) VALUES (2024, 12, 'Bar Sport', '09/01/2024', 'P', '09/01/2024');
)SQL"_qs;

// Adds an installation folder and a message recorder to the test database. The recorder also
// supplies the answer to a question, so no test waits for a user.
class FinestrePreventivi : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { inst.ImpostaRoot(inst.Cartella()); }
    // Turns the grid into one string per row, cells joined by a bar, so a whole list is compared
    // at once. A cell without an item reads as empty, the same as one with empty text. The column
    // list lets a test leave out what it does not check.
    QStringList righe(const QTableWidget *g, QList<int> colonne = {0, 1, 2, 3, 4, 5})
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) {
            QStringList celle;
            for (int c : colonne)
                celle << (g->item(i, c) ? g->item(i, c)->text() : QString());
            r << celle.join(u'|');
        }
        return r;
    }
    // Takes the year from the program's own clock function, so that expectations do not depend on
    // when the tests run.
    int annoCorrente() const { return core::Oggi().year(); }
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestrePreventivi, ListShowsEveryQuoteNewestFirstAndDeletesHeadingAndRows)
{
    t.Esegui(kPreventivi);
    TF_GestionePreventivi f;
    // Year and then number, both descending: 12 precedes 3 because they are compared as numbers.
    // The one-letter states appear as words and the dates day first.
    EXPECT_EQ(righe(test::Controllo<QTableWidget>(f, u"ASG_Preventivi"_qs)),
              (QStringList{u"2024|12|Bar Sport|01/09/2024|Esito positivo|01/09/2024"_qs,
                           u"2024|3|Officine Sarde|05/03/2024|Inviato|06/03/2024"_qs,
                           u"2020|1|DEFAULT|01/01/2020|Inserito|01/01/2020"_qs}));

    // A "No" keeps the quote.
    test::Controllo<QTableWidget>(f, u"ASG_Preventivi"_qs)->setCurrentCell(1, 0);
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    messaggi.ImpostaRisposta(core::mbNo);
    test::Controllo<QPushButton>(f, u"PSB_Cancella"_qs)->click();
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Preventivi"_qs)->rowCount(), 3);
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QPushButton>(f, u"PSB_Cancella"_qs)->click();
    EXPECT_EQ(righe(test::Controllo<QTableWidget>(f, u"ASG_Preventivi"_qs), {0, 1}),
              (QStringList{u"2024|12"_qs, u"2020|1"_qs}));
    // Heading and rows are checked separately, since rows left behind would be picked up by a
    // later quote with the same key. The two rows of 2020 prove that the delete was limited to
    // that key.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM PREVENTIVI WHERE ANNO = 2024 AND NUMERO = 3"_qs).toInt64(), 0);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM PREV_PRES WHERE ANNO = 2024 AND NUMERO = 3"_qs).toInt64(), 0);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM PREV_PRES WHERE ANNO = 2020"_qs).toInt64(), 2);
}

TEST_F(FinestrePreventivi, WithoutAQuoteEditAndDeleteAreRefused)
{
    TF_GestionePreventivi f;
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Preventivi"_qs)->rowCount(), 0);
    // Both commands must give the same refusal. Messages are cleared for each button, so one
    // cannot pass on the other's message.
    for (QPushButton *p :
         {test::Controllo<QPushButton>(f, u"PSB_Modifica"_qs), test::Controllo<QPushButton>(f, u"PSB_Cancella"_qs)}) {
        messaggi.Pulisci();
        p->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato selezionato un preventivo valido."_qs});
    }
}

TEST_F(FinestrePreventivi, NewQuoteIsNumberedInItsYearAndStartsFromTheDefaultRows)
{
    t.Esegui(kPreventivi);
    TF_GestionePreventivo f(0, 0);
    // Mode 1 is a new quote and 2 a stored one; the mode changes to 2 when the quote is saved.
    EXPECT_EQ(f.Modo(), 1);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Anno"_qs)->text(), QString::number(annoCorrente()));
    // Numbering restarts in each year. The samples belong to 2020 and 2024, so in another year the
    // first number is 1.
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Numero"_qs)->text(), u"1"_qs);
    EXPECT_EQ(test::Controllo<QComboBox>(f, u"MLCB_Stato"_qs)->currentText(), u"Inserito"_qs);
    // Column 4, the price, is left out here; prices are checked in the database after saving.
    EXPECT_EQ(righe(test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs), {0, 1, 2, 3, 5}),
              (QStringList{u"Vis/Man|MAGAZZINIERE|X||A prestazione"_qs, u"Servizio|SOPRALLUOGO||X|Annuale"_qs}));

    // "Conferma" collects what is missing and saves nothing.
    test::Controllo<core::TML_Edit>(f, u"MLE_Numero"_qs)->setText(u"0"_qs);
    test::Controllo<QPushButton>(f, u"PSB_Conferma"_qs)->click();
    // Number 0 counts as missing, and both faults come in one message, so the user can correct
    // them together.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Non è possibile salvare il preventivo.\r\nControllare le seguenti informazioni:\r\n"
                          "- Numero preventivo non impostato\r\n- Azienda non impostata\r\n"_qs});
    EXPECT_EQ(f.result(), 0);

    test::Controllo<core::TML_Edit>(f, u"MLE_Numero"_qs)->setText(u"1"_qs);
    // Spaces at the ends must be trimmed, while the apostrophe, semicolon and double quotes must
    // be stored exactly as typed.
    test::Controllo<core::TML_Edit>(f, u"MLE_Azienda"_qs)->setText(u"  L'Officina; \"Neri\"  "_qs);
    messaggi.Pulisci();
    test::Controllo<QPushButton>(f, u"PSB_Conferma"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.Modo(), 2);
    const QString chiave = u" WHERE ANNO = %1 AND NUMERO = 1"_qs.arg(annoCorrente());
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM PREVENTIVI"_qs + chiave).toString(), u"L'Officina; \"Neri\""_qs);
    // Joins the rows in line order into one string, for instance V, MAGAZZINIERE, P and 45. The
    // cast to an integer rounds, so 1234.5 appears as 1235.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(TIP_PRE || PRESTAZ || PERIODICITA || CAST(PREZZO AS INTEGER), ',')"
                        " FROM (SELECT * FROM PREV_PRES"_qs + chiave + u" ORDER BY NR_RIGA)"_qs)
                  .toString(),
              u"VMAGAZZINIEREP45,SSOPRALLUOGOA1235"_qs);

    // The next new quote of the year takes the next number.
    TF_GestionePreventivo secondo(0, 0);
    // The first window has saved number 1 of this year, so the proposal moves to 2.
    EXPECT_EQ(test::Controllo<core::TML_Edit>(secondo, u"MLE_Numero"_qs)->text(), u"2"_qs);
}

TEST_F(FinestrePreventivi, StoredQuoteOpensWithItsFieldsAndRows)
{
    t.Esegui(kPreventivi);
    TF_GestionePreventivo f(2024, 3);
    EXPECT_EQ(f.Modo(), 2);
    // Year and number are the key that the rows and the attachments folder hang on, so they cannot
    // be edited once stored.
    EXPECT_FALSE(test::Controllo<core::TML_Edit>(f, u"MLE_Anno"_qs)->isEnabled());
    EXPECT_FALSE(test::Controllo<core::TML_Edit>(f, u"MLE_Numero"_qs)->isEnabled());
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Azienda"_qs)->text(), u"Officine Sarde"_qs);
    EXPECT_EQ(test::Controllo<QComboBox>(f, u"MLCB_Stato"_qs)->currentText(), u"Inviato"_qs);
    // Stored as '03/05/2024', month first, and therefore 5 March and not 3 May.
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(f, u"MLDTE_Data"_qs)->LeggiData(), QDate(2024, 3, 5));
    EXPECT_EQ(righe(test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs), {0, 1, 5}),
              QStringList{u"Esame|AUDIOMETRIA|Annuale (a dipendente)"_qs});
}

TEST_F(FinestrePreventivi, RowsAreAddedOnlyToACompleteGridAndPricesMustBeNumbers)
{
    // This test inserts no sample quotes, so there are no default rows to copy and the grid opens
    // with a single blank one.
    TF_GestionePreventivo f(0, 0);
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->rowCount(), 1);
    test::Controllo<QPushButton>(f, u"PSB_Aggiungi"_qs)->click();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Non è possibile aggiungere una nuova riga perchè la griglia non è completa."_qs});
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->rowCount(), 1);
    // Enough to count as complete: the two mark columns may stay empty, and a price only has to be
    // filled in. That "dieci" is not a number is found later, on confirmation.
    const QStringList celle{u"Servizio"_qs, u"FORMAZIONE"_qs, {}, {}, u"dieci"_qs, u"Orarie"_qs};
    // setItem hands the new item to the grid, which deletes it, and replaces whatever the cell
    // held.
    for (int c = 0; c < celle.size(); ++c)
        test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->setItem(0, c, new QTableWidgetItem(celle[c]));
    messaggi.Pulisci();
    test::Controllo<QPushButton>(f, u"PSB_Aggiungi"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->rowCount(), 2);

    // A price that is no number names its line; nothing is written.
    test::Controllo<core::TML_Edit>(f, u"MLE_Azienda"_qs)->setText(u"Bar Sport"_qs);
    // Removes the blank row just added, so the bad price in row 1 is the only thing left to
    // refuse.
    test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->removeRow(1);
    test::Controllo<QPushButton>(f, u"PSB_Conferma"_qs)->click();
    // value(0) yields an empty string when no message came, so the check fails normally instead of
    // reading past the end of the list.
    EXPECT_EQ(messaggi.Testi().value(0), u"Riga 1 del preventivo: importo non valido (dieci)"_qs);
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM PREVENTIVI WHERE NOM_AZI = 'Bar Sport'"_qs).toInt64(), 0);

    // The marks toggle on a click.
    test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)
        ->item(0, TF_GestionePreventivo::ColImporto)
        ->setText(u"12"_qs);
    // The signal is emitted directly, which spares computing a mouse position inside a window that
    // is not shown.
    emit test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->cellClicked(0, TF_GestionePreventivo::ColUno);
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->item(0, TF_GestionePreventivo::ColUno)->text(),
              u"X"_qs);
    // A second click on the same cell takes the mark away again.
    emit test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->cellClicked(0, TF_GestionePreventivo::ColUno);
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->item(0, TF_GestionePreventivo::ColUno)->text(),
              QString());
}

TEST_F(FinestrePreventivi, SetAsDefaultReplacesTheStartingRowsWithoutSavingTheQuote)
{
    t.Esegui(kPreventivi);
    TF_GestionePreventivo f(0, 0);
    // Leaves only SOPRALLUOGO, so the new default differs from the stored one by a missing row.
    test::Controllo<QTableWidget>(f, u"ASG_Prestazioni"_qs)->removeRow(0);
    test::Controllo<QPushButton>(f, u"PSB_SetDefault"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    // Still a new quote: storing the default must neither save nor number the one being edited.
    EXPECT_EQ(f.Modo(), 1);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM PREVENTIVI WHERE ANNO = %1"_qs.arg(annoCorrente())).toInt64(), 0);
    // A window built afterwards reads the default again. The single row shows that the old rows
    // were replaced and not added to.
    TF_GestionePreventivo nuovo(0, 0);
    EXPECT_EQ(righe(test::Controllo<QTableWidget>(nuovo, u"ASG_Prestazioni"_qs), {1}), QStringList{u"SOPRALLUOGO"_qs});
}

TEST_F(FinestrePreventivi, TheAttachmentsPageKeepsTheFilesOfTheQuotesOwnFolder)
{
    t.Esegui(kPreventivi);
    // The folder is the year, a space and the number padded to four digits, so quote 3 of 2024
    // gives "2024 0003".
    const QString cartella = core::GetCartellaDocumenti() + u"preventivi/2024 0003/"_qs;
    test::InstallazioneDiProva::ScriviFile(cartella + u"OFFERTA FIRMATA.PDF"_qs, "%PDF");
    test::InstallazioneDiProva::ScriviFile(cartella + u"VISURA.DOCX"_qs, "x");
    // Belongs to quote 12 and must neither be listed nor deleted here.
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaDocumenti() + u"preventivi/2024 0012/ALTRO.PDF"_qs, "%PDF");
    // Collects the paths the program asks to open, and has to exist before the open button is
    // clicked.
    test::RegistratoreAperture aperture;
    TF_GestionePreventivo f(2024, 3);
    // Reads the names from the grid at each call, so it can be used again after a deletion.
    // Sorting makes the comparison independent of the grid's order; names carry no extension.
    const auto nomi = [&f] {
        QStringList n;
        for (int r = 0; r < test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->rowCount(); ++r)
            n << test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->GetRiga(r).nome;
        n.sort();
        return n;
    };
    test::Controllo<QTabWidget>(f, u"PC_Preventivo"_qs)
        ->setCurrentWidget(test::Controllo<QWidget>(f, u"TS_Allegati"_qs));
    ASSERT_EQ(nomi(), (QStringList{u"OFFERTA FIRMATA"_qs, u"VISURA"_qs}));

    // Each command on the selected file needs exactly one.
    test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->clearSelection();
    // With nothing selected, open, delete and rename must each give the same refusal. Clearing the
    // messages per button ties each message to its own click.
    for (QToolButton *b : {test::Controllo<QToolButton>(f, u"SB_Open_Documento"_qs),
                           test::Controllo<QToolButton>(f, u"SB_Del_Documento"_qs),
                           test::Controllo<QToolButton>(f, u"SB_Ren_Documento"_qs)}) {
        messaggi.Pulisci();
        b->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"E' necessario selezionare un solo documento"_qs})
            << b->objectName().toStdString();
    }
    // The row is looked up by name, because its position in the grid is not what this test checks.
    for (int r = 0; r < test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->rowCount(); ++r)
        if (test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->GetRiga(r).nome == u"OFFERTA FIRMATA")
            test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->selectRow(r);
    test::Controllo<QToolButton>(f, u"SB_Open_Documento"_qs)->click();
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella + u"OFFERTA FIRMATA.PDF"_qs});
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(f, u"SB_Del_Documento"_qs)->click();
    EXPECT_FALSE(QFileInfo::exists(cartella + u"OFFERTA FIRMATA.PDF"_qs));
    EXPECT_EQ(nomi(), QStringList{u"VISURA"_qs});
    // The file of the other quote is still there, so the deletion stayed inside the quote's own
    // folder.
    EXPECT_TRUE(QFileInfo::exists(core::GetCartellaDocumenti() + u"preventivi/2024 0012/ALTRO.PDF"_qs));
}

TEST_F(FinestrePreventivi, WordSavesTheQuoteAndWritesItsDocumentWithTheRowsIntoItsFolder)
{
    t.Esegui(kPreventivi);
    // Changed in the table before the settings are loaded on the next line; a later update would
    // not be in the loaded copy.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET TIPO_OFFICE = 'M'"_qs);
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    records::PersonalizzazioniCorrentiStudio studio;
    // Registers the address of a local object, which must therefore be withdrawn before that
    // object goes away.
    core::RegistraPersonalizzazioniStudio(&studio);
    // Declared after the object it withdraws, so it runs before that object is destroyed. It also
    // runs when an assertion leaves the test early.
    const auto ripristina = qScopeGuard([] {
        core::RegistraPersonalizzazioniStudio(nullptr);
        test::SvuotaPersonalizzazioni();
    });
    // QFile::copy does not create missing folders, so the destination must exist first.
    QDir().mkpath(core::GetCartellaDocumenti());
    QDir().mkpath(core::GetCartellaPrototipi());
    ASSERT_TRUE(QFile::copy(vorkan::test::CartellaDati() + u"/preventivo116.docx"_qs,
                            core::GetCartellaPrototipi() + u"preventivo.docx"_qs));
    TF_GestionePreventivo f(2024, 3);
    // Changed on screen only. Finding the new name both in the table and in the document shows
    // that the button saves before it writes.
    test::Controllo<core::TML_Edit>(f, u"MLE_Azienda"_qs)->setText(u"Officine Sarde Srl"_qs);
    test::Controllo<QPushButton>(f, u"PSB_Word"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM PREVENTIVI WHERE ANNO = 2024 AND NUMERO = 3"_qs).toString(),
              u"Officine Sarde Srl"_qs);

    documents::TDocumentoWord d;
    ASSERT_TRUE(d.Apri(core::GetCartellaDocumenti() + u"preventivi/2024 0003/PREVENTIVO 2024 0003.DOCX"_qs));
    EXPECT_TRUE(documents::word::TestoNodo(d.Corpo()).contains(u"Spett.le Officine Sarde Srl"_qs));
    documents::TTabellaWord tabella;
    // Tables, rows and cells are counted from 1 here, unlike the grid, which starts from 0.
    ASSERT_TRUE(d.Tabella(1, tabella));
    // The quote has one row, so the table must hold exactly one, with no spare row left from the
    // template.
    ASSERT_EQ(tabella.ContaRighe(), 1);
    EXPECT_EQ(tabella.TestoCella(1, 1) + u'|' + tabella.TestoCella(1, 2) + u'|' + tabella.TestoCella(1, 3),
              u"AUDIOMETRIA|30,00 €|Annuale (a dipendente)"_qs);

    // The document is one of the quote's attachments.
    test::Controllo<QTabWidget>(f, u"PC_Preventivo"_qs)
        ->setCurrentWidget(test::Controllo<QWidget>(f, u"TS_Allegati"_qs));
    // Stops the test when the grid is empty, since the next line reads row 0.
    ASSERT_GE(test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->rowCount(), 1);
    EXPECT_EQ(test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Documenti"_qs)->GetRiga(0).nome,
              u"PREVENTIVO 2024 0003"_qs);
}

} // namespace
