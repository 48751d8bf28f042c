#pragma once

#include <QString>

// The exchange with the device program of a terminal-server client: the last document
// opened is left in a shared folder with "ultimofile.xml" naming it and its owner, and
// the file signed there is taken back into the owner's document folder.
namespace vorkan::core {

class Database;

enum class TipologiaUltimoFile : int { Azienda = 1, Dipendente = 2, Visita = 3 };

// Writes cartella + "ultimofile.xml" (NomeFile, Tipologia, Codice), replacing any
// earlier one, and remembers what it wrote for the upload's check. nomeFile must be a
// bare file name.
[[nodiscard]] bool ScriviUltimoFile(const QString &nomeFile, TipologiaUltimoFile tipologia, qint64 codice,
                                    const QString &cartella);
// Moves the document that "ultimofile.xml" of PATH_WACOM_TER_SER names into its owner's
// document folder, journals it and removes both files from the shared folder; the
// outcome is shown. An owner other than the one last written here is asked for.
bool CaricaUltimoFile(Database *db = nullptr);

} // namespace vorkan::core
