#pragma once

// The filing of an audiometer's PDF report among the employee's documents, shared by the
// audiometer exchanges.

#include <QString>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// The employee's document folder, made when missing; empty once the failure is shown.
QString CartellaPdfAudiometria(forms::TF_Visita &finestra);
// Copies the report to destinazione (replacing it), protected under GEST_DOC_CRY, and
// shows the outcome: the copy's errors, or successo with the destination's name appended
// when conNome.
void CopiaPdfAudiometria(forms::TF_Visita &finestra, const QString &origine, QString destinazione,
                         const QString &successo, bool conNome);

} // namespace vorkan::instruments
