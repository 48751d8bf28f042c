#pragma once

// What every instrument exchange shares: the start of the instrument's program and the
// filing of its report in the employee's documents.

#include <QString>
#include <QStringList>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// Starts the program of a practice setting through core::AvviaProgrammaImpostato (with the
// installation's launcher, when set) and leaves it running. A failed start is shown with the
// program's path; false then.
bool AvviaProgrammaStrumento(const QString &programma, const QStringList &argomenti = {});

// Copies the report to destinazione, replacing a file of that name, and protects the copy
// when proteggi (GEST_DOC_CRY): destinazione then names the archive. False with the copy's
// error lines in errori when the copy failed; a protection that failed adds its line too
// and leaves the plain copy.
[[nodiscard]] bool ArchiviaReferto(const QString &origine, QString &destinazione, bool proteggi, QStringList &errori);

// The document folder of the visit's employee for an instrument's PDF, made when missing;
// empty after the message "Errori occorsi durante la creazione della cartella di destinazione
// del file pdf : " with the reason.
QString CartellaPdfDipendente(forms::TF_Visita &finestra);

// Files an instrument's PDF (ArchiviaReferto) with its messages: "Errori occorsi durante la
// copia del file pdf : " and the error lines, or successo (a failed protection as details).
void CopiaPdfStrumento(const QString &origine, QString destinazione, bool proteggi, const QString &successo);

} // namespace vorkan::instruments
