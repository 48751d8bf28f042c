#pragma once

#include <QString>
#include <QStringList>

// The temporary files that word processors leave among the documents: Word's owner files
// ("~$" in the name) and LibreOffice's locks (".~lock.<name>#").
namespace vorkan::core {

// Walks the folder and its sub-folders itself and lists, as full paths, every entry whose
// name holds "~$" (a folder with a trailing '/') and every LibreOffice lock, in walking
// order. Links to folders are not followed.
QStringList ElencaFileTemporanei(const QString &cartella);
// Deletes the listed files, last to first, and takes the deleted ones off the list;
// folders and paths that are no file stay. A lock whose document is still open
// (LockOfficeAttivo) is not deleted. The files that could not be deleted are returned.
QStringList EliminaFileTemporanei(QStringList &elenco);

} // namespace vorkan::core
