#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The archives of the backup window: the practice database with the backup set (mode 0),
// or the laptop's transfer to the office with the database (mode 1) or with one exchange
// XML per company (mode 2). The database in them is a copy made by the engine's backup and
// restore, never the bytes of a file that may be attached. QtCore only.
namespace vorkan::exchange {

struct OpzioniBackup {
    int modo = 0;
    // The window's database file; its name is looked for in the database folder.
    QString fileDatabase;
    // The target folder and the file name, joined as they are.
    QString archivio;
    bool copiaDocumenti = true;
    // BACK_SOLO_DOC_AZI: each company's documents instead of the installation's folders.
    bool soloDocumentiAziende = false;
    // BCK_BLOCKS (mode 0): raw parts of at most dimensioneBlocco bytes.
    bool blocchi = false;
    qint64 dimensioneBlocco = qint64(1) << 30;
    // TracciaModificheOffline: only the companies changed since the last export.
    bool tracciaModifiche = false;
};

// The free bytes on the disk that holds a folder (QStorageInfo). Tests replace the reading;
// an empty function puts the system's back.
using LetturaSpazioLibero = std::function<qint64(const QString &cartella)>;
void ImpostaLetturaSpazioLibero(LetturaSpazioLibero lettura);

struct EsitoBackup {
    // True only when the archive was written, reopened and checked, with no export error.
    bool fatto = false;
    // The archive, or its parts, as written.
    QStringList file;
};

// The proposed target folder: in mode 0 the practice's backup folder (trimmed) when it
// names one; a drive letter ("E", "E:\\") names nothing here and counts as empty. Otherwise
// the last mounted volume under /media/$USER or /run/media/$USER, else the Desktop.
QString DestinazioneBackup(const QString &letteraBackup, int modo);

// Makes the archive and tells the outcome as the window's information messages. The
// per-company sets (modes 1 and 2, BACK_SOLO_DOC_AZI) first make the practice settings of
// the database archived the current ones, as their document folders depend on them;
// erroriEsportazione collects the XML export's errors. progresso gets the percentage.
EsitoBackup CreaArchivio(const OpzioniBackup &opzioni, QStringList &erroriEsportazione,
                         const std::function<void(int)> &progresso = {});

} // namespace vorkan::exchange
