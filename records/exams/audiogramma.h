#pragma once

#include <QString>

namespace vorkan::records {

class TR_Vis_Audio;

// Draws the audiogram of an audiometry into a picture file: the record layer only asks
// for it, the one renderer lives with the windows and is handed in by the caller.
class GeneratoreAudiogramma
{
public:
    virtual ~GeneratoreAudiogramma() = default;
    // The audiogram of the record written as a BMP at the path; false with the reason.
    virtual bool GeneraImmagineAudiogramma(const TR_Vis_Audio &audio, const QString &percorso, QString &errore) = 0;
};

} // namespace vorkan::records
