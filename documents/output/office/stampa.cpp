/*
 * Sends documents to a printer through an external print command, converting to PDF first whatever
 * is not one already. The chosen printer is kept for the whole process and serves the calls that
 * name none. Each failure comes back as an Esito, and nothing is sent when the file is missing or
 * the conversion fails.
 */
#include "documents/output/office/stampa.h"

#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/lanciatore.h"
#include "documents/output/office/libreoffice.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace vorkan::documents {

namespace {

QString g_stampanteScelta;

} // namespace

QString GetStampanteScelta() { return g_stampanteScelta; }

void ImpostaStampanteScelta(const QString &nome) { g_stampanteScelta = nome; }

QString GetComandoStampa()
{
    const std::optional<core::TXMLImpostazioniType> impostazioni = core::LeggiFileImpostazioni();
    const QString comando
        = impostazioni ? impostazioni->TestoAnnidato(u"Stampa"_qs, u"Programma"_qs).trimmed() : QString();
    return comando.isEmpty() ? u"lp"_qs : comando;
}

core::Esito InviaAllaStampante(const QString &documento, const QString &titolo, const QString &stampante)
{
    const auto fallito = [&](const QString &motivo) {
        return core::Esito::fallito(u"Stampa del file "_qs + documento + u" non riuscita: "_qs + motivo);
    };
    if (!QFileInfo(documento).isFile())
        return fallito(u"il file non esiste."_qs);
    QString pdf = documento;
    // The folder and the converted PDF in it are deleted when this function returns, so the file
    // must stay in use only while the command runs. Whether the folder could be made matters only
    // for a conversion: a PDF prints without it.
    QTemporaryDir lavoro(core::GetCartellaTempWindows() + u"stampa-XXXXXX"_qs);
    if (QFileInfo(documento).suffix().compare(u"pdf"_qs, Qt::CaseInsensitive) != 0) {
        if (!lavoro.isValid())
            return fallito(lavoro.errorString());
        // Only the last extension is replaced: lettera.v2.docx becomes lettera.v2.pdf.
        pdf = lavoro.filePath(QFileInfo(documento).completeBaseName() + u".pdf"_qs);
        if (core::Esito e = ConvertiDocumento(documento, pdf, FormatoConversione::Pdf); !e)
            return e;
    }
    const QString coda = stampante.isEmpty() ? g_stampanteScelta : stampante;
    QStringList argomenti;
    if (!coda.isEmpty())
        argomenti << u"-d"_qs << coda;
    // An absolute path never reads as an option.
    argomenti << u"-t"_qs << (titolo.isEmpty() ? QFileInfo(documento).fileName() : titolo) << QFileInfo(pdf).absoluteFilePath();
    const core::EsitoProgramma esito = core::EseguiProgramma(GetComandoStampa(), argomenti, 60000);
    if (!esito.riuscito()) {
        const QString testo = QString::fromLocal8Bit(esito.uscita).trimmed();
        // The reason is the first one available: the error reported for the run, then what the
        // command printed, then a fixed sentence.
        return fallito(!esito.errore.isEmpty() ? esito.errore
                           : testo.isEmpty()   ? u"il comando di stampa non è riuscito."_qs
                                               : testo);
    }
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
