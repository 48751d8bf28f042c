// The electrocardiographs of the general-data page: the Edan patient file and report
// pick-up, and a stand-in touchECG that reads the patient file and writes a real report.
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/ecg/ecg.h"
#include "instruments/strumenti.h"
#include "tests/support/attesafile.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vorkan;

namespace {

// Every token is replaced in a single scan of the expression, so text brought in by one
// replacement is not searched again. With MORANDI ORAZIO, a separate second replacement of ORA
// would hit the letters inside the surname and give M15032024NDI. Only the first occurrence of a
// token is expanded, so the second IDPAZIENTE stays as text. Matching is case sensitive, so
// "ora_nome" comes back unchanged, and an empty expression gives an empty result.
TEST(EspressioneEdan, EachPlaceholderIsExpandedOnceInOnePass)
{
    const struct {
        const char *espressione;
        QString nominativo;
        const char *atteso;
    } casi[] = {
        {"IDPAZIENTE*ORA", u"ROSSI ANNA"_qs, "000042*15032024"},
        // A surname holding "ORA" is never taken for the date placeholder.
        {"NOME_ORA", u"MORANDI ORAZIO"_qs, "MORANDI ORAZIO_15032024"},
        {"ORA IDPAZIENTE IDPAZIENTE", u"ROSSI ANNA"_qs, "15032024 000042 IDPAZIENTE"},
        {"ora_nome", u"ROSSI ANNA"_qs, "ora_nome"},
        {"", u"ROSSI ANNA"_qs, ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(instruments::EspandiEspressioneEdan(QString::fromLatin1(c.espressione), u"000042"_qs, c.nominativo,
                                                      u"15032024"_qs),
                  QString::fromLatin1(c.atteso))
            << c.espressione;
}

// Opens a visit of employee 42 with both electrocardiographs enabled and all their paths inside
// temporary folders. The tests change a setting, a file or the clock, click a button of the
// window, then compare the messages and the employee's document folder.
class EcgVisita : public test::ProvaVisita
{
protected:
    EcgVisita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, SESSO, STATO, DAT_NAS) "
                 u"VALUES (42, 1, 'MORANDI ANNA', 'MORANDI', 'ANNA', 2, 1, '04/01/1980');"_qs);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_EDANECG(true);
        p.SetPATH_EDANECG_FILE_GDT_DIP(edan.filePath(u"paziente.gdt"_qs));
        p.SetPATH_EDANECG_PATH_PDF(edan.path());
        // The only file-name expression set here, and the Edan pick-ups below depend on it. For
        // employee 42 it becomes 000042*ddMMyyyy, where the star spans whatever stands between
        // code and date.
        p.SetPATH_TOUCHECG_PDF_REGEX(u"IDPAZIENTE*ORA"_qs);
        p.SetGEST_TOUCHECG(true);
        p.SetPATH_TOUCHECG_APPLICATION(programma.filePath(u"touchECG"_qs));
        p.SetPATH_TOUCHECG_PATIENT_GDT(u"%HomePath%/touchECG/paziente"_qs);
        p.SetPATH_TOUCHECG_EXAM_PDF(u"%HomePath%/touchECG/esami"_qs);
        // HOME must point to the temporary folder before a TouchECG path is used, because the
        // tests put their files under casa and expect %HomePath% to lead there. The earlier value
        // is kept for the destructor, as the environment is shared by the whole process.
        casaPrima = qgetenv("HOME");
        qputenv("HOME", casa.path().toUtf8());
        // The program's clock gets the same instant that Copia() uses, so that the expected file
        // name and the one the program builds carry the same date even if midnight passes during a
        // test.
        core::ImpostaOrologio(adesso);
        // The visit and its window come last, when the employee, the settings, HOME and the clock
        // are already in place.
        v = Visita(NuovaVisita(110, 42));
        f = Apri(*v);
    }
    // This body runs before the members are destroyed, so the registered pointer is cleared while
    // strumenti still exists. The clock override and HOME are global too and would otherwise leak
    // into the next test.
    ~EcgVisita() override
    {
        qputenv("HOME", casaPrima);
        forms::RegistraStrumentiVisita(nullptr);
        core::ImpostaOrologio({});
    }
    // The path under which a filed report must appear, worked out from the window's employee
    // folder and the fixed date. The tests use it both to read the copy and to prove that none was
    // made.
    QString Copia() const
    {
        return core::GeneraNomeFileECG(f->CartellaDocumentiDipendente().percorso, u".pdf"_qs, adesso.date());
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir edan, programma, casa;
    QByteArray casaPrima;
    const QDateTime adesso = QDateTime::currentDateTime();
    // The window is built on *v, so v is declared first: members are destroyed in reverse order
    // and f goes before the visit it uses.
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

// Covers the whole Edan exchange on one window: the patient file is written, two reports that do
// not fit are passed over, the right one is copied, and a patient file that cannot be written
// gives its own message.
TEST_F(EcgVisita, TheEdanPatientFileIsARecord6302AndItsReportIsPickedByTheExpression)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"PSB_EdanEcgPatientGdt"_qs)));
    test::Controllo<QToolButton>(*f, u"PSB_EdanEcgPatientGdt"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    const QByteArray record = test::InstallazioneDiProva::LeggiFile(edan.filePath(u"paziente.gdt"_qs));
    // Each GDT line starts with three digits for its full length, then a four-digit field code,
    // the content and CR LF. Here 3 + 4 + 4 + 2 = 13 gives "013". In the next check the code 42,
    // padded to six digits, gives 15, and the surname MORANDI gives 16.
    EXPECT_TRUE(record.startsWith("01380006302\r\n")) << record.toStdString();
    EXPECT_TRUE(record.contains("\r\n0153000000042\r\n0163101MORANDI\r\n")) << record.toStdString();

    // Each decoy matches only half of the expression: the first has today's date but another
    // employee's code, the second has the right code but another date. Neither may be picked.
    const QString oggi = adesso.date().toString(u"ddMMyyyy"_qs);
    for (const QString &nome : {u"000043_"_qs + oggi + u".pdf"_qs, u"000042_01012020.pdf"_qs})
        test::InstallazioneDiProva::ScriviFile(edan.filePath(nome), test::PdfUnaPagina("altro"));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_EdanEcgEsamePdf"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessun file corrisponde alle specifiche richieste."_qs});
    EXPECT_FALSE(QFileInfo::exists(Copia()));

    // The expression is looked for inside the name: the leading ECG_ and the trailing _0930 do not
    // prevent the match, and the star covers the underscore between code and date.
    test::InstallazioneDiProva::ScriviFile(edan.filePath(u"ECG_000042_"_qs + oggi + u"_0930.pdf"_qs),
                                           test::PdfUnaPagina("Edan"));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_EdanEcgEsamePdf"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ECG pdf copiato con successo."_qs});
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(Copia()), test::PdfUnaPagina("Edan"));

    // The folder "manca" does not exist, so the file cannot be written there. The setting is
    // changed with the window already open, and the click must use the new value.
    test::Personalizzazioni()->SetPATH_EDANECG_FILE_GDT_DIP(edan.filePath(u"manca/paziente.gdt"_qs));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_EdanEcgPatientGdt"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Percorso del file GDT del paziente non creato."_qs});
}

