/*
 * Gives the program's version, build number and date, fixed as macros when it is built, as
 * separate strings or as one Italian phrase; nothing is read from the file itself.
 */
#include "core/documents/versione.h"

#include "vorkan_versione.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorkan::core {

bool LeggiVersioneFile(const QString &file, QString &versione, QString &data)
{
    QString build;
    return LeggiVersioneFile(file, versione, build, data);
}

bool LeggiVersioneFile(const QString &file, QString &versione, QString &build, QString &data)
{
    // Canonical paths resolve links and relative parts, so another spelling of the program's own
    // path still matches. On a mismatch the output strings stay untouched.
    if (!file.isEmpty()
        && QFileInfo(file).canonicalFilePath() != QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return false;
    versione = QStringLiteral(VORKAN_VERSIONE);
    build = QStringLiteral(VORKAN_BUILD);
    data = QStringLiteral(VORKAN_DATA_VERSIONE);
    return true;
}

QString TestoVersioneFile()
{
    return u"Versione "_qs + QStringLiteral(VORKAN_VERSIONE) + u" Build "_qs + QStringLiteral(VORKAN_BUILD) + u" del "_qs
        + QStringLiteral(VORKAN_DATA_VERSIONE);
}

QString GetTestoVersione(const QString &file)
{
    QString versione;
    QString data;
    if (!LeggiVersioneFile(file, versione, data))
        return {};
    return u"Versione "_qs + versione + u" del "_qs + data;
}

} // namespace vorkan::core
