// MIR Spiro on the spirometry page, with a stand-in program that checks the request and
// writes real results, curve and report into its folder.
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/spirometri/mirspiro.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/attesafile.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::instruments;

namespace {

TEST(CodiciMIR, SexSmokerAndEthnicGroup)
{
    // Sex 2 is the one value that maps to 1; the unset 0 and the out-of-range 3 fall back to 0
    // just as 1 does.
    for (const auto &[sesso, atteso] : {std::pair{1, 0}, {2, 1}, {0, 0}, {3, 0}})
        EXPECT_EQ(SessoToCodiceMIR(sesso), atteso) << sesso;
    // The match is exact and case-sensitive: "SI" and "S" count as a smoker, while "si", "EX" and
    // an empty field give 0.
    for (const auto &[fumatore, atteso] :
         {std::pair{u"SI", 1}, {u"S", 1}, {u"NO", 0}, {u"", 0}, {u"si", 0}, {u"EX", 0}})
        EXPECT_EQ(FumatoreToCodiceMIR(QString::fromUtf16(fumatore)), atteso);
    // Three different groups share code 1, and the comparison respects case: "Caucasica" gives 1
    // but "caucasica" gives 0, the same code as an empty field.
    for (const auto &[razza, atteso] : {std::pair{u"Africano", 9},
                                        {u"Asiatico", 2},
                                        {u"Americano", 1},
                                        {u"Caucasica", 1},
                                        {u"Europeo", 1},
                                        {u"Pacifico", 5},
                                        {u"caucasica", 0},
                                        {u"", 0}})
        EXPECT_EQ(GetRazzaMIR(QString::fromUtf16(razza)), atteso);
}

TEST(CodiciMIR, TheFolderAndTheSplitOfAResultLine)
{
    // Backslashes become slashes and a missing final slash is added, so callers can append a file
    // name directly. With terSer true the "C:\" is replaced by "//tsclient/C/" wherever it first
    // occurs: in "D:\C:\MIR\" the leading "D:\" becomes "D:/", which followed by "//tsclient/C/"
    // gives the three slashes expected below. An empty value stays empty instead of becoming "/".
    const struct {
        const char16_t *registro;
        bool terSer;
        const char16_t *atteso;
    } cartelle[] = {
        {u"C:\\MIR\\MIRSpiro\\", true, u"//tsclient/C/MIR/MIRSpiro/"},
        {u"C:\\MIR\\MIRSpiro\\", false, u"C:/MIR/MIRSpiro/"},
        {u"D:\\C:\\MIR\\", true, u"D:///tsclient/C/MIR/"}, // only the first "C:\"
        {u"/opt/mir", false, u"/opt/mir/"},
        {u"", true, u""},
    };
    for (const auto &c : cartelle)
        EXPECT_EQ(CartellaMirSpiro(QString::fromUtf16(c.registro), c.terSer), QString::fromUtf16(c.atteso))
            << QString::fromUtf16(c.registro).toStdString();
    // Without a value the program's usual folder: on the client's drive, or in the user's data folder.
    const QString dati = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A registry value wins over the default in both modes. The expected text is a QString here
    // because the local default depends on the data folder of the user running the tests.
    const struct {
        const char16_t *registro;
        bool terSer;
        QString atteso;
    } programma[] = {
        {u"", false, dati + u"/MIR/MIRSpiro/"_qs},
        {u"", true, u"//tsclient/C/MIR/MIRSpiro/"_qs},
        {u"/opt/mir", false, u"/opt/mir/"_qs},
        {u"C:\\MIR\\MIRSpiro\\", true, u"//tsclient/C/MIR/MIRSpiro/"_qs},
    };
    for (const auto &c : programma)
        EXPECT_EQ(CartellaProgrammaMirSpiro(QString::fromUtf16(c.registro), c.terSer), c.atteso)
            << QString::fromUtf16(c.registro).toStdString() << ' ' << c.terSer;
    // Here no flag decides between client drive and local disk: the PDF folder does, when it
    // begins with the tsclient share in either case. An empty registry value gets a default folder
    // on the client drive alone; with a local PDF folder it stays empty, unlike the MIR Spiro case
    // above.
    const struct {
        const char16_t *registro, *pdf, *atteso;
    } wsp[] = {
        {u"C:\\MIR\\WinSpiroPro\\", u"\\\\TSCLIENT\\D\\pdf", u"//tsclient/C/MIR/WinSpiroPro/"},
        {u"", u"\\\\tsclient\\D\\pdf", u"//tsclient/C/MIR/WinSpiroPro/"},
        {u"C:\\MIR\\WinSpiroPro\\", u"/srv/pdf", u"C:/MIR/WinSpiroPro/"},
        {u"", u"/srv/pdf", u""},
    };
    for (const auto &c : wsp)
        EXPECT_EQ(CartellaWinSpiroPro(QString::fromUtf16(c.registro), QString::fromUtf16(c.pdf)),
                  QString::fromUtf16(c.atteso))
            << QString::fromUtf16(c.pdf).toStdString();
    // Position carries the meaning in a result line: measured value, theoretical value,
    // percentage.
    EXPECT_EQ(SplitValueMIR(u"4.52 4.40 103"_qs, u' '), (QStringList{u"4.52"_qs, u"4.40"_qs, u"103"_qs}));
    // Two separators in a row leave an empty middle element, so 103 stays third and is not taken
    // for the theoretical value.
    EXPECT_EQ(SplitValueMIR(u"4.52  103"_qs, u' '), (QStringList{u"4.52"_qs, QString(), u"103"_qs}));
    // A separator at the very end does not split: the result is one element that still holds its
    // trailing space.
    EXPECT_EQ(SplitValueMIR(u"4.52 "_qs, u' '), (QStringList{u"4.52 "_qs}));
    // Empty text gives an empty list, not a list with one empty string.
    EXPECT_EQ(SplitValueMIR(QString(), u' '), QStringList());
}

// Opens the visit window on employee 42 with a temporary folder as the MIR Spiro folder. Tests
// call Esegui to write the request and get results, then click the import button and compare the
// page, the database and the employee's documents folder.
class MirSpiroVisita : public test::ProvaVisita
{
protected:
    MirSpiroVisita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        // The registration receives the address of a fixture member, so the destructor has to
        // withdraw it before that member goes away.
        forms::RegistraStrumentiVisita(&strumenti);
        // Dates in SQL text are month first, so '04/01/1980' is 1 April and must appear as
        // 01/04/1980 in the request. SESSO 2 is chosen because it gives the non-zero code,
        // Gender=1.
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, SESSO, STATO, DAT_NAS) "
                 u"VALUES (42, 1, 'VERDINI NICOLÒ', 'VERDINI', 'NICOLÒ', 2, 1, '04/01/1980');"_qs);
        // The registry value leads the window to the temporary folder, so requests and results of
        // a test never touch a real installation.
        core::ApriRegistro()->setValue(u"Strumenti/PercorsoMirSpiro"_qs, mir.path() + u'/');
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        // Both settings are on before Apri, so the window opens with MIR Spiro managed and with
        // its PDF report included in the import.
        p.SetGES_MIRSPIRO(true);
        p.SetMIRSPIRO_PDF(true);
        v = Visita(NuovaVisita(109, 42));
        f = Apri(*v);
    }
    ~MirSpiroVisita() override
    {
        // The registration outlives a single test, so it is cleared here; the members are
        // destroyed after this body has run.
        forms::RegistraStrumentiVisita(nullptr);
        // Drops the fixed time a test may have set, which would otherwise carry over into the
        // tests that follow.
        core::ImpostaOrologio({});
    }
    QString File(const QString &nome) const { return QDir(mir.path()).filePath(nome); }
    // A field that does not exist gives "<manca>", so a renamed or mistyped field fails the
    // comparison and cannot pass for an empty one.
    QString Testo(const QString &nome) const
    {
        const auto *e = f->findChild<QLineEdit *>(nome);
        return e ? e->text() : u"<manca>"_qs;
    }
    // Joins the _M and _T field of nine measures as "4.61/4.40". On an untouched page each entry
    // is just "/", which makes a whole-page comparison enough to prove that nothing was filled in.
    QStringList Misure() const
    {
        QStringList valori;
        for (const char16_t *radice :
             {u"M_FVC", u"M_FEV1", u"FVC", u"FEV1_FVC", u"PEF", u"PEF_2575", u"FEF_25", u"FEF_50", u"FEF_75"})
            valori << Testo(u"MLE_"_qs + QString::fromUtf16(radice) + u"_M"_qs) + u'/'
                    + Testo(u"MLE_"_qs + QString::fromUtf16(radice) + u"_T"_qs);
        return valori;
    }
    // Read from the database and not from the visit object, so it shows what the import really
    // stored. A time that was not stored comes back as an empty string.
    QString OraArchiviata()
    {
        return t.Scalare(u"SELECT ORA_VIS FROM VISITE WHERE COD_VIS = %1"_qs.arg(v->GetCOD_VIS())).toString();
    }
    // The curve is filed under the date of the visit, while the report below is filed under
    // today's date of the application's clock.
    QString Curva() const
    {
        return core::GeneraNomeFileSpirometria(f->CartellaDocumentiDipendente().percorso, f->Visita().GetDAT_VIS());
    }
    // The name follows the clock, so call it while the clock is the one the import ran with; after
    // a change of day it would point to another file.
    QString Referto() const
    {
        return core::GeneraNomeFileReportSpirometria(f->CartellaDocumentiDipendente().percorso, u".pdf"_qs,
                                                     core::Adesso().date());
    }
    // The program's turn: the request written, the stand-in's results awaited.
    void Esegui()
    {
        // QFile::copy does not overwrite, so this helper can run once per folder. A failed ASSERT
        // leaves this function but not the calling test.
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto), File(u"MIR Spiro.exe"_qs)));
        // The height is typed before the click because the request is built from what the page
        // holds at that moment; 172 comes back as Height=172.
        f->findChild<QLineEdit *>(u"MLE_AltezzaAudio"_qs)->setText(u"172"_qs);
        test::Controllo<QToolButton>(*f, u"I_EspMirSpiro"_qs)->click();
        // The click does not wait for the program to finish, so the results have to be awaited
        // before any import.
        ASSERT_TRUE(test::AttendiFile(File(u"Results.wsp"_qs)));
    }

    // Members are destroyed in reverse order: the window first, then the visit it was opened on,
    // and after them the folder and the commands they use.
    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir mir;
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(MirSpiroVisita, TheRequestIsExactAndTheResultsFillThePageAndStoreTheTimeAlone)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_EspMirSpiro"_qs)));
    // An older report of the folder is never taken for this patient's.
    test::InstallazioneDiProva::ScriviFile(File(u"SpiroResults.pdf"_qs), test::PdfUnaPagina("vecchio"));
    Esegui();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The comparison is byte for byte. Lines end in CR LF, the accented letter is the single byte
    // D2 and not UTF-8, and the ID is the employee's key behind the prefix VRKN. Data the employee
    // lacks keep their key with 0 or nothing after it.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(File(u"Patient.SRV"_qs)),
              "[Identification]\r\nID=VRKN42\r\nLastName=VERDINI\r\nFirstName=NICOL\xd2\r\nBirthDate=01/04/1980\r\n"
              "Gender=1\r\nEthnicGroup=0\r\nHeight=172\r\nWeight=0\r\nSmoke=0\r\nAddress=\r\nPostalCode=\r\nCity=\r\n"
              "Job=\r\n");

    const auto *immagine = f->findChild<QLabel *>(u"I_FVC_WinSpiroPro"_qs);
    ASSERT_TRUE(immagine);
    // The label has no picture before the import, so the one found afterwards must come from it.
    EXPECT_TRUE(immagine->pixmap().isNull());
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpMirSpiro"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Spirometria pdf copiata con successo : \nSpiroResults.pdf"_qs});
    EXPECT_EQ(Misure(),
              (QStringList{u"4.61/4.40"_qs, u"3.70/3.60"_qs, u"4.52/4.40"_qs, u"81.9/82.0"_qs, u"9.10/8.90"_qs,
                           u"4.20/4.00"_qs, u"2.10/2.00"_qs, u"5.00/4.90"_qs, u"8.00/7.80"_qs}));
    // 4.61 over 4.40 is 104.8 percent, which would round to 105, so the 104 shown here tells the
    // two sources apart.
    EXPECT_EQ(Testo(u"MLE_M_FVC_SC"_qs), u"104"_qs);    // the file's percentage
    EXPECT_FALSE(Testo(u"MLE_FEF_25_SC"_qs).isEmpty()); // two values: the recalculation's
    // The time of the test comes from the results and is written to the visit at once.
    EXPECT_EQ(OraArchiviata(), u"10:42:07"_qs);
    // The measures themselves are on the page only: the import creates no VIS_SPIRO row.
    EXPECT_EQ(test::Righe(t, u"SELECT COUNT(*) FROM VIS_SPIRO WHERE COD_VIS = %1"_qs.arg(v->GetCOD_VIS())), u"0"_qs);
    EXPECT_FALSE(QImage(Curva()).isNull());
    EXPECT_EQ(immagine->pixmap().size(), QImage(Curva()).size()); // the copy is shown
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(Referto()).startsWith("%PDF-1.4\n"));
}

