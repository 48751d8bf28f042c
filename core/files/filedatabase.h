#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The practice database files of the installation and the companies of another
// database file (the portable copy, a backup).
namespace vorkan::core {

// A database file of the database folder: the name shown (without its extension) and
// the file's real name.
struct FileDatabase {
    QString nome;
    QString file;
};
// The "*.fdb" files of the database folder, whatever the case of the extension, by name.
QList<FileDatabase> ElencaFileDatabase();
// The real file name ("Studio.fdb") of the database shown as nome; empty when none exists.
QString GetNomeFileDatabase(const QString &nome);

struct AziendaDatabase {
    QString nome;
    int codice = 0;
};
// Opens the file with the data module's connection parameters and lists its companies.
// Fails with "File di database <file> non esiste.", "Impossibile connettersi al file di
// database <file>" or the database's own message.
Esito ElencoAziendeDatabase(const QString &file, QList<AziendaDatabase> &elenco);
// The companies of the file changed (or with departments, employees or visits changed)
// since MAX(DAT_EXP) of EXPORT.
Esito AziendeModificateDopoEsportazione(const QString &file, QList<AziendaDatabase> &elenco);

// Microsoft Access is not available here: both show and return "Funzione non disponibile
// su questa piattaforma: Microsoft Access.".
Esito ApriConnessioneAccess(const QString &file);
Esito ApriAudiometriaAccess(const QString &nominativo, const QDate &dataEsame);

} // namespace vorkan::core
