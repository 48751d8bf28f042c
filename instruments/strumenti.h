#pragma once

// What every instrument exchange shares: the start of the instrument's program and the
// filing of its report in the employee's documents.

#include "core/documents/percorsidocumenti.h"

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

// What a document not filed ends with, before the path of the instrument's file, which
// stays where it was.
inline const QString MessaggioRefertoNonArchiviato =
    u"Il referto non è stato archiviato, il file originale è rimasto in : "_qs;

// The document folder of the visit's employee, made when missing, for an import that will
// file a document: asked before the import changes anything. A folder that cannot be built
// is shown (forms::MessaggioCartellaNonDisponibile, the reason as details, and with origine
// the MessaggioRefertoNonArchiviato line naming it) and comes back not ok.
[[nodiscard]] core::EsitoPercorso CartellaPdfDipendente(forms::TF_Visita &finestra, const QString &origine = {});

// Copies the report to destinazione, replacing a file of that name, and protects the copy
// when proteggi (GEST_DOC_CRY): destinazione then names the archive. A destination that is
// not an absolute path inside cartella (the employee's folder) is refused. False, with the
// error lines in errori, when the copy or the protection failed: a copy that could not be
// protected is removed. The instrument's file is never touched.
[[nodiscard]] bool ArchiviaReferto(const QString &origine, QString &destinazione, const QString &cartella, bool proteggi,
                                   QStringList &errori);

// The text of a report not filed: the error lines, then MessaggioRefertoNonArchiviato and
// the instrument's file.
QString TestoRefertoNonArchiviato(const QString &origine, const QStringList &errori);

// Files an instrument's PDF (ArchiviaReferto) with its messages: successo, or the error
// lines with TestoRefertoNonArchiviato. True when filed.
bool CopiaPdfStrumento(const QString &origine, QString destinazione, const QString &cartella, bool proteggi,
                       const QString &successo);

// What an import that picks the employee's report by name says when he has no surname or
// no first name.
inline const QString MessaggioDipendenteSenzaNome =
    u"Cognome o nome del dipendente non impostato: impossibile individuare il referto."_qs;

// Whether the file's name (never its folders) holds the surname and the first name, each as
// a whole word (not next to a letter or a digit), in the letter case given. False when
// either is empty.
bool IsFileDelDipendente(const QString &file, const QString &cognome, const QString &nome,
                         Qt::CaseSensitivity maiuscole);

} // namespace vorkan::instruments
