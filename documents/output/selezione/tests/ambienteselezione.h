#pragma once

#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/output/email/tests/ambienteemail.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/serverpostaditest.h"

#include <QDir>

// The e-mail installation of the tests with the employees' folders inside their company's.
namespace vorkan::test {

class ProvaArchivioPosta : public ProvaEmail
{
protected:
    void SetUp() override
    {
        ProvaEmail::SetUp();
        personalizzazioni.PATH_DIP_IN_AZI = true;
        QDir().mkpath(core::CartellaAziende());
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S'"_qs);
    }
    void TearDown() override { shell::ImpostaReindirizzamentiPosta({}); }
    // The account, without TLS or login, leads to the plain server of the test.
    void PostaInChiaro(const ServerSmtpDiTest &server)
    {
        shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(server.Porta())});
        impostazioni.smtp.tipoAutenticazione = 0;
        impostazioni.smtp.usaSsl = false;
        impostazioni.smtp.log = false;
        Salva();
    }
    QString CartellaDipendente(int dipendente)
    {
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, dipendente, db());
        EXPECT_TRUE(p.ok) << qPrintable(p.errore);
        return p.percorso;
    }

    PersonalizzazioniDiProva personalizzazioni;
};

} // namespace vorkan::test