// The report is recognised by surname and first name as whole words in the file's own name. A
// folder's name does not count, and with two candidates nothing is filed, since choosing one could
// put a report under the wrong examination.
TEST_F(EcgVisita, TouchEcgTakesTheOneReportNamedAfterTheEmployeeInWholeWords)
{
    const QString esami = casa.filePath(u"touchECG/esami"_qs);
    const struct Caso {
        const char *caso;
        QString nome; // the employee's first name
        QStringList file;
        QString messaggio; // empty: the one file of the employee is filed
    } casi[] = {
        {"a longer first name", u"ANNA"_qs, {u"ECG MORANDI ANNALISA.pdf"_qs}, u"Non è stato trovato il file pdf da importare."_qs},
        {"a folder named after the employee", u"ANNA"_qs, {u"MORANDI ANNA/ECG ROSSI LUCA.pdf"_qs},
         u"Non è stato trovato il file pdf da importare."_qs},
        {"no first name", QString(), {u"ECG MORANDI ANNA.pdf"_qs},
         u"Cognome o nome del dipendente non impostato: impossibile individuare il referto."_qs},
        {"two files", u"ANNA"_qs, {u"ECG MORANDI ANNA 1.pdf"_qs, u"ECG MORANDI ANNA 2.pdf"_qs},
         u"Più file pdf corrispondono al dipendente, nessuno è stato importato:\r\n"
         u"ECG MORANDI ANNA 1.pdf\r\nECG MORANDI ANNA 2.pdf"_qs},
        {"one file", u"ANNA"_qs, {u"ECG MORANDI ANNA.pdf"_qs, u"ECG MORANDI ANNALISA.pdf"_qs}, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Reports and copy of the previous case are removed, so that the check for a missing copy
        // speaks for this case alone.
        QDir(esami).removeRecursively();
        QFile::remove(Copia());
        for (const QString &file : c.file)
            test::InstallazioneDiProva::ScriviFile(QDir(esami).filePath(file), test::PdfUnaPagina(file.toUtf8()));
        // The folder of the employee's name holds a report for another: never looked into.
        if (c.file.first().contains(u'/'))
            test::InstallazioneDiProva::ScriviFile(QDir(esami).filePath(u"MORANDI ANNA.pdf.txt"_qs), "nota");
        // The first name is changed in the database, so a new window is opened to read it. The
        // fixture's own window was loaded before the change and serves here only to work out
        // Copia().
        t.Esegui(u"UPDATE DIPENDENTI SET NOME = '%1' WHERE COD_DIP = 42"_qs.arg(c.nome));
        auto w = Apri(*v);
        messaggi.Pulisci();
        instruments::ImportaPdfTouchEcg(*w);
        if (c.messaggio.isEmpty()) {
            EXPECT_EQ(messaggi.Testi(), QStringList{u"ECG pdf copiato con successo."_qs});
            // Each PDF was written with its own file name as text, so the content shows which of
            // the two files was copied: the one for ANNA, not ANNALISA.
            EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(Copia()), test::PdfUnaPagina("ECG MORANDI ANNA.pdf"));
        } else {
            EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
            EXPECT_FALSE(QFileInfo::exists(Copia()));
        }
    }
}

