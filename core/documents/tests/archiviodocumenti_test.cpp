/*
 * Checks the document archive against real files in a temporary installation: listing, import,
 * preview, printing, renaming and deleting. The fixture sets up one company with one employee, and
 * recorders stand in for message boxes, opened files and printing, so each test can compare the
 * exact texts and paths. Most tests follow the same path: write files into the company's folder,
 * load the rows through Riga, call the function and look at the disk and the recorders. Settings
 * are switched inside the tests, so the order of the steps in a test matters.
 */
#include "core/documents/archiviodocumenti.h"
#include "core/documents/tests/registratoreufficio.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/impostazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;

namespace {

// Gives "name|TYPE" for each row in the order received, so one comparison checks content and
// sorting together.
QStringList Nomi(const QList<RigaArchivio> &righe)
{
    QStringList out;
    for (const RigaArchivio &r : righe)
        out.append(r.nome + u'|' + r.tipo);
    return out;
}

// A practice whose company keeps its employees' folders inside its own.
class ArchivioTest : public test::ProvaSuArchivio
{
protected:
    ArchivioTest()
    {
        // The root must be set and "documenti" must exist before any archive call, since the path
        // functions refuse a missing documents folder and do not make it.
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
)SQL"_qs);
        // With this on, the employee's folder lies in the company's, which the listing test relies
        // on.
        impostazioni->PATH_DIP_IN_AZI = true;
        // No password prompt is installed, so protection can use nothing but the password stored
        // on the next line. EXPECT is used because the ASSERT macros cannot be used in a
        // constructor.
        RegistraRichiestaPasswordDocumenti(nullptr);
        EXPECT_TRUE(ImpostaPasswordDocumentiProtetti(u"Pr0va-archivio!"_qs).ok);
    }
    // Writes a file and moves its modification time back by secondiFa seconds, so that sorting by
    // date does not depend on how fast the test runs. An ASSERT that fails here leaves this
    // helper, not the calling test.
    void File(const QString &nome, const QByteArray &dati, int secondiFa)
    {
        InstallazioneDiProva::ScriviFile(nome, dati);
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondiFa), QFileDevice::FileModificationTime));
    }
    RigaArchivio Riga(const QString &nome)
    {
        // Loads the archive again at each call, so the row reflects the disk at that moment. Files
        // are matched as name, point and type, with the type in capitals as the archive gives it
        // ("prova.SH" for prova.sh); folders match by bare name.
        const QList<RigaArchivio> righe = CaricaArchivioDocumenti(azienda)->righe;
        for (const RigaArchivio &r : righe) {
            if (r.nome + u'.' + r.tipo == nome || (r.IsCartella() && r.nome == nome))
                return r;
        }
        // A function that returns a value cannot use ASSERT, so the failure is recorded and the
        // test goes on with an empty row.
        ADD_FAILURE() << "no row " << nome.toStdString();
        return {};
    }

    // Declared first because cartella is built from it. The settings are held by pointer so that a
    // test can unload them halfway.
    InstallazioneDiProva inst;
    std::unique_ptr<test::PersonalizzazioniDiProva> impostazioni = std::make_unique<test::PersonalizzazioniDiProva>();
    const QString cartella = inst.Cartella() + u"documenti/aziende/ALFA SRL/"_qs;
    const ProprietarioArchivio azienda{1, 0, 0, 0};
    test::RegistratoreMessaggi messaggi;
};

