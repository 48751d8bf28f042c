#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Protected documents: a ZIP archive holding the document alone, under its plain name,
// encrypted with WinZip AES-256 and the installation's password; its extension is the
// plain one in capitals followed by "ZS" (CERTIFICATO.pdf -> CERTIFICATO.PDFZS).
namespace vorkan::core {

// Plain copies made while the program runs, protected again at shut-down.
inline QStringList DocumentiDaProteggere;

// The protected form of a plain extension without its point ("PDF" -> "PDFZS"), and
// back; empty for an extension not in the table (the test is case-sensitive).
QString GetEstensioneProtetta(const QString &estensione);
QString GetEstensioneNonProtetta(const QString &estensione);
// Whether the file's extension is one of the 15 plain, or protected, extensions.
bool IsEstensioneProteggibile(const QString &file);
bool IsDocumentoProtetto(const QString &file);

// Protects the document beside itself (into its existing archive, when there is one).
// The plain file is deleted only after the archive was read back with the password and
// its only entry gave the same SHA-256 as the document. On success the path names the
// archive; otherwise the document and the path stay as they were.
[[nodiscard]] bool ProteggiDocumento(QString &percorso);
// For a document the program has just written where documents are kept protected: a
// plain copy must not stay there, so a failure removes it and gives "Impossibile
// proteggere il documento " + its path. On success the path names the archive.
[[nodiscard]] Esito ProteggiDocumentoScritto(QString &percorso);
// Extracts the plain copy, named with the plain extension in capitals, beside its
// archive or, with nellaTemp, into the private temporary folder; ricorda adds it to
// DocumentiDaProteggere. A damaged archive or a wrong password shows "File protetto non
// estrapolato correttamente." with the archive's name and gives an empty path; the
// archive is kept. With silenzioso (a batch that reports its failures at the end) the
// message is not shown.
QString SproteggiDocumento(const QString &percorsoProtetto, bool nellaTemp, bool ricorda, bool silenzioso = false);

// DocumentiDaProteggere kept on disk in the user's data folder, so that documents left
// unprotected by a crash are protected again at the next exit.
QString GetPercorsoDocumentiDaProteggere();
// Adds the files listed on disk (that still exist) to DocumentiDaProteggere.
void RecuperaDocumentiDaProteggere();
// Writes DocumentiDaProteggere to disk; an empty list removes the file.
void SalvaDocumentiDaProteggere();

// Kind of a file by its name, by containment after upper-casing both (so ".docx"
// passes IsFileDoc).
bool IsFilePdf(const QString &file);
bool IsFileDoc(const QString &file);
bool IsFileImmagine(const QString &file);
bool IsFileXls(const QString &file);
bool IsFileRtf(const QString &file);
bool IsFileVisualizzabile(const QString &file);
// The strict test of documents taken into the archive or previewed: the real extension
// (after the last point, whatever the case) is PDF, DOC, DOCX, XLS, XLSX, RTF, JPG, JPEG,
// BMP, GIF, TIF, TIFF or PNG, or one of these followed by "ZS".
bool IsEstensioneDocumentoAmmessa(const QString &file);

// Asks the user for the password of protected documents.
class RichiestaPasswordDocumenti
{
public:
    virtual ~RichiestaPasswordDocumenti() = default;
    // The password typed; nullopt when the user gave none.
    virtual std::optional<QString> Chiedi() = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraRichiestaPasswordDocumenti(RichiestaPasswordDocumenti *implementazione);
// The installed implementation, or nullptr: a missing password is then not asked for.
RichiestaPasswordDocumenti *GetRichiestaPasswordDocumenti();

// The installation's password of protected documents, kept encrypted with the key file
// (registry value PasswordDocumentiProtetti). When it is missing the installed request
// asks the user for it and it is stored; nullopt when it is still missing.
std::optional<QString> GetPasswordDocumentiProtetti();
// Stores the password encrypted, making the key file when it does not exist yet.
Esito ImpostaPasswordDocumentiProtetti(const QString &password);

} // namespace vorkan::core