// A surname and a name imported with line ends and would-be keys: each stays on its line.
TEST_F(MirSpiroVisita, NamesWithLineEndsStayOnTheirLine)
{
    // The surname gets a CR LF followed by a second ID key, the name a line feed, a section header
    // and an escape character. Written as they are, they would add lines to the request and could
    // give it another employee's ID.
    t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'VERDINI' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'ID=VRKN7', "
             u"NOME = 'ANNA' || ASCII_CHAR(10) || '[Identification]' || ASCII_CHAR(27) WHERE COD_DIP = 42"_qs);
    // The window goes first, because it was opened on the visit object that the next line
    // replaces.
    f.reset();
    v = Visita(int(v->GetCOD_VIS()));
    f = Apri(*v);
    Esegui();
    // The CR LF pair becomes one space, and so do the line feed and the final escape character,
    // hence the space before the line end of FirstName. The true ID stays the one ID line.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(File(u"Patient.SRV"_qs)),
              "[Identification]\r\nID=VRKN42\r\nLastName=VERDINI ID=VRKN7\r\nFirstName=ANNA [Identification] \r\n"
              "BirthDate=01/04/1980\r\nGender=1\r\nEthnicGroup=0\r\nHeight=172\r\nWeight=0\r\nSmoke=0\r\n"
              "Address=\r\nPostalCode=\r\nCity=\r\nJob=\r\n");
}

