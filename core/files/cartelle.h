#pragma once

#include <QString>

class QFile;

// The installation's folders. Every getter returns a path ending with '/', so that
// callers append file names directly; the settings file and the practice settings
// row are read afresh on every call. Values of the settings file may hold Windows
// separators: they are mapped to '/' here, where they become paths.
namespace vorkan::core {

class Database;

// The path with '/' appended when it does not end with one.
QString AggiungiBackslash(const QString &percorso);
// A folder value of the settings: backslashes become '/'.
QString PercorsoDaImpostazione(const QString &valore);

// R: Root of the settings file; ".\" is the program folder and any other value is used
// as stored. Empty when the settings file is missing.
QString GetPercorsoImpostazioni();
QString GetCartellaRoot();
// Database of the settings file as stored (a local path with its separators mapped);
// without the file, the program folder + "database/".
QString GetPercorsoDatabase();
// DocOnLine of the settings file; empty when missing.
QString GetDocOnLine();
// D: DocOnLine, or R when that is empty.
QString GetCartellaBaseDocumenti();
// M: CAR_MUL_AZI of the practice settings (cleaned as a file name) + '/', when the
// installation is multi-company; otherwise empty.
QString GetSottocartellaMultiAzienda();
// (base when given, else D) + M + "documenti/".
QString GetCartellaDocumenti(const QString &base = {});
QString GetCartellaPrototipi();
QString GetCartellaPrototipiBackup();
QString GetCartellaImmagini();
QString GetCartellaImmaginiDrugTest();
// D + "modulistica/", never with M.
QString GetCartellaModulistica();
QString GetCartellaDatabase();
QString GetCartellaUtility();
// R + "temp/", R + "esportazioni/", R + "modulistica personale/"; each created (one
// level) when missing.
QString GetCartellaTempRoot();
QString GetCartellaEsportazioni();
QString GetCartellaModulisticaPersonale();
// The program's temporary folder: the per-user cache folder, created when missing.
QString GetCartellaTemp();
// The per-user log folder of the protocol logs (e-mail, instruments): $XDG_STATE_HOME,
// else ~/.local/state, + "Orbeca/Vorkan/", created when missing and kept at mode 0700;
// empty when no such private folder can be made.
QString GetCartellaLog();
// Creates (or empties) the file of that name in the log folder, mode 0600 from the start,
// and opens it for writing; false when the folder or the file cannot be made.
bool ApriFileLog(QFile &file, const QString &nome);
// The user's desktop folder, without a trailing separator, created when missing; the
// home folder when it cannot be made.
QString GetCartellaDesktop();
// The per-user folder of the application's own files (grid layouts), created when
// missing; empty when it cannot be made.
QString GetCartellaUtenteApplicazione();

// Practice settings read afresh.
QString LeggiTitoloSopralluogo();
QString LeggiTitoloProtocolloSanitario();
QString LeggiLetteraBackup();

// A new empty file "audio_<unique>.bmp" in GetCartellaTemp(), another on every call, so
// that two prints (or two users) never draw into one picture; the caller deletes it.
// Empty when the folder cannot be written.
QString GetPercorsoImmagineAudiogramma();

struct NomeDocumentoTemporaneo {
    QString cartella;
    QString nome;
    QString percorso;
};
// "documento_temporaneo" + yyyymmddhhnnsszzz in the program's temporary folder, with
// ".PDF" or the extension of generated documents.
NomeDocumentoTemporaneo GeneraNomeDocumentoTemporaneo(bool pdf);
// The same in the user's private temporary folder.
NomeDocumentoTemporaneo GeneraNomeDocumentoTemporaneoWindows(bool pdf);
// The user's private temporary folder (mode 0700, below the system's temporary folder),
// created when missing; empty when no private folder can be made. Plain copies of
// protected documents go there.
QString GetCartellaTempWindows();
// Removes everything inside the private temporary folder.
void SvuotaCartellaTempWindows();

} // namespace vorkan::core
