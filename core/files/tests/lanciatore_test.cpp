/*
 * Starts real programs through the launcher functions and checks the arguments they receive, the
 * time limit, the listing of office processes and the command line built for signing PDFs. Small
 * system tools such as printf, sleep and touch, and shell scripts written to temporary folders,
 * stand in for the real programs. A script leaves a file behind when it runs, and the tests look
 * for that file to tell whether, and with which arguments, it was started. Some calls return while
 * the program is still running, so their tests wait for the file; others return only when it has
 * ended.
 */
#include "core/files/cartelle.h"
#include "core/files/lanciatore.h"
#include "tests/support/attesafile.h"
#include "tests/support/installazionediprova.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

TEST(Lanciatore, ArgumentsReachTheProgramAsTheyAre)
{
    // A blank, shell syntax and a leading dash: with a shell in between, the first would be split
    // and the second executed. printf repeats its format for each argument, so every one comes out
    // closed by its own "|".
    const QStringList argomenti{u"a b"_qs, u"$(touch x); 'c'"_qs, u"-n"_qs};
    const EsitoProgramma e = EseguiProgramma(u"printf"_qs, QStringList{u"%s|"_qs} + argomenti, 10000);
    ASSERT_TRUE(e.riuscito()) << e.errore.toStdString();
    EXPECT_EQ(e.uscita, QByteArray("a b|$(touch x); 'c'|-n|"));

    // Starting and succeeding are separate: this program runs and exits with 1, so avviato is true
    // while riuscito() is false.
    const EsitoProgramma falso = EseguiProgramma(u"false"_qs, {}, 10000);
    EXPECT_TRUE(falso.avviato);
    EXPECT_FALSE(falso.riuscito());
    EXPECT_EQ(falso.codice, 1);

    const EsitoProgramma manca = EseguiProgramma(u"/nessuna/cartella/programma"_qs, {}, 10000);
    EXPECT_FALSE(manca.avviato);
    EXPECT_TRUE(manca.errore.contains(u"/nessuna/cartella/programma"_qs));
}

TEST(Lanciatore, PastItsTimeAProgramIsStopped)
{
    QElapsedTimer orologio;
    orologio.start();
    const EsitoProgramma e = EseguiProgramma(u"sleep"_qs, {u"60"_qs}, 300);
    EXPECT_TRUE(e.scaduto);
    EXPECT_FALSE(e.riuscito());
    // Far above the limit of 300 ms, to allow for a slow machine, but well below the 60 seconds
    // the program would take if nobody stopped it.
    EXPECT_LT(orologio.elapsed(), 20000);
}

TEST(Lanciatore, OnlyOfficeProcessesOfTheUserAreListedAndEnded)
{
    QTemporaryDir dir;
    const QString soffice = dir.filePath(u"soffice"_qs);
    const QString altro = dir.filePath(u"sofficina"_qs);
    // Copies of sleep, so that harmless processes run under chosen names. "sofficina" resembles
    // "soffice" and must still not be taken for it.
    ASSERT_TRUE(QFile::copy(TrovaProgramma(u"sleep"_qs), soffice));
    ASSERT_TRUE(QFile::copy(TrovaProgramma(u"sleep"_qs), altro));
    QProcess office, estraneo;
    office.start(soffice, {u"30"_qs});
    estraneo.start(altro, {u"30"_qs});
    ASSERT_TRUE(office.waitForStarted() && estraneo.waitForStarted());
    const auto pid = [](const QList<ProcessoOffice> &elenco) {
        QList<qint64> p;
        for (const ProcessoOffice &o : elenco)
            p << o.pid;
        return p;
    };
    EXPECT_TRUE(pid(ElencaProcessiOffice()).contains(office.processId()));
    EXPECT_FALSE(pid(ElencaProcessiOffice()).contains(estraneo.processId()));
    // The pid is checked again at the moment of ending it. Without that, any number passed in, or
    // one reused by another process, would be killed.
    EXPECT_FALSE(TerminaProcessoOffice(estraneo.processId())) << "not an office process";
    EXPECT_EQ(estraneo.state(), QProcess::Running);
    EXPECT_TRUE(TerminaProcessoOffice(office.processId()));
    // Collects the ended child. Until its parent does so, a finished process keeps its entry in
    // the process table and could still be listed.
    office.waitForFinished();
    EXPECT_FALSE(pid(ElencaProcessiOffice()).contains(office.processId()));
    estraneo.kill();
    estraneo.waitForFinished();
}