TEST_F(MirSpiroVisita, AnOldReportIsRefusedAndBrokenResultsChangeNothing)
{
    Esegui();
    // The clock is moved to 660 seconds, eleven minutes, after the report's own modification time,
    // just past the ten minutes allowed. Starting from the file's time keeps the distance exact
    // however long the program took.
    core::ImpostaOrologio(QFileInfo(File(u"SpiroResults.pdf"_qs)).lastModified().addSecs(660));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpMirSpiro"_qs)->click();
    // The refused report gives two messages, the reason and then the missing PDF, and no copy is
    // made.
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Data creazione del file non entro i 10 minuti."_qs, u"File pdf non trovato."_qs}));
    EXPECT_FALSE(QFileInfo::exists(Referto()));

    // Emptied so that a measure written by either of the next two imports would be noticed.
    for (const QString &campo : {u"MLE_M_FVC_M"_qs, u"MLE_M_FVC_T"_qs})
        f->findChild<QLineEdit *>(campo)->clear();
    // The results are valid here and the curve is not an image. The measure must still stay empty,
    // so the curve has to be checked before the page is filled.
    test::InstallazioneDiProva::ScriviFile(File(u"FVC.jpg"_qs), "non un'immagine");
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpMirSpiro"_qs)->click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().first().contains(File(u"FVC.jpg"_qs)));
    EXPECT_EQ(Testo(u"MLE_M_FVC_M"_qs), QString());

    // Without results the message names the full path that was looked for, and the page stays as
    // it was.
    QFile::remove(File(u"Results.wsp"_qs));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpMirSpiro"_qs)->click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().first().contains(File(u"Results.wsp"_qs)));
    EXPECT_EQ(Testo(u"MLE_M_FVC_M"_qs), QString());
}

