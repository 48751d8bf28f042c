#pragma once

#include "core/documents/percorsidocumenti.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The archive of an owner's documents: the files of its document folder listed as the
// archive grid shows them, and what the grid does on its rows. The windows give the
// file chosen for import and the new name of a rename through the callbacks.
namespace vorkan::core {

class Database;

// Company, employee (with his company) or quote whose archive is shown.
struct ProprietarioArchivio {
    qint64 codiceAzienda = 0;
    qint64 codiceDipendente = 0;
    int annoPreventivo = 0;
    int numeroPreventivo = 0;
    bool IsArchivioAzienda() const { return codiceAzienda != 0 && codiceDipendente == 0; }
    bool IsArchivioDipendente() const { return codiceDipendente != 0; }
};

// The owner's folder: company and/or employee folder, else the quote's; the failure
// text of the folder routine otherwise.
[[nodiscard]] EsitoPercorso GetCartellaArchivio(const ProprietarioArchivio &proprietario, Database *db = nullptr);
// The same, its failure shown prefixed as the grid does (nullopt).
std::optional<QString> CercaCartellaArchivio(const ProprietarioArchivio &proprietario, Database *db = nullptr);

// One entry of the folder: the name without its extension (a folder's whole name), the
// extension in capitals or "DIR", and for files the last write and the size.
struct RigaArchivio {
    QString nome;
    QString tipo;
    QDateTime modifica;
    qint64 dimensione = 0;
    bool IsCartella() const { return tipo == QLatin1String("DIR"); }
};

// The file-type icon of a type: 0 word processor (DOCX too), 1 PDF, 2 spreadsheet
// (XLSX too), 3 picture, 4 text, 5 folder, 6 ODT; -1 for any other.
int IconaTipoDocumento(const QString &tipo);
// Up to 1 MiB "#,##0.00 KB", above it "#,##0.00 MB" (grassetto set), in the locale's
// separators.
QString TestoDimensioneDocumento(qint64 byte, bool *grassetto = nullptr);

// The entries of the owner's folder, newest first (folders last). In a company's
// archive the employees' folders are left out. The failure is shown, prefixed as the
// grid does, and gives nullopt.
struct ContenutoArchivio {
    QString cartella;
    QList<RigaArchivio> righe;
};
std::optional<ContenutoArchivio> CaricaArchivioDocumenti(const ProprietarioArchivio &proprietario,
                                                         Database *db = nullptr);
// The same for a folder already found.
QList<RigaArchivio> ElencaRigheArchivio(const QString &cartella, const QStringList &esclusioni);

// The file of a row: folder + name + "." + type, as the entry on disk is spelt whatever
// its case; with perAnteprima a "DIR" or untyped row gives folder + name. Empty for a
// name that would lead out of the folder.
QString FileRigaArchivio(const QString &cartella, const RigaArchivio &riga, bool perAnteprima = false);

// Opens the row's document through the file opener (a protected one as its plain
// copy); a type off the strict list shows "Non è stato possibile aprire questo tipo di
// File." and opens nothing.
bool AnteprimaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga);
// Hands the row's document to the print interface, checked as for opening; a failed
// print shows its reason.
bool StampaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga);
// Hands the DOC, DOCX and PDF rows to the print interface and lists the others.
void StampaDocumentiArchivio(const QString &cartella, const QList<RigaArchivio> &righe);

// The folder the import dialog starts in, per archive kind; the desktop otherwise.
QString GetCartellaInizialeImportazione(const ProprietarioArchivio &proprietario);
// What became of a document copied into an archive.
enum class EsitoCopiaArchivio { Copiato, NonCopiato, NonProtetto, OriginaleNonEliminato };
struct CopiaArchivio {
    EsitoCopiaArchivio esito = EsitoCopiaArchivio::Copiato;
    QString dettagli; // the copy's failure text, or the file concerned
};
// Copies sorgente to destinazione (a file there replaced) and checks the copy's size;
// with protezione the copy is protected (its extension gains "ZS"; an older protected
// copy is replaced only by a new one, and a copy that cannot be protected is removed);
// with eliminaOriginale the source is deleted once the copy is in place. The source
// stays whenever the copy failed.
CopiaArchivio CopiaDocumentoInArchivio(const QString &sorgente, const QString &destinazione, bool protezione,
                                       bool eliminaOriginale);
// Copies sorgente into the owner's archive under its name in capitals, asking before a
// file of that name is replaced; protected with GEST_DOC_CRY, the source deleted with
// DEL_ORIG. True when the copy was made.
bool ImportaDocumentoArchivio(const ProprietarioArchivio &proprietario, const QString &sorgente,
                              Database *db = nullptr);
// Asks for the new name (nullopt: cancelled), proposing the current one.
using RichiestaNuovoNome = std::function<std::optional<QString>(const QString &proposto)>;
bool RinominaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga, const RichiestaNuovoNome &richiesta);
bool EliminaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga);
// Deletes the rows' files after one confirmation; the number deleted (-1: not confirmed).
int EliminaDocumentiArchivio(const QString &cartella, const QList<RigaArchivio> &righe);

} // namespace vorkan::core
