#pragma once

#include <QHash>
#include <QString>

namespace vorkan::records {
class TR_Personalizzazioni;
}

namespace vorkan::forms {

// Whether each instrument button of the visit's pages is shown, by its object name, from the
// settings (and whether the visit has the ECG module); buttons not named here keep their state.
[[nodiscard]] QHash<QString, bool> VisibilitaPulsantiStrumenti(const records::TR_Personalizzazioni &p, bool ecg);

} // namespace vorkan::forms
