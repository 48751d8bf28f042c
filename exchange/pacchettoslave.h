#pragma once

#include "core/files/segreti.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class GrigliaEsiti;
}

// The package a master hands a company over to a slave with: a password-protected ZIP
// archive holding the company exchange document, which the slave reads keeping the
// master's keys.
namespace vorkan::exchange {

// The registry value of the exchange password, the same on master and slave.
inline constexpr char16_t kChiaveArchivioScambio[] = u"ChiaveArchivioScambio";

// The exchange password, kept encrypted in the registry; asked through richiesta (and
// stored) when missing. nullopt when it is still missing.
std::optional<QString> GetChiaveArchivioScambio(const core::RichiestaSegreto &richiesta = {});

// The company's name cleaned for a file name, without dots, blanks as "_", then "_", the
// moment as "ddMMyyyy_hhmmss" and ".zip".
QString NomeArchivioSlave(const QString &nomeAzienda, const QDateTime &momento);

// Where the steps of a package go; each optional.
struct UscitePacchetto {
    records::GrigliaEsiti *griglia = nullptr;
    QStringList *log = nullptr;
    // The closing messages of the document's export and import.
    bool mostraMessaggio = false;
};

// Writes the company's exchange document (sub-records, sites, departments, employees and
// the code tables; no practice settings) into a private temporary folder and zips it as
// the archive's only entry, named like the archive with ".xml", with the classic ZIP
// password method that older programs read. The document goes with its folder in every
// case. False when the archive could not be written.
bool EsportaPacchettoSlave(int codiceAzienda, const QString &archivio, const QString &password,
                           const UscitePacchetto &uscite = {}, core::Database *db = nullptr);

// The outcome of reading a package.
struct EsitoPacchettoSlave {
    enum class Tipo {
        // The document was imported (errori may still hold the records that failed).
        Importato,
        // Nothing could be extracted: a wrong password, a damaged archive, an empty one.
        NessunFile,
        // No entry's name ends in ".xml".
        NessunXml,
        // The archive was refused as a whole (messaggio says why).
        Rifiutato,
    };
    Tipo tipo = Tipo::Importato;
    QString messaggio;
    // The key of the last company inserted; 0 when none.
    int codiceAzienda = 0;
};

// Extracts the archive, decrypted with the password (classic or AES), into a private
// temporary folder with EstraiZipSicuro and imports its first entry ending in ".xml" with
// ImportaAziendeXml keeping the document's keys; the generators it touched are raised
// above them. The extracted files go with the folder afterwards. An archive that fails
// the extraction writes nothing.
EsitoPacchettoSlave ImportaPacchettoSlave(const QString &archivio, const QString &password, QStringList &errori,
                                          const UscitePacchetto &uscite = {}, core::Database *db = nullptr);

} // namespace vorkan::exchange
