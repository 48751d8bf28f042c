// The personal forms: the list of the practice's own documents, their copies in the
// forms folder and their rows.
#include "main/f_modulisticapersonale.h"

#include "core/files/cartelle.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// The same answer is expected from preview, change and delete when the list holds no form.
const QString kNonValido = u"Non è stato selezionato un modulo valido."_qs;

// The list window, the file to add given by the test.
class ListaDiProva : public main::TF_ModulisticaPersonale
{
public:
    // Stays empty until a test sets it, and keeps its value between clicks, so pressing "new"
    // twice offers the same file again.
    QString daAggiungere;

protected:
    // Replaces the choice of a file, so the command goes on without waiting for a user.
    QString ScegliFileDaAggiungere() override { return daAggiungere; }
};

// Each test gets its own archive, root folder and list window. The tests act through the window's
// buttons and then compare three things that must agree: the rows in the table, the grid, and the
// files in the folder.
class Modulistica : public ProvaSuArchivio
{
protected:
    Modulistica()
    {
        // The folder is emptied by removing it and is then asked for again. Scrivi opens files in
        // it without making it, so it has to exist once this constructor is done. The path ends
        // with a separator, since the tests append file names to it directly.
        QDir(cartella).removeRecursively();
        cartella = core::GetCartellaModulisticaPersonale();
    }
    // The destructor body runs before the members are destroyed, so the root that holds the folder
    // is still in place.
    ~Modulistica() override { QDir(cartella).removeRecursively(); }

    // The content matters only where a copy is compared with its source; elsewhere the default is
    // enough to make the file exist.
    void Scrivi(const QString &file, const QByteArray &contenuto = "modulo")
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    // The forms as stored: "description=file", by description then file.
    QString Righe()
    {
        // Reads the table directly, so a grid that was not refreshed cannot hide a wrong row. The
        // inner query sorts, the outer one joins: two forms give "A=a.pdf;B=b.pdf". With no rows
        // the result is null, which becomes an empty text.
        return t.Scalare(u"SELECT LIST(DES_PER || '=' || NOM_FIL, ';') FROM "
                         u"(SELECT DES_PER, NOM_FIL FROM MOD_PERS ORDER BY DES_PER, NOM_FIL)"_qs)
            .toString();
    }
    QTableWidget *Tabella() { return test::Controllo<QTableWidget>(lista, u"ASG_Modulistica"_qs); }
    QPushButton *Pulsante(const QString &nome) { return test::Controllo<QPushButton>(lista, nome); }
    void Premi(const QString &nome) { Pulsante(nome)->click(); }
    QStringList Griglia()
    {
        QTableWidget *tabella = Tabella();
        QStringList righe;
        for (int r = 0; r < tabella->rowCount(); ++r) {
            // A cell that was never filled has no item. It counts as empty text, so a blank row
            // reads "=".
            const QTableWidgetItem *d = tabella->item(r, 0);
            const QTableWidgetItem *f = tabella->item(r, 1);
            righe << (d ? d->text() : QString()) + u'=' + (f ? f->text() : QString());
        }
        return righe;
    }
    QString Corrente()
    {
        // Without a current row the index is -1, item() gives null and the answer is an empty
        // text.
        const QTableWidgetItem *d = Tabella()->item(Tabella()->currentRow(), 0);
        return d ? d->text() : QString();
    }
    void SelezionaRiga(const QString &descrizione)
    {
        // The search covers both columns, so the text must differ from the file names. Where two
        // rows share a description, the first match is taken.
        const auto trovati = Tabella()->findItems(descrizione, Qt::MatchExactly);
        ASSERT_FALSE(trovati.isEmpty()) << descrizione.toStdString();
        Tabella()->setCurrentCell(trovati.first()->row(), 0);
    }
    // Runs the command with the description dialog answered: the texts typed in turn, each
    // confirmed; an empty list cancels the dialog.
    void ConDescrizioni(const QStringList &testi, const std::function<void()> &comando)
    {
        int passo = 0;
        // The handler can be called more than once during a single command: a refused text leaves
        // the dialog open, and the next call types the next one. It is set before the command,
        // which does not return while the dialog is open.
        const auto risposta = QuandoModale([&](QWidget *w) {
            // Other modal windows are left alone; only the description dialog is answered.
            auto *dialogo = qobject_cast<main::TF_ModulisticaPersonaleSingolo *>(w);
            if (!dialogo)
                return;
            // Cancelling once the texts run out also closes a dialog that would otherwise wait
            // forever.
            if (passo >= testi.size()) {
                test::Controllo<QAbstractButton>(*dialogo, u"PSB_Annulla"_qs)->click();
                return;
            }
            // The step moves on before the click, so a call that arrives while the click is still
            // running already takes the next text.
            test::Controllo<QPlainTextEdit>(*dialogo, u"MLE_Descrizione"_qs)->setPlainText(testi.at(passo++));
            test::Controllo<QAbstractButton>(*dialogo, u"PSB_Salva"_qs)->click();
        });
        comando();
    }

