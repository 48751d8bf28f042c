#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace vorkan::core {

// Joins the PDFs in list order into destinazione (replaced); true when saved.
bool UnisciPdf(const QStringList &file, const QString &destinazione, QString *errore = nullptr);

// Whether qpdf opens the file as a PDF with at least one page: an empty, cut or foreign file
// named ".pdf" does not; errore then gets the reason.
bool IsPdfLeggibile(const QString &file, QString *errore = nullptr);

// Writes sorgente encrypted (AES-256) with the owner password to destinazione (replaced;
// the same file may be given): it opens without a password and may be printed and copied
// from, but not edited, annotated, filled in or reassembled without the owner password
// (AES-256 leaves assistive tools free whatever is asked). A blank password is refused.
// On failure destinazione is left as it was.
bool ProteggiPdf(const QString &sorgente, const QString &destinazione, const QString &passwordProprietario,
                 QString *errore = nullptr);

// Fills the text fields of the PDF form at file, each found by its full name ("a[0].b[0].c[0]"),
// with its value (the first value given for a name wins); other fields, and text fields of
// names not given, keep theirs. A name the form has no text field of is skipped with a line
// in avvisi. The XFA form goes, so that readers show the fields filled, and their appearances
// are generated. Saved in place; a file that is not a PDF, is encrypted or cannot be written
// gives false with the reason and is left as it was.
bool CompilaModuloPdf(const QString &file, const QList<std::pair<QString, QString>> &valori,
                      QString *errore = nullptr, QStringList *avvisi = nullptr);

// The owner password of the PDFs made by the PDF printer mode: an installation secret kept
// encrypted with the key file (registry value PasswordProprietarioPdf). Empty when none is
// set; nullopt when one is stored that this installation's key does not open.
std::optional<QString> GetPasswordProprietarioPdf();
// Stores the password encrypted, making the key file when needed; an empty one removes it.
Esito ImpostaPasswordProprietarioPdf(const QString &password);

} // namespace vorkan::core
