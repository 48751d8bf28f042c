/*
 * Reads the tables of a SQLite file through the interfaces of the instrument database, and can
 * also build such a file from SQL statements. Esegui creates and fills the file and closes it
 * again; Apri then opens it read-only and hands the connection to a File object, which closes it
 * when destroyed. LeggiTabella turns a table into one map per row, and Valore picks the type of
 * each cell. Failures come back as text or as a failed result, without exceptions.
 */
#pragma once

// The tests' stand-in for an instrument's Access file: a SQLite file with the tables and
// column names of the real one, read the way the libmdb reader reads (every row of one
// table by column name, integers as integers, columns declared DATETIME as date-times).

#include "core/files/filedatabase.h"

#include <QDateTime>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

namespace vorkan::test {

class LettoreDatabaseSqlite final : public core::LettoreDatabaseStrumento
{
public:
    std::unique_ptr<core::DatabaseStrumento> Apri(const QString &file, QString &errore) override
    {
        // Checked first so that a missing file and a folder get this message instead of SQLite's
        // own.
        if (!QFileInfo(file).isFile()) {
            errore = u"Il file %1 non esiste."_qs.arg(file);
            return nullptr;
        }
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            errore = QString::fromUtf8(sqlite3_errmsg(db));
            // SQLite usually gives a handle even when opening fails. It holds the message, so the
            // text is copied first and the handle closed after.
            sqlite3_close(db);
            return nullptr;
        }
        return std::make_unique<File>(db);
    }

    // Runs the statements on the file, creating it; false with the message on stderr.
    static bool Esegui(const QString &file, const QString &sql)
    {
        sqlite3 *db = nullptr;
        bool ok = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK;
        char *errore = nullptr;
        // Skipped when the open failed, which leaves errore null; the message is then taken from
        // the connection.
        ok = ok && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &errore) == SQLITE_OK;
        if (!ok)
            fprintf(stderr, "%s\n", errore ? errore : sqlite3_errmsg(db));
        sqlite3_free(errore);
        sqlite3_close(db);
        return ok;
    }

private:
    struct File final : core::DatabaseStrumento {
        explicit File(sqlite3 *d)
            : db(d)
        { }
        // File is the sole owner of the connection, which is why copying is deleted: two copies
        // would close it twice.
        ~File() override { sqlite3_close(db); }
        File(const File &) = delete;
        File &operator=(const File &) = delete;

        core::Esito LeggiTabella(const QString &tabella, QList<QVariantMap> &righe) override
        {
            // Cleared before the query is prepared, so a missing table also leaves the list empty.
            righe.clear();
            sqlite3_stmt *st = nullptr;
            // The double quotes make the name an identifier, so a table name with spaces works.
            const QByteArray sql = "SELECT * FROM \"" + tabella.toUtf8() + "\"";
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
                return core::Esito::fallito(QString::fromUtf8(sqlite3_errmsg(db)));
            while (sqlite3_step(st) == SQLITE_ROW) {
                QVariantMap riga;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    riga.insert(QString::fromUtf8(sqlite3_column_name(st, c)), Valore(st, c));
                righe.append(riga);
            }
            sqlite3_finalize(st);
            return core::Esito::riuscito();
        }

        static QVariant Valore(sqlite3_stmt *st, int c)
        {
            const char *dichiarato = sqlite3_column_decltype(st, c);
            // The stored type of the cell decides first, the declared type of the column only for
            // text. A number in a DATETIME column stays a number, and a NULL there gives an empty
            // QVariant.
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_NULL:
                return {};
            case SQLITE_INTEGER:
                return qlonglong(sqlite3_column_int64(st, c));
            case SQLITE_FLOAT:
                return sqlite3_column_double(st, c);
            default: {
                const QString testo = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
                // The declared type must match exactly, capitals included. "2024-03-05 09:05:59"
                // becomes a date-time; text in another layout gives an invalid one.
                if (dichiarato && qstrcmp(dichiarato, "DATETIME") == 0)
                    return QDateTime::fromString(testo, u"yyyy-MM-dd HH:mm:ss"_qs);
                return testo;
            }
            }
        }

        sqlite3 *db;
    };
};

} // namespace vorkan::test
