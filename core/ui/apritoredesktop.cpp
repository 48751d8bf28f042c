#include "core/ui/apritoredesktop.h"

#include "core/ui/registro.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vorkan::core {

bool ApritoreDesktop::Apri(const QString &fileOIndirizzo, const QString &tipoContenuto)
{
    // A path that exists is a file; anything else must be an address with a scheme.
    const QUrl url = QFileInfo::exists(fileOIndirizzo) ? QUrl::fromLocalFile(QFileInfo(fileOIndirizzo).absoluteFilePath())
                                                       : QUrl(fileOIndirizzo, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        qCWarning(registroUi).noquote() << "not opened, neither a file nor an address:" << fileOIndirizzo;
        return false;
    }
    // The desktop chooses the program by the file's own type; the requested type is only
    // logged.
    if (!tipoContenuto.isEmpty())
        qCDebug(registroUi).noquote() << "opening" << fileOIndirizzo << "as" << tipoContenuto;
    return QDesktopServices::openUrl(url);
}

} // namespace vorkan::core
