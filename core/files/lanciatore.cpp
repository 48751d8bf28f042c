#include "core/files/lanciatore.h"

#include "core/files/impostazioni.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <signal.h>
#include <unistd.h>

namespace vorkan::core {

namespace {

void TerminaGruppo(qint64 gruppo)
{
    if (gruppo > 0)
        ::kill(-pid_t(gruppo), SIGKILL);
}

} // namespace

QString TrovaProgramma(const QString &programma)
{
    if (programma.isEmpty())
        return {};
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
    processo.setStandardInputFile(QProcess::nullDevice());
    if (!cartellaLavoro.isEmpty())
        processo.setWorkingDirectory(cartellaLavoro);
    processo.setChildProcessModifier([] { ::setpgid(0, 0); });
    processo.start(percorso, argomenti);
    if (!processo.waitForStarted(30000)) {
        esito.errore = processo.errorString();
        TerminaGruppo(processo.processId());
        processo.waitForFinished(5000);
        return esito;
    }
    esito.avviato = true;
    const qint64 gruppo = processo.processId();
    const bool finito = processo.waitForFinished(timeoutMs);
    // Helpers the program left behind (a suite's real binary is a grandchild) go too.
    TerminaGruppo(gruppo);
    if (!finito) {
        esito.scaduto = true;
        processo.waitForFinished(5000);
    }
    esito.uscita = processo.readAll();
    if (!esito.scaduto && processo.exitStatus() == QProcess::NormalExit)
        esito.codice = processo.exitCode();
    return esito;
}

QString GetProgrammaLibreOffice()
{
    const std::optional<TXMLImpostazioniType> impostazioni = LeggiFileImpostazioni();
    const QString programma
        = impostazioni ? impostazioni->TestoAnnidato(u"LibreOffice"_qs, u"Programma"_qs).trimmed() : QString();
    return programma.isEmpty() ? u"soffice"_qs : programma;
}

int GetTimeoutLibreOfficeMs()
{
    const std::optional<TXMLImpostazioniType> impostazioni = LeggiFileImpostazioni();
    bool ok = false;
    const int secondi
        = impostazioni ? impostazioni->TestoAnnidato(u"LibreOffice"_qs, u"Timeout"_qs).trimmed().toInt(&ok) : 0;
    return ok && secondi > 0 && secondi < 24 * 3600 ? secondi * 1000 : 120000;
}

} // namespace vorkan::core
