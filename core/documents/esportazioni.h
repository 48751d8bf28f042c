#pragma once

#include <QString>
#include <QStringList>

// Exports of archived documents into plain folders, and the file lists they use.
namespace vorkan::core {

// The size of the file; -1 when it does not exist.
qint64 GetDimensioneFile(const QString &percorso);
// Appends every file below cartella (sub-folders included) whose extension, with its
// point, equals estensione whatever the case.
void ElencaFileEstensione(const QString &cartella, const QString &estensione, QStringList &elenco);
// Puts cartella before every entry; false at the first that does not exist, otherwise
// true with the sum of their sizes.
bool VerificaFileElenco(const QString &cartella, QStringList &elenco, qint64 &dimensioneTotale);
// "<folder name> <file name>" of the path; empty with fewer than two separators.
QString GetNomeFileECartella(const QString &percorso);
// The name of the folder that holds the file; empty with fewer than two separators.
QString GetNomeCartellaFile(const QString &percorso);
// destinazione/<company>/<employee>/<name> of a document of the archive, its folders
// made (failures ignored); a company's own document has no employee level.
QString GeneraPercorsoEsportazioneDocumento(const QString &documento, const QString &destinazione);

// A Word document: its extension is DOC or DOCX, whatever the case.
bool IsDocumentoWord(const QString &file);
// The path with its Word extension replaced by ".PDF".
QString PercorsoPdfDocumentoWord(const QString &file);

// What the document selector returns: the chosen files, the target folder and whether
// one folder per employee is wanted; scelto is false when it was cancelled.
struct SceltaDocumenti {
    bool scelto = false;
    QStringList file;
    QString cartella;
    bool cartellaPerDipendente = false;
};
// How the exports below the window layer let the user choose the documents to copy.
class SelettoreDocumenti
{
public:
    virtual ~SelettoreDocumenti() = default;
    // The choice among the documents of one company (0: any).
    virtual SceltaDocumenti Scegli(qint64 codiceAzienda) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraSelettoreDocumenti(SelettoreDocumenti *implementazione);
// The installed implementation, or nullptr when none is: the exports then copy nothing.
SelettoreDocumenti *GetSelettoreDocumenti();

// Copies the chosen documents into a company/employee tree of the chosen folder, with a
// PDF beside every Word document, and opens that folder.
void EsportaDocumenti();
// Copies the chosen documents of the company's employees into a folder of the desktop
// named after the company, one folder per employee when asked, with a PDF beside every
// Word document, and opens that folder.
void EsportaDocumentiDipendentiAzienda(qint64 codiceAzienda, const QString &nomeCartella);

// Opens the file once the program writing it has released it (at most about six
// seconds of waiting), after two more seconds; a failure is shown.
void ApriFileQuandoLibero(const QString &percorso);

} // namespace vorkan::core