TEST_F(MirSpiroVisita, ResultsOfAnotherRequestOrOlderThanItChangeNothing)
{
    Esegui();
    const QString richiesta = File(u"Patient.SRV"_qs);
    // The genuine request is kept so that each case differs from a good one in a single point.
    const QByteArray suoi = test::InstallazioneDiProva::LeggiFile(richiesta);
    // Sets a file's modification time. QFile needs the file open for writing to do so, and
    // ReadWrite keeps the contents that are already there.
    const auto data = [](const QString &file, const QDateTime &quando) {
        QFile aperto(file);
        ASSERT_TRUE(aperto.open(QIODevice::ReadWrite));
        ASSERT_TRUE(aperto.setFileTime(quando, QFileDevice::FileModificationTime));
    };
    // Taken once, so the times of both files are offsets from the same instant and their order
    // does not depend on how fast the test runs.
    const QDateTime adesso = QDateTime::currentDateTime();
    const struct {
        const char *caso;
        QByteArray richiesta; // empty: no Patient.SRV
        int risultatiDopo;    // seconds of Results.wsp after the request
    } casi[] = {
        {"another employee's request", QByteArray(suoi).replace("ID=VRKN42", "ID=VRKN43"), 60},
        {"results older than the request", suoi, -60},
        {"no request", {}, 60},
    };
    // The page before any import is the reference: after each case it must still be the same.
    const QStringList vuote = Misure();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The request of the previous case is removed first; in the last case none is written
        // back, so the import finds no request at all.
        QFile::remove(richiesta);
        if (!c.richiesta.isEmpty()) {
            test::InstallazioneDiProva::ScriviFile(richiesta, c.richiesta);
            data(richiesta, adesso.addSecs(-120));
        }
        // The request is dated 120 seconds ago. With 60 the results are 60 seconds old and newer
        // than it; with -60 they are 180 seconds old and thus belong to an earlier request.
        data(File(u"Results.wsp"_qs), adesso.addSecs(-120 + c.risultatiDopo));
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_ImpMirSpiro"_qs)->click();
        // All three cases end in the same message, and the checks below cover every place an
        // import writes to: page, stored time, curve and report.
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file Results.wsp non è del dipendente correntemente visitato."_qs});
        EXPECT_EQ(Misure(), vuote);
        EXPECT_EQ(OraArchiviata(), QString());
        EXPECT_FALSE(QFileInfo::exists(Curva()));
        EXPECT_FALSE(QFileInfo::exists(Referto()));
    }
}

