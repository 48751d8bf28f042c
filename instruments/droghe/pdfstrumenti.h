#pragma once

// The MiniDrugScan and Daisy PDF imports of the visit window: the programs' PDFs of the
// visit's employee found in their folders and copied into the employee's documents.

#include <QDate>
#include <QString>
#include <QStringList>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_ImpMds and I_DaisyImpPdf.
void ImportaPdfMds(forms::TF_Visita &finestra);
void ImportaPdfDaisy(forms::TF_Visita &finestra);

// A MiniDrugScan name pattern with "cognome", "nome", "aaaa", "mm" and "gg" (exact case)
// replaced in one left-to-right pass over the pattern, so that a replaced value is never
// read again.
QString ComponiModelloMds(const QString &modello, const QString &cognome, const QString &nome, const QDate &data);

// The first file of the folder whose full path, upper-cased, holds the pattern upper-cased
// and whose extension is exactly ".pdf"; empty when there is none or the pattern is empty.
QString CercaPdfMds(const QString &cartella, const QString &modello);

// The employee's Daisy PDF of the folder: the files whose path holds the surname (any case),
// of those the ".pdf" ones made in the last 2 days; one is taken, several are offered in
// SelezionaFileDaElenco (the first ticked one). Empty, with the explaining lines appended to
// righe (none when the choice was cancelled), otherwise.
QString CercaPdfDaisy(const QString &cartella, const QString &cognome, QStringList &righe);

} // namespace vorkan::instruments
