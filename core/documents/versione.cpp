#include "core/documents/versione.h"

#include "vorkan_versione.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorkan::core {

bool LeggiVersioneFile(const QString &file, QString &versione, QString &data)
{
    if (!file.isEmpty()
        && QFileInfo(file).canonicalFilePath() != QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return false;
    versione = QStringLiteral(VORKAN_VERSIONE);
    data = QStringLiteral(VORKAN_DATA_VERSIONE);
    return true;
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
