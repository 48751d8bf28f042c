#pragma once

#include "core/base/esito.h"
#include "core/documents/ultimofile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QTextDocument;

// How the document code below the office layer converts a document to PDF and prints
// it. The program installs the office layer's implementation; tests install a recorder.
namespace vorkan::core {

class UfficioDocumenti
{
public:
    virtual ~UfficioDocumenti() = default;
    // Writes the PDF of the document (DOCX, ODT, DOC, ...) as pdf, replacing it only
    // when the conversion succeeded.
    virtual Esito ConvertiInPdf(const QString &documento, const QString &pdf) = 0;
    // Writes the document in the format of destinazione's extension (DOCX from ODT),
    // replacing it only when the conversion succeeded.
    virtual Esito ConvertiDocumento(const QString &documento, const QString &destinazione) = 0;
    // Prints the document (a word-processor file or a PDF) on the printer (empty: the
    // default one) under the job title.
    virtual Esito StampaDocumento(const QString &documento, const QString &stampante, const QString &titolo) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraUfficioDocumenti(UfficioDocumenti *implementazione);
// The installed implementation, or nullptr when none is.
UfficioDocumenti *GetUfficioDocumenti();

// One cell of a sheet written by text, rows and columns from 1.
struct CellaFoglio {
    int riga = 0;
    int colonna = 0;
    QString testo;
};

// How windows below the office layer send a grid (an item model whose horizontal header
// is its title row) or a memo's text to a spreadsheet or a Word or OpenOffice document.
// The program installs the office layer's implementation, beside the one above.
class GriglieUfficio
{
public:
    virtual ~GriglieUfficio() = default;
    // An XLSX of the grid under file, or under the name chiedi gives when file is empty
    // (nothing when it gives none); the columns colonneTesto kept as text; with apri the
    // file is opened. Errors are shown; false when nothing was saved.
    virtual bool EsportaGrigliaExcel(const QAbstractItemModel &griglia, const QList<int> &colonneTesto,
                                     const QString &file, bool apri, const std::function<QString()> &chiedi) = 0;
    // The grid as a table on the base template at destinazione, portrait (0) or landscape (1).
    virtual Esito EsportaGrigliaWord(const QAbstractItemModel &griglia, const QString &destinazione,
                                     int orientamento) = 0;
    // The same on the OpenOffice base template, as ODT; apostrophes leave the file's name,
    // and destinazione then names the file written.
    virtual Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &griglia, QString &destinazione,
                                           int orientamento) = 0;
    // The memo's plain text in a new blank DOCX at destinazione.
    virtual Esito GeneraDocWord_Da_Memo(const QString &testo, const QString &destinazione, int orientamento) = 0;
    // The memo's text on the OpenOffice base template, as ODT; destinazione as above.
    virtual Esito GeneraDocOpenOffice_Da_Memo(const QString &testo, QString &destinazione, int orientamento) = 0;
    // A copy of the workbook modello (an .xls through the office program) saved as file: the
    // rows of texts from the cell (riga, 1) on, then the single cells, each text taken as a
    // spreadsheet takes it typed in ("=..." a formula in the file format's function names,
    // such as SUM). The template stays as it is; an existing file is replaced only by a
    // complete copy. Implementations without a spreadsheet fail it.
    virtual Esito CompilaCopiaModelloExcel(const QString &modello, const QString &file, int riga,
                                           const QList<QStringList> &righe, const QList<CellaFoglio> &celle);
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraGriglieUfficio(GriglieUfficio *implementazione);
// The installed implementation, or nullptr when none is.
GriglieUfficio *GetGriglieUfficio();

// How windows below the office layer fill Word templates at file level. The program
// installs the office layer's implementation, beside the ones above.
class ModelliUfficio
{
public:
    virtual ~ModelliUfficio() = default;
    // The template in the form that can be filled: a ".doc" converted once to DOCX into the
    // layer's cache, any other template as it is.
    virtual Esito PrototipoModerno(const QString &modello, QString &percorso) = 0;
    // Fills the DOCX's bookmarks from name=value lines (with scriviVuoti an empty value
    // clears its bookmark) and saves it in place; errors are shown, false when not saved.
    virtual bool PopolaDocumentoWord(const QString &documento, const QStringList &segnalibri, bool scriviVuoti) = 0;

