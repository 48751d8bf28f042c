#pragma once

#include "core/base/esito.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>

#include <zip.h>

#include <functional>
#include <memory>
#include <optional>

// The libzip helpers of the protected documents and of the office-document layer.
namespace vorkan::core {

struct ChiudiZip {
    void operator()(zip_t *z) const { zip_discard(z); }
};
// An open archive; dropped without writing unless zip_close took it.
using Zip = std::unique_ptr<zip_t, ChiudiZip>;

// libzip's text for an error code.
QString ErroreZip(int codice);
// Opens an archive with zip_open's flags; on failure null with the reason in errore.
Zip ApriZip(const QString &file, int modo, QString &errore);

// One entry of an archive held in memory.
struct VoceZip {
    QString nome;
    QByteArray dati;
};

// How ScriviVociZip encrypts the entries: no password, no encryption.
struct CifraturaZip {
    QByteArray password;
    // ZIP_EM_TRAD_PKWARE (what older programs read) or ZIP_EM_AES_256.
    zip_uint16_t metodo = ZIP_EM_AES_256;
};

struct LimitiEstrazione;

// Every file entry of the archive, in index order, decrypted with the password (classic
// or AES; none when empty). The message names the file. More entries or more bytes read
// than the caps allow fail with "contenuto oltre il limite ammesso", and no entry is kept.
Esito LeggiVociZip(const QString &file, QList<VoceZip> &voci, const QByteArray &password = {});
Esito LeggiVociZip(const QString &file, QList<VoceZip> &voci, const QByteArray &password,
                   const LimitiEstrazione &limiti);
// Writes the entries in order as a new archive over file; libzip writes a temporary
// file beside it and renames it over the target only when complete, so a failure
// leaves an old target as it was. With primaNonCompressa the first entry is stored.
// livello is the deflate level from 1 to 9; 0 leaves libzip's own (9).
Esito ScriviVociZip(const QString &file, const QList<VoceZip> &voci, bool primaNonCompressa = false, int livello = 0,
                    const CifraturaZip &cifratura = {});

// The SHA-256 of the file's bytes; nullopt when it cannot be read.
std::optional<QByteArray> ImprontaSha256File(const QString &file);
// Reads entry indice decrypted with the password (none when empty) and hands its bytes to
// scrivi; false on any error of the archive (wrong password, damaged data, failed
// integrity check, libzip's code in codice when given) or when scrivi refuses.
bool LeggiVoceZip(zip_t *z, zip_uint64_t indice, const QByteArray &password,
                  const std::function<bool(const char *, qint64)> &scrivi, QString &errore, int *codice = nullptr);
// True when the archive passes libzip's consistency check, holds the one entry nomeVoce
// and that entry reads back, with the password, to the SHA-256 hash.
bool VerificaZipFile(const QString &archivio, const QString &nomeVoce, const QByteArray &password,
                     const QByteArray &hash);
// Hands the percentage written to progresso while zip_close writes the archive; progresso
// must outlive the close.
void RegistraAvanzamentoZip(zip_t *z, const std::function<void(int)> &progresso);
// A new archive over archivio holding the file as its one entry nomeVoce, deflated and,
// with a password, encrypted with AES-256; progresso (when given) gets the percentage
// written while libzip writes the archive.
Esito ComprimiFileZip(const QString &file, const QString &archivio, const QString &nomeVoce,
                      const QByteArray &password, const std::function<void(int)> &progresso = {});

// The caps of one extraction: entries in the archive and bytes actually written.
struct LimitiEstrazione {
    qint64 voci = 0;
    qint64 byte = 0;
};
// The installation's caps: Archivi/VociMassime and Archivi/ByteMassimi of the settings
// file, each falling back to a default that a full backup of a practice fits in.
LimitiEstrazione LimitiEstrazioneInstallazione();

// For an archive read into memory (office packages, spreadsheets from outside):
// Archivi/VociMassimeInMemoria and Archivi/ByteMassimiInMemoria, by default 10,000 entries
// and 512 MiB.
LimitiEstrazione LimitiInMemoriaInstallazione();

// The outcome of EstraiZipSicuro; the kind lets a caller say a wrong password apart from a
// hostile archive.
struct EsitoEstrazione {
    enum class Tipo {
        Riuscita,
        // The archive cannot be opened or its directory read.
        ArchivioNonValido,
        // A name that could leave the destination, or a symbolic link.
        VoceNonAmmessa,
        // Too many entries or too many bytes.
        LimiteSuperato,
        // An entry that does not read back whole: wrong or missing password, bad CRC,
        // damaged data (erroreZip holds libzip's code).
        VoceIlleggibile,
        // The destination cannot be written.
        ScritturaFallita,
    };
    Tipo tipo = Tipo::Riuscita;
    QString messaggio;
    int erroreZip = 0;
    // The files extracted, relative to the destination with '/', in the archive's order.
    QStringList file;
    explicit operator bool() const { return tipo == Tipo::Riuscita; }
};

// Extracts every entry of the archive under the folder destinazione (created when
// missing), decrypting with the password (classic or AES; none when empty). Names have
// '\' read as '/'; absolute names, drive letters, empty names, control characters and ".."
// are refused with "Voce dell'archivio non ammessa: <name>", and so are symbolic links.
// Everything is written into a temporary folder beside the destination first and moved
// into place, replacing files of the same name, only when the whole archive passed: a
// refused, capped or unreadable archive leaves the destination as it was.
EsitoEstrazione EstraiZipSicuro(const QString &archivio, const QString &destinazione, const QByteArray &password,
                                const LimitiEstrazione &limiti = LimitiEstrazioneInstallazione());

} // namespace vorkan::core
