#pragma once

// MIR Spiro, through files in its own folder (the registry value "Strumenti/PercorsoMirSpiro"):
// the request "Patient.SRV" with the program started on it, and the results "Results.wsp",
// the curve "FVC.jpg" and the report "SpiroResults.pdf" read back into the spirometry page.

#include <QString>
#include <QStringList>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// The codes of the request: sex 2 (female) gives 1, any other 0; a smoker text beginning
// with "S" gives 1, any other 0; the ethnic group by its description ("Africano" 9,
// "Asiatico" 2, "Americano", "Caucasica" and "Europeo" 1, "Pacifico" 5, any other 0).
int SessoToCodiceMIR(int sesso);
int FumatoreToCodiceMIR(const QString &fumatore);
int GetRazzaMIR(const QString &descrizione);

// The program's folder from the registry value, with its first "C:\" read through the
// terminal-server client's drive when terSer; empty when the value is.
QString CartellaMirSpiro(const QString &registro, bool terSer);

// Splits at the one-character separator, the last character always kept in the last piece.
QStringList SplitValueMIR(const QString &testo, QChar separatore);

// The request lines of the visit's employee ("[Identification]", "ID=VRKN<code>", ...).
QStringList RichiestaMIR(forms::TF_Visita &finestra);

// The result lines (tabs already made blanks) into the spirometry edits; the session time
// ("SESSIONTIME") is returned in ora, empty without one.
void CaricaValoriAVideoMIR(forms::TF_Visita &finestra, const QStringList &righe, QString &ora);

// I_EspMirSpiro and I_ImpMirSpiro.
void EsportaMirSpiro(forms::TF_Visita &finestra);
void ImportaMirSpiro(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
