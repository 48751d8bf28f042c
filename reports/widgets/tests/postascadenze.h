#pragma once

#include "core/files/cartelle.h"
#include "documents/output/email/tests/ambienteemail.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/serverpostaditest.h"

#include <QDir>

#include <gtest/gtest.h>

// The deadline windows' e-mail tests: the SMTP settings aimed at a test server on 127.0.0.1
// and the message files left behind.
namespace vorkan::test {

class ProvaEmailScadenze : public ProvaEmail
{
protected:
    void TearDown() override { shell::ImpostaReindirizzamentiPosta({}); }
    void Server(ServerSmtpDiTest &server)
    {
        ASSERT_TRUE(server.Avviato());
        shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(server.Porta())});
        impostazioni.smtp.porta = 2525;
        impostazioni.smtp.tipoAutenticazione = 0;
        impostazioni.smtp.usaSsl = false;
        impostazioni.smtp.log = false;
        Salva();
    }
    static QStringList FileMessaggio()
    {
        return QDir(core::GetCartellaTempWindows()).entryList({u"RichiestaPianificazione*"_qs}, QDir::Files);
    }
};

} // namespace vorkan::test
