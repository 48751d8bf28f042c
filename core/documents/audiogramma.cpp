/*
 * Saves the renderer's BMP bytes under a fresh path and returns that path, or an empty string at
 * the first step that fails.
 */
#include "core/documents/audiogramma.h"

#include "core/documents/registro.h"
#include "core/files/cartelle.h"

#include <QSaveFile>

namespace vorkan::core {

QString GeneraImmagineAudiogramma(RendererAudiogramma &renderer)
{
    const QByteArray bmp = renderer.ImmagineBmp();
    if (bmp.isEmpty())
        return {};
    const QString percorso = GetPercorsoImmagineAudiogramma();
    if (percorso.isEmpty())
        return {};
    QSaveFile f(percorso);
    // QSaveFile writes to a temporary file, so percorso receives the picture only when commit()
    // succeeds.
    if (!f.open(QIODevice::WriteOnly) || f.write(bmp) != bmp.size() || !f.commit()) {
        qCWarning(registroDocumenti).noquote() << "audiogram not written:" << percorso << f.errorString();
        QFile::remove(percorso);
        return {};
    }
    return percorso;
}

} // namespace vorkan::core
