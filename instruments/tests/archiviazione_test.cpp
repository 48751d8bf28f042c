// Every import that files a document among the employee's documents, run with a document
// root that cannot hold the employee's folder: each tells it, and nothing changes, neither
// in the window nor in the program's working folder.
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "forms/visit/percorsivisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/audiometri/audioconsoledb.h"
#include "instruments/audiometri/maestro.h"
#include "instruments/comandistrumenti.h"
#include "instruments/droghe/diana.h"
#include "instruments/droghe/diareader.h"
#include "instruments/droghe/dxlink.h"
#include "instruments/droghe/pdfstrumenti.h"
#include "instruments/ecg/ecg.h"
#include "instruments/spirometri/cosmed.h"
#include "instruments/spirometri/mirspiro.h"
#include "instruments/spirometri/spiro2000.h"
#include "instruments/tests/audioconsoleditest.h"
#include "instruments/tests/databasesqlite.h"
#include "instruments/tests/dxlinkditest.h"
#include "instruments/tests/spiro2000ditest.h"
#include "tests/support/attesafile.h"
#include "tests/support/cartelladati.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

using namespace vorkan;

namespace {

// Sets up employee 10 and a document root that is a plain file, then leaves it to the table in the
// test to play each instrument. Per case, a preparation step puts the instrument's files in
// strumento and its options in the loaded settings, the import runs on an open visit, and the same
// checks follow. Base class and members are built before the constructor body, so inst already
// exists when the installation is written into it.
class ArchiviazioneStrumenti : public test::ProvaVisita
{
protected:
    ArchiviazioneStrumenti()
    {
        test::ScriviInstallazione(inst, {});
        // This registration and the next keep plain pointers to members of this fixture, so the
        // destructor has to withdraw them before those members are destroyed.
        forms::RegistraStrumentiVisita(&strumenti);
        core::RegistraLettoreDatabaseStrumento(&lettore);
        t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'ANNA', DAT_NAS = '01/01/1980' "
                 u"WHERE COD_DIP = 10;"_qs);
        // The document root is a file: no employee's folder can be made in it.
        QString radice = core::GetCartellaDocumenti();
        // Drops the path's closing separator, since a file cannot be created under a name that
        // ends in one. Whatever folder stood there is removed next, and only its parent is made
        // again.
        radice.chop(1);
        QDir(radice).removeRecursively();
        QDir().mkpath(QFileInfo(radice).path());
        test::InstallazioneDiProva::ScriviFile(radice, "non una cartella");
        // The MIR Spiro folder is read from the registry and not from the settings record, so one
        // value set here serves its case in the table.
        core::ApriRegistro()->setValue(u"Strumenti/PercorsoMirSpiro"_qs, strumento.path() + u'/');
    }
    ~ArchiviazioneStrumenti() override
    {
        // Runs before the members go: the clock set by the Maestro case and both registrations
        // would otherwise outlive this test and reach the next one.
        core::ImpostaOrologio({});
        forms::RegistraStrumentiVisita(nullptr);
        core::RegistraLettoreDatabaseStrumento(nullptr);
    }

