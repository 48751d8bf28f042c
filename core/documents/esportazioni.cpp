/*
 * Copies chosen archive documents to an export folder, adds a PDF beside each Word copy and opens
 * the folder at the end. Both exports take the choice from the registered selector, turn protected
 * documents into temporary plain copies, copy them and delete the temporaries. Failures gather in
 * one list of messages shown after the loop, so one bad document does not stop the others. The
 * path helpers decide where a copy goes, and the remaining functions list, measure and open files.
 */
#include "core/documents/esportazioni.h"

#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/registro.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <optional>

namespace vorkan::core {

namespace {

// Not owned: whoever registers the selector keeps it alive while exports can run. With none
// registered, the exports work from a default SceltaDocumenti.
SelettoreDocumenti *g_selettore = nullptr;

// A document of the archive as it is copied: the plain file and the path it stands for
// in the archive (the same unless it was protected).
struct DocumentoInChiaro {
    QString file;
    QString percorsoArchivio;
    bool copiaTemporanea = false;
};

// An unprotected document is used where it lies. A protected one is extracted to a plain copy,
// which the caller must delete when copiaTemporanea is set; a failed extraction adds a message and
// gives nullopt.
std::optional<DocumentoInChiaro> InChiaro(const QString &documento, QStringList &errori)
{
    if (!IsDocumentoProtetto(documento))
        return DocumentoInChiaro{documento, documento, false};
    const QString chiaro = SproteggiDocumento(documento, true, false);
    if (chiaro.isEmpty()) {
        errori.append(u"Documento protetto non estratto: "_qs + documento);
        return std::nullopt;
    }
    // Joins the archive folder to the plain copy's file name, because the destination is worked
    // out from the archive path and not from where the temporary lies.
    return DocumentoInChiaro{chiaro, QFileInfo(documento).path() + u'/' + QFileInfo(chiaro).fileName(), true};
}

// Leaves the Word copy in place; a missing office service or a failed conversion only adds a
// message.
void ConvertiCopia(const QString &copia, QStringList &errori)
{
    UfficioDocumenti *ufficio = GetUfficioDocumenti();
    const Esito e = ufficio ? ufficio->ConvertiInPdf(copia, PercorsoPdfDocumentoWord(copia))
                            : Esito::fallito(u"Conversione in PDF non disponibile: "_qs + copia);
    if (!e)
        errori.append(e.messaggio);
}

void ApriCartella(const QString &cartella)
{
    if (!ApriFile(cartella))
        qCWarning(registroDocumenti).noquote() << "export folder not opened:" << cartella;
}

} // namespace

// A missing file or a folder gives -1, which keeps an empty file, 0 bytes, distinct from a
// failure.
qint64 GetDimensioneFile(const QString &percorso)
{
    const QFileInfo fi(percorso);
    return fi.isFile() ? fi.size() : -1;
}

// The extension must include its dot: ".pdf" matches "A.PDF", while "pdf" matches nothing.
// Subfolders are searched too, and results are added to what elenco already holds.
void ElencaFileEstensione(const QString &cartella, const QString &estensione, QStringList &elenco)
{
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString nome = it.fileName();
        const qsizetype punto = nome.lastIndexOf(u'.');
        if (punto >= 0 && nome.mid(punto).compare(estensione, Qt::CaseInsensitive) == 0)
            elenco.append(f);
    }
}

// Rewrites the names in elenco as full paths, so the same list must not be passed twice. It stops
// at the first file it cannot measure, leaving the later names without the folder and the total
// partial.
bool VerificaFileElenco(const QString &cartella, QStringList &elenco, qint64 &dimensioneTotale)
{
    dimensioneTotale = 0;
    const QString c = AggiungiBackslash(cartella);
    for (QString &f : elenco) {
        f = c + f;
        const qint64 n = GetDimensioneFile(f);
        if (n < 0)
            return false;
        dimensioneTotale += n;
    }
    return true;
}

QString GetNomeFileECartella(const QString &percorso)
{
    const qsizetype ultima = percorso.lastIndexOf(u'/');
    // The test matters for a slash at position 0: the start index would be -1, which Qt takes as
    // the last character. For "/a/b/c.pdf" the slashes are at 4 and 2, giving "b c.pdf".
    const qsizetype penultima = ultima > 0 ? percorso.lastIndexOf(u'/', ultima - 1) : -1;
    if (penultima < 0)
        return {};
    return percorso.mid(penultima + 1, ultima - penultima - 1) + u' ' + percorso.mid(ultima + 1);
}

QString GetNomeCartellaFile(const QString &percorso)
{
    const qsizetype ultima = percorso.lastIndexOf(u'/');
    const qsizetype penultima = ultima > 0 ? percorso.lastIndexOf(u'/', ultima - 1) : -1;
    return penultima < 0 ? QString() : percorso.mid(penultima + 1, ultima - penultima - 1);
}

