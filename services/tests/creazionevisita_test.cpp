/*
 * Checks that creating a visit and the extra write a caller hangs on it succeed or fail as one.
 * The fixture seeds a company, an employee and an exam type, then loads the customisation
 * settings, which live outside the fixture and so are cleared after each test. One test follows
 * the success path; the other makes first the visit and then the caller's callback fail, and
 * counts the visits left behind.
 */
#include "services/creazionevisita.h"

#include "core/db/database.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/tabellabloccata.h"

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// Employee 10 of company 1 and an exam type without modules.
class CreazioneVisita : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'Alfa', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI MARIO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9301, 'ESAMI', 25, 'ECG', 'S');
)SQL"_qs);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    void TearDown() override { test::SvuotaPersonalizzazioni(); }

    static records::ParametriNuovaVisita Parametri()
    {
        records::ParametriNuovaVisita p;
        p.codiceAzienda = 1;
        p.codiceDipendente = 10;
        p.codiceEsame = 25;
        p.codiceScadenza = 1;
        p.dataVisita = QDate(2024, 3, 15);
        p.descrizioneEsame = u"ECG"_qs;
        p.dottore = u"Dott. Pinna"_qs;
        return p;
    }
    qint64 Visite() { return t.Conta(u"VISITE WHERE COD_DIP = 10"_qs); }
};

TEST_F(CreazioneVisita, TheVisitAndTheCallersAdditionAreStoredTogether)
{
    int dato = 0;
    int codice = -1;
    const core::Esito e = services::CreaNuovaVisita(Parametri(), true, codice, db(), [&](int nuovo) {
        dato = nuovo;
        return core::Esito::riuscito();
    });
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_GT(codice, 0);
    EXPECT_EQ(dato, codice);
    EXPECT_EQ(t.Conta(u"VISITE WHERE COD_VIS = %1 AND COD_DIP = 10"_qs.arg(codice)), 1);
}

TEST_F(CreazioneVisita, AFailureAtAnyStepWritesNothing)
{
    struct Caso {
        const char *caso;
        bool bloccaVisite;
        bool aggiuntaFallisce;
        QString motivo;
    };
    const Caso casi[] = {
        {"the visit refused", true, false, u"riga bloccata"_qs},
        {"the addition fails", false, true, u"collegamento non scritto"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // The lock lasts for its own case only; both cases share one archive, and the second needs
        // the insert to succeed.
        if (c.bloccaVisite)
            test::BloccaTabella(t, u"VISITE"_qs);
        bool aggiunta = false;
        // -1 rather than 0, so the 0 expected below must have been written by the failed call.
        int codice = -1;
        const core::Esito e = services::CreaNuovaVisita(Parametri(), false, codice, db(), [&](int) {
            aggiunta = true;
            return c.aggiuntaFallisce ? core::Esito::fallito(u"collegamento non scritto"_qs) : core::Esito::riuscito();
        });
        EXPECT_FALSE(e);
        EXPECT_TRUE(e.messaggio.contains(c.motivo)) << e.messaggio.toStdString();
        EXPECT_EQ(codice, 0);
        // With VISITE locked the callback is not reached; in the second case it runs, its failure
        // comes back as the result, and the visit written just before is gone.
        EXPECT_EQ(aggiunta, c.aggiuntaFallisce) << "the addition runs only after the visit is written";
        EXPECT_EQ(Visite(), 0);
        if (c.bloccaVisite)
            test::SbloccaTabella(t, u"VISITE"_qs);
    }
}

} // namespace
