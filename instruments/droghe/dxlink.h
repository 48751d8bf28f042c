#pragma once

// The GIMA DxLink drug-test reader of the visit window, through its own SQLite database:
// the employee inserted as a donor, the scan of the visit's day read back into the substance
// grid, the visit time and result, and DxLink's newest report filed.

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_DxLinkEsp and I_DxLinkImp.
void EsportaDxLink(forms::TF_Visita &finestra);
void ImportaDxLink(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