TEST_F(MirSpiroVisita, OnTheTerminalServerTheProgramIsLeftToTheCompanion)
{
    // Changed while the window is already open and still honoured, so the click reads the setting
    // itself.
    test::Personalizzazioni()->SetTER_SER(true);
    core::ApriRegistro()->setValue(u"Strumenti/PercorsoMirSpiro"_qs, mir.path() + u'/');
    test::Controllo<QToolButton>(*f, u"I_EspMirSpiro"_qs)->click();
    // The message takes the place of starting the program, which is why none is copied into the
    // folder.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Avviare \"MIRSpiro\" dal programma \"Vorkan - Dispositivi TS\""_qs});
    // The request is still written, ready for the program started on the client.
    EXPECT_TRUE(QFileInfo::exists(File(u"Patient.SRV"_qs)));
}

// Without a registry value the request and the import use the program's usual folder.
TEST_F(MirSpiroVisita, WithoutARegistryValueTheProgramsUsualFolderIsUsed)
{
    core::ApriRegistro()->remove(u"Strumenti/PercorsoMirSpiro"_qs);
    // This is the default folder for a missing registry value outside terminal server mode, built
    // here independently of the function under test.
    const QDir cartella(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/MIR/MIRSpiro"_qs);
    ASSERT_TRUE(cartella.mkpath(u"."_qs));
    // This folder lies outside the temporary directory, so nothing else removes it. The guard is
    // set up before the checks that follow, so it also runs when one of them ends the test early.
    const auto pulisci = qScopeGuard([cartella] { QDir(cartella).removeRecursively(); });
    ASSERT_TRUE(
        QFile::copy(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto), cartella.filePath(u"MIR Spiro.exe"_qs)));
    test::Controllo<QToolButton>(*f, u"I_EspMirSpiro"_qs)->click();
    ASSERT_TRUE(test::AttendiFile(cartella.filePath(u"Results.wsp"_qs)));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The ID is enough to show that the request landed here; no height is typed in this test, so
    // the rest is not compared.
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(cartella.filePath(u"Patient.SRV"_qs))
                    .startsWith("[Identification]\r\nID=VRKN42\r\n"));
    test::Controllo<QToolButton>(*f, u"I_ImpMirSpiro"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Spirometria pdf copiata con successo : \nSpiroResults.pdf"_qs});
    EXPECT_EQ(Testo(u"MLE_M_FVC_M"_qs), u"4.61"_qs);
}

