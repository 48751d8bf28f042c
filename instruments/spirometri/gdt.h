#pragma once

// The GDT request of the visit window's employee; the file format itself is in filegdt.h.

#include "instruments/spirometri/filegdt.h"

#include <QString>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// The visit's employee, with the height and weight of the spirometry edits when they are
// filled, else those of the employee's latest medical visit ("0" without one).
PazienteGDT PazienteGDTVisita(forms::TF_Visita &finestra);

// Writes the patient record of the visit's employee to file, replacing it. False with the
// error's text when the file cannot be written.
[[nodiscard]] bool ScriviRecordGDT(const QString &tipoRecord, const QString &numeroPaziente, forms::TF_Visita &finestra,
                                   const QString &file, QString &errore);

} // namespace vorkan::instruments
