/*
 * Opens an Access file with libmdb and returns whole tables as rows of named, typed values.
 * Opening checks the file, loads the catalog and fixes the date format, then passes the handle to
 * an object that keeps it until destroyed. Reading a table binds one text buffer to each column,
 * and each fetched row is converted from those buffers by column type.
 */
#include "instruments/audiometri/databaseaccess.h"

#include "instruments/registro.h"

#include <QDateTime>
#include <QFileInfo>

#include <mdbtools.h>

#include <vector>

namespace vorkan::instruments {

namespace {

// libmdb writes dates in this form into the bound buffers.
constexpr const char *kFormatoData = "%Y-%m-%d %H:%M:%S";

// A bound value as the column's type: numbers as numbers, dates as date-times, texts as
// they are; an empty non-text value is a NULL.
QVariant ValoreMdb(const MdbColumn &colonna, const QByteArray &testo, const MdbHandle &mdb)
{
    // Texts and booleans are settled before the test for emptiness: an empty text stays an empty
    // string and an empty boolean is false, while an empty number or date becomes NULL.
    switch (colonna.col_type) {
    case MDB_TEXT:
    case MDB_MEMO:
        return QString::fromUtf8(testo);
    case MDB_BOOL:
        return testo == mdb.boolean_true_value || testo == "1";
    default:
        break;
    }
    if (testo.isEmpty())
        return {};
    switch (colonna.col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return testo.toLongLong();
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC:
        return testo.toDouble();
    case MDB_DATETIME:
        // This pattern must agree with kFormatoData, as in "2024-03-05 09:30:00"; if only one of
        // them changed, the dates would come out invalid.
        return QDateTime::fromString(QString::fromLatin1(testo), u"yyyy-MM-dd HH:mm:ss"_qs);
    default:
        return QString::fromUtf8(testo);
    }
}

class FileAccess final : public core::DatabaseStrumento
{
public:
    FileAccess(MdbHandle *mdb, QString file)
        : m_mdb(mdb)
        , m_file(std::move(file))
    { }
    ~FileAccess() override { mdb_close(m_mdb); }
    // The object owns the handle, and a copy would close it a second time.
    FileAccess(const FileAccess &) = delete;
    FileAccess &operator=(const FileAccess &) = delete;

    core::Esito LeggiTabella(const QString &tabella, QList<QVariantMap> &righe) override
    {
        // Cleared first, so a failed read never leaves rows of an earlier table.
        righe.clear();
        // libmdb takes the name as a writable char pointer, hence the local copy.
        QByteArray nome = tabella.toUtf8();
        MdbTableDef *t = mdb_read_table_by_name(m_mdb, nome.data(), MDB_TABLE);
        if (!t)
            return core::Esito::fallito(u"Tabella %1 non trovata nel file %2."_qs.arg(tabella, m_file));
        if (!mdb_read_columns(t)) {
            mdb_free_tabledef(t);
            return core::Esito::fallito(u"Colonne della tabella %1 non leggibili nel file %2."_qs.arg(tabella, m_file));
        }
        mdb_rewind_table(t);
        // One buffer per column, as large as the handle binds.
        const size_t dimensione = m_mdb->bind_size;
        // libmdb keeps the addresses bound below and writes to them at each fetch, so neither
        // vector may be resized until the last row is read.
        std::vector<std::vector<char>> buffer(t->num_cols, std::vector<char>(dimensione + 1, '\0'));
        std::vector<int> lunghezze(t->num_cols, 0);
        // libmdb numbers bound columns from 1, so index 0 is bound as column 1.
        for (unsigned int c = 0; c < t->num_cols; ++c)
            mdb_bind_column(t, int(c + 1), buffer[c].data(), &lunghezze[c]);
        while (mdb_fetch_row(t)) {
            QVariantMap riga;
            for (unsigned int c = 0; c < t->num_cols; ++c) {
                const auto *colonna = static_cast<const MdbColumn *>(g_ptr_array_index(t->columns, c));
                // The reported length is held within the buffer: with 1000 bytes bound, 1200 is
                // read as 1000 and a negative length as 0.
                const qsizetype n = qBound(qsizetype(0), qsizetype(lunghezze[c]), qsizetype(dimensione));
                riga.insert(QString::fromUtf8(colonna->name),
                            ValoreMdb(*colonna, QByteArray(buffer[c].data(), n), *m_mdb));
            }
            righe.append(riga);
        }
        mdb_free_tabledef(t);
        return core::Esito::riuscito();
    }

private:
    MdbHandle *m_mdb;
    QString m_file;
};

} // namespace

std::unique_ptr<core::DatabaseStrumento> LettoreDatabaseAccess::Apri(const QString &file, QString &errore)
{
    errore.clear();
    if (!QFileInfo(file).isFile()) {
        errore = u"Il file %1 non esiste."_qs.arg(file);
        return nullptr;
    }
    MdbHandle *mdb = mdb_open(QFile::encodeName(file).constData(), MDB_NOFLAGS);
    // Tables are found by name through the catalog, so it must be loaded here; a failure also
    // shows that the file is not a usable database. A handle already opened is closed before
    // leaving.
    if (!mdb || !mdb_read_catalog(mdb, MDB_ANY)) {
        if (mdb)
            mdb_close(mdb);
        qCWarning(registroStrumenti).noquote() << "not an Access file:" << file;
        errore = u"Il file %1 non è un database di Access."_qs.arg(file);
        return nullptr;
    }
    mdb_set_date_fmt(mdb, kFormatoData);
    return std::make_unique<FileAccess>(mdb, file);
}

} // namespace vorkan::instruments