// Besides returning the path it creates the folders, so destinazione must already exist. Below the
// companies' folder, "Alfa/Beta/x/doc.pdf" becomes "Alfa/Beta/doc.pdf" under the destination.
QString GeneraPercorsoEsportazioneDocumento(const QString &documento, const QString &destinazione)
{
    QString relativo = documento;
    relativo.remove(CartellaAziende());
    QStringList parti = relativo.split(u'/', Qt::SkipEmptyParts);
    const QString nome = parti.isEmpty() ? QString() : parti.takeLast();
    QString cartella = AggiungiBackslash(destinazione);
    // Only the two folder levels of the archive are kept, each a clean name.
    for (qsizetype i = 0; i < std::min<qsizetype>(parti.size(), 2); ++i) {
        const QString livello = PulisciNomeFile(parti.at(i));
        if (livello.isEmpty())
            continue;
        cartella += livello + u'/';
        // mkdir() makes one level at a time, hence the call after each part; a folder already
        // there is no problem.
        QDir().mkdir(cartella);
    }
    return cartella + nome;
}

bool IsDocumentoWord(const QString &file)
{
    const QString estensione = QFileInfo(file).suffix().toUpper();
    return estensione == u"DOC"_qs || estensione == u"DOCX"_qs;
}

// Cuts the suffix but keeps the dot: "a.docx" gives "a." plus "PDF". The name must have a suffix,
// which the exports ensure by calling IsDocumentoWord first.
QString PercorsoPdfDocumentoWord(const QString &file)
{
    const QFileInfo fi(file);
    return file.left(file.size() - fi.suffix().size()) + u"PDF"_qs;
}

void RegistraSelettoreDocumenti(SelettoreDocumenti *implementazione) { g_selettore = implementazione; }

SelettoreDocumenti *GetSelettoreDocumenti() { return g_selettore; }

void EsportaDocumenti()
{
    const SceltaDocumenti scelta = g_selettore ? g_selettore->Scegli(0) : SceltaDocumenti{};
    if (!scelta.scelto)
        return;
    QStringList errori;
    GetAvanzamento().Apri(int(scelta.file.size()), u"Copia documenti in corso"_qs);
    for (const QString &documento : scelta.file) {
        if (const std::optional<DocumentoInChiaro> d = InChiaro(documento, errori)) {
            const QString copia = GeneraPercorsoEsportazioneDocumento(d->percorsoArchivio, scelta.cartella);
            // Only a copy that succeeded is converted.
            if (CopiaFile(d->file, copia, errori) && IsDocumentoWord(copia))
                ConvertiCopia(copia, errori);
            // The temporary goes even when the copy failed; an unprotected original never gets
            // here.
            if (d->copiaTemporanea)
                QFile::remove(d->file);
        }
        // Counts failed documents too, so the progress reaches its total.
        GetAvanzamento().Aggiorna(1);
    }
    GetAvanzamento().Chiudi();
    if (!errori.isEmpty())
        MostraMessaggio(u"Errori occorsi durante la copia dei file."_qs, {mbOk}, TipoMessaggio::Errore, errori.join(u'\n'));
    ApriCartella(scelta.cartella);
}

void EsportaDocumentiDipendentiAzienda(qint64 codiceAzienda, const QString &nomeCartella)
{
    const QString destinazione = GetCartellaDesktop() + u'/' + PulisciNomeFile(nomeCartella) + u'/';
    const SceltaDocumenti scelta = g_selettore ? g_selettore->Scegli(codiceAzienda) : SceltaDocumenti{};
    if (!scelta.scelto)
        return;
    // Created only after the choice is confirmed, so cancelling leaves no folder on the desktop.
    QDir().mkpath(destinazione);
    QStringList errori;
    QStringList daConvertire;
    GetAvanzamento().Apri(int(scelta.file.size()), u"Copia documenti in corso"_qs);
    for (const QString &documento : scelta.file) {
        if (const std::optional<DocumentoInChiaro> d = InChiaro(documento, errori)) {
            QString copia;
            // For "/a/b/c.pdf" this gives "b/c.pdf", otherwise "b c.pdf"; the folder name in the
            // flat form keeps equal file names of different folders apart.
            if (scelta.cartellaPerDipendente) {
                const QString cartella = destinazione + PulisciNomeFile(GetNomeCartellaFile(d->percorsoArchivio)) + u'/';
                QDir().mkpath(cartella);
                copia = cartella + QFileInfo(d->percorsoArchivio).fileName();
            } else {
                copia = destinazione + PulisciNomeFile(GetNomeFileECartella(d->percorsoArchivio));
            }
            if (CopiaFile(d->file, copia, errori) && IsDocumentoWord(copia))
                daConvertire.append(copia);
            if (d->copiaTemporanea)
                QFile::remove(d->file);
        }
        GetAvanzamento().Aggiorna(1);
    }
    // Conversions wait until all copies are made, unlike in EsportaDocumenti, and run with the
    // progress still open.
    for (const QString &copia : daConvertire)
        ConvertiCopia(copia, errori);
    GetAvanzamento().Chiudi();
    if (!errori.isEmpty())
        MostraMessaggio(u"Errori occorsi durante la copia dei file dei dipendenti."_qs, {mbOk}, TipoMessaggio::Errore,
                        errori.join(u'\n'));
    ApriCartella(destinazione);
}

void ApriFileQuandoLibero(const QString &percorso)
{
    // Opened after the limit even when still in use.
    (void)AttendiFileLibero(percorso, 6000);
    QElapsedTimer pausa;
    pausa.start();
    // Events are handled during the pause to keep the windows responsive, so other program code
    // can run before this function returns.
    while (pausa.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(50);
    }
    if (const EsitoApertura e = ApriFile(percorso); !e)
        MostraMessaggio(MessaggioMancataApertura(e, percorso), {mbOk}, TipoMessaggio::Errore);
}

} // namespace vorkan::core
