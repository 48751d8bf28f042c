/*
 * Starts external programs and controls running office processes. EseguiProgramma waits with a
 * time limit and collects the output, AvviaProgramma detaches, and EseguiProgrammaEAttendi waits
 * in an event loop without a limit. Programs named in settings pass through
 * ComandoProgrammaImpostato, which puts the configured launcher in front; the PDF signing call
 * builds its arguments first and then takes that path. The process functions read /proc and act
 * only on this user's office processes.
 */
#include "core/files/lanciatore.h"

#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <utility>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorkan::core {

namespace {

// A negative pid addresses the whole process group. The guard matters because 0 would signal the
// caller's own group, and 0 is what QProcess reports when nothing is running.
void TerminaGruppo(qint64 gruppo)
{
    if (gruppo > 0)
        ::kill(-pid_t(gruppo), SIGKILL);
}

// The executable's name of a running process of this user; empty for another user's, or
// one gone (an ended child not yet collected among them).
QString NomeProcessoUtente(qint64 pid)
{
    const QByteArray cartella = "/proc/" + QByteArray::number(pid);
    struct stat st { };
    // The owner of /proc/<pid> is the process's user, which is how other users' processes are left
    // out.
    if (::stat(cartella.constData(), &st) != 0 || st.st_uid != ::getuid())
        return {};
    QFile stato(QString::fromLatin1(cartella + "/stat"));
    if (!stato.open(QIODevice::ReadOnly))
        return {};
    // "pid (name) S ...": the name may hold blanks and parentheses, the state follows the last one.
    const QByteArray riga = stato.readAll();
    const qsizetype chiusa = riga.lastIndexOf(')');
    const qsizetype aperta = riga.indexOf('(');
    // In "812 (soffice.bin) S 1" the parentheses are at 4 and 16 and the state at 18, so the name
    // is the 11 characters from 5. The size test comes before the state is read; Z marks an ended
    // process not yet collected.
    if (aperta < 0 || chiusa < aperta || chiusa + 2 >= riga.size() || riga.at(chiusa + 2) == 'Z')
        return {};
    return QString::fromLocal8Bit(riga.mid(aperta + 1, chiusa - aperta - 1));
}

// Linux cuts the name in /proc to 15 bytes; both names are short enough to be compared whole.
bool IsNomeOffice(const QString &nome) { return nome == u"soffice"_qs || nome == u"soffice.bin"_qs; }

} // namespace