TEST_F(ArchivioTest, CompanyArchiveListsItsFilesNewestFirst)
{
    // A company without documents is a valid, empty archive, not a failure.
    const std::optional<ContenutoArchivio> vuoto = CaricaArchivioDocumenti(azienda);
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->cartella, cartella);
    EXPECT_TRUE(vuoto->righe.isEmpty());

    // Ages of 10, 5 and 100 seconds must give scheda, relazione.final, vecchio. The first name
    // also shows that just the last point separates the type.
    File(cartella + u"relazione.final.pdf"_qs, QByteArray(2 * 1048576, 'x'), 10);
    File(cartella + u"scheda.docx"_qs, QByteArray(1048576, 'x'), 5);
    File(cartella + u"vecchio.PDFZS"_qs, "z", 100);
    // The folder of an employee is left out of the company's rows, while any other folder is
    // listed after the files with type DIR.
    QDir().mkpath(cartella + u"ROSSI MARIO 01021980"_qs);
    QDir().mkpath(cartella + u"Sopralluoghi"_qs);
    const QList<RigaArchivio> righe = CaricaArchivioDocumenti(azienda)->righe;
    EXPECT_EQ(Nomi(righe), (QStringList{u"scheda|DOCX"_qs, u"relazione.final|PDF"_qs, u"vecchio|PDFZS"_qs,
                                        u"Sopralluoghi|DIR"_qs}));
    EXPECT_EQ(righe.at(1).dimensione, 2 * 1048576);
    // Folder rows carry no modification time.
    EXPECT_FALSE(righe.at(3).modifica.isValid());

    // The employee's own archive is his folder inside the company's.
    const std::optional<ContenutoArchivio> dipendente = CaricaArchivioDocumenti({1, 10, 0, 0});
    ASSERT_TRUE(dipendente);
    EXPECT_EQ(dipendente->cartella, cartella + u"ROSSI MARIO 01021980/"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    // Company 99 does not exist: the result is empty and the reason from the path function is
    // shown inside the archive's own text.
    EXPECT_FALSE(CaricaArchivioDocumenti({99, 0, 0, 0}));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato possibile generare il percorso dei documenti per il seguente "
                                            "problema:\nAzienda non trovata in archivio."_qs});
    // The last two values of the owner are the quote's year and number.
    EXPECT_EQ(CaricaArchivioDocumenti({0, 0, 2024, 7})->cartella, inst.Cartella() + u"documenti/preventivi/2024 0007/"_qs);
}

TEST(ArchivioDocumenti, IconsAndSizes)
{
    // Types are expected in capitals, hence -1 for "pdf", and a ZS ending gives the icon of the
    // type before it. An unknown type such as EXE also gives -1.
    const std::pair<const char16_t *, int> icone[] = {
        {u"DOC", 0}, {u"RTFZS", 0}, {u"PDFZS", 1}, {u"XLS", 2}, {u"JPEG", 3}, {u"PNGZS", 3}, {u"TXT", 4},
        {u"DIR", 5}, {u"ODT", 6},   {u"DOCX", 0},  {u"XLSXZS", 2}, {u"EXE", -1}, {u"pdf", -1}};
    for (const auto &[tipo, icona] : icone)
        EXPECT_EQ(IconaTipoDocumento(QString::fromUtf16(tipo)), icona) << QString::fromUtf16(tipo).toStdString();

    // The default locale belongs to the whole process, so it is kept here and put back at the end;
    // the expected texts need the Italian separators.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    bool grassetto = true;
    // 1048576 bytes are 1024 KB and are still shown in KB, not in bold; the double of it passes to
    // MB and bold. 512 bytes are half a KB.
    EXPECT_EQ(TestoDimensioneDocumento(1048576, &grassetto), u"1.024,00 KB"_qs);
    EXPECT_FALSE(grassetto);
    EXPECT_EQ(TestoDimensioneDocumento(2 * 1048576, &grassetto), u"2,00 MB"_qs);
    EXPECT_TRUE(grassetto);
    EXPECT_EQ(TestoDimensioneDocumento(512), u"0,50 KB"_qs);
    QLocale::setDefault(prima);
}

