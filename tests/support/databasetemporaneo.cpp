/*
 * Gives each test its own Firebird file in a temporary folder, created from a script or copied
 * from another file, and opens a data module on a given file while keeping the previous DM_Ostrel
 * to put back. SQL errors in a script become test failures instead of exceptions.
 */
#include "tests/support/databasetemporaneo.h"

#include "tests/support/attese.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace vorkan::test {

DatabaseTemporaneo::DatabaseTemporaneo(const QString &script)
{
    m_percorso = m_cartella.filePath(u"test.fdb"_qs);
    core::fb::ParametriConnessione p;
    p.database = m_percorso;
    p.forcedWrites = false;
    m_db.SetParametri(p);
    VORKAN_EXPECT_OK(m_db.Create());
    if (!script.isEmpty())
        Esegui(script);
}

DatabaseTemporaneo::DatabaseTemporaneo(const CopiaDi &copia)
{
    m_percorso = m_cartella.filePath(u"test.fdb"_qs);
    // When the copy fails the test is marked failed but not stopped, and m_db stays unopened.
    if (!QFile::copy(copia.origine, m_percorso)) {
        ADD_FAILURE() << "Impossibile copiare " << copia.origine.toStdString() << " in " << m_percorso.toStdString();
        return;
    }
    // QFile::copy() carries the permissions over, so the copy of a read-only file could not be
    // written without this.
    QFile::setPermissions(m_percorso, QFile::ReadOwner | QFile::WriteOwner);
    core::fb::ParametriConnessione p;
    p.database = m_percorso;
    m_db.SetParametri(p);
    VORKAN_EXPECT_OK(m_db.Open());
}

DatabaseTemporaneo::~DatabaseTemporaneo() { m_db.Close(); }

void DatabaseTemporaneo::Esegui(const QString &script)
{
    // The data module's kept statements would hide a schema change made here, or keep a
    // table from being dropped.
    if (core::DM_Ostrel && &core::DM_Ostrel->IBDB_Ostrel != &m_db)
        core::DM_Ostrel->IBDB_Ostrel.LiberaIstruzioni();
    for (const QString &istruzione : DividiScript(script)) {
        try {
            (void)m_db.Esegui(istruzione);
        } catch (const core::fb::Error &e) {
            // The loop goes on with the next statement, so one run can report several errors.
            ADD_FAILURE() << "SQL: " << istruzione.toStdString() << "\n" << e.messaggio().toStdString();
        }
    }
}

core::Valore DatabaseTemporaneo::Scalare(const QString &sql)
{
    const core::fb::ResultSet rs = m_db.Seleziona(sql);
    // A query without rows gives a default Valore.
    return rs.ContaRighe() && rs.ContaColonne() ? rs.valore(0, 0) : core::Valore();
}

qint64 DatabaseTemporaneo::Conta(const QString &tabella)
{
    return Scalare(u"SELECT COUNT(*) FROM "_qs + tabella).toInt64();
}

QString PercorsoArchivioModello() { return QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO); }

QString PercorsoSorgente(const QString &relativo) { return QString::fromUtf8(VORKAN_SOURCE_DIR "/") + relativo; }

ModuloDatiDiTest::ModuloDatiDiTest(const QString &percorso)
    : m_precedente(core::DM_Ostrel)
{
    // m_precedente has already taken the old pointer in the initialiser list.
    core::DM_Ostrel = nullptr;
    m_dm = std::make_unique<core::TDM_Ostrel>();
    core::fb::ParametriConnessione p;
    p.database = percorso;
    m_dm->IBDB_Ostrel.SetParametri(p);
    VORKAN_EXPECT_OK(m_dm->IBDB_Ostrel.Open());
}

ModuloDatiDiTest::~ModuloDatiDiTest()
{
    // The module goes first, so whatever its destructor does to DM_Ostrel, the restored pointer is
    // what remains.
    m_dm.reset();
    core::DM_Ostrel = m_precedente;
}

} // namespace vorkan::test
