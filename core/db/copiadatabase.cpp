#include "core/db/copiadatabase.h"

#include "core/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorkan::core {

namespace {

// The database's file name in capitals with its ".FDB" turned into estensione.
QString FileBackup(const QString &cartellaPrivata, const QString &database, const QString &estensione = u".FBK"_qs)
{
    QString nome = QFileInfo(database).fileName().toUpper();
    if (const qsizetype i = nome.indexOf(u".FDB"_qs); i >= 0)
        nome.replace(i, 4, estensione);
    else
        nome += estensione;
    return QDir(cartellaPrivata).filePath(nome);
}

// The embedded engine's service manager, under the account of the office connection.
fb::ParametriServizio Embedded(const fb::ParametriConnessione &p)
{
    fb::ParametriServizio s;
    s.utente = p.utente.isEmpty() ? u"SYSDBA"_qs : p.utente;
    return s;
}

// True when the database is already in the engine's backup mode (or leaving it): the page
// copy would be refused, and the engine's refusal is not a clean one.
bool InModalitaBackup(const fb::ParametriConnessione &origine)
{
    Database db;
    db.SetParametri(origine);
    if (!db.Open())
        return false;
    try {
        return db.Seleziona(ComandoSql(u"SELECT MON$BACKUP_STATE FROM MON$DATABASE"_qs)).valore(0, 0).toInt64() != 0;
    } catch (const fb::Error &) {
        // Unread: the page copy is tried, and a refusal of it falls back to backup and restore.
        return false;
    }
}

} // namespace

Esito ValidaDatabaseLocale(const QString &file)
{
    const QString nome = QFileInfo(file).fileName();
    try {
        const QStringList errori = fb::ValidaConServizio({}, file);
        if (errori.isEmpty())
            return Esito::riuscito();
        return Esito::fallito(u"Il database "_qs + nome + u" non è valido: "_qs + errori.join(u'\n'));
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Il database "_qs + nome + u" non è valido: "_qs + e.messaggio());
    }
}

Esito CopiaDatabaseConServizi(const fb::ParametriConnessione &origine, const QString &destinazione,
                              const QString &cartellaPrivata, const fb::RigaServizio &riga)
{
    QString percorso;
    const fb::ParametriServizio servizio = fb::ServizioDellaConnessione(origine, &percorso);
    if (!QDir().mkpath(cartellaPrivata))
        return Esito::fallito(u"Impossibile creare la cartella "_qs + cartellaPrivata);
    const QString fbk = FileBackup(cartellaPrivata, percorso);
    QFile::remove(fbk);
    try {
        if (servizio.host.isEmpty())
            fb::BackupConServizio(servizio, percorso, fbk, riga);
        else
            fb::BackupInFlusso(servizio, percorso, fbk);
    } catch (const fb::Error &e) {
        QFile::remove(fbk);
        return Esito::fallito(u"Backup del database non riuscito"_qs, e.messaggio());
    }
    try {
        fb::RestoreConServizio(Embedded(origine), fbk, destinazione, true, riga);
    } catch (const fb::Error &e) {
        QFile::remove(fbk);
        return Esito::fallito(u"Ripristino del database non riuscito"_qs, e.messaggio());
    }
    QFile::remove(fbk);
    return ValidaDatabaseLocale(destinazione);
}

Esito CopiaDatabaseFisica(const fb::ParametriConnessione &origine, const QString &destinazione,
                          const QString &cartellaPrivata, const fb::RigaServizio &riga)
{
    QString percorso;
    const fb::ParametriServizio servizio = fb::ServizioDellaConnessione(origine, &percorso);
    // A server would write the page copy on its own disk, out of this user's reach.
    if (!servizio.host.isEmpty())
        return CopiaDatabaseConServizi(origine, destinazione, cartellaPrivata, riga);
    if (!QDir().mkpath(cartellaPrivata))
        return Esito::fallito(u"Impossibile creare la cartella "_qs + cartellaPrivata);
    if (InModalitaBackup(origine)) {
        if (riga)
            riga(u"Il database è già in backup mode: copia con backup e ripristino"_qs);
        return CopiaDatabaseConServizi(origine, destinazione, cartellaPrivata, riga);
    }
    const QString pagine = FileBackup(cartellaPrivata, percorso, u".NBK"_qs);
    QFile::remove(pagine);
    QFile::remove(destinazione);
    try {
        fb::BackupFisicoConServizio(servizio, percorso, pagine, riga);
    } catch (const fb::Error &e) {
        // The page copy needs the engine's difference file beside the database, a folder
        // this user may not write: the backup and restore needs nothing there.
        QFile::remove(pagine);
        if (riga)
            riga(e.messaggio());
        return CopiaDatabaseConServizi(origine, destinazione, cartellaPrivata, riga);
    }
    try {
        fb::RipristinoFisicoConServizio(Embedded(origine), pagine, destinazione, riga);
    } catch (const fb::Error &e) {
        QFile::remove(pagine);
        QFile::remove(destinazione);
        return Esito::fallito(u"Ripristino del database non riuscito"_qs, e.messaggio());
    }
    QFile::remove(pagine);
    return ValidaDatabaseLocale(destinazione);
}

Esito ScrittureForzateLocali(const QString &file, bool forzate)
{
    fb::ParametriConnessione p;
    p.database = file;
    try {
        fb::ScrittureForzateConServizio(Embedded(p), file, forzate);
        return Esito::riuscito();
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Impossibile impostare le scritture forzate del database "_qs + QFileInfo(file).fileName(),
                              e.messaggio());
    }
}

Esito CompattaDatabaseLocale(const QString &file, const QString &cartellaPrivata)
{
    // The restore goes to a second file first: a failure leaves the original as it was.
    const QString nuovo = QDir(cartellaPrivata).filePath(u"compattato_"_qs + QFileInfo(file).fileName());
    fb::ParametriConnessione p;
    p.database = file;
    Esito esito = Esito::riuscito();
    if (!QDir().mkpath(cartellaPrivata))
        esito = Esito::fallito(u"Impossibile creare la cartella "_qs + cartellaPrivata);
    try {
        if (esito)
            fb::BackupERestoreInFlusso(Embedded(p), file, nuovo, true);
    } catch (const fb::Error &e) {
        esito = Esito::fallito(u"Backup e ripristino del database non riusciti"_qs, e.messaggio());
    }
    if (esito)
        esito = ValidaDatabaseLocale(nuovo);
    if (!esito) {
        QFile::remove(nuovo);
        return esito;
    }
    // Beside the original first, so that the last step is a rename within one folder.
    const QString accanto = file + u".nuovo"_qs;
    QFile::remove(accanto);
    const bool pronto = QFile::rename(nuovo, accanto) || QFile::copy(nuovo, accanto);
    QFile::remove(nuovo);
    if (!pronto || !QFile::remove(file) || !QFile::rename(accanto, file)) {
        QFile::remove(accanto);
        return Esito::fallito(u"Impossibile sostituire il file "_qs + file);
    }
    return Esito::riuscito();
}

} // namespace vorkan::core
