/*
 * Drives the doctors' list, the doctor editor and the signature picker against a seeded database,
 * then compares the list model, the table rows, the image files and the recorded messages. The
 * tests call the click handlers directly. A handler that opens a modal dialog returns after that
 * dialog closes, so a timer has to be running beforehand to fill in and close the editor from
 * inside its event loop. The picker is built on the stack and worked without a modal loop, so it
 * needs no timer. The current user is a global that decides who may open the list, which is why it
 * is set before each test and cleared after it.
 */
#include "core/base/globali.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_gestione_dottori.h"
#include "forms/registry/f_selezionafirmadottore.h"
#include "forms/registry/tests/righe.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/identitaditest.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class FinestraDottori : public test::ProvaSuArchivio
{
protected:
    // The rows are chosen for their links: the first doctor is named by a company (MED_LA3) and by
    // a user (NOM_DOT), the other two by nothing, so deletion can be both refused and allowed.
    // Dates between slashes are month first in Firebird, so '05/04/1970' is 4 May 1970.
    void SetUp() override
    {
        test::ScriviInstallazione(inst, {});
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = 'SESSO';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'SESSO', 2, 'Femmina', 'S');
INSERT INTO DOTTORI (NOM_DOT, COM_DOT, IND_DOT, NUM_RSM, SESSO, DAT_NAS) VALUES ('Dott. Verdi', 'Torino', 'Via Po 1', 'RSM-7', 'M', '05/04/1970');
INSERT INTO DOTTORI (NOM_DOT, COM_DOT) VALUES ('Dott.ssa Bianchi', 'Asti');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott. Neri');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LA3) VALUES (1, 'Edile Srl', 'Dott. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO, NOM_DOT) VALUES ('verdi', 'N', 'S', 'Dott. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('mario', 'S', 'S');
)SQL"_qs);
        // This user has AMM_UTE 'S'; the other one has 'N' and is turned away by
        // ApriGestioneDottori.
        core::UtenteCorrente = u"mario"_qs;
    }
    void TearDown() override { core::UtenteCorrente.clear(); }
    // With rsm true the editor opened from this list shows the RSM number, otherwise the field is
    // hidden. The load is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::unique_ptr<TF_Gestione_Dottori_Lista> Lista(bool rsm = false)
    {
        auto f = std::make_unique<TF_Gestione_Dottori_Lista>(rsm, db());
        EXPECT_TRUE(f->Carica());
        return f;
    }
    static QStringList Nomi(const TF_Gestione_Dottori_Lista &f)
    {
        QStringList nomi;
        for (int r = 0; r < f.Modello->rowCount(); ++r)
            nomi << f.Modello->Testo(r, 0);
        return nomi;
    }
    // Makes the row with this name current, which is the row that the edit and delete handlers
    // then work on. The name is looked up in the model as it is now, so a list that has been
    // reloaded or reordered still gives the right row.
    static void Seleziona(TF_Gestione_Dottori_Lista &f, const QString &nome)
    {
        const int r = int(Nomi(f).indexOf(nome));
        // ASSERT leaves this helper alone, not the test that called it; it keeps a missing name
        // (-1) from reaching the model.
        ASSERT_GE(r, 0);
        f.Griglia->setCurrentIndex(f.Modello->index(r, 0));
    }
    // Runs azione on the doctor editor each time it is the active dialog, until it closes.
    static std::unique_ptr<QTimer> SuEditor(std::function<void(TF_Gestione_Dottori *, int volta)> azione)
    {
        // The counter is shared because the callback outlives this function. The post-increment
        // hands out 0 on the first call, then 1, and so on, which lets a test act once and close
        // the editor on the next call. The caller must keep the returned timer for as long as the
        // dialog is open.
        auto volte = std::make_shared<int>(0);
        return test::QuandoModale([azione, volte](QWidget *w) {
            if (auto *e = qobject_cast<TF_Gestione_Dottori *>(w))
                azione(e, (*volte)++);
        });
    }
    static void ScriviJpeg(const QString &file, int larghezza, int altezza)
    {
        // Saving an image does not create folders, so the folder is made first.
        QDir().mkpath(QFileInfo(file).path());
        QImage img(larghezza, altezza, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        img.fill(Qt::darkBlue);
        ASSERT_TRUE(img.save(file, "JPEG"));
    }
    // Takes the size from the file itself, so it checks what was written and not what the preview
    // holds.
    static QSize Dimensioni(const QString &file) { return QImageReader(file).size(); }
    static QByteArray Byte(const QString &file)
    {
        // A file that cannot be opened gives an empty array, the same as an empty file.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraDottori, ListsByNameAndOpensOnlyForAnAdministrator)
{
    auto f = Lista();
    EXPECT_EQ(f->windowTitle(), u"Dottori"_qs);
    // A space sorts before the letter s, so both "Dott. " names come ahead of "Dott.ssa".
    EXPECT_EQ(Nomi(*f), (QStringList{u"Dott. Neri"_qs, u"Dott. Verdi"_qs, u"Dott.ssa Bianchi"_qs}));
    EXPECT_EQ(f->Modello->Testo(1, 1), u"Torino"_qs);
    EXPECT_EQ(f->Modello->Testo(1, 2), u"Via Po 1"_qs);

    core::UtenteCorrente = u"verdi"_qs;
    EXPECT_FALSE(ApriGestioneDottori(false, db()));
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
    core::UtenteCorrente = u"mario"_qs;
    // The list is itself modal when opened this way, so something has to press its exit button or
    // the call below would not return.
    const auto esci = test::QuandoModale([](QWidget *w) {
        if (auto *d = qobject_cast<TF_Gestione_Dottori_Lista *>(w))
            d->PSB_Esci->click();
    });
    EXPECT_TRUE(ApriGestioneDottori(false, db()));
}

TEST_F(FinestraDottori, NewDoctorIsCheckedThenSavedAndSelected)
{
    auto f = Lista();
    {
        // A stored name with every other field different, then an empty one: refused.
        const auto timer = SuEditor([](TF_Gestione_Dottori *e, int volta) {
            // Both refusals are provoked in one call. The editor is still open after them, so the
            // timer fires again and the second call cancels it; without the count the same
            // refusals would repeat for ever.
            if (volta == 0) {
                e->Campo(u"MLE_Nominativo"_qs)->setText(u"Dott. Neri"_qs);
                e->Campo(u"MLE_Comune"_qs)->setText(u"Bra"_qs);
                e->I_ConfermaClick();
                e->Campo(u"MLE_Nominativo"_qs)->clear();
                e->I_ConfermaClick();
            } else {
                e->I_AnnullaClick();
            }
        });
        f->PSB_NuovoClick();
    }
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Informazione già presente in archivio.\r\n"_qs, u"Nominativo non impostato.\r\n"_qs}));
    // The three seeded rows and no more: neither refused attempt reached the table.
    EXPECT_EQ(t.Conta(u"DOTTORI"_qs), 3);

    messaggi.Pulisci();
    // Starts at the value the test does not expect, so a callback that fails to run cannot pass
    // for an enabled field.
    bool abilitato = false;
    {
        const auto timer = SuEditor([&](TF_Gestione_Dottori *e, int) {
            abilitato = e->Campo(u"MLE_Nominativo"_qs)->isEnabled();
            e->Campo(u"MLE_Nominativo"_qs)->setText(u"Dott.ssa Rosa"_qs);
            e->Campo(u"MLE_CognomeAll3B"_qs)->setText(u"ROSA"_qs);
            e->Campo(u"MLE_NomeAll3B"_qs)->setText(u"ANNA"_qs);
            e->MLCB_Sesso->setCurrentIndex(e->MLCB_Sesso->findText(u"Femmina"_qs));
            e->I_ConfermaClick();
        });
        f->PSB_NuovoClick();
    }
    EXPECT_TRUE(abilitato);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // Righe joins the columns with commas, so the final comma stands for the birth date left
    // empty. The description "Femmina" picked in the combo is stored as the letter F.
    EXPECT_EQ(test::Righe(
                  t, u"SELECT COG_ALL_3B, NOM_ALL_3B, SESSO, DAT_NAS FROM DOTTORI WHERE NOM_DOT = 'Dott.ssa Rosa'"_qs),
              u"ROSA,ANNA,F,"_qs);
    EXPECT_EQ(f->Modello->Testo(f->Griglia->currentIndex().row(), 0), u"Dott.ssa Rosa"_qs);
}

TEST_F(FinestraDottori, EditKeepsTheNameAndTheHiddenRsmNumber)
{
    // The second pass starts from the address saved by the first. With rsm false the number is
    // hidden while saving, and RSM-7 must still be in the row afterwards.
    for (const bool rsm : {false, true}) {
        SCOPED_TRACE(rsm);
        auto f = Lista(rsm);
        Seleziona(*f, u"Dott. Verdi"_qs);
        // Both flags start opposite to what is expected, so they pass only if the callback has set
        // them.
        bool abilitato = true, rsmVisibile = !rsm;
        QString data, sesso;
        const auto timer = SuEditor([&](TF_Gestione_Dottori *e, int) {
            abilitato = e->Campo(u"MLE_Nominativo"_qs)->isEnabled();
            // isHidden tells whether the field itself was hidden, whatever the state of the
            // widgets around it.
            rsmVisibile = !e->Campo(u"MLE_NumeroRSM"_qs)->isHidden();
            data = e->MLDTE_NatoIl->Text();
            sesso = e->MLCB_Sesso->currentText();
            e->Campo(u"MLE_Indirizzo"_qs)->setText(u"Via Roma 2"_qs);
            e->I_ConfermaClick();
        });
        f->PSB_ModificaClick();
        EXPECT_FALSE(abilitato);
        EXPECT_EQ(rsmVisibile, rsm);
        EXPECT_EQ(data, u"04/05/1970"_qs);
        EXPECT_EQ(sesso, u"Maschio"_qs);
        EXPECT_EQ(test::Righe(t, u"SELECT IND_DOT, NUM_RSM, SESSO FROM DOTTORI WHERE NOM_DOT = 'Dott. Verdi'"_qs),
                  u"Via Roma 2,RSM-7,M"_qs);
        EXPECT_EQ(f->Modello->Testo(f->Griglia->currentIndex().row(), 2), u"Via Roma 2"_qs);
    }

    // Gone since it was listed.
    auto f = Lista();
    Seleziona(*f, u"Dott. Neri"_qs);
    // The row is removed behind the list's back, so the list still offers it. No editor timer is
    // needed, since the handler reports the missing record without opening the editor.
    t.Esegui(u"DELETE FROM DOTTORI WHERE NOM_DOT = 'Dott. Neri'"_qs);
    f->PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dottore non trovato."_qs});
}

TEST_F(FinestraDottori, AFailedSaveIsToldWithTheEditorOpen)
{
    // The trigger makes each update of DOTTORI fail, while reading still works, so the editor
    // opens normally and the error comes at the save. SET TERM changes the statement terminator so
    // that the semicolon inside the trigger body does not end it early.
    t.Esegui(u"CREATE EXCEPTION NO_DOT 'dottore bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER DOT_BLOCCO FOR DOTTORI BEFORE UPDATE AS BEGIN EXCEPTION NO_DOT; END^"_qs);
    auto f = Lista();
    Seleziona(*f, u"Dott. Neri"_qs);
    QString testo;
    const auto timer = SuEditor([&](TF_Gestione_Dottori *e, int volta) {
        // The first call types and confirms. The second can happen only if the failed save left
        // the editor open, and it checks that the typed text is still there.
        if (volta == 0) {
            e->Campo(u"MLE_Telefono"_qs)->setText(u"011 555"_qs);
            e->I_ConfermaClick();
        } else {
            testo = e->Campo(u"MLE_Telefono"_qs)->text();
            e->I_AnnullaClick();
        }
    });
    f->PSB_ModificaClick();
    EXPECT_EQ(testo, u"011 555"_qs);
    // ASSERT, because the next check reads the first message by index.
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Errore durante la memorizzazione dei dati."_qs});
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.contains(u"dottore bloccato"_qs));
}

TEST_F(FinestraDottori, DeleteAsksAndRefusesADoctorNamedByACompanyOrAUser)
{
    auto f = Lista();
    // Answers Yes to the confirmation, so that the handler goes on to the check for uses.
    messaggi.ImpostaRisposta(core::mbSi);
    Seleziona(*f, u"Dott. Verdi"_qs);
    f->PSB_CancellaClick();
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Testi()[0], u"Sei sicuro di voler cancellare il record corrente?"_qs);
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, (QList<int>{core::mbNo, core::mbSi}));
    // The details name what holds the doctor, one to a line: the company by its name, the user
    // after the word "Utente".
    EXPECT_EQ(messaggi.Messaggi()[1].dettagli, u"Edile Srl\r\nUtente verdi"_qs);
    EXPECT_EQ(t.Conta(u"DOTTORI"_qs), 3);

    messaggi.Pulisci();
    Seleziona(*f, u"Dott. Neri"_qs);
    f->PSB_CancellaClick();
    // value(1) gives an empty string when there is no second message, so a missing one fails the
    // check instead of reading past the end.
    EXPECT_EQ(messaggi.Testi().value(1), u"Cancellazione avvenuta con successo"_qs);
    EXPECT_EQ(Nomi(*f), (QStringList{u"Dott. Verdi"_qs, u"Dott.ssa Bianchi"_qs}));
    EXPECT_EQ(t.Conta(u"DOTTORI"_qs), 2);
}

