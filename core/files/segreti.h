#pragma once

#include "core/base/esito.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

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

// A secret kept as a registry value, encrypted with the key file. When it is missing (or
// not made with this key) and a request is given, the request's non-empty answer is stored
// and returned; nullopt when it is still missing.
using RichiestaSegreto = std::function<std::optional<QString>()>;
std::optional<QString> LeggiSegretoRegistro(const QString &chiave, const RichiestaSegreto &richiesta = {});
// Stores the secret encrypted under that registry value, making the key file when it does
// not exist yet.
Esito ScriviSegretoRegistro(const QString &chiave, const QString &segreto);

// A column of the database that holds a secret under the installation's key, with the
// setting the user knows it by. perRiga names the rows of a table with one secret each.
struct ColonnaSegreta {
    const char16_t *tabella;
    const char16_t *colonna;
    const char16_t *impostazione;
    const char16_t *perRiga = nullptr;
};
// Every secret column: what the laptop copy blanks and a restored database is checked for.
std::span<const ColonnaSegreta> ColonneSegrete();
// The stop of a connection whose password, kept in that column of the list, this
// installation's key does not open.
QString MessaggioSegretoIlleggibile(const QString &tabella, const QString &colonna);

// A secret column of a record: the text the row holds and the clear text read from it.
// A stored text without the prefix comes from an older version: plain, or in the
// column's older form when one is given.
class Segreto
{
public:
    // The older form of a column: turns the stored text into the clear one.
    using FormaPrecedente = QString (*)(const QString &);

    Segreto() = default;
    // An encrypted text that this installation's key does not open reads as empty, and
    // is told apart from an empty one by IsIlleggibile.
    explicit Segreto(const QString &memorizzato, FormaPrecedente precedente = nullptr);
    // The state after a write that stored memorizzato for inChiaro.
    static Segreto Scritto(const QString &inChiaro, const QString &memorizzato);

    const QString &InChiaro() const { return m_inChiaro; }
    const QString &Memorizzato() const { return m_memorizzato; }
    bool IsCifrato() const { return m_cifrato; }
    // Stored, but not with this installation's key (another installation's, or none here).
    bool IsIlleggibile() const { return m_illeggibile; }
    bool IsCambiato(const QString &inChiaro) const { return inChiaro != m_inChiaro; }
    // The stored text serves that clear text as it is: unchanged, and protected or empty.
    bool PuoRestare(const QString &inChiaro) const;
    // The text to store for a clear text: empty for an empty one, otherwise encrypted;
    // nullopt without a usable key file.
    static std::optional<QString> DaMemorizzare(const QString &inChiaro);

private:
    QString m_memorizzato;
    QString m_inChiaro;
    bool m_cifrato = false;
    bool m_illeggibile = false;
};

} // namespace vorkan::core