TEST_F(ArchivioTest, ImportCopiesUnderTheNameInCapitals)
{
    const QString fuori = inst.Cartella() + u"scrivania/"_qs;
    File(fuori + u"Esito.pdf"_qs, "esito", 0);
    // The copy takes a name in capitals, extension included, and the source stays because deleting
    // originals is off.
    EXPECT_TRUE(ImportaDocumentoArchivio(azienda, fuori + u"Esito.pdf"_qs));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartella + u"ESITO.PDF"_qs), "esito");
    EXPECT_TRUE(QFileInfo::exists(fuori + u"Esito.pdf"_qs));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Copia del file terminata."_qs});
    // The folder of the last import is offered again, without a final slash. The quote, for which
    // nothing was imported, starts from the desktop.
    EXPECT_EQ(GetCartellaInizialeImportazione(azienda), inst.Cartella() + u"scrivania"_qs);
    EXPECT_EQ(GetCartellaInizialeImportazione({0, 0, 2024, 7}), GetCartellaDesktop());

    // Same name: asked; No copies nothing.
    messaggi.Pulisci();
    File(fuori + u"Esito.pdf"_qs, "nuovo", 0);
    // The source now holds other bytes, so finding "esito" afterwards proves that the archived
    // copy was not overwritten.
    messaggi.ImpostaRisposta(mbNo);
    EXPECT_FALSE(ImportaDocumentoArchivio(azienda, fuori + u"Esito.pdf"_qs));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nell'archivio esiste già il documento ESITO.PDF. Sostituirlo?"_qs});
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartella + u"ESITO.PDF"_qs), "esito");
    // Takes the fixed No away before the imports that follow.
    messaggi.ImpostaRisposta(0);

    // Protected, and the original deleted.
    QFile::remove(cartella + u"ESITO.PDF"_qs);
    // With both settings on, the archive must hold just the protected form, whose extension gains
    // ZS, and the sources must be gone.
    impostazioni->GEST_DOC_CRY = true;
    impostazioni->DEL_ORIG = true;
    File(fuori + u"Lettera.docx"_qs, "lettera", 0);
    EXPECT_TRUE(ImportaDocumentoArchivio(azienda, fuori + u"Esito.pdf"_qs));
    EXPECT_TRUE(ImportaDocumentoArchivio(azienda, fuori + u"Lettera.docx"_qs));
    EXPECT_TRUE(QFileInfo::exists(cartella + u"ESITO.PDFZS"_qs));
    EXPECT_TRUE(QFileInfo::exists(cartella + u"LETTERA.DOCXZS"_qs));
    EXPECT_FALSE(QFileInfo::exists(cartella + u"ESITO.PDF"_qs));
    EXPECT_FALSE(QFileInfo::exists(fuori + u"Esito.pdf"_qs));
    EXPECT_FALSE(QFileInfo::exists(fuori + u"Lettera.docx"_qs));

    // Off the allow-list: refused.
    messaggi.Pulisci();
    // The last extension decides, so "x.pdf.exe" is refused despite the pdf in its middle, and a
    // Word file with macros is not accepted as a Word document.
    for (const char16_t *nome : {u"x.pdf.exe", u"macro.docm", u"script.sh"}) {
        File(fuori + QString::fromUtf16(nome), "x", 0);
        EXPECT_FALSE(ImportaDocumentoArchivio(azienda, fuori + QString::fromUtf16(nome)));
    }
    EXPECT_EQ(messaggi.Testi(), QStringList(3, u"Non è possibile importare un documento di questo tipo."_qs));
    EXPECT_FALSE(QFileInfo::exists(cartella + u"X.PDF.EXE"_qs));
}

TEST_F(ArchivioTest, AnImportThatCannotBeProtectedLeavesNoPlainCopyAndKeepsTheSource)
{
    const QString fuori = inst.Cartella() + u"scrivania/"_qs;
    File(fuori + u"Esito.pdf"_qs, "esito", 0);
    impostazioni->GEST_DOC_CRY = true;
    impostazioni->DEL_ORIG = true;
    // The password of protected documents is gone and nobody is asked for it.
    {
        // The block closes the settings object before the import reads them again, and sync writes
        // the removal out first.
        auto registro = ApriRegistro();
        registro->remove(u"PasswordDocumentiProtetti"_qs);
        registro->sync();
    }
    // Deleting originals is on, yet the source must survive: it may go only after the protected
    // copy exists, otherwise the document would be lost.
    EXPECT_FALSE(ImportaDocumentoArchivio(azienda, fuori + u"Esito.pdf"_qs));
    EXPECT_FALSE(QFileInfo::exists(cartella + u"ESITO.PDF"_qs));
    EXPECT_FALSE(QFileInfo::exists(cartella + u"ESITO.PDFZS"_qs));
    EXPECT_TRUE(QFileInfo::exists(fuori + u"Esito.pdf"_qs));
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"Non è stato possibile proteggere il documento ESITO.PDF"_qs));

    // No settings loaded: nothing goes into the archive, and the table is named.
    messaggi.Pulisci();
    // Destroying the object unloads the settings. Without them it is unknown whether the document
    // must be protected, so the import is expected to stop before copying.
    impostazioni.reset();
    EXPECT_FALSE(ImportaDocumentoArchivio(azienda, fuori + u"Esito.pdf"_qs));
    EXPECT_FALSE(QFileInfo::exists(cartella + u"ESITO.PDF"_qs));
    EXPECT_TRUE(QFileInfo::exists(fuori + u"Esito.pdf"_qs));
    // The box shows a short text, and the cause goes in its details.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo, u"Il documento non è stato importato."_qs);
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.startsWith(u"Impossibile leggere la tabella PERSONALIZZAZIONI"_qs));
}

