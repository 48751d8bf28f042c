/*
 * Takes a finished document file onward: opens it, hands it to a signing program, prints it or
 * converts it to PDF. AnteprimaDocumento first turns a protected file into its plain copy, then
 * chooses by kind: the three signing kinds return from inside the switch, and the others go on to
 * be opened by ApriFile. The functions that return nothing tell failures only to the user, so
 * their callers cannot react to them; the two conversions also return false.
 */
#include "documents/output/office/anteprima.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/esportazioni.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/lanciatore.h"
#include "core/files/servizifile.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/stampa.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// Begins with a newline because it is appended to a complete sentence, which puts the hint on a
// line of its own.
const QString kControllare = u"\nControllare nelle personalizzazioni."_qs;

// Starts the signing program on the PDF; an empty setting or a program that cannot be
// started is told, and nothing runs.
void Firma(const core::FirmaPdf &firma, const QString &pdf, const QString &nonImpostato)
{
    if (firma.percorsoProgramma.trimmed().isEmpty()) {
        core::Informa(nonImpostato + kControllare);
        return;
    }
    QString errore;
    if (!core::AvviaFirmaPdf(firma, pdf, errore))
        core::Informa(errore);
}

// The shared signing folder of a terminal server, when it is one that may be emptied of
// PDFs: an existing folder, neither the file system's root nor the home folder.
QString CartellaFirmaTerminale(const QString &impostazione, QString &errore)
{
    // ConsegnaTerminale deletes the PDFs below the folder returned here, so an unset, relative,
    // missing, root or home path is refused: the result is empty and errore holds the reason.
    const QString valore = core::PercorsoDaImpostazione(impostazione.trimmed());
    const QFileInfo fi(valore);
    if (valore.isEmpty()) {
        errore = u"La cartella di firma del Terminal Server (PATH_WACOM_TER_SER) non è stata impostata."_qs
            + kControllare;
        return {};
    }
    // A relative path would depend on the working directory. isDir is also false for a path that
    // does not exist, so one message covers these cases.
    if (!fi.isAbsolute() || !fi.isDir()) {
        errore = u"La cartella di firma del Terminal Server non esiste: "_qs + valore + kControllare;
        return {};
    }
    // The canonical path has its links and dots resolved, so a link that points to the home folder
    // still compares equal to it.
    const QString cartella = fi.canonicalFilePath();
    if (cartella == QDir::rootPath() || cartella == QDir(QDir::homePath()).canonicalPath()) {
        errore = u"La cartella di firma del Terminal Server non può essere "_qs + cartella + u'.' + kControllare;
        return {};
    }
    // ConsegnaTerminale joins the file name straight onto this result, so the folder has to leave
    // here with its trailing separator.
    return core::AggiungiBackslash(cartella);
}

// Leaves the PDF alone in the shared folder, with "ultimofile.xml" naming it, for the
// device program of the terminal-server client.
void ConsegnaTerminale(const QString &pdf, const QString &impostazione, core::TipologiaUltimoFile tipologia,
                       qint64 codice)
{
    QString errore;
    const QString cartella = CartellaFirmaTerminale(impostazione, errore);
    if (cartella.isEmpty()) {
        core::Informa(errore);
        return;
    }
    // Subfolders and hidden files are included. Linked files are left out by the filter, and
    // linked folders are not entered because FollowSymlinks is not given.
    QDirIterator vecchi(cartella, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (vecchi.hasNext()) {
        const QFileInfo f = vecchi.nextFileInfo();
        // suffix() is the part after the last dot, compared without case: "a.PDF" is removed,
        // "a.pdf.bak" stays.
        if (f.suffix().compare(u"pdf"_qs, Qt::CaseInsensitive) == 0)
            QFile::remove(f.filePath());
    }
    const QString nome = QFileInfo(pdf).fileName();
    QStringList log;
    // ultimofile.xml must never name a file that is not there.
    if (!core::CopiaFile(pdf, cartella + nome, log)) {
        core::Errore(u"Impossibile copiare il file "_qs + pdf + u" nella cartella di firma "_qs + cartella + u"."_qs,
                     log.join(u'\n'));
        return;
    }
    // Last step of the delivery: if it fails, the copied PDF stays in the folder, but the user is
    // not told that it is ready to sign.
    if (!core::ScriviUltimoFile(nome, tipologia, codice, cartella)) {
        core::Informa(u"Impossibile scrivere ultimofile.xml in "_qs + cartella);
        return;
    }
    core::Informa(u"FILE GENERATO.\nE' ora possibile firmarlo col pogramma \"Vorkan - Dispositivi TS\""_qs);
}

} // namespace

