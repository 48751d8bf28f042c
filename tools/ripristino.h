#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The restore of an installation's archive (a backup, or the office's portable copy on the
// laptop) into its folders: extracted aside, checked, and only then moved into place.
namespace vorkan::tools {

// The file name split as the restore reads it: with ".zip" the base is the name without
// every ".zip"; otherwise, for a raw part such as ".001", without its extension.
struct NomeArchivio {
    QString base;
    QString estensione;
};
NomeArchivio DividiNomeArchivio(const QString &file);

// The date of a backup from the last eight characters of the base, as ddmmyyyy; none when
// they are not one.
std::optional<QDate> DataDelBackup(const QString &base);

// Whether the chosen archive's folder holds a later backup of the same database (the base
// without its "_ddmmyyyy") with the same extension. Names without a date take no part;
// "_FISSO_TO_PORTATILE" archives are never compared unless ancheVersoPortatile.
bool EsistonoBackupPiuRecenti(const QString &file, bool ancheVersoPortatile = false);

// The name of the archive's first entry under "database/", empty when none.
QString NomeDatabaseInArchivio(const QString &archivio);

struct EsitoRipristino {
    core::Esito esito;
    // The files put in place, relative to the destination.
    QStringList file;
};

// Extracts the archive (or the raw part set it belongs to) into destinazione, the
// installation's root. Every entry must lie under one of the installation's folders or be
// its logo file; every database in it must pass the engine's validation; otherwise
// nothing is written.
EsitoRipristino Ripristina(const QString &archivio, const QString &destinazione,
                           const std::function<void(int)> &progresso = {});

// The settings of a restored database whose passwords were saved under another
// installation's key, one line each ("Portale aziende - password di <n> aziende" for the
// companies); empty when this installation's key reads them all. The database is attached
// embedded with none of its database triggers run.
QStringList PasswordDiAltraInstallazione(const QString &fileDatabase);
// The warning for the databases among the restored files, empty when there is none to give.
QString AvvisoPasswordRipristinate(const QString &destinazione, const QStringList &file);

// The check of the version file extracted in import mode: empty when it matches the
// program's own, else the warning and its details.
struct AvvisoVersione {
    QString messaggio;
    QString dettagli;
};
AvvisoVersione ControllaVersione(const QString &fileVersione, const QString &versioneLocale);

} // namespace vorkan::tools
