/*
 * Builds office files from the rich text of an editor, or from an ODT template whose bookmarks are
 * filled in. The two builds for an editor share one path: Prepara settles the target and a private
 * work folder, the text is written there as ODT and merged into a template or blank document, and
 * Concludi delivers the result as DOCX, ODT or PDF. The target is left alone until the finished
 * document is in the work folder, which lasts as long as the caller's unique_ptr. The bookmark
 * print stands apart: it saves straight to its target and shows its errors instead of returning
 * them.
 */
#include "documents/output/office/documentieditor.h"

#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/tempipassi.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "documents/output/office/cacheprototipi.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/paginaword.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocumentWriter>

namespace vorkan::documents {

using core::Esito;

namespace {

// Shown when a template cannot be opened; the actual cause travels in the details.
const QString kCopiaFallita = u"Errori durante la copia del file di destinazione dal prototipo documento_base."_qs;

Esito CartellaPronta(const QString &cartella)
{
    // mkpath also succeeds when the folder already exists, so this can run before each write.
    if (cartella.isEmpty() || !QDir().mkpath(cartella))
        return Esito::fallito(u"La cartella "_qs + cartella + u" non esiste e non è stato possibile crearla."_qs);
    return Esito::riuscito();
}

// A private work folder of one build; the work files never meet another's.
std::unique_ptr<QTemporaryDir> LavoroEditor()
{
    const QString privata = core::GetCartellaTempWindows();
    if (privata.isEmpty())
        return nullptr;
    // Qt replaces the XXXXXX to make the name unique, and deletes the folder with its contents
    // when the QTemporaryDir is destroyed. The caller has to hold the pointer until the last work
    // file has been read.
    auto lavoro = std::make_unique<QTemporaryDir>(privata + u"editor-XXXXXX"_qs);
    return lavoro->isValid() ? std::move(lavoro) : nullptr;
}

// The editor's document as the ODT the office formats are made from.
Esito ScriviOdt(const QTextDocument *documento, const QString &odt)
{
    QTextDocumentWriter scrittore(odt, "odf");
    // The null check comes first because write() takes the document by pointer; a request without
    // a document fails here like an unwritable file.
    if (!documento || !scrittore.write(documento))
        return Esito::fallito(u"Non è stato possibile scrivere il documento "_qs + odt);
    return Esito::riuscito();
}

// The template of the request, or "documento_base" of the suite's extension.
Esito TrovaPrototipo(const core::DocumentoEditor &r, int tipoOffice, QString &percorso)
{
    // A path that is empty or no longer a file is not an error: the search for the base template
    // takes over.
    if (!r.prototipo.isEmpty() && QFileInfo(r.prototipo).isFile()) {
        percorso = r.prototipo;
        return Esito::riuscito();
    }
    const core::EsitoPrototipo p = core::CercaPrototipo(u"documento_base"_qs, core::FormatoPrototipo::Word, tipoOffice);
    if (!p.ok)
        return Esito::fallito(u"Non è stato trovato il prototipo per il documento base : "_qs + p.errore);
    percorso = p.percorso;
    return Esito::riuscito();
}

// The produced file listed for protection at exit, for a filed document while GEST_DOC_CRY is on.
void RicordaDaProteggere(const core::DocumentoEditor &r, const QString &percorso)
{
    if (!r.salvataggio)
        return;
    // The list is saved as soon as it grows, and a path already in it is not added again when the
    // same document is produced twice.
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetGEST_DOC_CRY)
        && !core::DocumentiDaProteggere.contains(percorso)) {
        core::DocumentiDaProteggere.append(percorso);
        core::SalvaDocumentiDaProteggere();
    }
}

