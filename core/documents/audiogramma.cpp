#include "core/documents/audiogramma.h"

#include "core/documents/registro.h"
#include "core/files/cartelle.h"

#include <QSaveFile>

namespace vorkan::core {

QString GeneraImmagineAudiogramma(RendererAudiogramma &renderer)
{
    const QString percorso = GetPercorsoImmagineAudiogramma();
    const QByteArray bmp = renderer.ImmagineBmp();
    if (bmp.isEmpty() || !QDir().mkpath(QFileInfo(percorso).path()))
        return {};
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(bmp) != bmp.size() || !f.commit()) {
        qCWarning(registroDocumenti).noquote() << "audiogram not written:" << percorso << f.errorString();
        return {};
    }
    return percorso;
}

} // namespace vorkan::core
