#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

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

// A database file of an instrument's own program (the practice's Access audiometry file),
// opened read-only: a table is read whole, each row by column name; the caller filters.
class DatabaseStrumento
{
public:
    virtual ~DatabaseStrumento() = default;
    // Every row of the table; a table that cannot be read fails with the reason.
    [[nodiscard]] virtual Esito LeggiTabella(const QString &tabella, QList<QVariantMap> &righe) = 0;
};

// Opens instrument database files; the instrument layer installs the real one.
class LettoreDatabaseStrumento
{
public:
    virtual ~LettoreDatabaseStrumento() = default;
    // The file opened read-only; nullptr, with the reason in errore, when it cannot be.
    virtual std::unique_ptr<DatabaseStrumento> Apri(const QString &file, QString &errore) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraLettoreDatabaseStrumento(LettoreDatabaseStrumento *implementazione);
// The installed implementation, or nullptr when none is.
LettoreDatabaseStrumento *GetLettoreDatabaseStrumento();
// The file opened by the installed reader; without one nullptr, with "Funzione non
// disponibile su questa piattaforma: Microsoft Access." in errore.
std::unique_ptr<DatabaseStrumento> ApriDatabaseStrumento(const QString &file, QString &errore);

} // namespace vorkan::core