void Riuscito(bool messaggio)
{
    if (messaggio)
        core::MostraMessaggio(u"Salvataggio effettuato con successo."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
}

// Any failure but the folder's, the template's and the copy's.
Esito Errori(const Esito &e)
{
    return Esito::fallito(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
}

// Writes what lavoro holds (a DOCX or ODT) to destinazione, converted when that is a PDF.
Esito Consegna(const QString &lavoro, const QString &destinazione, bool pdf)
{
    if (pdf)
        return ConvertiDocumento(lavoro, destinazione, FormatoConversione::Pdf);
    // The result is not looked at, since remove also returns false when there was no earlier file.
    QFile::remove(destinazione);
    QStringList log;
    if (!core::CopiaFile(lavoro, destinazione, log))
        return Esito::fallito(u"Il documento "_qs + destinazione + u" non è stato scritto."_qs, log.join(u'\n'));
    return Esito::riuscito();
}

// The target of the request (folder + name + the extension of the suite, or ".PDF") inside
// its folder, which is made, and a work folder.
Esito Prepara(const core::DocumentoEditor &r, const QString &nome, int tipoOffice, QString &destinazione,
              std::unique_ptr<QTemporaryDir> &lavoro)
{
    // No separator is put between folder and name, so r.cartella has to end with its own.
    destinazione = r.cartella + nome + (r.pdf ? u".PDF"_qs : core::GetEstensioneDocumento(tipoOffice));
    // Checked before anything is created, so a refused name leaves no folder behind.
    if (nome.isEmpty() || !core::IsSottoRadice(r.cartella, destinazione))
        return Esito::fallito(u"Il documento non può essere scritto in "_qs + destinazione);
    if (Esito e = CartellaPronta(r.cartella); !e)
        return e;
    lavoro = LavoroEditor();
    if (!lavoro)
        return Errori(Esito::fallito(u"Cartella temporanea non disponibile."_qs));
    return Esito::riuscito();
}

// The work document written to the target, listed for protection and told as asked; the
// PDF's conversion between its timing lines when they are kept.
Esito Concludi(const core::DocumentoEditor &r, const QString &scritto, const QString &destinazione, QString &percorso,
               core::TempiPassi *passi = nullptr)
{
    // Comes before Consegna because that step removes or replaces the earlier file; when this
    // check fails, the earlier file is still there.
    if (Esito e = core::ControlloLetture::PrimaDiScrivere(); !e)
        return e;
    if (passi && r.pdf)
        passi->Passo(u"4 - Prima di GeneraPDF "_qs);
    if (Esito e = Consegna(scritto, destinazione, r.pdf); !e)
        return Errori(e);
    if (passi && r.pdf)
        passi->Passo(u"5 - Prima di GeneraPDF "_qs);
    // Set after delivery has succeeded, so on failure the caller's percorso keeps its former
    // value.
    percorso = destinazione;
    RicordaDaProteggere(r, percorso);
    Riuscito(r.messaggio);
    return Esito::riuscito();
}

} // namespace

Esito GeneraDocWord_Da_JVRE(const core::DocumentoEditor &r, QString &percorso)
{
    // The steps' lines keep the names support has always read in "audio.txt".
    core::TempiPassi passi;
    passi.Passo(u"0A - Prima  di TWordApplication.Create(Application) "_qs, true);
    QString destinazione;
    std::unique_ptr<QTemporaryDir> lavoro;
    // The 1 selects the Word side, both for the target's extension here and for the template
    // search below; the OpenOffice build passes 2.
    if (Esito e = Prepara(r, r.nome, 1, destinazione, lavoro); !e)
        return e;
    passi.Passo(u"1 - Prima  di TWordApplication.Create(Application) "_qs);
    TDocumentoWord word;
    if (r.usaPrototipo) {
        passi.Passo(u"2 - Prima di CopiaFile "_qs);
        QString prototipo;
        if (Esito e = TrovaPrototipo(r, 1, prototipo); !e)
            return e;
        QString moderno;
        const Esito convertito = PrototipoModerno(prototipo, moderno);
        // Apri runs only if the conversion succeeded; otherwise aperto carries the conversion's
        // error, so one check below covers both steps.
        const Esito aperto = convertito ? word.Apri(moderno) : convertito;
        if (!aperto)
            return Esito::fallito(kCopiaFallita, aperto.messaggio);
    } else {
        word.Nuovo();
    }
    // The editor's text is inserted at Bookmark1 further down, so a blank document or a template
    // without that bookmark has to be given it first.
    if (!word.EsisteSegnalibro(u"Bookmark1"_qs))
        ParagrafoSegnalibro(word, word.Corpo().first_child(), u"Bookmark1"_qs);

    // The editor's text reaches WordprocessingML as ODF converted by LibreOffice.
    const QString odt = lavoro->filePath(u"editor.odt"_qs);
    const QString docx = lavoro->filePath(u"editor.docx"_qs);
    if (Esito e = ScriviOdt(r.documento, odt); !e)
        return Errori(e);
    if (Esito e = ConvertiDocumento(odt, docx, FormatoConversione::Docx); !e)
        return Errori(e);
    if (Esito e = InserisciDocumentoSegnalibro(word, docx, u"Bookmark1"_qs); !e)
        return Errori(e);
    passi.Passo(u"3 - ImpostaIntestazione "_qs);
    ImpostaIntestazione(word);
    if (r.svuotaPiePagina)
        ImpostaPiePagina(word, {});
    const QString scritto = lavoro->filePath(u"documento.docx"_qs);
    if (Esito e = word.Salva(scritto); !e)
        return Errori(e);
    // Returned as it is: Concludi has already put the common prefix on delivery errors, and Errori
    // would add it twice.
    if (Esito e = Concludi(r, scritto, destinazione, percorso, &passi); !e)
        return e;
    passi.Passo(u"6 - Dopo di WordApplication1.Quit "_qs);
    if (r.pdf)
        passi.Passo(u"7 - Dopo di DeleteFile "_qs);
    passi.Passo(u"8 - prima dell'uscita "_qs);
    // The early returns above skip this call, so it is reached by a completed build.
    passi.Scrivi(u"audio.txt"_qs);
    return Esito::riuscito();
}

Esito GeneraDocOpenOffice_Da_JVRE(const core::DocumentoEditor &r, QString &percorso)
{
    // Apostrophes leave the file's name only: its folder is the caller's.
    QString destinazione;
    std::unique_ptr<QTemporaryDir> lavoro;
    // remove() changes the string in place, hence the copy of r.nome. "l'atto" becomes "latto"; a
    // name made of apostrophes alone becomes empty and Prepara refuses it.
    if (Esito e = Prepara(r, QString(r.nome).remove(u'\''), 2, destinazione, lavoro); !e)
        return e;
    TDocumentoOdt odt;
    if (r.usaPrototipo) {
        QString prototipo;
        if (Esito e = TrovaPrototipo(r, 2, prototipo); !e)
            return e;
        if (Esito e = odt.Apri(prototipo); !e)
            return Esito::fallito(kCopiaFallita, e.messaggio);
    } else {
        odt.Nuovo();
    }
    const QString editor = lavoro->filePath(u"editor.odt"_qs);
    if (Esito e = ScriviOdt(r.documento, editor); !e)
        return Errori(e);
    if (Esito e = odt.InserisciDocumento(editor); !e)
        return Errori(e);
    // Sets the "Standard" page to 21 x 29.7 cm portrait even if the template gave it another size;
    // without a page style of that name the call changes nothing.
    odt.ImpostaOrientamento(0, u"Standard"_qs);
    const QString scritto = lavoro->filePath(u"documento.odt"_qs);
    if (Esito e = odt.Salva(scritto); !e)
        return Errori(e);
    return Concludi(r, scritto, destinazione, percorso);
}

bool GeneraDocOpenOffice_SostituisciSegnalibri(const QString &modello, const QString &cartella,
                                               const QString &destinazione, const QStringList &segnalibri,
                                               core::Database *db)
{
    // Shows the error and returns false, so each failing step can leave the function in one
    // statement.
    const auto errore = [](const QString &testo, const QString &dettagli = {}) {
        core::MostraMessaggio(testo, {core::mbOk}, core::TipoMessaggio::Errore, dettagli);
        return false;
    };
    if (!QFileInfo(modello).isFile())
        return errore(u"Il file "_qs + modello + u" non esiste.\r\nContattare l'assistenza software."_qs);
    if (Esito e = CartellaPronta(cartella); !e)
        return errore(e.messaggio);
    TDocumentoOdt odt;
    if (Esito e = odt.Apri(modello); !e)
        return errore(kCopiaFallita, e.messaggio);
    for (const QString &riga : segnalibri) {
        // The first equals sign splits the line, so "NOTE=a=b" gives the name "NOTE" and the value
        // "a=b". A line without one (-1) or with nothing before it (0) is skipped.
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale <= 0)
            continue;
        const QString valore = riga.mid(uguale + 1);
        // An empty value leaves the template's own text at that bookmark.
        if (!valore.isEmpty())
            odt.ImpostaSegnalibro(riga.left(uguale), valore);
    }
    // Placed after the filling and before the removal below, so a failed read on db costs neither
    // the earlier file nor a half-valid new one.
    if (Esito e = core::ControlloLetture::PrimaDiScrivere(db); !e)
        return errore(e.messaggio);
    QFile::remove(destinazione);
    if (Esito e = odt.Salva(destinazione); !e)
        return errore(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    return true;
}

} // namespace vorkan::documents
