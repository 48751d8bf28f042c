#pragma once

// AudioConsole's database exchange: the employee looked up among AudioConsole's patients,
// the visit day's audiogram read back into the audiometry page, and AudioConsole's PDF
// report filed. The database is read through the instrument-database interface, one table
// at a time; the filters and the Patient-Audiogram join are done here. The AudioConsole
// code found lives on the window (property "CodiceAudioConsole").

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

class QLineEdit;

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_EspAudioConsole and I_ImpAudioConsole.
void EsportaAudioConsole(forms::TF_Visita &finestra);
void ImportaAudioConsole(forms::TF_Visita &finestra);
// The PDF pick-up that ends the import.
void ImportaPdfAudioConsole(forms::TF_Visita &finestra);

// A column of a row by name, whatever its letter case (Access ignores it).
QVariant ValoreColonna(const QVariantMap &riga, const QString &colonna);
// The threshold of the Audiogram row's column when its "_STATUS" column is 1, else empty
// (not measured).
QString SogliaDaAudiogram(const QVariantMap &audiogram, const QString &colonna);

// The patients of that name and birth date; the audiograms of those patients on that day.
QList<QVariantMap> PazientiAudioConsole(const QList<QVariantMap> &patient, const QString &cognome,
                                        const QString &nome, const QDate &nascita);
// The report of the patient of that code in AudioConsole's PDF folder: for the practice of
// IsClienteCorvasi <code>_<d-m-yyyy>.pdf; for every other one the first ".pdf" (exact case)
// whose path holds the code, made within 7 minutes of now. Empty when there is none, or
// no code (any report would match).
QString CercaPdfAudioConsole(const QString &cartella, const QString &codice, const QDate &oggi);
QList<QVariantMap> AudiogrammiDelGiorno(const QList<QVariantMap> &pazienti, const QList<QVariantMap> &audiogram,
                                        const QDate &giorno);

} // namespace vorkan::instruments
