/*
 * Drives a real document grid over a temporary archive folder and compares its rows, cell texts,
 * icons and messages with what the files on disk should produce. The fixture prepares settings,
 * database rows and the owner, while recorder objects collect the messages, file openings and
 * print jobs that the grid causes. Each test writes files with chosen ages, loads the grid, acts
 * on it and then reads both the recorders and the disk. Modal dialogs block the call that opens
 * them, so whatever answers them has to be set up before that call. Recorded messages accumulate,
 * which is why they are cleared between steps.
 */
#include "core/documents/tests/registratoreufficio.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;

namespace {

// A company whose employees' folders lie inside its own, its archive in the grid.
class GrigliaTest : public test::ProvaSuArchivio
{
protected:
    GrigliaTest()
    {
        // The expected texts use Italian separators, as in "2,00 MB" and "1.024,00 KB", so the
        // default locale is fixed before a test loads the grid.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(cartella);
        // The employee's name and birth date match the folder the first test creates: 1980-02-01
        // becomes 01021980 in "ROSSI MARIO 01021980".
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
)SQL"_qs);
        impostazioni.PATH_DIP_IN_AZI = true;
        RegistraRichiestaPasswordDocumenti(nullptr);
        // The import test turns on GEST_DOC_CRY and needs a password already set. EXPECT is used
        // because the ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(ImpostaPasswordDocumentiProtetti(u"Pr0va-griglia!"_qs).ok);
        // The first number is the COD_AZI inserted above; a code with no row, such as 99, makes
        // loading report an error instead.
        griglia.SetProprietario({1, 0, 0, 0});
    }
    // The default locale is global to the process, so the one saved in m_locale is put back for
    // the tests that follow.
    ~GrigliaTest() override { QLocale::setDefault(m_locale); }

    // Writes a file whose modification time lies secondiFa seconds in the past. Files written in
    // quick succession could otherwise share a time and leave the newest-first order undecided.
    void File(const QString &nome, const QByteArray &dati = "x", int secondiFa = 0)
    {
        InstallazioneDiProva::ScriviFile(nome, dati);
        QFile f(nome);
        // The time can only be set on an open file, and ReadWrite opens it without truncating what
        // was just written.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondiFa), QFileDevice::FileModificationTime));
    }
    // Gives one "name|type" string per row in display order, so a single comparison checks content
    // and order. The empty row comes out as "|".
    QStringList Righe() const
    {
        QStringList out;
        for (int i = 0; i < griglia.rowCount(); ++i)
            out.append(griglia.GetRiga(i).nome + u'|' + griglia.GetRiga(i).tipo);
        return out;
    }
    int Riga(const QString &nome) const
    {
        for (int i = 0; i < griglia.rowCount(); ++i) {
            if (griglia.GetRiga(i).nome == nome)
                return i;
        }
        // A missing name marks the test as failed but lets it go on with -1, since a function that
        // returns a value cannot use the fatal macros.
        ADD_FAILURE() << "no row " << nome.toStdString();
        return -1;
    }
    QString Testo(int riga, int colonna) const
    {
        const QTableWidgetItem *i = griglia.item(riga, colonna);
        // A cell without an item and a cell with empty text both give an empty string.
        return i ? i->text() : QString();
    }
    // The import dialog answered with the file; the folder it opened on.
    QString ImportaConDialogo(const QString &file)
    {
        QString iniziale;
        // ImportaDocumento does not return while its dialog is open, so the timer does the user's
        // part from inside the dialog's own event loop.
        QTimer guida;
        guida.setInterval(20);
        bool fatto = false;
        int lamentele = 0;
        QObject::connect(&guida, &QTimer::timeout, [&] {
            // The dialog fills its model in the background: accepted too early it complains
            // that the file is not there. The complaint is dismissed and the next try made.
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m->reject();
                ++lamentele;
                return;
            }
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<QFileDialog *>(w);
                if (!d || !d->isVisible())
                    continue;
                // Only the first sighting records the folder, because typing a path and retrying
                // may change what the dialog reports.
                if (!fatto)
                    iniziale = d->directory().absolutePath();
                fatto = true;
                // An empty file name stands for the user cancelling.
                if (file.isEmpty()) {
                    d->reject();
                } else {
                    // Typed as the user would: the name field takes a whole path.
                    auto *campo = d->findChild<QLineEdit *>(u"fileNameEdit"_qs);
                    ASSERT_TRUE(campo);
                    campo->setText(file);
                    // QFileDialog makes accept() protected, while QDialog has it public; the call
                    // is virtual, so the file dialog's own version still runs.
                    static_cast<QDialog *>(d)->accept();
                }
                return;
            }
        });
        guida.start();
        griglia.ImportaDocumento();
        // Retries are expected on a slow machine, but 50 or more complaints count as a failure.
        EXPECT_LT(lamentele, 50);
        return iniziale;
    }

    // Initialised before the constructor body changes the default, so it holds the locale that was
    // in force before the test.
    const QLocale m_locale;
    test::PersonalizzazioniDiProva impostazioni;
    InstallazioneDiProva inst;
    // Built from inst, so it must stay declared after it. The closing slash lets tests append file
    // names directly.
    const QString cartella = inst.Cartella() + u"documenti/aziende/ALFA SRL/"_qs;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    test::RegistratoreUfficio ufficio;
    // Declared last and therefore destroyed first, while the settings, the installation and the
    // recorders still exist.
    TGrigliaDocumenti griglia;
};

