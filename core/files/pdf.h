#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::core {

// Joins the PDFs in list order into destinazione (replaced); true when saved.
bool UnisciPdf(const QStringList &file, const QString &destinazione, QString *errore = nullptr);

// Writes sorgente encrypted (AES-256) with the owner password to destinazione (replaced;
// the same file may be given): it opens without a password and may be printed and copied
// from, but not edited, annotated, filled in or reassembled without the owner password
// (AES-256 leaves assistive tools free whatever is asked). A blank password is refused.
// On failure destinazione is left as it was.
bool ProteggiPdf(const QString &sorgente, const QString &destinazione, const QString &passwordProprietario,
                 QString *errore = nullptr);

// The owner password of the PDFs made by the PDF printer mode: an installation secret kept
// encrypted with the key file (registry value PasswordProprietarioPdf). Empty when none is
// set; nullopt when one is stored that this installation's key does not open.
std::optional<QString> GetPasswordProprietarioPdf();
// Stores the password encrypted, making the key file when needed; an empty one removes it.
Esito ImpostaPasswordProprietarioPdf(const QString &password);

} // namespace vorkan::core