TEST_F(ArchivioTest, PreviewOpensOnlyDocuments)
{
    test::RegistratoreAperture aperture;
    File(cartella + u"ESITO.PDF"_qs, "esito", 0);
    File(cartella + u"prova.sh"_qs, "x", 0);
    // The refused script adds no opened path and shows the one message, so both recorders end with
    // a single entry.
    EXPECT_TRUE(AnteprimaDocumentoArchivio(cartella, Riga(u"ESITO.PDF"_qs)));
    EXPECT_FALSE(AnteprimaDocumentoArchivio(cartella, Riga(u"prova.SH"_qs)));
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella + u"ESITO.PDF"_qs});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato possibile aprire questo tipo di File."_qs});

    // A protected one opens as its plain copy in the private temporary folder.
    QString protetto = cartella + u"ESITO.PDF"_qs;
    // Protecting replaces the plain file, so the row is now looked up with type PDFZS.
    ASSERT_TRUE(ProteggiDocumento(protetto));
    EXPECT_TRUE(AnteprimaDocumentoArchivio(cartella, Riga(u"ESITO.PDFZS"_qs)));
    // The opened path is outside the archive and has the plain extension back.
    EXPECT_EQ(aperture.Percorsi().last(), GetCartellaTempWindows() + u"ESITO.PDF"_qs);
    // This list outlives the fixture, so it is emptied to keep the plain copy of this test out of
    // the next ones.
    DocumentiDaProteggere.clear();
}

TEST_F(ArchivioTest, SinglePrintIsCheckedAsForOpening)
{
    test::RegistratoreUfficio ufficio;
    File(cartella + u"ESITO.PDF"_qs, "esito", 0);
    File(cartella + u"prova.sh"_qs, "x", 0);
    // Three calls, one print: the script is refused with a message, the empty row without any.
    EXPECT_TRUE(StampaDocumentoArchivio(cartella, Riga(u"ESITO.PDF"_qs)));
    EXPECT_FALSE(StampaDocumentoArchivio(cartella, Riga(u"prova.SH"_qs)));
    EXPECT_FALSE(StampaDocumentoArchivio(cartella, RigaArchivio{}));
    ASSERT_EQ(ufficio.stampe.size(), 1);
    EXPECT_EQ(ufficio.stampe.at(0).documento, cartella + u"ESITO.PDF"_qs);
    // The print's title is the name without its extension.
    EXPECT_EQ(ufficio.stampe.at(0).titolo, u"ESITO"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato possibile aprire questo tipo di File."_qs});

    // A protected one prints from its plain copy; a failed print says why.
    messaggi.Pulisci();
    QString protetto = cartella + u"ESITO.PDF"_qs;
    ASSERT_TRUE(ProteggiDocumento(protetto));
    // Makes the recorder fail the next print. The attempt is still recorded, so the path of the
    // plain copy can be checked along with the error text.
    ufficio.erroreStampa = u"Stampante non raggiungibile"_qs;
    EXPECT_FALSE(StampaDocumentoArchivio(cartella, Riga(u"ESITO.PDFZS"_qs)));
    EXPECT_EQ(ufficio.stampe.last().documento, GetCartellaTempWindows() + u"ESITO.PDF"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stampante non raggiungibile"_qs});
    DocumentiDaProteggere.clear();
}

TEST_F(ArchivioTest, RenameAndDeleteTheCurrentRow)
{
    File(cartella + u"VERBALE.PDF"_qs, "v", 0);
    QDir().mkpath(cartella + u"Sopralluoghi"_qs);
    // Builds the callback that stands for the user's typing: it ignores the name it is offered and
    // returns the fixed one.
    const auto nome = [](const QString &n) { return [n](const QString &) { return std::optional<QString>(n); }; };

    // Folder rows cannot be renamed or deleted: the path is composed as name and type,
    // "Sopralluoghi.DIR", and no such file exists. Both calls show the same text.
    EXPECT_FALSE(RinominaDocumentoArchivio(cartella, Riga(u"Sopralluoghi"_qs), nome(u"X"_qs)));
    EXPECT_FALSE(EliminaDocumentoArchivio(cartella, Riga(u"Sopralluoghi"_qs)));
    EXPECT_EQ(messaggi.Testi(), QStringList(2, u"Non trovato il file :\n"_qs + cartella + u"Sopralluoghi.DIR"_qs));

    // A name that would leave the folder is cleaned into one inside it.
    messaggi.Pulisci();
    // The new name is given without extension and the type of the row is kept.
    EXPECT_TRUE(RinominaDocumentoArchivio(cartella, Riga(u"VERBALE.PDF"_qs), nome(u"../../VERBALE 2"_qs)));
    EXPECT_TRUE(QFileInfo::exists(cartella + u"VERBALE 2.PDF"_qs));
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Sei sicuro di voler rinominare il documento corrente?"_qs,
                                             u"Documento rinominato con successo."_qs}));
    // Two points leave no usable name, so the rename fails and the file keeps its name.
    EXPECT_FALSE(RinominaDocumentoArchivio(cartella, Riga(u"VERBALE 2.PDF"_qs), nome(u".."_qs)));
    EXPECT_TRUE(QFileInfo::exists(cartella + u"VERBALE 2.PDF"_qs));

    messaggi.Pulisci();
    // First No, then Yes on the same row: the second call can succeed only because the first left
    // the file alone.
    messaggi.ImpostaRisposta(mbNo);
    EXPECT_FALSE(EliminaDocumentoArchivio(cartella, Riga(u"VERBALE 2.PDF"_qs)));
    messaggi.ImpostaRisposta(mbSi);
    EXPECT_TRUE(EliminaDocumentoArchivio(cartella, Riga(u"VERBALE 2.PDF"_qs)));
    EXPECT_FALSE(QFileInfo::exists(cartella + u"VERBALE 2.PDF"_qs));
    EXPECT_EQ(messaggi.Testi().last(), u"Documento cancellato con successo."_qs);
}