    RegistratoreMessaggi messaggi;
    // A root of its own: the forms folder lies under it, apart from other tests running at once.
    test::InstallazioneDiProva inst;
    // The comma expression sets the root first and only then reads the folder, which therefore
    // lies under it. Members are built in the order they are declared, so inst must come before
    // cartella, and both before the window.
    QString cartella = (inst.ImpostaRoot(inst.Cartella()), core::GetCartellaModulisticaPersonale());
    ListaDiProva lista;
};

TEST_F(Modulistica, ANewFormIsCopiedStoredAndSelectedAndACancelledOneLeavesNoCopy)
{
    QTemporaryDir origine;
    const QString lettera = origine.filePath(u"lettera nomina.docx"_qs);
    Scrivi(lettera, "nomina");
    // An existing form that sorts after the new one, so that the selection has to move from it to
    // the new row.
    t.Esegui(u"INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Zeta', 'zeta.pdf')"_qs);
    lista.RiempiGriglia();
    EXPECT_EQ(Corrente(), u"Zeta"_qs);

    lista.daAggiungere = lettera;
    // An empty description is refused and the dialog stays open for the next one.
    ConDescrizioni({QString(), u"Nomina dell'RSPP"_qs}, [&] { Premi(u"PSB_Nuovo"_qs); });
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Descrizione non impostata."_qs});
    EXPECT_EQ(Righe(), u"Nomina dell'RSPP=lettera nomina.docx;Zeta=zeta.pdf"_qs);
    EXPECT_EQ(Griglia(), (QStringList{u"Nomina dell'RSPP=lettera nomina.docx"_qs, u"Zeta=zeta.pdf"_qs}));
    EXPECT_EQ(Corrente(), u"Nomina dell'RSPP"_qs);
    QFile copia(cartella + u"lettera nomina.docx"_qs);
    // The content is compared too, since a file of the right name could still be empty. The object
    // is kept for its path, which later checks use.
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("nomina"));
    copia.close();

    // The same file name again would replace the other form's document: refused, kept.
    messaggi.Pulisci();
    // The file to add is still the letter, so its name is already taken in the folder. That
    // "Altra" left no row is shown by the check of the table further down.
    ConDescrizioni({u"Altra"_qs}, [&] { Premi(u"PSB_Nuovo"_qs); });
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).testo,
              u"Copia del file nella cartella \"modulistica personale\" fallita."_qs);
    EXPECT_TRUE(QFile::exists(copia.fileName()));

    const QString questionario = origine.filePath(u"questionario.odt"_qs);
    Scrivi(questionario);
    lista.daAggiungere = questionario;
    // An empty list cancels at once. The copy must be gone from the folder, while the table and
    // the other form's document stay as they were.
    ConDescrizioni({}, [&] { Premi(u"PSB_Nuovo"_qs); });
    EXPECT_FALSE(QFile::exists(cartella + u"questionario.odt"_qs));
    EXPECT_EQ(Righe(), u"Nomina dell'RSPP=lettera nomina.docx;Zeta=zeta.pdf"_qs);
    EXPECT_TRUE(QFile::exists(copia.fileName()));
}

TEST_F(Modulistica, DeletingRemovesThatFormsFileAloneAndASharedDescriptionDeletesNothing)
{
    // Three cases in one list: a description shared by two forms, a form with its document, and
    // one whose document is never written to the folder.
    t.Esegui(uR"SQL(
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Consegna DPI', 'dpi.docx');
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Consegna DPI', 'dpi_vecchio.docx');
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Privacy', 'privacy.pdf');
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Sopralluogo', 'assente.pdf');
)SQL"_qs);
    for (const QString &f : {u"dpi.docx"_qs, u"dpi_vecchio.docx"_qs, u"privacy.pdf"_qs})
        Scrivi(cartella + f);
    lista.RiempiGriglia();
    const QString domanda = u"Sei sicuro di voler cancellare il record corrente dalla modulistica?"_qs;

    SelezionaRiga(u"Privacy"_qs);
    // The answer stays in force until it is set again, so the deletions after the next change are
    // confirmed without setting it each time.
    messaggi.ImpostaRisposta(core::mbNo);
    Premi(u"PSB_Cancella"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{domanda});
    EXPECT_EQ(messaggi.Messaggi().at(0).pulsanti, (QList<int>{core::mbNo, core::mbSi}));
    EXPECT_TRUE(QFile::exists(cartella + u"privacy.pdf"_qs));

    messaggi.ImpostaRisposta(core::mbSi);
    messaggi.Pulisci();
    Premi(u"PSB_Cancella"_qs);
    EXPECT_EQ(messaggi.Testi(), (QStringList{domanda, u"Cancellazione avvenuta con successo."_qs}));
    // Only the document of the deleted form has gone.
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), (QStringList{u"dpi.docx"_qs, u"dpi_vecchio.docx"_qs}));
    EXPECT_EQ(Griglia(), (QStringList{u"Consegna DPI=dpi.docx"_qs, u"Consegna DPI=dpi_vecchio.docx"_qs,
                                      u"Sopralluogo=assente.pdf"_qs}));

    // Two rows share the description: no single form to delete.
    SelezionaRiga(u"Consegna DPI"_qs);
    messaggi.Pulisci();
    Premi(u"PSB_Cancella"_qs);
    // The question is still asked, but no outcome follows it. Both documents stay, and the last
    // check of the table finds both rows too.
    EXPECT_EQ(messaggi.Testi(), QStringList{domanda});
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 2);

    // The row goes even when its document is missing, with the warning.
    SelezionaRiga(u"Sopralluogo"_qs);
    messaggi.Pulisci();
    Premi(u"PSB_Cancella"_qs);
    // The warning replaces the success message, so the two outcomes can be told apart.
    EXPECT_EQ(messaggi.Testi(), (QStringList{domanda, u"Cancellazione avvenuta con avvertimenti : record eliminato, "
                                                      u"documento non cancello dalla cartella."_qs}));
    EXPECT_EQ(Righe(), u"Consegna DPI=dpi.docx;Consegna DPI=dpi_vecchio.docx"_qs);
}