// Adds WinSpiroPro to the same window. Both programs use the same temporary folder, so File serves
// for both, while the reports come from a PDF folder of their own.
class WinSpiroProVisita : public MirSpiroVisita
{
protected:
    WinSpiroProVisita()
    {
        core::ApriRegistro()->setValue(u"Strumenti/PercorsoWinspiro"_qs, mir.path() + u'/');
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_WINSPIROPRO(true);
        p.SetWINSPIROPRO_PDF(pdf.path());
        // Opened again so that the window starts with the WinSpiroPro settings; the new window is
        // complete before the old one is destroyed.
        f = Apri(*v);
    }
    void EseguiWsp()
    {
        ASSERT_TRUE(
            QFile::copy(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto), File(u"winspiroPRO.exe"_qs)));
        test::Controllo<QToolButton>(*f, u"I_EspWinSpiroPro"_qs)->click();
        ASSERT_TRUE(test::AttendiFile(File(u"Results.wsp"_qs)));
    }
    // The page carries the file's own name as text, so the contents of an imported copy tell which
    // report was taken.
    QString Pdf(const QString &nome)
    {
        const QString file = QDir(pdf.path()).filePath(nome);
        test::InstallazioneDiProva::ScriviFile(file, test::PdfUnaPagina(nome.toUtf8()));
        return file;
    }
    QTemporaryDir pdf;
};

TEST_F(WinSpiroProVisita, TwoReportsOfTheEmployeeAreOfferedAndTheTestIsReopened)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_RiapriWinSpiroPro"_qs)));
    EseguiWsp();
    EXPECT_TRUE(QFileInfo::exists(File(u"Patient.SRV"_qs)));
    Pdf(u"VERDINI NICOLÒ 1.pdf"_qs);
    Pdf(u"VERDINI NICOLÒ 2.pdf"_qs);
    Pdf(u"VERDINI NICOLÒ 3.PDF"_qs); // never taken
    messaggi.Pulisci();
    (void)test::GuidaSeleziona(
        [&] {
            // The click does not return while the selection dialog is open: the second function
            // fills in and confirms the dialog during this call.
            test::Controllo<QToolButton>(*f, u"I_ImpWinSpiroPro"_qs)->click();
            return core::EsitoDialogo::Confermato;
        },
        [](core::TF_Seleziona &d) {
            EXPECT_EQ(d.windowTitle(), u"Seleziona il file Pdf da importare."_qs);
            // Three files carry the employee's name, but the one ending in ".PDF" is not offered.
            EXPECT_EQ(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->count(), 2);
            test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"VERDINI NICOLÒ 2.pdf"_qs});
            test::Conferma(d);
        });
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Spirometria pdf copiata con successo : \nVERDINI NICOLÒ 2.pdf"_qs});
    // Comparing the contents proves that the ticked report was copied and not the first one of the
    // list.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(Referto()), test::PdfUnaPagina("VERDINI NICOLÒ 2.pdf"));
    EXPECT_EQ(Testo(u"MLE_FVC_M"_qs), u"4.52"_qs);
    EXPECT_EQ(OraArchiviata(), u"10:42:07"_qs);

    // Removed so that the file checked below cannot stem from the request of the first run.
    QFile::remove(File(u"Patient.SRV"_qs));
    test::Controllo<QToolButton>(*f, u"I_RiapriWinSpiroPro"_qs)->click();
    ASSERT_TRUE(test::AttendiFile(File(u"Riapertura.txt"_qs)));
    // Reopening sends a shorter request that points to one session: its SessionTime is the
    // 10:42:07 that the import has just stored for the visit.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(File(u"Riapertura.txt"_qs)),
              "[Identification]\r\nID=VRKN42\r\nLastName=VERDINI\r\nFirstName=NICOL\xd2\r\nBirthDate=01/04/1980\r\n"
              "SessionDate=15/03/2024\r\nSessionTime=10:42:07\r\n");
}

