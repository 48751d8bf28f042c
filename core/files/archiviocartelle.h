#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The archives of installations (backups, the portable copy and the transfers back): files
// stored with their paths relative to the installation's root, written by libzip, reopened
// and checked before they count, and cut into raw parts where a size cap asks for it.
namespace vorkan::core {

// One file to archive and its name inside the archive ('/'-separated, relative).
struct VoceArchivio {
    QString file;
    QString nome;
    bool operator==(const VoceArchivio &) const = default;
};

// The file as an entry named by its path relative to root; an empty name when the file does
// not lie under root.
VoceArchivio VoceDaRoot(const QString &root, const QString &file);
// Every file under cartella (recursively, in name order), named relative to root.
QList<VoceArchivio> VociCartella(const QString &root, const QString &cartella);

// "ATTENZIONE! La compressione non è stato completata correttamente." + line break +
// "Controllare lo spazio su libero disco.": the archive could not be written whole.
QString MessaggioArchivioIncompleto();

// Writes the entries as a new archive over archivio; files already compressed (images,
// archives, media) are stored as they are. progresso gets the percentage written. libzip
// writes a temporary file beside the archive and renames it only when whole: a failure (a
// full disk) leaves no archive and returns MessaggioArchivioIncompleto with libzip's text.
Esito ScriviArchivio(const QString &archivio, const QList<VoceArchivio> &voci,
                     const std::function<void(int)> &progresso = {});
// Reopens the archive and checks that it holds exactly these entries and that every one
// reads back with its CRC.
Esito VerificaArchivio(const QString &archivio, const QList<VoceArchivio> &voci);

// Cuts the archive into raw parts of at most dimensione bytes, named after the archive
// without ".zip" plus ".001", ".002", ...; the whole archive is removed once the parts are
// written. The parts' paths in order.
Esito DividiInParti(const QString &archivio, qint64 dimensione, QStringList &parti);
// The parts of a set from one of them (a name holding ".0", as "X.001" or "X.zip.001").
QStringList PartiDellInsieme(const QString &parte);
// Joins the parts in order into destinazione.
Esito RiunisciParti(const QStringList &parti, const QString &destinazione);

} // namespace vorkan::core