TEST(Lanciatore, AStartedProgramRunsOnItsOwn)
{
    QTemporaryDir dir;
    const QString segno = dir.filePath(u"avviato"_qs);
    QString errore;
    ASSERT_TRUE(AvviaProgramma(u"touch"_qs, {segno}, errore)) << errore.toStdString();
    QElapsedTimer t;
    t.start();
    // The call returns without waiting for the program, so the file may appear a little later:
    // look every 20 ms, for 5 seconds at most.
    while (!QFile::exists(segno) && t.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(segno));
    EXPECT_FALSE(AvviaProgramma(dir.filePath(u"manca"_qs), {}, errore));
    EXPECT_TRUE(errore.contains(u"manca"_qs));
}

TEST(Lanciatore, LibreOfficeSettingsOfTheInstallation)
{
    InstallazioneDiProva installazione;
    EXPECT_EQ(GetProgrammaLibreOffice(), u"soffice"_qs);
    // The default is in milliseconds while the setting is in seconds: 30 becomes 30000. A negative
    // value such as -4 falls back to the default of 120000.
    EXPECT_EQ(GetTimeoutLibreOfficeMs(), 120000);
    installazione.ImpostaRoot(installazione.Cartella(), {},
                              u"<LibreOffice><Programma>/opt/lo/soffice</Programma><Timeout>30</Timeout></LibreOffice>"_qs);
    EXPECT_EQ(GetProgrammaLibreOffice(), u"/opt/lo/soffice"_qs);
    EXPECT_EQ(GetTimeoutLibreOfficeMs(), 30000);
    installazione.ImpostaRoot(installazione.Cartella(), {}, u"<LibreOffice><Timeout>-4</Timeout></LibreOffice>"_qs);
    EXPECT_EQ(GetTimeoutLibreOfficeMs(), 120000);
}

} // namespace