TEST_F(GrigliaTest, RowsShowTheArchiveNewestFirst)
{
    const QStringList intestazioni{u"Documento"_qs, u"Tipo"_qs, QString(), u"Data ultima modifica"_qs,
                                   u"Dimensione"_qs};
    // The third heading is empty. The list needs at least as many entries as the grid has columns,
    // since at() does not accept an index past the end.
    for (int c = 0; c < griglia.columnCount(); ++c)
        EXPECT_EQ(griglia.horizontalHeaderItem(c)->text(), intestazioni.at(c));
    EXPECT_EQ(griglia.selectionMode(), QAbstractItemView::ExtendedSelection);

    // An empty archive keeps one empty row.
    griglia.CaricaGrigliaDocumenti();
    EXPECT_EQ(Righe(), QStringList{u"|"_qs});

    // The ages of 5, 10 and 20 seconds fix the order scheda, relazione, prog, whatever the order
    // of creation.
    File(cartella + u"relazione.final.pdf"_qs, QByteArray(2 * 1048576, 'x'), 10);
    File(cartella + u"scheda.docx"_qs, QByteArray(1048576, 'x'), 5);
    File(cartella + u"prog.exe"_qs, "x", 20);
    QDir().mkpath(cartella + u"Sopralluoghi"_qs);
    QDir().mkpath(cartella + u"ROSSI MARIO 01021980"_qs);
    griglia.CaricaGrigliaDocumenti();
    // The name is cut at the last dot, so "relazione.final.pdf" keeps "relazione.final". Folders
    // follow the files with type DIR, and the employee's folder is left out although it lies in
    // the same place.
    EXPECT_EQ(Righe(), (QStringList{u"scheda|DOCX"_qs, u"relazione.final|PDF"_qs, u"prog|EXE"_qs,
                                    u"Sopralluoghi|DIR"_qs}));

    const QTableWidgetItem *mega = griglia.item(1, TGrigliaDocumenti::ColDimensione);
    ASSERT_TRUE(mega);
    EXPECT_EQ(mega->text(), u"2,00 MB"_qs);
    EXPECT_TRUE(mega->font().bold());
    EXPECT_TRUE(mega->textAlignment() & Qt::AlignRight);
    // The cell also carries the plain byte count, 2097152 here, next to the rounded text.
    EXPECT_EQ(mega->data(Qt::UserRole).toLongLong(), 2 * 1048576);
    // Exactly 1048576 bytes is still shown in KB and not in bold, so this file pins the edge below
    // which MB is not used.
    const QTableWidgetItem *kilo = griglia.item(0, TGrigliaDocumenti::ColDimensione);
    EXPECT_EQ(kilo->text(), u"1.024,00 KB"_qs);
    EXPECT_FALSE(kilo->font().bold());
    // The expected date is read back from the file, so the precision with which the file system
    // stores times does not matter.
    EXPECT_EQ(Testo(1, TGrigliaDocumenti::ColModifica),
              QFileInfo(cartella + u"relazione.final.pdf"_qs).lastModified().toString(u"yyyy/MM/dd hh:mm:ss"_qs));
    // A folder has neither date nor size.
    EXPECT_EQ(Testo(3, TGrigliaDocumenti::ColModifica), QString());
    EXPECT_EQ(Testo(3, TGrigliaDocumenti::ColDimensione), QString());

    // QIcon has no equality operator, so icons are compared as images drawn at the same size. The
    // executable has no icon, while the folder has one.
    const auto icona = [this](int riga) { return griglia.item(riga, TGrigliaDocumenti::ColIcona)->icon(); };
    EXPECT_EQ(icona(0).pixmap(24).toImage(), IconaTipoFile(0).pixmap(24).toImage());
    EXPECT_EQ(icona(1).pixmap(24).toImage(), IconaTipoFile(1).pixmap(24).toImage());
    EXPECT_TRUE(icona(2).isNull());
    EXPECT_FALSE(icona(3).isNull());
    // The check follows a reload, because the rows already shown were filled with icons on.
    griglia.SetConIcone(false);
    griglia.CaricaGrigliaDocumenti();
    EXPECT_TRUE(icona(0).isNull());
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    // An owner without a folder: the reason, and the grid empty.
    griglia.SetProprietario({99, 0, 0, 0});
    griglia.CaricaGrigliaDocumenti();
    EXPECT_EQ(Righe(), QStringList{u"|"_qs});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato possibile generare il percorso dei documenti per il "
                                            "seguente problema:\nAzienda non trovata in archivio."_qs});
}