TEST_F(EcgVisita, AReportThatCannotBeProtectedIsNotFiledAndTheInstrumentsFileStays)
{
    // No documents password: the protection fails.
    test::Personalizzazioni()->SetGEST_DOC_CRY(true);
    const QString referto =
        edan.filePath(u"ECG_000042_"_qs + adesso.date().toString(u"ddMMyyyy"_qs) + u"_0930.pdf"_qs);
    test::InstallazioneDiProva::ScriviFile(referto, test::PdfUnaPagina("Edan"));
    test::Controllo<QToolButton>(*f, u"PSB_EdanEcgEsamePdf"_qs)->click();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Il file "_qs + Copia() + u" non è stato protetto.\r\n"
                          u"Il referto non è stato archiviato, il file originale è rimasto in : "_qs + referto});
    // The whole folder must be empty, not just the expected name missing, so an unprotected copy
    // left under a temporary name would fail here too.
    EXPECT_TRUE(QDir(QFileInfo(Copia()).path()).isEmpty());
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(referto), test::PdfUnaPagina("Edan"));
}

// Each case puts a different damaged file under a name that the expression does match, so the
// refusal can come only from the file itself. The instrument's file must stay where it is.
TEST_F(EcgVisita, AReportThatIsNoReadablePdfIsNotFiledAsTheEmployeesEcg)
{
    const QString referto =
        edan.filePath(u"ECG_000042_"_qs + adesso.date().toString(u"ddMMyyyy"_qs) + u"_0930.pdf"_qs);
    const QByteArray buono = test::PdfUnaPagina("Edan");
    QByteArray senzaPagine = buono;
    // Both strings have the same length, so the byte offsets in the PDF's cross-reference table
    // stay right and the missing page is the only change.
    senzaPagine.replace("/Kids [3 0 R] /Count 1", "/Kids [     ] /Count 0");
    const qint64 oltre = 64 * 1024 * 1024 + 1;
    // The PNG case gives its length, 21, because the data holds zero bytes: without it the array
    // would end after the first 8 bytes and lose the %%EOF that makes the case worth testing.
    const struct {
        const char *caso;
        QByteArray dati;
        qint64 dimensione; // grown with a hole, then closed by an end marker
    } casi[] = {
        {"empty", QByteArray(), 0},
        {"cut at half", buono.left(buono.size() / 2), 0},
        {"cut before its end marker", buono.left(buono.size() - 7), 0},
        {"binary named .pdf", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR%%EOF", 21), 0},
        {"no page", senzaPagine, 0},
        {"over 64 MiB", buono, oltre},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        test::InstallazioneDiProva::ScriviFile(referto, c.dati);
        if (c.dimensione) {
            // Seeking to 7 bytes before the wanted size and writing 7 bytes gives exactly 67108865
            // bytes, one over 64 MiB. The file still begins as a PDF and ends with the marker.
            QFile grande(referto);
            ASSERT_TRUE(grande.open(QIODevice::ReadWrite) && grande.seek(c.dimensione - 7)
                        && grande.write("\n%%EOF\n") == 7);
        }
        const qint64 prima = QFileInfo(referto).size();
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_EdanEcgEsamePdf"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file "_qs + referto + u" non è un pdf leggibile: non archiviato.\r\n"_qs
                                                + instruments::MessaggioRefertoNonArchiviato + referto});
        EXPECT_TRUE(QDir(QFileInfo(Copia()).path()).isEmpty());
        EXPECT_EQ(QFileInfo(referto).size(), prima);
    }
    // The same report whole is filed.
    test::InstallazioneDiProva::ScriviFile(referto, buono);
    // The counter-check: same name, same folder and same button, but whole data. It shows that the
    // refusals above were not caused by the set-up.
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_EdanEcgEsamePdf"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ECG pdf copiato con successo."_qs});
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(Copia()), buono);
}

