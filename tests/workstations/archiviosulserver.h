#pragma once

#include "core/db/database.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/serverditest.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace vorkan::test {

// A copy of the template database in the server's folder, removed at the end. It is
// reached through the server only: an embedded attachment to the same file would lock it.
class ArchivioSulServer
{
public:
    explicit ArchivioSulServer(const ServerDiTest &server)
        : m_file(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".fdb"_qs)
        , m_percorso(QDir(server.cartella).filePath(m_file))
    {
        if (!QFile::copy(PercorsoArchivioModello(), m_percorso))
            ADD_FAILURE() << "Impossibile copiare l'archivio modello in " << m_percorso.toStdString();
        QFile::setPermissions(m_percorso, QFile::ReadOwner | QFile::WriteOwner);
        m_db.SetParametri(server.Parametri(m_file));
        VORKAN_EXPECT_OK(m_db.Open());
    }
    ~ArchivioSulServer()
    {
        m_db.Close();
        QFile::remove(m_percorso);
    }
    const QString &file() const { return m_file; }
    core::Database &db() { return m_db; }
    qint64 Conta(const QString &sql) { return m_db.Seleziona(sql).valore(0, 0).toInt64(); }

private:
    QString m_file;
    QString m_percorso;
    core::Database m_db;
};

} // namespace vorkan::test