namespace {

TEST(Lanciatore, SigningArgumentsByVariant)
{
    // The time is fixed, milliseconds included, because it ends up in the log's name: 14:07:09.042
    // on 5 March 2024 gives "namirial20240305140709042.log".
    const QDateTime adesso(QDate(2024, 3, 5), QTime(14, 7, 9, 42));
    const QString pdf = u"/archivio/dipendenti/ROSSI MARIO 01011980/REFERTO.PDF"_qs;
    // The options common to all variants, in one string separated by ";". TargetDir is the PDF's
    // own folder with its final slash, so the signed file overwrites the original in place.
    const QString base = u"TargetDir=/archivio/dipendenti/ROSSI MARIO 01011980/;OverwriteFile=1;LogFileName="_qs
        + GetCartellaTemp()
        + u"namirial20240305140709042.log;OpenPdfAfterSign=1;BiometricData=1;BiometricSignatureLoopLength=-1"_qs;
    const QString certificato = u";BiometricDataPdfSignerCertFile=/c/firma.cer"_qs;
    const QString pem = u";BiometricDataSignerCertFile=/c/firma.pem"_qs;
    // One combination of certificate settings, with coda the piece expected after the common
    // options.
    struct Caso {
        CertificatiFirmaCerta variante;
        QString cert, pem, coda;
    };
    using enum CertificatiFirmaCerta;
    const QList<Caso> casi = {
        {ConCertificato, {}, {}, {}},
        // A PEM without the certificate passes neither piece.
        {ConCertificato, {}, u"/c/firma.pem"_qs, {}},
        // A certificate without the PEM still names the PEM piece, empty.
        {ConCertificato, u"/c/firma.cer"_qs, {}, certificato + u";BiometricDataSignerCertFile="_qs},
        {ConCertificato, u"/c/firma.cer"_qs, u"/c/firma.pem"_qs, certificato + pem},
        // The company window's form: each piece on its own setting.
        {Singoli, {}, u"/c/firma.pem"_qs, pem},
        {Singoli, u"/c/firma.cer"_qs, {}, certificato},
        {Singoli, u"/c/firma.cer"_qs, u"/c/firma.pem"_qs, certificato + pem},
    };
    for (const Caso &c : casi) {
        FirmaPdf f;
        f.certificati = c.variante;
        f.certificato = c.cert;
        f.pem = c.pem;
        QString errore;
        // Three arguments: the PDF, "0" and the options. The blank in the folder's name needs no
        // quotes, since each argument is passed separately.
        EXPECT_EQ(ArgomentiFirmaPdf(f, pdf, adesso, errore), (QStringList{pdf, u"0"_qs, base + c.coda}))
            << qPrintable(c.cert + u'|' + c.pem);
    }
    // These two programs take the PDF alone. The certificate is set to show that it is ignored
    // here.
    for (const ProgrammaFirma programma : {ProgrammaFirma::SignPro, ProgrammaFirma::Fea}) {
        FirmaPdf f;
        f.programma = programma;
        f.certificato = u"/c/firma.cer"_qs;
        QString errore;
        EXPECT_EQ(ArgomentiFirmaPdf(f, pdf, adesso, errore), QStringList{pdf});
    }
}

// A folder named after a company, or a certificate path, that would add or cut an option:
// nothing is started and the message names the value.
TEST(Lanciatore, SigningRefusesAValueThatWouldChangeTheOptions)
{
    const QString puntoEVirgola = u"il carattere \";\""_qs;
    const QString aCapo = u"un a capo"_qs;
    // valore is the exact text the message must quote and contiene the reason given. For a bad
    // folder the quoted value is the folder with its final slash, not the whole PDF path.
    struct Caso {
        QString pdf, certificato, pem, valore, contiene;
    };
    // The options are separated by ";", so a folder such as "/a/Rossi;OpenPdfAfterSign=1/" would
    // add one of its own. Line breaks and other control characters are refused too, each kind with
    // its own wording, and in the two certificate paths as well as in the folder.
    const QList<Caso> casi = {
        {u"/a/Rossi; Bianchi/X.pdf"_qs, {}, {}, u"/a/Rossi; Bianchi/"_qs, puntoEVirgola},
        {u"/a/Rossi;OpenPdfAfterSign=1/X.pdf"_qs, {}, {}, u"/a/Rossi;OpenPdfAfterSign=1/"_qs, puntoEVirgola},
        {u"/a/Rossi\nBianchi/X.pdf"_qs, {}, {}, u"/a/Rossi\nBianchi/"_qs, aCapo},
        {u"/a/Rossi\r/X.pdf"_qs, {}, {}, u"/a/Rossi\r/"_qs, aCapo},
        {u"/a/X.pdf"_qs, u"/c/fir;ma.cer"_qs, u"/c/firma.pem"_qs, u"/c/fir;ma.cer"_qs, puntoEVirgola},
        {u"/a/X.pdf"_qs, u"/c/firma.cer"_qs, u"/c/firma.pem;TargetDir=/"_qs, u"/c/firma.pem;TargetDir=/"_qs,
         puntoEVirgola},
        {u"/a/X.pdf"_qs, u"/c/firma\n.cer"_qs, {}, u"/c/firma\n.cer"_qs, aCapo},
        {u"/a/X.pdf"_qs, u"/c/firma.cer"_qs, u"/c/firma\r\n.pem"_qs, u"/c/firma\r\n.pem"_qs, aCapo},
        {u"/a/Rossi\tBianchi/X.pdf"_qs, {}, {}, u"/a/Rossi\tBianchi/"_qs, u"un carattere di controllo"_qs},
    };
    QTemporaryDir dir;
    const QString programma = dir.filePath(u"firma.sh"_qs);
    // When run, the script creates a file beside itself, so the absence of that file after the
    // loop shows that no refused case started it.
    InstallazioneDiProva::ScriviFile(programma, "#!/bin/sh\ntouch \"$0.avviato\"\n");
    QFile(programma).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const Caso &c : casi) {
        FirmaPdf f;
        f.percorsoProgramma = programma;
        f.certificato = c.certificato;
        f.pem = c.pem;
        const QString atteso = u"Firma non avviata: il percorso \""_qs + c.valore + u"\" contiene "_qs + c.contiene
            + u", che il programma di firma non accetta."_qs;
        QString errore;
        EXPECT_EQ(ArgomentiFirmaPdf(f, c.pdf, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), errore), QStringList())
            << qPrintable(c.pdf + u'|' + c.certificato + u'|' + c.pem);
        EXPECT_EQ(errore, atteso);
        // Emptied so that AvviaFirmaPdf has to write the message itself; otherwise the text of the
        // previous call would satisfy the comparison.
        errore.clear();
        EXPECT_FALSE(AvviaFirmaPdf(f, c.pdf, errore));
        EXPECT_EQ(errore, atteso);
    }
    EXPECT_FALSE(QFileInfo::exists(programma + u".avviato"_qs));
    // The same program does start on a clean path.
    QString errore;
    FirmaPdf fea;
    fea.programma = ProgrammaFirma::Fea;
    fea.percorsoProgramma = programma;
    ASSERT_TRUE(AvviaFirmaPdf(fea, u"/a/Rossi/X.pdf"_qs, errore)) << qPrintable(errore);
    ASSERT_TRUE(test::AttendiFile(programma + u".avviato"_qs));
}

