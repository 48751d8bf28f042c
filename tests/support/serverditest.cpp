/*
 * Reads the test server's host, password and folder from the environment and builds connection
 * parameters from them; if any of the three is unset or empty, there is no server.
 */
#include "tests/support/serverditest.h"

#include <QDir>

namespace vorkan::test {

core::fb::ParametriConnessione ServerDiTest::Parametri(const QString &nomeFile) const
{
    core::fb::ParametriConnessione p;
    // Host host/port, folder /dir and file a.fdb give host/port:/dir/a.fdb.
    p.database = host + u':' + QDir(cartella).filePath(nomeFile);
    p.utente = u"SYSDBA"_qs;
    p.password = password;
    p.forcedWrites = false;
    return p;
}

std::optional<ServerDiTest> TrovaServerDiTest()
{
    const QString host = qEnvironmentVariable("VORKAN_TEST_FB_SERVER");
    const QString password = qEnvironmentVariable("VORKAN_TEST_FB_PASSWORD");
    const QString cartella = qEnvironmentVariable("VORKAN_TEST_FB_DIR");
    if (host.isEmpty() || password.isEmpty() || cartella.isEmpty())
        return std::nullopt;
    return ServerDiTest{host, password, cartella};
}

} // namespace vorkan::test