QString TrovaProgramma(const QString &programma)
{
    if (programma.isEmpty())
        return {};
    // A name with a slash is taken as a path, relative ones from the current folder; a bare name
    // is searched in PATH.
    if (programma.contains(u'/')) {
        const QFileInfo f(programma);
        return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(programma);
}

EsitoProgramma EseguiProgramma(const QString &programma, const QStringList &argomenti, int timeoutMs,
                               const QString &cartellaLavoro)
{
    EsitoProgramma esito;
    const QString percorso = TrovaProgramma(programma);
    if (percorso.isEmpty()) {
        esito.errore = u"Programma non trovato: "_qs + programma;
        return esito;
    }
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    // A program that tries to read its input gets end of file at once and cannot hang waiting for
    // it.
    processo.setStandardInputFile(QProcess::nullDevice());
    if (!cartellaLavoro.isEmpty())
        processo.setWorkingDirectory(cartellaLavoro);
    // Runs in the child before the program starts and makes it leader of a new group whose id is
    // its own pid. Without this TerminaGruppo would have no such group to signal, and the
    // program's helpers would survive.
    processo.setChildProcessModifier([] { ::setpgid(0, 0); });
    processo.start(percorso, argomenti);
    if (!processo.waitForStarted(30000)) {
        esito.errore = processo.errorString();
        TerminaGruppo(processo.processId());
        processo.waitForFinished(5000);
        return esito;
    }
    esito.avviato = true;
    // Taken before the wait, since processId returns 0 once the process has ended.
    const qint64 gruppo = processo.processId();
    const bool finito = processo.waitForFinished(timeoutMs);
    // Helpers the program left behind (a suite's real binary is a grandchild) go too.
    TerminaGruppo(gruppo);
    if (!finito) {
        esito.scaduto = true;
        // The group has just been killed; this wait collects the ended child before its output is
        // read.
        processo.waitForFinished(5000);
    }
    // Holds standard output and error merged, and after a timeout whatever was written up to then.
    esito.uscita = processo.readAll();
    // After a timeout or a crash there is no meaningful exit code, so codice keeps its initial
    // value.
    if (!esito.scaduto && processo.exitStatus() == QProcess::NormalExit)
        esito.codice = processo.exitCode();
    return esito;
}

bool AvviaProgramma(const QString &programma, const QStringList &argomenti, QString &errore)
{
    const QString percorso = TrovaProgramma(programma);
    if (percorso.isEmpty()) {
        errore = u"Programma non trovato: "_qs + programma;
        return false;
    }
    QProcess processo;
    processo.setProgram(percorso);
    processo.setArguments(argomenti);
    processo.setStandardInputFile(QProcess::nullDevice());
    // Success means only that the program was started; how it ends is not observed.
    if (!processo.startDetached()) {
        errore = processo.errorString();
        return false;
    }
    return true;
}

QStringList GetLanciatoreProgrammi()
{
    const std::optional<TXMLImpostazioniType> impostazioni = LeggiFileImpostazioni();
    // The first item is the program and the rest its leading arguments: "env LANG=C" gives two
    // items. Double quotes keep a path with blanks together.
    return impostazioni ? QProcess::splitCommand(impostazioni->Testo(u"Lanciatore"_qs).trimmed()) : QStringList();
}

namespace {

// The command line starting a program of an administrator setting (the launcher first when
// one is set), or empty with the reason in errore.
QStringList ComandoProgrammaImpostato(const QString &programma, const QStringList &argomenti, QString &errore)
{
    const QFileInfo f(programma);
    // A setting must give a full path, so PATH is never searched for it. The launcher is not
    // checked here; a wrong one shows when the command is started.
    const QStringList lanciatore = GetLanciatoreProgrammi();
    // Under a compatibility layer the program is its input, not a native executable.
    if (programma.isEmpty() || !f.isAbsolute() || !f.isFile() || (lanciatore.isEmpty() && !f.isExecutable())) {
        errore = u"Programma non trovato: "_qs + programma;
        return {};
    }
    return lanciatore + QStringList{f.absoluteFilePath()} + argomenti;
}

} // namespace

bool AvviaProgrammaImpostato(const QString &programma, const QStringList &argomenti, QString &errore)
{
    const QStringList comando = ComandoProgrammaImpostato(programma, argomenti, errore);
    return !comando.isEmpty() && AvviaProgramma(comando.first(), comando.mid(1), errore);
}

bool EseguiProgrammaEAttendi(const QString &programma, const QStringList &argomenti, QString &errore)
{
    const QStringList comando = ComandoProgrammaImpostato(programma, argomenti, errore);
    if (comando.isEmpty())
        return false;
    QProcess processo;
    processo.setStandardInputFile(QProcess::nullDevice());
    // The local loop keeps handling the application's events during the wait, so other code can
    // run before this returns.
    QEventLoop attesa;
    bool avviato = true;
    QObject::connect(&processo, &QProcess::finished, &attesa, &QEventLoop::quit);
    QObject::connect(&processo, &QProcess::errorOccurred, &attesa, [&](QProcess::ProcessError e) {
        // A crash still ends in finished; only a failed start stops the wait here.
        if (e == QProcess::FailedToStart) {
            avviato = false;
            errore = processo.errorString();
            attesa.quit();
        }
    });
    processo.start(comando.first(), comando.mid(1));
    // A failed start may be told inside start(), before the loop could hear it.
    if (avviato && processo.state() != QProcess::NotRunning)
        attesa.exec();
    // Tells whether the program started, not whether it succeeded; the exit code is not looked at.
    return avviato;
}

namespace {

// "name=value;name=value": refused (empty, with the reason in errore) when a value holds
// the separator or a control character, which would add or cut an option.
QString TestoOpzioni(const QList<std::pair<QString, QString>> &opzioni, QString &errore)
{
    QStringList parti;
    for (const auto &[nome, valore] : opzioni) {
        const auto controllo
            = std::find_if(valore.begin(), valore.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
        const bool puntoEVirgola = valore.contains(u';');
        if (puntoEVirgola || controllo != valore.end()) {
            // Dereferencing controllo is valid here: without a semicolon, this branch is entered
            // only when a control character was found.
            const bool aCapo = !puntoEVirgola && (*controllo == u'\n' || *controllo == u'\r');
            errore = kFirmaNonAvviata + u"il percorso \""_qs + valore + u"\" contiene "_qs
                + (puntoEVirgola ? u"il carattere \";\""_qs
                                 : aCapo ? u"un a capo"_qs : u"un carattere di controllo"_qs)
                + u", che il programma di firma non accetta."_qs;
            return {};
        }
        parti << nome + u'=' + valore;
    }
    return parti.join(u';');
}

} // namespace

QStringList ArgomentiFirmaPdf(const FirmaPdf &firma, const QString &pdf, const QDateTime &adesso, QString &errore)
{
    // The other programs take just the document. An empty list is kept for a refusal, which
    // AvviaFirmaPdf relies on.
    if (firma.programma != ProgrammaFirma::FirmaCerta)
        return {pdf};
    QString cartella = QFileInfo(pdf).absolutePath();
    // The root folder already ends with a slash, so one is added only when missing: /home/a/x.pdf
    // gives /home/a/.
    if (!cartella.endsWith(u'/'))
        cartella += u'/';
    QList<std::pair<QString, QString>> opzioni{
        {u"TargetDir"_qs, cartella},
        {u"OverwriteFile"_qs, u"1"_qs},
        {u"LogFileName"_qs,
         GetCartellaTemp() + u"namirial"_qs + adesso.toString(u"yyyyMMddhhmmsszzz"_qs) + u".log"_qs},
        {u"OpenPdfAfterSign"_qs, firma.apriDopoFirma ? u"1"_qs : u"0"_qs},
        {u"BiometricData"_qs, u"1"_qs},
        {u"BiometricSignatureLoopLength"_qs, u"-1"_qs},
    };
    const bool conCertificato = !firma.certificato.isEmpty();
    const bool singoli = firma.certificati == CertificatiFirmaCerta::Singoli;
    if (conCertificato)
        opzioni.append({u"BiometricDataPdfSignerCertFile"_qs, firma.certificato});
    // With Singoli each certificate option depends on its own field, so a pem alone gives only the
    // signer option. Otherwise certificato decides for both: when it is empty a pem is left out,
    // and when it is set the signer option is written too.
    if (singoli ? !firma.pem.isEmpty() : conCertificato)
        opzioni.append({u"BiometricDataSignerCertFile"_qs, firma.pem});
    const QString testo = TestoOpzioni(opzioni, errore);
    // Six options are always present, so an empty text can only mean that TestoOpzioni refused a
    // value.
    if (testo.isEmpty())
        return {};
    return {pdf, u"0"_qs, testo};
}

bool AvviaFirmaPdf(const FirmaPdf &firma, const QString &pdf, QString &errore)
{
    const QStringList argomenti = ArgomentiFirmaPdf(firma, pdf, core::AdessoDiSistema(), errore);
    return !argomenti.isEmpty() && AvviaProgrammaImpostato(firma.percorsoProgramma, argomenti, errore);
}

QList<ProcessoOffice> ElencaProcessiOffice()
{
    QList<ProcessoOffice> elenco;
    for (const QString &voce : QDir(u"/proc"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const qint64 pid = voce.toLongLong(&numero);
        if (!numero)
            continue;
        // Entries such as "self" were skipped as not numeric; a process that ended since the
        // listing gives an empty name and drops out here.
        if (const QString nome = NomeProcessoUtente(pid); IsNomeOffice(nome))
            elenco.append({pid, nome});
    }
    return elenco;
}

bool TerminaProcessoOffice(qint64 pid)
{
    // The name is read again because the system may have given the pid to another program since it
    // was listed.
    if (pid <= 0 || !IsNomeOffice(NomeProcessoUtente(pid)))
        return false;
    ::kill(pid_t(pid), SIGTERM);
    const QDeadlineTimer limite(5000);
    while (!limite.hasExpired()) {
        // An ended child not yet collected still answers signal 0, so the empty name counts as
        // ended as well.
        if (::kill(pid_t(pid), 0) != 0 || NomeProcessoUtente(pid).isEmpty())
            return true;
        QThread::msleep(50);
    }
    ::kill(pid_t(pid), SIGKILL);
    // Leaves the system a moment to remove the process before the final check.
    QThread::msleep(100);
    return ::kill(pid_t(pid), 0) != 0 || NomeProcessoUtente(pid).isEmpty();
}

QString GetProgrammaLibreOffice()
{
    const std::optional<TXMLImpostazioniType> impostazioni = LeggiFileImpostazioni();
    const QString programma
        = impostazioni ? impostazioni->TestoAnnidato(u"LibreOffice"_qs, u"Programma"_qs).trimmed() : QString();
    // The default is a bare name, which TrovaProgramma resolves through PATH.
    return programma.isEmpty() ? u"soffice"_qs : programma;
}

int GetTimeoutLibreOfficeMs()
{
    const std::optional<TXMLImpostazioniType> impostazioni = LeggiFileImpostazioni();
    bool ok = false;
    const int secondi
        = impostazioni ? impostazioni->TestoAnnidato(u"LibreOffice"_qs, u"Timeout"_qs).trimmed().toInt(&ok) : 0;
    // Accepts 1 to 86399 seconds, whose milliseconds still fit an int: "90" gives 90000. Missing,
    // non-numeric, zero, negative or larger values give 120000.
    return ok && secondi > 0 && secondi < 24 * 3600 ? secondi * 1000 : 120000;
}

} // namespace vorkan::core