TEST_F(WinSpiroProVisita, AReportOfTheSurnameAloneNeedsConfirmation)
{
    EseguiWsp();
    Pdf(u"VERDINI MARIO.pdf"_qs);
    // The answer must be set before the click, since the question is asked and answered within it.
    messaggi.ImpostaRisposta(core::mbNo);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpWinSpiroPro"_qs)->click();
    // Answering No leaves no candidate, so the search ends like one that found nothing and no
    // report is filed.
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Il file VERDINI MARIO.pdf corrisponde al solo cognome del dipendente. Importarlo?"_qs,
                           u"File pdf non trovato : \n"_qs}));
    EXPECT_FALSE(QFileInfo::exists(Referto()));

    messaggi.ImpostaRisposta(core::mbSi);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpWinSpiroPro"_qs)->click();
    EXPECT_EQ(messaggi.Testi().last(), u"Spirometria pdf copiata con successo : \nVERDINI MARIO.pdf"_qs);
}

TEST_F(WinSpiroProVisita, OnTheDesignatedDatabaseBothProgramsAreOnTheClientDrive)
{
    Accendi({core::Interruttore::ClienteSanDalmiro});
    // The name is read while the window opens: it is cleared straight after Apri, yet the mode
    // checked below stays on. Clearing it before the assertion also keeps it from reaching other
    // tests if that fails.
    shell::DatabaseCorrente = u"001_vorkan_zentolvi_ALL"_qs;
    f = Apri(*v);
    shell::DatabaseCorrente.clear();
    ASSERT_TRUE(ModalitaTsclient(*f));
    // The client drive is not there on this machine: each file names the folder it was sought in.
    const struct {
        // These buttons belong to the current window, so the table must not be used after f is
        // assigned again below.
        QToolButton *pulsante;
        const char *file;
    } casi[] = {
        {test::Controllo<QToolButton>(*f, u"I_EspMirSpiro"_qs), "//tsclient/C/MIR/MIRSpiro/Patient.SRV"},
        {test::Controllo<QToolButton>(*f, u"I_ImpMirSpiro"_qs), "//tsclient/C/MIR/MIRSpiro/Results.wsp"},
        {test::Controllo<QToolButton>(*f, u"I_EspWinSpiroPro"_qs), "//tsclient/C/MIR/WinSpiroPro/Patient.SRV"},
        {test::Controllo<QToolButton>(*f, u"I_ImpWinSpiroPro"_qs), "//tsclient/C/MIR/WinSpiroPro/Results.wsp"},
    };
    for (const auto &c : casi) {
        messaggi.Pulisci();
        c.pulsante->click();
        // Each click stops at the first file it cannot reach, and its single message shows the
        // complete path.
        ASSERT_EQ(messaggi.Testi().size(), 1) << c.file;
        EXPECT_TRUE(messaggi.Testi().first().contains(QString::fromLatin1(c.file)))
            << messaggi.Testi().first().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(File(u"Patient.SRV"_qs))); // the registry's folder is not used

    // Elsewhere the window is not in that mode.
    shell::DatabaseCorrente = u"002_Vorkan"_qs;
    // The switch is still on, so the database name alone makes the difference: both are needed for
    // the client drive mode.
    f = Apri(*v);
    shell::DatabaseCorrente.clear();
    EXPECT_FALSE(ModalitaTsclient(*f));
}

} // namespace
