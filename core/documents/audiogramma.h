#pragma once

#include <QByteArray>
#include <QString>

namespace vorkan::core {

// Draws the audiogram of one audiometry as a BMP picture. The audiogram renderer of the
// visit windows implements it around the audiometry record it is given.
class RendererAudiogramma
{
public:
    virtual ~RendererAudiogramma() = default;
    // The picture as BMP bytes; empty when it cannot be drawn.
    virtual QByteArray ImmagineBmp() = 0;
};

// Writes the renderer's picture to a new file of GetPercorsoImmagineAudiogramma(), so
// that two prints never share one, and returns its path; empty, with no file left
// behind, when nothing could be written. The caller deletes the file once used.
QString GeneraImmagineAudiogramma(RendererAudiogramma &renderer);

} // namespace vorkan::core
