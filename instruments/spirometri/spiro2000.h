#pragma once

// Spiro2000, through its Access database (PATH_SPIRO2000) read by the instrument-database
// layer: the employee looked up as a patient, the test of the visit's day read back into the
// spirometry page and its outcome, and Spiro2000's PDF report filed.

#include <QString>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// The insert's codes: sex 1 gives maschio, 2 femmina, any other 0; the ethnic group by its
// description ("Africano" 10, "Asiatico" 2, "Caucasica" and "Europeo" 3, "Pacifico" 7, any
// other 0); the reference set by name (0 for an unknown one).
int CodiceSessoSpiro2000(int sesso, int maschio, int femmina);
int GetRazzaSpiro2000(const QString &descrizione);
int GetRefSetIdSpiro2000(const QString &nome);
// The outcome words of a VentilationFunction code; 0 reads "nei limiti della norma" for the
// practice that asked for it (corvasi), else "normale"; an unknown code gives none.
QString DescrizioneEsitoSpiro2000(int codice, bool corvasi);

// I_EspSpiro2000 and I_ImpSpiro2000.
void EsportaSpiro2000(forms::TF_Visita &finestra);
void ImportaSpiro2000(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
