// The libmdb reader of the instruments' Access files. No Access file can be made here
// (libmdb only reads): a real one is read when VORKAN_CAMPIONE_MDB names it.
#include "instruments/audiometri/databaseaccess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// One reader object takes the five cases in turn, so a refusal must leave it able to judge the
// next file. Each case checks two results: a null database and the exact message with the path in
// it.
TEST(LettoreDatabaseAccess, FilesThatAreNotAccessFilesAreRefusedWithTheirName)
{
    QTemporaryDir cartella;
    // The QFile is local, so it is closed and its bytes are on disk by the time the caller gets
    // the path.
    const auto scrivi = [&](const char *nome, const QByteArray &dati) {
        QFile f(cartella.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return f.fileName();
    };
    struct Caso {
        const char *caso;
        QString file;
        QString errore;
    };
    // Only the name is built: the folder exists but nothing is written under this name.
    const QString mancante = cartella.filePath(u"Audiometria.mde"_qs);
    const QString testo = scrivi("testo.mdb", "Nominativo;Data esame\r\nROSSI MARIO;15/03/2024\r\n");
    const QString zeri = scrivi("zeri.mdb", QByteArray(4096, '\0'));
    const QString vuoto = scrivi("vuoto.mdb", {});
    // A folder shares the message of a missing file, so existing as a path is not enough.
    const Caso casi[] = {
        {"missing", mancante, u"Il file %1 non esiste."_qs.arg(mancante)},
        {"a folder", cartella.path(), u"Il file %1 non esiste."_qs.arg(cartella.path())},
        {"text", testo, u"Il file %1 non è un database di Access."_qs.arg(testo)},
        {"a page of zeros", zeri, u"Il file %1 non è un database di Access."_qs.arg(zeri)},
        {"empty", vuoto, u"Il file %1 non è un database di Access."_qs.arg(vuoto)},
    };
    instruments::LettoreDatabaseAccess lettore;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Declared inside the loop, so the message of an earlier case cannot satisfy a later one.
        QString errore;
        EXPECT_EQ(lettore.Apri(c.file, errore), nullptr);
        EXPECT_EQ(errore, c.errore);
    }
}

// VORKAN_CAMPIONE_MDB names an Access file, VORKAN_CAMPIONE_MDB_TABELLA one of its tables
// ("Audiometria" unless set).
TEST(LettoreDatabaseAccess, ReadsTheTablesOfARealAccessFile)
{
    // Unset and empty both give an empty string, and the test is skipped instead of failing.
    const QString file = qEnvironmentVariable("VORKAN_CAMPIONE_MDB");
    if (file.isEmpty())
        GTEST_SKIP() << "no Access file to read: set VORKAN_CAMPIONE_MDB to one (libmdb cannot write one)";
    const QString tabella = qEnvironmentVariable("VORKAN_CAMPIONE_MDB_TABELLA", u"Audiometria"_qs);
    instruments::LettoreDatabaseAccess lettore;
    QString errore;
    const std::unique_ptr<core::DatabaseStrumento> db = lettore.Apri(file, errore);
    ASSERT_NE(db, nullptr) << errore.toStdString();
    QList<QVariantMap> righe;
    const core::Esito letta = db->LeggiTabella(tabella, righe);
    ASSERT_TRUE(letta) << letta.messaggio.toStdString();
    // The table may have no rows; the rule checked is that a row returned has at least one column.
    for (const QVariantMap &r : std::as_const(righe))
        EXPECT_FALSE(r.isEmpty());
    // The same list is passed again: a failed read must leave it empty, not holding the rows of
    // the table read before.
    const core::Esito mancante = db->LeggiTabella(u"Tabella che non c'è"_qs, righe);
    EXPECT_FALSE(mancante);
    EXPECT_EQ(mancante.messaggio, u"Tabella Tabella che non c'è non trovata nel file %1."_qs.arg(file));
    EXPECT_TRUE(righe.isEmpty());
}

} // namespace