TEST_F(EcgVisita, TouchEcgReadsThePatientFileAndItsRecentReportIsFiled)
{
    ASSERT_TRUE(
        QFile::copy(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto), programma.filePath(u"touchECG"_qs)));
    const QString esami = casa.filePath(u"touchECG/esami"_qs);
    ASSERT_TRUE(QDir().mkpath(esami));
    ASSERT_TRUE(QDir().mkpath(casa.filePath(u"touchECG/paziente"_qs)));
    {
        // QSettings writes its file at the latest when destroyed, so the inner block ensures that
        // the ini is on disk before the program is started.
        QSettings ini(programma.filePath(u"touchECG.ini"_qs), QSettings::IniFormat);
        ini.setValue(u"Cartelle/Paziente"_qs, casa.filePath(u"touchECG/paziente"_qs));
        ini.setValue(u"Cartelle/Esami"_qs, esami);
    }
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"PSB_TouchEcgPatientGdt"_qs)));
    test::Controllo<QToolButton>(*f, u"PSB_TouchEcgPatientGdt"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    const QString referto = QDir(esami).filePath(u"ECG MORANDI ANNA.pdf"_qs);
    // The program runs on its own after the click, so the report has to be waited for.
    ASSERT_TRUE(test::AttendiFile(referto));

    // Seven minutes after the report it is still taken, a second later no more.
    core::ImpostaOrologio(QFileInfo(referto).lastModified().addSecs(421));
    test::Controllo<QToolButton>(*f, u"PSB_TouchEcgEsamePdf"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato trovato il file pdf da importare."_qs});
    EXPECT_FALSE(QFileInfo::exists(Copia()));

    // The limit is 7 × 60 = 420 seconds: 421 was refused above and 419 is accepted here. The clock
    // is set from the file's own modification time, since the report was written later than the
    // fixture's instant.
    core::ImpostaOrologio(QFileInfo(referto).lastModified().addSecs(419));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_TouchEcgEsamePdf"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ECG pdf copiato con successo."_qs});
    // Copia() is not used here because the clock has been moved: near midnight the program's date
    // may differ from the fixture's, and the copy is named after the former.
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(
                    core::GeneraNomeFileECG(f->CartellaDocumentiDipendente().percorso, u".pdf"_qs, core::Adesso().date()))
                    .startsWith("%PDF-"));
}

} // namespace

namespace {

TEST_F(EcgVisita, AnEdanPatientFileOnTheClientDriveIsLeftToTheCompanionProgram)
{
    // On this platform the client drive's path is a name like any other: the file is written.
    const QString file = edan.path() + u"/\\\\TSCLIENT\\C\\paziente.gdt"_qs;
    test::Personalizzazioni()->SetPATH_EDANECG_FILE_GDT_DIP(file);
    test::Controllo<QToolButton>(*f, u"PSB_EdanEcgPatientGdt"_qs)->click();
    // The client drive is recognised although its name does not open the path, and it changes the
    // message shown instead of "Elaborazione terminata". The patient file has the same beginning
    // as on a local path.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Avviare \"Edan\" dal programma \"Vorkan - Dispositivi TS\""_qs});
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(file).startsWith("01380006302\r\n"));
}

} // namespace
