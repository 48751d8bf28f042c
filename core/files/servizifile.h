#pragma once

#include <QByteArray>
#include <QChar>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// File-level services shared by the document and exchange code: templates, file names,
// folder listings, copies and the images of the installation.
namespace vorkan::core {

struct EsitoPrototipo {
    bool ok = false;
    QString percorso;
    QString errore;
};
// Finds a template in the templates folder, whatever the case of its name on disk.
EsitoPrototipo CercaPrototipo(const QString &nomeFile);

// ".DOCX" for 1 (documents are written as DOCX), ".ODT" for 2, else empty; 0 reads the
// practice setting TIPO_OFFICE afresh.
QString GetEstensioneDocumento(int tipoOutput);

// The one cleaner of file and folder names: removes \ / : * ? " < > | and control
// characters, then leading and trailing blanks and dots. Empty when nothing is left.
QString PulisciNomeFile(const QString &testo);
// Splits at the last '/': the folder with its '/' and the name; true only when both
// are non-empty.
bool DividiPercorsoFile(const QString &file, QString &cartella, QString &nome);
// True when percorso, cleaned (and resolved, when both exist), lies inside radice.
bool IsSottoRadice(const QString &radice, const QString &percorso);
// The path of nome inside cartella: the entry on disk whose name matches whatever its
// case, else cartella + nome. Empty when nome would lead out of cartella.
QString TrovaFile(const QString &cartella, const QString &nome);

// A search expression "A+B/C*D": the text holds A or B (when any alternative is given)
// and holds C and D; an expression without '/' is all required terms. Case-sensitive
// containment; empty terms impose nothing.
bool VerificaCriterioRicerca(const QString &criterio, const QString &testo);
// Lists a folder's entries, in name order, with the filters of the document archive (hidden entries,
// "Thumbs.db" and names holding "~$" left out): estensione must occur in the name's
// extension (case-sensitive); names without a dot are kept only with sottocartelle and
// then only when they hold no entry of esclusioni; with filtro1, a name must match one
// of filtro1..3 by containment or by pattern ("A+B/C*D": A or B, and C and D). True
// when some name passed the extension and dot tests.
bool ElencaFileCartella(const QString &cartella, QStringList &elenco, const QStringList &esclusioni, bool pulisci,
                        bool percorsoCompleto, bool sottocartelle, const QString &estensione = {},
                        const QString &filtro1 = {}, const QString &filtro2 = {}, const QString &filtro3 = {});
// The same entries with their details (no extension or name filter), in name order.
QFileInfoList ElencaInfoFileCartella(const QString &cartella, const QStringList &esclusioni, bool sottocartelle);
// The sub-folders of a folder as full paths (hidden ones, "Thumbs.db" and "~$" names
// left out); the list is cleared first.
void ElencaCartella(const QString &cartella, QStringList &elenco);
// With FILE_USE on (or sempre) and the file present: true when LibreOffice's lock
// ".~lock.<name>#" beside it is held (LockOfficeAttivo) or it cannot be opened for
// reading and writing. Otherwise false.
bool ControllaFileInUso(const QString &file, bool sempre = false);
// Waits, letting window messages through every 10 ms, while ControllaFileInUso reports
// the file in use; false when it still is after limiteMs (a negative limit: the usual one
// of LimiteAttesaFileLibero).
[[nodiscard]] bool AttendiFileLibero(const QString &file, int limiteMs = -1, bool sempre = false);
// The usual longest wait for a file in use, 10 s; tests shorten it so that the message of a
// file still in use shows without the wait. Returns the limit it replaces.
int LimiteAttesaFileLibero();
int CambiaLimiteAttesaFileLibero(int limiteMs);
// Whether a LibreOffice lock file still holds its document: the lock names another
// computer, or this one while an office process of this user runs. A lock that cannot be
// read counts as held.
bool LockOfficeAttivo(const QString &lock);
// The entries that are not folders, in the folder (or in the path's own folder).
int ContaFileCartella(const QString &percorso, bool isCartella);
// Every entry of the folder, sub-folders and hidden ones included.
int ContaVociCartella(const QString &cartella);
// Moves a folder, also to another file system; refuses an existing destination.
bool RinominaCartella(const QString &origine, const QString &destinazione);
// Puts a copy of the folder origine in place of destinazione as a whole: the copy is made
// beside it and swapped in only when complete, so a failure leaves destinazione as it was.
bool SostituisciCartella(const QString &origine, const QString &destinazione);
// Whether the name is taken: by a file, a folder or a link, a dangling one too (lstat).
bool NomeOccupato(const QString &percorso);
enum class EsitoSpostamento { Spostato, Sostituito, Occupato, Fallito };
// Moves a file within one file system, never writing through a link and never copying. A
// taken name (NomeOccupato) is Occupato, or with sostituisci replaced by rename(2): a link
// is replaced itself, its target is left alone. A free name is taken with renameat2's
// RENAME_NOREPLACE, so that a name taken meanwhile is Occupato as well. On Fallito errno
// tells why (EXDEV: another file system).
EsitoSpostamento SpostaFileSenzaLink(const QString &origine, const QString &destinazione, bool sostituisci);
// Moves every entry of origine into the existing folder destinazione, sub-folders merged
// recursively. A file whose name destinazione already has stays in origine, which is then
// kept; an emptied origine is removed. True when everything moved.
bool AccorpaCartella(const QString &origine, const QString &destinazione);
// Copies the files of origine that destinazione lacks (whatever the case of their name).
void CopiaFileMancanti(const QString &origine, const QString &destinazione);
// Moves the file to the desktop trash.
bool SpostaNelCestino(const QString &file);
// Copies the bytes; a failure adds "Errore durante la copia del file sorgente ..." to
// log. True when bytes were copied.
bool CopiaFile(const QString &origine, const QString &destinazione, QStringList &log);
// Writes the text (UTF-8) as the file's content; a failure is shown.
bool SalvaTestoSuFile(const QString &testo, const QString &file);
// The parts of the text between delimiters (blanks do not split); empty text, no parts.
QStringList DividiTesto(QChar delimitatore, const QString &testo);

// Images folder + "logo.bmp".
QString GetFileLogo();
// Images folder + "firma_dottore.jpg", or "firma_" + code + ".jpg" with several doctors.
QString GetFileFirmaDottore(int codiceDottore);
// The same by the doctor's name, cleaned for file names: "firma_" + name + ".jpg" with
// several doctors; empty there when nothing of the name is left. Either way empty when
// the file found is a link that leads out of the images folder.
QString GetFileFirmaDottore(const QString &dottore);
// The JPEG bytes of a Base64 text.
QByteArray JpegDaTesto(const QString &testo);

} // namespace vorkan::core