TEST(Lanciatore, ConfiguredProgramMustBeAnAbsoluteExecutable)
{
    QTemporaryDir dir;
    const QString testo = dir.filePath(u"nonEseguibile"_qs);
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A bare name that would be found on the PATH, a file without execute permission, a folder, a
    // missing path and an empty setting: all get the same message.
    for (const QString &programma : {u"sleep"_qs, testo, dir.path(), u"/nessuna/cartella/firma"_qs, QString()}) {
        QString errore;
        EXPECT_FALSE(AvviaProgrammaImpostato(programma, {}, errore)) << qPrintable(programma);
        EXPECT_TRUE(errore.startsWith(u"Programma non trovato: "_qs)) << qPrintable(errore);
    }
    QString errore;
    EXPECT_TRUE(AvviaProgrammaImpostato(TrovaProgramma(u"true"_qs), {}, errore)) << qPrintable(errore);
}

// The installation's launcher starts the set program: its own arguments first, then the
// program's path and arguments, each as it is.
TEST(Lanciatore, TheInstallationsLauncherStartsTheSetProgram)
{
    InstallazioneDiProva inst;
    QTemporaryDir dir;
    const QString script = dir.filePath(u"lanciatore.sh"_qs);
    // Written to a temporary name and then renamed, so the waiting test never reads a half-written
    // file. The script needs no execute permission, because /bin/sh reads it as its argument.
    InstallazioneDiProva::ScriviFile(script, "printf '%s|' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    // A Windows program is no native executable: under the launcher it need only exist.
    const QString programma = dir.filePath(u"Lettore.exe"_qs);
    InstallazioneDiProva::ScriviFile(programma, "MZ");
    QString errore;
    // With no launcher set, the same file is refused for not being executable. This is the
    // contrast to the call that succeeds further down.
    EXPECT_FALSE(AvviaProgrammaImpostato(programma, {}, errore));
    inst.ScriviImpostazioni({{u"Lanciatore"_qs, u"/bin/sh "_qs + script}});
    // The setting is split at the blank into the program and its first argument.
    EXPECT_EQ(GetLanciatoreProgrammi(), (QStringList{u"/bin/sh"_qs, script}));
    ASSERT_TRUE(AvviaProgrammaImpostato(programma, {u"a b"_qs, u"--x"_qs}, errore)) << qPrintable(errore);
    ASSERT_TRUE(test::AttendiFile(script + u".out"_qs));
    // The shell takes the script as $0, so "$@" begins with the path of the set program, followed
    // by its arguments with their blanks intact.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(script + u".out"_qs), (programma + u"|a b|--x|"_qs).toUtf8());
}

} // namespace

namespace {

TEST(Lanciatore, WaitedProgramEndsBeforeTheCallReturns)
{
    QTemporaryDir dir;
    const QString programma = dir.filePath(u"firma.sh"_qs);
    const QString segno = dir.filePath(u"firmato"_qs);
    QFile script(programma);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The pause comes before the arguments are written, and the test opens their file at once,
    // without waiting. A call that returned early would find no file.
    script.write("#!/bin/sh\nsleep 0.2\nprintf '%s|' \"$@\" > \"$0.args\"\n");
    script.close();
    // Without execute permission the script would be turned down by the settings check, before
    // anything was started.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    QString errore;
    ASSERT_TRUE(EseguiProgrammaEAttendi(programma, {u"a b"_qs, segno}, errore)) << qPrintable(errore);
    QFile argomenti(programma + u".args"_qs);
    ASSERT_TRUE(argomenti.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(argomenti.readAll()), u"a b|"_qs + segno + u'|');

    // Not a program the system can run: its own reason, after the settings check passed.
    const QString rotto = dir.filePath(u"rotto"_qs);
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is in two pieces because a hex escape takes every hex digit after it, and the E
    // of ELF is one. The content begins like a native executable but is not one, so the file
    // passes the check on its path and permissions and fails only when the system tries to run it.
    f.write("\x7f" "ELF nothing");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    errore.clear();
    EXPECT_FALSE(EseguiProgrammaEAttendi(rotto, {}, errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_FALSE(errore.startsWith(u"Programma non trovato"_qs)) << qPrintable(errore);
    // A bare name is refused here as in AvviaProgrammaImpostato, even though sleep exists on the
    // PATH.
    EXPECT_FALSE(EseguiProgrammaEAttendi(u"sleep"_qs, {}, errore));
    EXPECT_TRUE(errore.startsWith(u"Programma non trovato: "_qs));
}

TEST(Lanciatore, FirmaCertaLeftToTheCallerToOpen)
{
    FirmaPdf f;
    // The flag changes one option only: OpenPdfAfterSign becomes 0, where the default in the
    // variants above gives 1. The options keep their place as the third argument.
    f.apriDopoFirma = false;
    QString errore;
    const QStringList a = ArgomentiFirmaPdf(f, u"/d/X.PDF"_qs, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), errore);
    ASSERT_EQ(a.size(), 3);
    EXPECT_TRUE(a[2].contains(u";OpenPdfAfterSign=0;BiometricData=1;"_qs)) << qPrintable(a[2]);
}

} // namespace
