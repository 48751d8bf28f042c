#pragma once

// MIR Spiro and WinSpiroPro, through files in the program's folder (the registry values
// "Strumenti/PercorsoMirSpiro" and "Strumenti/PercorsoWinspiro"): the request "Patient.SRV"
// with the program started on it, and the results "Results.wsp" and the curve "FVC.jpg" read
// back into the spirometry page, with MIR's "SpiroResults.pdf" or WinSpiroPro's report of its
// PDF folder filed.

#include <QString>
#include <QStringList>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// The window's terminal-server client mode (the practice's designated database): both
// programs' folders are on the client's drive, "\\tsclient\C\MIR\...", and the programs
// are left to the companion there.
bool ModalitaTsclient(const forms::TF_Visita &finestra);

// The codes of the request: sex 2 (female) gives 1, any other 0; a smoker text beginning
// with "S" gives 1, any other 0; the ethnic group by its description ("Africano" 9,
// "Asiatico" 2, "Americano", "Caucasica" and "Europeo" 1, "Pacifico" 5, any other 0).
int SessoToCodiceMIR(int sesso);
int FumatoreToCodiceMIR(const QString &fumatore);
int GetRazzaMIR(const QString &descrizione);

// The program's folder from the registry value, with its first "C:\" read through the
// terminal-server client's drive when terSer; empty when the value is.
QString CartellaMirSpiro(const QString &registro, bool terSer);

// MIR Spiro's folder: the registry value as CartellaMirSpiro reads it, or without one the
// program's usual "C:\MIR\MIRSpiro\": with terSer on the terminal-server client's drive,
// otherwise "MIR/MIRSpiro/" in the user's data folder, where the other instruments' Windows
// data folders are read too.
QString CartellaProgrammaMirSpiro(const QString &registro, bool terSer);

// WinSpiroPro's folder from the registry value: with a PDF folder on the terminal-server
// client's drive the first "C:\" is read through that drive, or, without a value, the
// program's usual folder there.
QString CartellaWinSpiroPro(const QString &registro, const QString &cartellaPdf);

// Splits at the one-character separator, the last character always kept in the last piece.
QStringList SplitValueMIR(const QString &testo, QChar separatore);

// The request lines of the visit's employee ("[Identification]", "ID=VRKN<code>", ...).
QStringList RichiestaMIR(forms::TF_Visita &finestra);

// The result lines (tabs already made blanks) into the spirometry edits; the session time
// ("SESSIONTIME") is returned in ora, empty without one.
void CaricaValoriAVideoMIR(forms::TF_Visita &finestra, const QStringList &righe, QString &ora);

// The reopen form of a finished WinSpiroPro test: the identification lines, then the visit
// date and its stored time.
QStringList RiaperturaWinSpiroPro(forms::TF_Visita &finestra);

// WinSpiroPro's PDF of the employee in its folder, by the Daisy rule (CercaPdfDaisy); a file
// whose path does not also hold the first name is imported only when the user confirms it.
QString CercaPdfWinSpiroPro(const QString &cartella, const QString &cognome, const QString &nome, QStringList &righe);

// I_EspMirSpiro, I_ImpMirSpiro, I_EspWinSpiroPro, I_ImpWinSpiroPro and I_RiapriWinSpiroPro.
void EsportaMirSpiro(forms::TF_Visita &finestra);
void ImportaMirSpiro(forms::TF_Visita &finestra);
void EsportaWinSpiroPro(forms::TF_Visita &finestra);
void ImportaWinSpiroPro(forms::TF_Visita &finestra);
void RiapriWinSpiroPro(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