void AnteprimaDocumento(const QString &percorsoDocumento, core::TipoFormatoDoc tipo,
                        core::TipologiaUltimoFile tipologia, qint64 codice)
{
    using core::TipoFormatoDoc;
    if (percorsoDocumento.isEmpty()) {
        core::Informa(u"Nome file non impostato."_qs);
        return;
    }
    QString percorso = percorsoDocumento;
    if (core::IsDocumentoProtetto(percorso)) {
        // Beside its archive, so that the exit protects it again.
        percorso = core::SproteggiDocumento(percorso, false, true, true);
        // Both tests are needed, because a path that is not empty may still name nothing on disk.
        // From here on percorso is the plain copy, so signing and opening both work on that.
        if (percorso.isEmpty() || !QFileInfo::exists(percorso)) {
            core::Informa(u"File protetto non estrapolato correttamente."_qs);
            return;
        }
    }
    const bool firma = tipo == TipoFormatoDoc::PdfFea || tipo == TipoFormatoDoc::PdfSignPro
        || tipo == TipoFormatoDoc::PdfFirmaCerta;
    if (firma) {
        // The settings row of the whole run; none before the start has loaded it.
        const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
        core::FirmaPdf f;
        switch (tipo) {
        case TipoFormatoDoc::PdfFea:
            f.programma = core::ProgrammaFirma::Fea;
            // Without a loaded settings row the path is empty, and Firma reports the program as
            // not set, just as it does for an empty setting.
            f.percorsoProgramma = p ? p->GetPATH_FEA_SMART() : QString();
            Firma(f, percorso, u"Il percorso del FEA.exe non è stato impostato."_qs);
            return;
        case TipoFormatoDoc::PdfSignPro:
            f.programma = core::ProgrammaFirma::SignPro;
            f.percorsoProgramma = p ? p->GetPATH_FEA_SIGNPRO() : QString();
            // A null p gives an empty path, so the first test also guards the p-> that follows it.
            // With no SignPro path set, even a terminal server goes to Firma, which tells the user
            // what is missing.
            if (!f.percorsoProgramma.trimmed().isEmpty() && p->GetTER_SER())
                ConsegnaTerminale(percorso, p->GetPATH_WACOM_TER_SER(), tipologia, codice);
            else
                Firma(f, percorso, u"Il percorso del file signpro.exe non è stato impostato."_qs);
            return;
        // The test on firma lets only three kinds in, so this branch is reached by PdfFirmaCerta
        // alone.
        default:
            f.programma = core::ProgrammaFirma::FirmaCerta;
            f.certificati = core::CertificatiFirmaCerta::ConCertificato;
            if (p) {
                f.percorsoProgramma = p->GetPAT_FIRMACERTA();
                f.certificato = p->GetFIRMACERTA_CERT();
                f.pem = p->GetFIRMACERTA_PEM();
            }
            Firma(f, percorso, u"Il percorso del programma FirmaCerta non è stato impostato."_qs);
            return;
        }
    }
    // The PDF is written before this call returns: there is no PDF printer to wait for.
    if (!QFileInfo::exists(percorso)) {
        // No opening has been tried yet, so the message is built from an empty outcome and the
        // path.
        core::Informa(core::MessaggioMancataApertura({}, percorso));
        return;
    }
    if (const core::EsitoApertura e = core::ApriFile(percorso); !e)
        core::Informa(core::MessaggioMancataApertura(e, percorso));
}

void StampaFileDocumento(const QString &percorso)
{
    // completeBaseName drops the folder and only the last suffix: "a.b.docx" gives "a.b".
    const core::Esito e = InviaAllaStampante(percorso, QFileInfo(percorso).completeBaseName());
    if (!e)
        core::Errore(u"Errore durante la stampa del file: "_qs + percorso, e.messaggio);
}

bool EsportaWordInPdf(const QString &documento, QString &pdf)
{
    const QString cartella = core::GetCartellaUtenteApplicazione();
    if (cartella.isEmpty())
        return false;
    // The time to the millisecond comes first, so 09:08:07.006 gives "090807006 " before the name.
    // Repeated exports of one document on the same day therefore keep separate files unless they
    // fall in the same millisecond.
    const QString nome = core::AdessoDiSistema().toString(u"hhmmsszzz"_qs) + u' '
        + core::PercorsoPdfDocumentoWord(QFileInfo(documento).fileName());
    const core::Esito e = ConvertiDocumento(documento, cartella + nome, FormatoConversione::Pdf);
    if (!e) {
        core::Errore(u"Sono occorsi errori durante la trasformazione del file da DOC a PDF : "_qs + documento,
                     e.messaggio);
        return false;
    }
    // Assigned only after the conversion has succeeded; on failure the caller's value is
    // untouched.
    pdf = cartella + nome;
    return true;
}

bool ConvertiDocInPdfCartella(const QStringList &documenti, QStringList &pdf, bool stessaCartella)
{
    const QString cartella = stessaCartella ? QString() : core::GetCartellaUtenteApplicazione();
    // An empty folder is an error only when the per-user folder is wanted; with stessaCartella it
    // is empty on purpose.
    if (!stessaCartella && cartella.isEmpty())
        return false;
    QList<Conversione> conversioni;
    for (const QString &d : documenti) {
        const QString destinazione = stessaCartella ? core::PercorsoPdfDocumentoWord(d)
                                                    : cartella + core::PercorsoPdfDocumentoWord(QFileInfo(d).fileName());
        conversioni.append({d, destinazione});
    }
    const core::Esito e = ConvertiDocumenti(conversioni, FormatoConversione::Pdf);
    bool tutti = true;
    // Files found on disk decide what is appended, in the order of documenti, even when the run
    // reported an error. With the second of three PDFs missing, two paths are appended and the
    // result is false.
    for (const Conversione &c : conversioni) {
        if (QFileInfo::exists(c.destinazione))
            pdf.append(c.destinazione);
        else
            tutti = false;
    }
    if (!e)
        core::Errore(u"Sono occorsi errori durante la conversione dei documenti in PDF."_qs, e.messaggio);
    // For an empty list tutti stays true, so the result is that of the conversion call alone.
    return e && tutti;
}

} // namespace vorkan::documents