    // Writes into the instrument's folder and returns the full path, which the request files need
    // in order to be reopened and aged. Without explicit data the file is a one-page PDF, so a
    // case that needs only a report gives just its name.
    QString File(const QString &nome, const QByteArray &dati = test::PdfUnaPagina("referto")) const
    {
        const QString file = QDir(strumento.path()).filePath(nome);
        test::InstallazioneDiProva::ScriviFile(file, dati);
        return file;
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    test::LettoreDatabaseSqlite lettore;
    QTemporaryDir strumento, lavoro;
};

TEST_F(ArchiviazioneStrumenti, NoImportFilesOutsideTheEmployeesFolderOrChangesTheVisitWithoutIt)
{
    // One row per instrument: the label shown in a failure, the examination type the visit is
    // created with, and the two steps. Both steps return void, which the ASSERT macros used inside
    // the preparations require.
    struct Caso {
        const char *strumento;
        int esame;
        // The instrument's files and settings, then the import.
        std::function<void(records::TR_Personalizzazioni &, forms::TF_Visita &)> prepara;
        std::function<void(forms::TF_Visita &)> importa;
    };
    // Read once, before any case touches the clock, so it is the real day on which the Edan
    // report's name must be accepted.
    const QString oggi = core::Adesso().date().toString(u"ddMMyyyy"_qs);
    const Caso casi[] = {
        {"Edan ECG", 110,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGEST_EDANECG(true);
             p.SetPATH_EDANECG_PATH_PDF(strumento.path());
             // The file below follows this pattern with employee 10 written as 000010 and the day
             // as ddMMyyyy, for example ECG_000010_15032024.pdf on 15 March 2024.
             p.SetPATH_TOUCHECG_PDF_REGEX(u"IDPAZIENTE*ORA"_qs);
             File(u"ECG_000010_"_qs + oggi + u".pdf"_qs);
         },
         instruments::ImportaPdfEdanEcg},
        {"MiniDrugScan", 105,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGEST_MDS(true);
             p.SetPATH_MDS(strumento.path());
             // The pattern names the report by surname and name: for ROSSI ANNA it leads to
             // rossi_anna_report.pdf, whose lower case differs from the stored data.
             p.SetREP_STX(u"cognome_nome_report"_qs);
             File(u"rossi_anna_report.pdf"_qs);
         },
         instruments::ImportaPdfMds},
        {"Daisy", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetDAISY_PDF(strumento.path());
             File(u"ROSSI_spirometria.pdf"_qs);
         },
         instruments::ImportaPdfDaisy},
        {"MIR Spiro", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGES_MIRSPIRO(true);
             p.SetMIRSPIRO_PDF(true);
             // This employee's request, then the results that answer it.
             QFile richiesta(File(u"Patient.SRV"_qs, "[Identification]\r\nID=VRKN10\r\n"));
             // setFileTime works only on an open file. The request is dated a minute back so that
             // the results written next are clearly newer, even where file times are coarse; the
             // real clock is used because file times follow it.
             ASSERT_TRUE(richiesta.open(QIODevice::ReadWrite));
             ASSERT_TRUE(richiesta.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                               QFileDevice::FileModificationTime));
             File(u"Results.wsp"_qs, "[Session]\r\nSessionTime=09:30\r\nFVC=4.52 4.40 103\r\n");
         },
         instruments::ImportaMirSpiro},
        {"WinSpiroPro", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             // This instrument has its exchange folder in the registry and its report folder in
             // the settings; both point to the same place here, so request, results and PDF lie
             // side by side.
             core::ApriRegistro()->setValue(u"Strumenti/PercorsoWinspiro"_qs, strumento.path() + u'/');
             p.SetGEST_WINSPIROPRO(true);
             p.SetWINSPIROPRO_PDF(strumento.path());
             QFile richiesta(File(u"Patient.SRV"_qs, "[Identification]\r\nID=VRKN10\r\n"));
             ASSERT_TRUE(richiesta.open(QIODevice::ReadWrite));
             ASSERT_TRUE(richiesta.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                               QFileDevice::FileModificationTime));
             File(u"Results.wsp"_qs, "[Session]\r\nSessionTime=09:30\r\nFVC=4.52 4.40 103\r\n");
             // The results alone would leave nothing to file: this report, named by surname and
             // name, is what the import has to put among the documents.
             File(u"ROSSI ANNA.pdf"_qs);
         },
         instruments::ImportaWinSpiroPro},
        {"touchECG", 110,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             p.SetGEST_TOUCHECG(true);
             p.SetPATH_TOUCHECG_EXAM_PDF(strumento.path());
             File(u"ECG ROSSI ANNA.pdf"_qs);
         },
         instruments::ImportaPdfTouchEcg},
        {"Cosmed", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &f) {
             p.SetGEST_COSMED(true);
             p.SetPATH_COSMED(strumento.path() + u'/');
             p.SetPDF_COSMED(true);
             // The request, then the suite's answer with its result and report.
             instruments::EsportaPTFSuite(f);
             // execute waits for the program to end and returns its exit code, so the answer is
             // complete when the import starts and no wait for a file is needed.
             ASSERT_EQ(QProcess::execute(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto),
                                         {u"cosmed"_qs, strumento.path()}),
                       0);
         },
         instruments::ImportaPTFSuite},
        {"Spiro2000", 109,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             // A SQLite file under an Access name, which the registered LettoreDatabaseSqlite can
             // read. Person 7 has the employee's name and birth date, and the test inserted after
             // it points to that same 7.
             const QString file = QDir(strumento.path()).filePath(u"Spiro2000.mdb"_qs);
             ASSERT_TRUE(test::LettoreDatabaseSqlite::Esegui(
                 file, test::kTabelleSpiro2000
                           + u"INSERT INTO Person (PersonId, FirstName, LastName, BirthDate) VALUES "
                             u"(7, 'ANNA', 'ROSSI', '1980-01-01 00:00:00');"_qs
                           + test::ProvaSpiro2000(7, 1, "2024-03-15 09:00:00", 0, 4.52)));
             p.SetGEST_SPIRO2000(true);
             p.SetPATH_SPIRO2000(file);
             p.SetSPIRO2000_PDF(strumento.path() + u'/');
             File(u"ROSSI ANNA_"_qs + core::Adesso().date().toString(u"yyyy-MM-dd"_qs) + u".pdf"_qs);
         },
         instruments::ImportaSpiro2000},
        {"DIA Reader", 105,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &f) {
             // The reader started without arguments: a script hands the stand-in its folder.
             const QString dati = strumento.path() + u'/';
             const QString programma = inst.Cartella() + u"DIAReader"_qs;
             // The script fixes the arguments that the export does not pass. Both paths go in with
             // a single arg call, so a percent sign in the first cannot be taken for a marker of
             // the second.
             test::InstallazioneDiProva::ScriviFile(
                 programma,
                 (u"#!/bin/sh\nexec \"%1\" diareader \"%2\" \"ROSSI ANNA\" 20240315100000\n"_qs)
                     .arg(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto), dati)
                     .toUtf8());
             // A newly written file has no execute permission, and without it the export could not
             // start the script.
             QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
             p.SetGES_DIA_READER(true);
             p.SetDIA_PATH_INSTALL(programma);
             p.SetDIA_PATH_EXPORT(dati);
             p.SetDIA_PDF(true);
             instruments::EsportaDIAReader(f);
             // The export does not wait for the program, so the import may start only once the
             // result exists. Its name is the last argument in the script, 20240315100000, with
             // the xml extension.
             ASSERT_TRUE(test::AttendiFile(dati + u"Export/20240315100000.xml"_qs));
         },
         instruments::ImportaDIAReader},
        {"DxLink", 105,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             // The scan of the visit's day with one line, and a report just written.
             const QString archivio = inst.Cartella() + u"Scans.db"_qs;
             ASSERT_TRUE(test::LettoreDatabaseSqlite::Esegui(
                 archivio, QString::fromUtf8(test::kSchemaDxLink)
                               + u"INSERT INTO scans (ScanID, DonorGivenName, DonorFamilyName, DonorBirthDate, "
                                 u"SampleTime, OverallResult) VALUES (1, 'ANNA', 'ROSSI', '1980-01-01 00:00:00', "
                                 u"'2024-03-15 09:05:59', 1);"
                                 u"INSERT INTO scan_lines VALUES (1, 'THC', 3);"_qs));
             p.SetGEST_DXL(true);
             p.SetPATH_REF_DXL(strumento.path());
             p.SetPATH_DB_DXL(archivio);
             File(u"referto.pdf"_qs);
         },
         instruments::ImportaDxLink},
        {"Diana", 105,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &f) {
             p.SetGES_DIANA(true);
             p.SetDIANA_PATH_INSTALL(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto));
             instruments::EsportaDiana(f);
             // The export leaves the path of the expected report in this property of the form, and
             // the import must find the file already written there.
             ASSERT_TRUE(test::AttendiFile(f.property("FilePdfDiana").toString()));
         },
         instruments::ImportaDiana},
        {"AudioConsole", 108,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &) {
             // The patient's one audiogram of the visit's day.
             const QString file = QDir(strumento.path()).filePath(u"AudioConsole.mdb"_qs);
             ASSERT_TRUE(test::LettoreDatabaseSqlite::Esegui(
                 file, test::TabelleAudioConsole()
                           + test::PazienteAudioConsole(u"20240315090000"_qs, 7, QDate(1980, 1, 1), u"ANNA"_qs,
                                                        u"ROSSI"_qs)
                           + u"INSERT INTO Audiogram (PatientRecId, dateYear, dateMonth, dateDay, timeHour, "
                             u"timeMinute, timeSecond, R1000, R1000_STATUS) VALUES (7, 2024, 3, 15, 9, 5, 3, 20, 1);"_qs));
             p.SetGEST_AUDIOCONSOLE(true);
             p.SetPATH_AUDIOCONSOLE_DB(file);
             p.SetAUDIOCONSOLE_PDF(strumento.path() + u'/');
             File(u"Audiogramma 20240315090000.pdf"_qs);
         },
         instruments::ImportaAudioConsole},
        {"Maestro", 108,
         [&](records::TR_Personalizzazioni &p, forms::TF_Visita &f) {
             // In PDF mode the stand-in answers with a result list naming its report.
             p.SetGEST_MAESTRO(true);
             p.SetMAESTRO_EXE(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto));
             p.SetMAESTRO_TYPE(u"P"_qs);
             const QDir uscita(core::GetCartellaTempWindows());
             // Files left by an earlier run are removed first, or the wait below could end on an
             // old result list before the new one is written.
             for (const QString &vecchio : uscita.entryList(QDir::Files))
                 QFile::remove(uscita.filePath(vecchio));
             // The clock stays here until the destructor, so this case comes last: the Spiro2000
             // case names its report by the current date, and a case added after this one would
             // run on 15 March 2024.
             core::ImpostaOrologio(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
             instruments::EsportaMaestro(f);
             const QString lista = f.property("NomeFileRisultatoMaestro").toString();
             // The property holds the name chosen at export; the answer has the same base name
             // with the mii extension, in the temporary folder.
             ASSERT_TRUE(test::AttendiFile(uscita.filePath(QFileInfo(lista).completeBaseName() + u".mii"_qs)));
         },
         instruments::ImportaMaestro},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.strumento);
        // Settings are emptied for every case, so an option switched on for one instrument cannot
        // affect the next. The visit and its form are new as well.
        test::ImpostaPersonalizzazioniVuote();
        auto v = Visita(NuovaVisita(c.esame));
        auto f = Apri(*v);
        c.prepara(*test::Personalizzazioni(), *f);
        // Taken after the preparation, so it lists the request, results and reports that the
        // import must leave where they are.
        const QStringList fileStrumento = QDir(strumento.path()).entryList(QDir::Files);
        // Some preparations run an export, and what that says must not be counted among the
        // import's messages.
        messaggi.Pulisci();
        const QString prima = QDir::currentPath();
        // A path built without its folder would be relative and land in the working folder. Making
        // that an empty folder turns such a file into something the test can see.
        ASSERT_TRUE(QDir::setCurrent(lavoro.path()));
        const auto ritorno = qScopeGuard([&] { QDir::setCurrent(prima); });
        c.importa(*f);
        // Put back before the checks; the guard repeats it on leaving the turn and covers an
        // import that ends in an exception.
        QDir::setCurrent(prima);
        EXPECT_TRUE(QDir(lavoro.path()).isEmpty()) << QDir(lavoro.path()).entryList().join(u' ').toStdString();
        EXPECT_FALSE(f->Modificata());
        // COALESCE makes a missing hour and an empty one the same, so the check passes only if the
        // import stored no time of its own.
        EXPECT_EQ(t.Scalare(u"SELECT COALESCE(ORA_VIS, '') FROM VISITE WHERE COD_VIS = %1"_qs.arg(v->GetCOD_VIS()))
                      .toString(),
                  QString());
        // Compares the names of the files directly in the folder, so a report moved away or
        // renamed is noticed; subfolders such as DIA Reader's Export are not listed.
        EXPECT_EQ(QDir(strumento.path()).entryList(QDir::Files), fileStrumento);
        // ASSERT and not EXPECT, because front() below needs a message to exist. Exactly one is
        // required: a second would mean that the import went on after the refusal.
        ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
        EXPECT_TRUE(messaggi.Testi().front().startsWith(forms::MessaggioCartellaNonDisponibile))
            << messaggi.Testi().front().toStdString();
        // The form goes first, then the folder with its subfolders is emptied and made again at
        // the same path. Otherwise ROSSI ANNA.pdf from one spirometer would be there for the next
        // case.
        f.reset();
        QDir(strumento.path()).removeRecursively();
        QDir().mkpath(strumento.path());
    }
}

} // namespace