TEST_F(FinestraDottori, SignatureLabelFollowsTheFileOfTheInstallation)
{
    const QString unico = core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs;
    // Builds a new list and opens the editor for the given doctor at each call, so the label
    // reflects the files and settings of that moment. The editor is cancelled, leaving the record
    // alone.
    const auto etichetta = [&](const QString &nome) {
        auto f = Lista();
        Seleziona(*f, nome);
        QString testo;
        const auto timer = SuEditor([&](TF_Gestione_Dottori *e, int) {
            testo = e->L_FirmaAutografaImpostata->text();
            e->I_AnnullaClick();
        });
        f->PSB_ModificaClick();
        return testo;
    };
    EXPECT_EQ(etichetta(u"Dott. Neri"_qs), u"Firma autografa NON impostata"_qs);
    ScriviJpeg(unico, 100, 30);
    // One doctor: every doctor shows the same file.
    EXPECT_EQ(etichetta(u"Dott. Neri"_qs), u"Firma autografa impostata"_qs);
    EXPECT_EQ(etichetta(u"Dott. Verdi"_qs), u"Firma autografa impostata"_qs);

    // From here the installation has several doctors. The shared firma_dottore.jpg is still on
    // disk, yet the label says no signature is set, because the file is now looked up by doctor.
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    EXPECT_EQ(etichetta(u"Dott. Verdi"_qs), u"Firma autografa NON impostata"_qs);
    ScriviJpeg(core::GetFileFirmaDottore(u"Dott. Verdi"_qs), 100, 30);
    EXPECT_EQ(etichetta(u"Dott. Verdi"_qs), u"Firma autografa impostata"_qs);
    EXPECT_EQ(etichetta(u"Dott. Neri"_qs), u"Firma autografa NON impostata"_qs);

    // Without a name no signature can be chosen.
    auto f = Lista();
    const auto timer = SuEditor([](TF_Gestione_Dottori *e, int) {
        e->B_FileFirmaClick();
        e->I_AnnullaClick();
    });
    f->PSB_NuovoClick();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Prima di selezionare il file della firma autografa, è necessario "
                          u"impostare il Nominativo del dottore."_qs});
}