TEST_F(GrigliaTest, ImportThroughTheFileDialog)
{
    const QString sorgenti = inst.Cartella() + u"sorgenti/"_qs;
    File(sorgenti + u"Esito.pdf"_qs);
    File(sorgenti + u"Relazione.docx"_qs);
    // Only the last suffix decides the type: this counts as an exe in spite of the ".pdf" before
    // it, and is refused below.
    File(sorgenti + u"x.pdf.exe"_qs);
    griglia.CaricaGrigliaDocumenti();

    // Cancelled: nothing. The first import does not start in the sources' folder.
    EXPECT_NE(ImportaConDialogo({}), QDir(sorgenti).absolutePath());
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    // The cancelled attempt chose no file, so this dialog still opens somewhere else. The copy is
    // filed under an upper-case name, Esito.pdf becoming ESITO|PDF.
    EXPECT_NE(ImportaConDialogo(sorgenti + u"Esito.pdf"_qs), QDir(sorgenti).absolutePath());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Copia del file terminata."_qs});
    EXPECT_EQ(Righe(), QStringList{u"ESITO|PDF"_qs});
    EXPECT_TRUE(QFileInfo::exists(sorgenti + u"Esito.pdf"_qs));

    // The next import of a company archive starts where the last one was taken from.
    messaggi.Pulisci();
    EXPECT_EQ(ImportaConDialogo(sorgenti + u"x.pdf.exe"_qs), QDir(sorgenti).absolutePath());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è possibile importare un documento di questo tipo."_qs});
    EXPECT_EQ(Righe(), QStringList{u"ESITO|PDF"_qs});

    // Protected, the source deleted.
    impostazioni.GEST_DOC_CRY = impostazioni.DEL_ORIG = true;
    messaggi.Pulisci();
    // Given a path, the import needs no dialog. The protected copy gets "ZS" added to its type,
    // DOCX becoming DOCXZS, yet keeps the icon of a plain DOCX.
    griglia.ImportaDocumento(sorgenti + u"Relazione.docx"_qs);
    EXPECT_TRUE(Righe().contains(u"RELAZIONE|DOCXZS"_qs)) << Righe().join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(sorgenti + u"Relazione.docx"_qs));
    EXPECT_EQ(griglia.item(Riga(u"RELAZIONE"_qs), TGrigliaDocumenti::ColIcona)->icon().pixmap(24).toImage(),
              IconaTipoFile(0).pixmap(24).toImage());

    // A file of that name is replaced only when the user says so.
    impostazioni.GEST_DOC_CRY = impostazioni.DEL_ORIG = false;
    // Differs from the archived document only in case and content; both names lead to ESITO.PDF,
    // so the question must appear.
    File(sorgenti + u"esito.pdf"_qs, "nuovo");
    messaggi.Pulisci();
    // The answer has to be in place before the import, which asks during the call.
    messaggi.ImpostaRisposta(mbNo);
    griglia.ImportaDocumento(sorgenti + u"esito.pdf"_qs);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Nell'archivio esiste già il documento ESITO.PDF. Sostituirlo?"_qs});
    // The archived file still holds the "x" of the first import and not "nuovo".
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartella + u"ESITO.PDF"_qs), "x");
}

