#include "core/ui/apritoredesktop.h"

#include "core/ui/registro.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vorkan::core {

namespace {

// Whether the desktop's settings name no program for the file's kind. The opener itself
// starts and reports success even then, so the question is asked first; with no xdg-mime
// to ask, the desktop is trusted.
bool NessunProgrammaPer(const QString &file)
{
    const QString xdgMime = QStandardPaths::findExecutable(u"xdg-mime"_qs);
    if (xdgMime.isEmpty())
        return false;
    const QString tipo = QMimeDatabase().mimeTypeForFile(file).name();
    if (tipo.isEmpty())
        return false;
    QProcess p;
    p.start(xdgMime, {u"query"_qs, u"default"_qs, tipo});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        return false;
    }
    return p.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

EsitoApertura ApritoreDesktop::Apri(const QString &fileOIndirizzo, const QString &tipoContenuto)
{
    // A path that exists is a file; anything else must be an address with a scheme.
    const bool file = QFileInfo::exists(fileOIndirizzo);
    const QUrl url = file ? QUrl::fromLocalFile(QFileInfo(fileOIndirizzo).absoluteFilePath())
                          : QUrl(fileOIndirizzo, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        qCWarning(registroUi).noquote() << "not opened, neither a file nor an address:" << fileOIndirizzo;
        return {};
    }
    if (file && QFileInfo(fileOIndirizzo).isFile() && NessunProgrammaPer(fileOIndirizzo)) {
        qCWarning(registroUi).noquote() << "not opened, no program for its kind:" << fileOIndirizzo;
        return {false, MotivoNessunProgramma(fileOIndirizzo)};
    }
    // The desktop chooses the program by the file's own type; the requested type is only
    // logged.
    if (!tipoContenuto.isEmpty())
        qCDebug(registroUi).noquote() << "opening" << fileOIndirizzo << "as" << tipoContenuto;
    return {QDesktopServices::openUrl(url), {}};
}

} // namespace vorkan::core