TEST_F(ArchivioTest, DeleteSelectedAndPrintAll)
{
    // One file for each case of printing: A, B and C can be printed, while D is protected and E is
    // a spreadsheet, so both are skipped.
    File(cartella + u"A.PDF"_qs, "a", 3);
    File(cartella + u"B.DOC"_qs, "b", 2);
    File(cartella + u"C.DOCX"_qs, "c", 1);
    File(cartella + u"D.PDFZS"_qs, "d", 0);
    File(cartella + u"E.XLS"_qs, "e", 0);
    const ContenutoArchivio contenuto = *CaricaArchivioDocumenti(azienda);

    test::RegistratoreUfficio ufficio;
    StampaDocumentiArchivio(cartella, contenuto.righe);
    QStringList stampati;
    // Cuts the folder off, leaving the bare file name to compare.
    for (const auto &s : ufficio.stampe)
        stampati.append(s.documento.mid(cartella.size()));
    // Sorted because this test is about which files are printed, not in what order.
    stampati.sort();
    EXPECT_EQ(stampati, (QStringList{u"A.PDF"_qs, u"B.DOC"_qs, u"C.DOCX"_qs}));
    // The skipped files share one message, with their names in the details, one on each line.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo, u"Non è stato possibile stampare alcuni file."_qs);
    QStringList saltati = messaggi.Messaggi().first().dettagli.split(u'\n');
    saltati.sort();
    EXPECT_EQ(saltati, (QStringList{u"D.PDFZS"_qs, u"E.XLS"_qs}));

    messaggi.Pulisci();
    QList<RigaArchivio> scelte{Riga(u"A.PDF"_qs), Riga(u"B.DOC"_qs)};
    // A row whose file is not on disk must not stop the others or be counted: three rows chosen,
    // two deleted.
    scelte.append(RigaArchivio{u"SPARITO"_qs, u"PDF"_qs, {}, 0});
    EXPECT_EQ(EliminaDocumentiArchivio(cartella, scelte), 2);
    EXPECT_EQ(messaggi.Testi().last(), u"Cancellati 2 documenti con successo."_qs);
    // Five files less the two deleted.
    EXPECT_EQ(Nomi(CaricaArchivioDocumenti(azienda)->righe).size(), 3);
}

} // namespace
