#pragma once

#include "core/base/esito.h"

#include <QByteArray>
#include <QList>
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

// Every file entry of the archive, in index order. The message names the file.
Esito LeggiVociZip(const QString &file, QList<VoceZip> &voci);
// Writes the entries in order as a new archive over file; libzip writes a temporary
// file beside it and renames it over the target only when complete, so a failure
// leaves an old target as it was. With primaNonCompressa the first entry is stored.
// livello is the deflate level from 1 to 9; 0 leaves libzip's own (9).
Esito ScriviVociZip(const QString &file, const QList<VoceZip> &voci, bool primaNonCompressa = false, int livello = 0);

// The SHA-256 of the file's bytes; nullopt when it cannot be read.
std::optional<QByteArray> ImprontaSha256File(const QString &file);
// Reads entry indice decrypted with the password (none when empty) and hands its bytes to
// scrivi; false on any error of the archive (wrong password, damaged data, failed
// integrity check) or when scrivi refuses.
bool LeggiVoceZip(zip_t *z, zip_uint64_t indice, const QByteArray &password,
                  const std::function<bool(const char *, qint64)> &scrivi, QString &errore);
// True when the archive passes libzip's consistency check, holds the one entry nomeVoce
// and that entry reads back, with the password, to the SHA-256 hash.
bool VerificaZipFile(const QString &archivio, const QString &nomeVoce, const QByteArray &password,
                     const QByteArray &hash);
// A new archive over archivio holding the file as its one entry nomeVoce, deflated and,
// with a password, encrypted with AES-256; progresso (when given) gets the percentage
// written while libzip writes the archive.
Esito ComprimiFileZip(const QString &file, const QString &archivio, const QString &nomeVoce,
                      const QByteArray &password, const std::function<void(int)> &progresso = {});

} // namespace vorkan::core