TEST_F(Modulistica, AnEmptyListAnswersEveryRowCommandThatNoFormIsSelected)
{
    lista.RiempiGriglia();
    // An empty list still shows one row, with both cells blank. A current row alone therefore does
    // not mean that a form is selected.
    EXPECT_EQ(Griglia(), QStringList{u"="_qs});
    // One message for each button also shows that delete refuses before asking its question. No
    // answer is prepared for the description dialog, so the change command must stop before
    // opening it.
    for (QPushButton *p : {Pulsante(u"PSB_Anteprima"_qs), Pulsante(u"PSB_Modifica"_qs), Pulsante(u"PSB_Cancella"_qs)}) {
        messaggi.Pulisci();
        p->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{kNonValido}) << p->objectName().toStdString();
    }
}

TEST_F(Modulistica, OpeningGivesTheFileToItsProgramAndAMissingFileDoesNothing)
{
    t.Esegui(uR"SQL(
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Lettera', 'lettera.odt');
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Rimossa', 'rimossa.odt');
)SQL"_qs);
    Scrivi(cartella + u"lettera.odt"_qs);
    lista.RiempiGriglia();
    RegistratoreAperture aperture;
    SelezionaRiga(u"Rimossa"_qs);
    Premi(u"PSB_Anteprima"_qs);
    // No opening is attempted and nothing is said when the document is not in the folder.
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    SelezionaRiga(u"Lettera"_qs);
    Premi(u"PSB_Anteprima"_qs);
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella + u"lettera.odt"_qs});
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    // From here on an opening is reported as failed. The same command on the same row then names
    // the full path in its message.
    aperture.ImpostaRisultato(false);
    Premi(u"PSB_Anteprima"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Errore nell'apertura del file: "_qs + cartella + u"lettera.odt"_qs});
}

TEST_F(Modulistica, RenamingToADescriptionInUseIsAcceptedAndTheFirstOfTheTwoIsSelected)
{
    // The file names are chosen so that after the change the renamed form sorts first: with equal
    // descriptions the file decides, and a_vecchia.docx comes before b_idoneita.docx.
    t.Esegui(uR"SQL(
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Idoneità', 'b_idoneita.docx');
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Vecchia', 'a_vecchia.docx');
)SQL"_qs);
    lista.RiempiGriglia();
    SelezionaRiga(u"Vecchia"_qs);
    QString proposta;
    int passo = 0;
    // ConDescrizioni cannot be used here, because the text the dialog opens with has to be read
    // before it is replaced. Only the first call answers.
    const auto risposta = QuandoModale([&](QWidget *w) {
        auto *dialogo = qobject_cast<main::TF_ModulisticaPersonaleSingolo *>(w);
        if (!dialogo || passo++ > 0)
            return;
        proposta = test::Controllo<QPlainTextEdit>(*dialogo, u"MLE_Descrizione"_qs)->toPlainText();
        test::Controllo<QPlainTextEdit>(*dialogo, u"MLE_Descrizione"_qs)->setPlainText(u"Idoneità"_qs);
        test::Controllo<QAbstractButton>(*dialogo, u"PSB_Salva"_qs)->click();
    });
    Premi(u"PSB_Modifica"_qs);
    // The dialog starts from the current description, not from an empty field.
    EXPECT_EQ(proposta, u"Vecchia"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_EQ(Righe(), u"Idoneità=a_vecchia.docx;Idoneità=b_idoneita.docx"_qs);
    EXPECT_EQ(Tabella()->currentRow(), 0);
    EXPECT_EQ(Corrente(), u"Idoneità"_qs);

    // A shared description names no single row: the change is refused with the store error.
    ConDescrizioni({u"Nuova"_qs}, [&] { Premi(u"PSB_Modifica"_qs); });
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Sono occorsi errori durante l'inserimento / aggiornamento del record nel database."_qs});
    // Neither of the two rows may have changed, not even the selected one.
    EXPECT_EQ(Righe(), u"Idoneità=a_vecchia.docx;Idoneità=b_idoneita.docx"_qs);
}

} // namespace