TEST_F(FinestraDottori, SignatureIsWrittenTwoHundredFiftyPixelsWide)
{
    const QString cartella = core::GetCartellaImmagini();
    const QString destinazione = cartella + u"firma_dottore.jpg"_qs;
    // The width becomes 250 and the height follows in proportion, for smaller images too: 100x30
    // gives 30 * 250 / 100 = 75, and 300x101 gives 84.17, written as 84. An image already 250 wide
    // keeps its size.
    const struct {
        QSize sorgente, scritta;
    } casi[] = {{{500, 100}, {250, 50}}, {{100, 30}, {250, 75}}, {{300, 101}, {250, 84}}, {{250, 60}, {250, 60}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.sorgente.width());
        // Without this the file of the previous case would still be there and could satisfy the
        // checks.
        QFile::remove(destinazione);
        const QString sorgente = cartella + u"scelta.jpg"_qs;
        ScriviJpeg(sorgente, c.sorgente.width(), c.sorgente.height());
        TF_SelezionaFirmaDottore f(destinazione);
        f.CaricaAnteprima(sorgente);
        // The preview is already at the final size before anything is confirmed.
        EXPECT_EQ(f.Image1->pixmap().size(), c.scritta);
        f.I_Conferma->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(Dimensioni(destinazione), c.scritta);
    }

    // The stored file opens as the preview and is written again as it is.
    {
        // The last case above left a 250x60 file at the target, and the constructor loads it
        // without being asked.
        TF_SelezionaFirmaDottore f(destinazione);
        EXPECT_EQ(f.MLE_FileFirma->text(), destinazione.toUpper());
        EXPECT_EQ(f.Anteprima().size(), QSize(250, 60));
    }

    // Cancelling after another preview leaves the file byte for byte.
    const QByteArray prima = Byte(destinazione);
    {
        ScriviJpeg(cartella + u"altra.jpg"_qs, 500, 100);
        TF_SelezionaFirmaDottore f(destinazione);
        f.CaricaAnteprima(cartella + u"altra.jpg"_qs);
        f.I_Annulla->click();
    }
    EXPECT_EQ(Byte(destinazione), prima);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

TEST_F(FinestraDottori, BadSignatureInputWritesNothing)
{
    const QString cartella = core::GetCartellaImmagini();
    const QString destinazione = cartella + u"firma_dottore.jpg"_qs;
    ScriviJpeg(destinazione, 250, 40);
    const QByteArray prima = Byte(destinazione);

    // Not a JPEG: told, and no preview is left to write.
    const QString rotto = cartella + u"rotto.jpg"_qs;
    // The name ends in jpg but the content is text, so the refusal depends on reading the image
    // and not on the extension.
    test::InstallazioneDiProva::ScriviFile(rotto, "non un'immagine");
    {
        TF_SelezionaFirmaDottore f(destinazione);
        // The constructor has already loaded the valid target as preview. The failed load must
        // drop it too, or confirming would write an image the user did not choose.
        f.CaricaAnteprima(rotto);
        ASSERT_EQ(messaggi.Testi(),
                  QStringList{u"Impossibile leggere il file "_qs + rotto + u" come immagine jpg."_qs});
        EXPECT_TRUE(f.Anteprima().isNull());
        f.I_Conferma->click();
        // Rejected is 0, which is also the result of a dialog that has not finished; what matters
        // is that it is not Accepted.
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(Byte(destinazione), prima);

    // No target and nothing chosen: confirming writes nothing.
    const QString nuova = cartella + u"firma_nuova.jpg"_qs;
    {
        TF_SelezionaFirmaDottore f(nuova);
        f.I_Conferma->click();
    }
    EXPECT_FALSE(QFile::exists(nuova));

    // A target whose folder is missing gets the folder.
    const QString inCartellaNuova = cartella + u"nuova/firma_dottore.jpg"_qs;
    {
        TF_SelezionaFirmaDottore f(inCartellaNuova);
        f.CaricaAnteprima(destinazione);
        f.I_ConfermaClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Dimensioni(inCartellaNuova), QSize(250, 40));
    // The file goes first because rmdir removes empty folders only; its success also shows that
    // nothing else was written there.
    ASSERT_TRUE(QFile::remove(inCartellaNuova));
    ASSERT_TRUE(QDir(cartella).rmdir(u"nuova"_qs));

    // A target that cannot be written (its folder would be a file) is told, and the
    // window stays open.
    messaggi.Pulisci();
    // The parent of this path is an existing file, so the folder cannot be created.
    const QString impossibile = rotto + u"/firma.jpg"_qs;
    {
        TF_SelezionaFirmaDottore f(impossibile);
        f.CaricaAnteprima(destinazione);
        f.I_ConfermaClick();
        // A dialog starts with result 0, and accepting it would have made it 1.
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Impossibile scrivere il file "_qs + impossibile + u'.'});
    }
    // The folder holds just the two files made by this test, so none of the failed attempts left
    // an image behind.
    EXPECT_EQ(QDir(cartella).entryList({u"*.jpg"_qs}, QDir::Files),
              (QStringList{u"firma_dottore.jpg"_qs, u"rotto.jpg"_qs}));
}

} // namespace
