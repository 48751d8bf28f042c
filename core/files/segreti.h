#pragma once

#include "core/base/esito.h"

#include <QString>

#include <optional>

// Secrets that must be recovered are kept encrypted (AES-256-GCM) with the key of the
// installation's key file: 32 random bytes in a file of mode 0600, whose path is the
// registry value File_Chiave (by default "Vorkan.key" beside the settings file).
// Workstations that share a database use a copy of the same file.
namespace vorkan::core {

QString GetPercorsoFileChiave();
// Makes the key file when it does not exist yet and records its path.
Esito CreaFileChiave();
// The secret as "aesgcm1:" + Base64 of nonce, cipher text and tag; nullopt without a
// usable key file.
std::optional<QString> CifraSegreto(const QString &segreto);
// nullopt when the key file is missing or the text was not made with its key.
std::optional<QString> DecifraSegreto(const QString &cifrato);

} // namespace vorkan::core
