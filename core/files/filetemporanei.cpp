/*
 * Finds the temporary files left by word processors under a folder and deletes those that can go.
 * ElencaFileTemporanei builds the list through the recursive Cerca, and EliminaFileTemporanei
 * consumes the same list, relying on the trailing '/' that marks a folder.
 */
#include "core/files/filetemporanei.h"

#include "core/files/servizifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorkan::core {

namespace {

bool IsLockOffice(const QString &nome) { return nome.startsWith(u".~lock."_qs) && nome.endsWith(u'#'); }

void Cerca(const QString &cartella, QStringList &trovati)
{
    // Hidden is needed because the lock names begin with a dot.
    const QFileInfoList voci = QDir(cartella).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &fi : voci) {
        const bool temporaneo = fi.fileName().contains(u"~$"_qs) || IsLockOffice(fi.fileName());
        if (fi.isDir() && !fi.isSymLink()) {
            if (temporaneo)
                trovati.append(fi.absoluteFilePath() + u'/');
            // Every real folder is entered, even one not listed itself; skipping links keeps the
            // walk from looping.
            Cerca(fi.absoluteFilePath(), trovati);
        } else if (temporaneo) {
            trovati.append(fi.absoluteFilePath());
        }
    }
}

} // namespace

QStringList ElencaFileTemporanei(const QString &cartella)
{
    QStringList trovati;
    if (!cartella.isEmpty())
        Cerca(cartella, trovati);
    return trovati;
}

QStringList EliminaFileTemporanei(QStringList &elenco)
{
    QStringList falliti;
    // Going backwards, removeAt shifts only entries already visited, and prepend puts the failures
    // back in list order.
    for (qsizetype i = elenco.size() - 1; i >= 0; --i) {
        const QFileInfo fi(elenco.at(i));
        if (elenco.at(i).endsWith(u'/') || !fi.isFile())
            continue;
        if ((IsLockOffice(fi.fileName()) && LockOfficeAttivo(fi.filePath())) || !QFile::remove(fi.filePath()))
            falliti.prepend(elenco.at(i));
        else
            elenco.removeAt(i);
    }
    return falliti;
}

} // namespace vorkan::core
