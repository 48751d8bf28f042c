#pragma once

// The module windows' tests: a module print that records what it was given (the record's
// answers as they were when the print ran) and can fail, installed while it lives, with
// the messages recorded and the practice settings in memory.

#include "core/db/myrecord.h"
#include "forms/visit/stampamodulivisita.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>

#include <functional>
#include <gtest/gtest.h>

namespace vorkan::test {

class StampaModuliDiProva : public forms::StampaModuliVisita
{
public:
    StampaModuliDiProva() { forms::RegistraStampaModuliVisita(this); }
    ~StampaModuliDiProva() override { forms::RegistraStampaModuliVisita(nullptr); }

    core::Esito StampaModulo(const forms::RichiestaStampaModulo &r) override
    {
        documenti << r.tipoDocumento;
        richiesta = r;
        cursoreAttesa = QApplication::overrideCursor() != nullptr;
        if (leggi)
            letto = leggi(*r.record);
        return esito;
    }

    QList<int> documenti;
    forms::RichiestaStampaModulo richiesta;
    bool cursoreAttesa = false;
    std::function<QString(core::TMyRecord &)> leggi; // what the test reads of the record at print time
    QString letto;
    core::Esito esito = core::Esito::riuscito();
};

class ProvaModulo : public ::testing::Test
{
protected:
    ProvaModulo() { test::ImpostaPersonalizzazioniVuote(); }
    ~ProvaModulo() override { test::SvuotaPersonalizzazioni(); }
    static void ImpostaRisultatoDaConclusioni(bool acceso) { test::Personalizzazioni()->SetDEF_RIS_CON(acceso); }

    RegistratoreMessaggi messaggi;
};

} // namespace vorkan::test
