#pragma once

// The Diana drug-test exchange of the visit window: the request file and the program's start,
// then the clinical document (HL7 CDA) it returns into the substance grid, and its PDF filed
// among the employee's documents. The file names of the last request live on the window.

#include "instruments/droghe/documentoclinicodiana.h"

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_EspDiana and I_ImpDiana.
void EsportaDiana(forms::TF_Visita &finestra);
void ImportaDiana(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
