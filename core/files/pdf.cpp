#include "core/files/pdf.h"

#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/files/letturapersonalizzazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

// Our code uses no PointerHolder: the newest qpdf interface, without its transition warning.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace vorkan::core {

ModalitaPDF LeggiModalitaPDF()
{
    ModalitaPDF m;
    m.modo = ConvertiCodiceInModalitaPdf(LeggiPersonalizzazione(u"PDF_MODE"_qs).left(1));
    m.stampante = LeggiPersonalizzazione(u"PDFCREATOR"_qs);
    return m;
}

bool IsModalitaPDFCreator() { return LeggiModalitaPDF().modo == 2; }

namespace {

QString ProgrammaLibreOffice()
{
    for (const QString &nome : {u"soffice"_qs, u"libreoffice"_qs}) {
        const QString p = QStandardPaths::findExecutable(nome);
        if (!p.isEmpty())
            return p;
    }
    return {};
}

// The office suite starts helper processes: the whole group goes when it is stopped.
void TerminaGruppo(QProcess &processo)
{
    const qint64 pid = processo.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    processo.waitForFinished(5000);
}

} // namespace

Esito ConvertiDocumento(const QString &documento, const QString &destinazione, const QString &formato, int timeoutMs)
{
    // Whatever happens next, no stale target is left to pass for the result.
    if (QFileInfo::exists(destinazione) && !QFile::remove(destinazione))
        return Esito::fallito(u"Impossibile sostituire il file "_qs + destinazione);
    const QFileInfo sorgente(documento);
    if (!sorgente.isFile())
        return Esito::fallito(u"Il file "_qs + documento + u" non esiste."_qs);
    const QString programma = ProgrammaLibreOffice();
    if (programma.isEmpty())
        return Esito::fallito(u"LibreOffice (soffice) non è installato."_qs);

    // A new profile per run: no other instance of the suite can take the job over, and
    // nothing of the user's own profile is read or changed. mkdtemp makes it 0700.
    QTemporaryDir lavoro(QDir::tempPath() + u"/vorkan-conversione-XXXXXX"_qs);
    if (!lavoro.isValid())
        return Esito::fallito(lavoro.errorString());
    const QString uscita = lavoro.filePath(u"uscita"_qs);
    QDir().mkdir(uscita);

    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.setChildProcessModifier([] { ::setpgid(0, 0); });
    processo.start(programma,
                   {u"--headless"_qs, u"--norestore"_qs,
                    u"-env:UserInstallation="_qs
                        + QUrl::fromLocalFile(lavoro.filePath(u"profilo"_qs)).toString(QUrl::FullyEncoded),
                    u"--convert-to"_qs, formato, u"--outdir"_qs, uscita, sorgente.absoluteFilePath()});
    if (!processo.waitForStarted(30000)) {
        TerminaGruppo(processo);
        return Esito::fallito(processo.errorString());
    }
    const bool finito = processo.waitForFinished(timeoutMs);
    TerminaGruppo(processo);
    if (!finito)
        return Esito::fallito(u"Tempo massimo di conversione superato ("_qs + QString::number(timeoutMs / 1000.0)
                              + u" s)."_qs);

    const QStringList prodotti = QDir(uscita).entryList(QDir::Files);
    if (prodotti.size() != 1) {
        const QString testo = QString::fromLocal8Bit(processo.readAll()).trimmed();
        return Esito::fallito(testo.isEmpty() ? u"Nessun file prodotto."_qs : testo);
    }
    QFile prodotto(QDir(uscita).filePath(prodotti.first()));
    if (!prodotto.rename(destinazione))
        return Esito::fallito(prodotto.errorString());
    return Esito::riuscito();
}

bool GeneraPDF(const QString &documento, const QString &destinazione, int timeoutMs)
{
    const int modo = LeggiModalitaPDF().modo;
    if (modo != 1 && modo != 2)
        return false;
    const Esito e = ConvertiDocumento(documento, destinazione, u"pdf"_qs, timeoutMs);
    if (!e) {
        MostraMessaggio(u"Sono occorsi errori durante la trasformazione del file da DOC a PDF : "_qs + e.messaggio,
                        {mbOk}, TipoMessaggio::Errore);
        return false;
    }
    return true;
}

bool UnisciPdf(const QStringList &file, const QString &destinazione, QString *errore)
{
    const auto fallito = [&](const QString &testo) {
        if (errore)
            *errore = testo;
        return false;
    };
    if (file.isEmpty())
        return fallito(u"Nessun file pdf da unire."_qs);
    const QFileInfo dest(destinazione);
    QTemporaryFile temporaneo(dest.absolutePath() + u"/.unione-XXXXXX.pdf"_qs);
    if (!temporaneo.open())
        return fallito(temporaneo.errorString());
    temporaneo.close();
    try {
        // The first file is the base; the pages of the others are appended to it. The
        // sources must live until the result is written.
        std::vector<std::unique_ptr<QPDF>> sorgenti;
        for (const QString &f : file) {
            auto q = std::make_unique<QPDF>();
            q->setSuppressWarnings(true);
            q->processFile(QFile::encodeName(f).constData());
            if (!sorgenti.empty()) {
                QPDFPageDocumentHelper base(*sorgenti.front());
                for (QPDFPageObjectHelper &pagina : QPDFPageDocumentHelper(*q).getAllPages())
                    base.addPage(pagina, false);
            }
            sorgenti.push_back(std::move(q));
        }
        // The writer keeps the name's pointer until write(): the bytes must outlive it.
        const QByteArray nomeRisultato = QFile::encodeName(temporaneo.fileName());
        QPDFWriter w(*sorgenti.front(), nomeRisultato.constData());
        w.write();
    } catch (const std::exception &e) {
        return fallito(QString::fromLocal8Bit(e.what()));
    }
    QFile::remove(destinazione);
    if (!temporaneo.rename(destinazione))
        return fallito(temporaneo.errorString());
    temporaneo.setAutoRemove(false);
    return true;
}

} // namespace vorkan::core
