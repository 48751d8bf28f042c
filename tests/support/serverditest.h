#pragma once

#include "core/db/fbclient.h"

#include <QString>

#include <optional>

namespace vorkan::test {

// The Firebird server that scripts/test-firebird-server started, found through
// VORKAN_TEST_FB_SERVER, VORKAN_TEST_FB_PASSWORD and VORKAN_TEST_FB_DIR.
struct ServerDiTest {
    QString host; // host/port
    QString password;
    QString cartella; // where the server may create databases

    // Connection parameters for a database file of the server's folder.
    core::fb::ParametriConnessione Parametri(const QString &nomeFile) const;
};

std::optional<ServerDiTest> TrovaServerDiTest();

} // namespace vorkan::test

// Skips the test when no server runs (fails it under CI=true), else binds `nome`.
#define VORKAN_RICHIEDI_SERVER(nome)                                                                                   \
    const auto nome##_opt = ::vorkan::test::TrovaServerDiTest();                                                       \
    if (!nome##_opt) {                                                                                                 \
        if (qgetenv("CI") == "true")                                                                                   \
            FAIL() << "Server Firebird di test assente: CI lo avvia con scripts/test-firebird-server";                 \
        GTEST_SKIP() << "Nessun server Firebird di test: avviarlo con "                                                \
                        "'eval \"$(scripts/test-firebird-server start)\"' prima di ctest";                             \
    }                                                                                                                  \
    const ::vorkan::test::ServerDiTest &nome = *nome##_opt