TEST_F(GrigliaTest, PreviewRenameAndDeleteTheCurrentRow)
{
    File(cartella + u"scheda.docx"_qs, "x", 5);
    File(cartella + u"prog.exe"_qs, "x", 10);
    QDir().mkpath(cartella + u"Sopralluoghi"_qs);
    griglia.CaricaGrigliaDocumenti();

    // Rows are looked up by name before each action, since a rename or a deletion reloads the grid
    // and shifts the numbers.
    griglia.setCurrentCell(Riga(u"scheda"_qs), 0);
    griglia.AnteprimaDocumentoGriglia();
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella + u"scheda.docx"_qs});
    griglia.setCurrentCell(Riga(u"prog"_qs), 0);
    griglia.AnteprimaDocumentoGriglia();
    // The count stays at 1: the executable is turned down with a message and never reaches the
    // opening.
    EXPECT_EQ(aperture.Percorsi().size(), 1);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato possibile aprire questo tipo di File."_qs});

    // The new name is asked with the current one proposed.
    messaggi.Pulisci();
    griglia.setCurrentCell(Riga(u"scheda"_qs), 0);
    QString proposto;
    {
        // Set up before RinominaDocumento, which waits on the dialog. The cast lets other modal
        // widgets pass without being touched.
        const auto guida = test::QuandoModale([&](QWidget *w) {
            if (auto *d = qobject_cast<TF_Seleziona *>(w)) {
                // The proposed name is read before it is overwritten.
                proposto = test::Controllo<core::TML_Edit>(*d, u"MLE_Descrizione"_qs)->text();
                EXPECT_EQ(d->windowTitle(), u"Rinomina documento"_qs);
                test::Controllo<core::TML_Edit>(*d, u"MLE_Descrizione"_qs)->setText(u"NUOVA SCHEDA"_qs);
                test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
            }
        });
        griglia.RinominaDocumento();
    }
    // The name is proposed in upper case although the file is "scheda.docx", and the renamed file
    // gets an upper-case extension too.
    EXPECT_EQ(proposto, u"SCHEDA"_qs);
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Sei sicuro di voler rinominare il documento corrente?"_qs,
                                             u"Documento rinominato con successo."_qs}));
    EXPECT_TRUE(QFileInfo::exists(cartella + u"NUOVA SCHEDA.DOCX"_qs));
    EXPECT_TRUE(Righe().contains(u"NUOVA SCHEDA|DOCX"_qs));

    // A folder row has no file.
    messaggi.Pulisci();
    griglia.setCurrentCell(Riga(u"Sopralluoghi"_qs), 0);
    griglia.RinominaDocumento();
    griglia.EliminaDocumento();
    // The path is put together from the name and the type shown, giving "Sopralluoghi.DIR", which
    // does not exist. Both calls stop there without asking for confirmation, hence the same
    // message twice.
    EXPECT_EQ(messaggi.Testi(), QStringList(2, u"Non trovato il file :\n"_qs + cartella + u"Sopralluoghi.DIR"_qs));
    EXPECT_TRUE(QFileInfo(cartella + u"Sopralluoghi"_qs).isDir());

    messaggi.Pulisci();
    griglia.setCurrentCell(Riga(u"NUOVA SCHEDA"_qs), 0);
    griglia.EliminaDocumento();
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Sei sicuro di voler cancellare il documento corrente?"_qs,
                                             u"Documento cancellato con successo."_qs}));
    EXPECT_EQ(Righe(), (QStringList{u"prog|EXE"_qs, u"Sopralluoghi|DIR"_qs}));
}

TEST_F(GrigliaTest, DeleteSelectedAndPrintAll)
{
    File(cartella + u"a.pdf"_qs, "x", 1);
    File(cartella + u"b.DOC"_qs, "x", 2);
    File(cartella + u"c.docx"_qs, "x", 3);
    File(cartella + u"d.PDFZS"_qs, "x", 4);
    File(cartella + u"e.txt"_qs, "x", 5);
    griglia.CaricaGrigliaDocumenti();

    griglia.StampaDocumentiGriglia();
    QStringList stampati;
    for (const auto &s : ufficio.stampe)
        stampati.append(s.documento);
    // Printing covers PDF, DOC and DOCX whatever the case, and passes on the file name as it is on
    // disk. The protected PDF and the text file are listed together in the details of one message.
    EXPECT_EQ(stampati, (QStringList{cartella + u"a.pdf"_qs, cartella + u"b.DOC"_qs, cartella + u"c.docx"_qs}));
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).testo, u"Non è stato possibile stampare alcuni file."_qs);
    EXPECT_EQ(messaggi.Messaggi().at(0).dettagli, u"d.PDFZS\ne.TXT"_qs);

    // Disjoint rows.
    messaggi.Pulisci();
    // Rows a and c are chosen with b between them. Select without Clear adds each row to the
    // selection, so the deletion has to cope with gaps.
    for (const QString &nome : {u"a"_qs, u"c"_qs})
        griglia.selectionModel()->select(griglia.model()->index(Riga(nome), 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    griglia.EliminaDocumentiSelezionati();
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Sei sicuro di voler cancellare TUTTI i documenti selezionati?"_qs,
                                             u"Cancellati 2 documenti con successo."_qs}));
    EXPECT_EQ(Righe(), (QStringList{u"b|DOC"_qs, u"d|PDFZS"_qs, u"e|TXT"_qs}));
    EXPECT_FALSE(griglia.selectionModel()->hasSelection());

    // Not confirmed: nothing deleted.
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(mbNo);
    griglia.selectAll();
    griglia.EliminaDocumentiSelezionati();
    // The question is asked once for the whole selection, so a single No keeps all three files.
    EXPECT_EQ(Righe().size(), 3);
}

} // namespace
