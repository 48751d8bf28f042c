#pragma once

// The GIMA DxLink drug-test reader of the visit window, through its own SQLite database:
// the employee inserted as a donor, the scan of the visit's day read back into the substance
// grid, the visit time and result, and DxLink's newest report filed.

#include <QString>

namespace vorkan::forms {
class TF_Visita;
}
namespace vorkan::records {
class TR_Personalizzazioni;
}

namespace vorkan::instruments {

// I_DxLinkEsp and I_DxLinkImp.
void EsportaDxLink(forms::TF_Visita &finestra);
void ImportaDxLink(forms::TF_Visita &finestra);
// PATH_DB_DXL, or the generic data folder + "DxLINK/Scans.db" when it is empty.
QString PercorsoDatabaseDxLink(const records::TR_Personalizzazioni &impostazioni);

} // namespace vorkan::instruments
