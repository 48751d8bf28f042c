#pragma once

// AudioConsole's XML exchange: the DATA file that carries both the request
// (Patient_Data.xml) and the result (Data.xml), and the audiometry page's four commands
// around it (request, result, reopen, the chart saved as a bitmap).

#include "instruments/audiometri/datiaudioconsole.h"

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// Button2 ("Crea Audio"), Button3 ("Prendi Dati"), I_RiapriAudioConsole and Button1
// ("Save Graph to Bitmap").
void CreaAudioConsole(forms::TF_Visita &finestra);
void PrendiDatiAudioConsole(forms::TF_Visita &finestra);
void RiapriAudioConsole(forms::TF_Visita &finestra);
void SalvaGraficoAudioConsole(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
