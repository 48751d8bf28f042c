#pragma once

// The set-up of a user's installation, as the run command makes it before starting Vorkan
// from the build tree, and as the installed program makes it at each start: the user's
// root with its database and documents folders, the reference lists, the base schema and
// the default templates, and, while the database folder holds no archive, the demo archive.

#include "bench/generatore.h"

#include "core/base/esito.h"

#include <QString>

#include <optional>

namespace vorkan::bench {

// The root of the user's installation: <XDG data folder>/Orbeca/Vorkan/.
QString CartellaRootUtente();

// Makes the root's database folder and puts copies of the reference lists (dati) and of
// the base schema (schema) in its data/ and schema/base/, each replacing the copy there as
// a whole. While no settings file exists and the settings store names no root, points the
// store at them (Dir_DB, Dir_Root): the first read of the settings makes the file from them.
[[nodiscard]] core::Esito PreparaCartelleUtente(const QString &dati, const QString &schema);

// Puts a plain base template "documento_base.DOCX" in the templates folder when it has
// none, for an installation made without the shipped defaults; one already there is kept.
[[nodiscard]] core::Esito ScriviPrototipoBase(const QString &cartellaPrototipi);

// Copies into the root's "prototipi/" and "modulistica/" each shipped default of the
// template catalogue that they lack, from the same folders under predefiniti. A practice's
// own file is never replaced, nor shadowed: a DOC (XLS) of the same base name counts as the
// template. A folder that cannot be made or written: "Impossibile copiare i prototipi
// predefiniti nella cartella <folder>.", the files copied before it kept.
[[nodiscard]] core::Esito CopiaPrototipiPredefiniti(const QString &predefiniti, const QString &root);

// Whether the installation's database folder holds no archive yet (the settings are read,
// and made from the store when missing, as a first start does).
[[nodiscard]] core::Esito CartellaDatabaseVuota(bool &vuota);

// The set-up step's demo: when the installation's database folder holds no database file,
// makes the demo archive there (CreaArchivioDemo). `archivio` stays empty when a file was
// there already.
[[nodiscard]] core::Esito PreparaArchivioDemo(OpzioniGeneratore opzioni, std::optional<ArchivioGenerato> &archivio);

// Makes the demo archive in the database folder of the settings already read, as
// NomeArchivioDemo + ".fdb", part of the installation; a file of that name is left as it was.
[[nodiscard]] core::Esito CreaArchivioDemo(OpzioniGeneratore opzioni, std::optional<ArchivioGenerato> &archivio);

} // namespace vorkan::bench