    // A text for a bookmark: with sostituisci it takes the place of the bookmark's content
    // and the bookmark goes; without it the text is inserted there and the bookmark kept.
    struct TestoSegnalibro {
        QString segnalibro;
        QString testo;
        bool sostituisci = true;
    };
    // A picture put inline at a bookmark in place of its content, its own size times fattore.
    struct ImmagineSegnalibro {
        QString segnalibro;
        QString file;
        double fattore = 1.0;
    };
    // Writes a filled copy of the DOCX modello at destinazione; modello is only read. The
    // texts go to their bookmarks, a missing one skipped. The pictures go in only when the
    // document has the first one's bookmark, and then each needs its own. Every picture is
    // read whole before anything is written; a failure names its file and leaves
    // destinazione as it was.
    virtual Esito CompilaCopiaDocumentoWord(const QString &modello, const QString &destinazione,
                                            const QList<TestoSegnalibro> &testi,
                                            const QList<ImmagineSegnalibro> &immagini)
    {
        (void)testi;
        (void)immagini;
        return Esito::fallito(u"Compilazione del documento non disponibile: "_qs + modello, destinazione);
    }
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraModelliUfficio(ModelliUfficio *implementazione);
// The installed implementation, or nullptr when none is.
ModelliUfficio *GetModelliUfficio();

// The editor's rich text as a document on the base template: what its builder is given.
struct DocumentoEditor {
    const QTextDocument *documento = nullptr;
    // A document filed for its owner: listed for protection while GEST_DOC_CRY is on.
    bool salvataggio = false;
    bool messaggio = false;      // the success is told
    bool nuovoDocumento = false; // a blank document
    bool usaPrototipo = false;   // a copy of the template, which wins over a blank one
    QString cartella;            // with its trailing '/'
    QString nome;                // without extension
    QString prototipo;           // empty: "documento_base" of the templates folder
    bool svuotaPiePagina = false;
    bool pdf = false;
};

// How the print-option windows below the office layer write their editor's document.
class EditorUfficio
{
public:
    virtual ~EditorUfficio() = default;
    // A DOCX (or its PDF) in the request's folder under its name, the letterhead margins of
    // the practice settings applied; percorso names the file written.
    virtual Esito GeneraDocWord_Da_JVRE(const DocumentoEditor &richiesta, QString &percorso) = 0;
    // The same as ODT (or its PDF) on the OpenOffice base template; the file's name loses
    // its apostrophes.
    virtual Esito GeneraDocOpenOffice_Da_JVRE(const DocumentoEditor &richiesta, QString &percorso) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraEditorUfficio(EditorUfficio *implementazione);
// The installed implementation, or nullptr when none is.
EditorUfficio *GetEditorUfficio();

// The form a produced document takes, as the save-document dialog chooses it.
enum class TipoFormatoDoc : quint8 {
    Nessuno = 0,
    Ufficio = 1,       // the office suite's document
    Pdf = 2,
    PdfFea = 3,        // for the FEA signing program
    PdfSignPro = 4,    // for SignPro
    PdfFirmaCerta = 5, // signed with FirmaCerta
};

// How the code below the office layer hands a finished document on: shown (or given to
// the signing program its kind names) and printed.
class ConsegnaDocumenti
{
public:
    virtual ~ConsegnaDocumenti() = default;
    // The document shown, or signed as the kind says; the owner names the document handed
    // to a terminal server's signing folder. Every obstacle is told to the user.
    virtual void AnteprimaDocumento(const QString &percorso, TipoFormatoDoc tipo, TipologiaUltimoFile tipologia,
                                    qint64 codice) = 0;
    // The document printed without showing it; a failure is told.
    virtual void StampaFileDocumento(const QString &percorso) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraConsegnaDocumenti(ConsegnaDocumenti *implementazione);
// The installed implementation, or nullptr when none is.
ConsegnaDocumenti *GetConsegnaDocumenti();

// The grid written at file by the office suite tipoOffice (1 Word, 2 OpenOffice) and shown as
// a document of the company; a failure, or no office layer installed, is told.
void MostraGrigliaComeDocumento(const QAbstractItemModel &griglia, int tipoOffice, const QString &file,
                                int orientamento, qint64 azienda);

} // namespace vorkan::core
