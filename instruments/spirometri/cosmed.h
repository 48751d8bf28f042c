#pragma once

// The Cosmed lung-function suite, through GDT files in the shared folder PATH_COSMED: the
// request "COSMXXXX.GDT" with the visit's employee, the result "XXXXCOSM.GDT" read back into
// the spirometry edits, the visit's notes and outcome, its PDF report filed.

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_EspPTFSuite and I_ImpPTFSuite.
void EsportaPTFSuite(forms::TF_Visita &finestra);
void ImportaPTFSuite(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
