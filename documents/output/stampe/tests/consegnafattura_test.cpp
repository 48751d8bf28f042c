/*
 * Checks that the invoice calls go through whatever implementation is registered: with none they
 * refuse and give the "not available" message, with one they return its answers. The registration
 * is shared state, so the test clears it at the end.
 */
#include "documents/output/stampe/consegnafattura.h"

#include "core/base/notificatore.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Answers as billing would: the dialog confirmed with number 8, the file named.
class ConsegnaRegistrata final : public ConsegnaFattura
{
public:
    bool ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &, SceltaStampaFattura &scelta,
                                    QWidget *) override
    {
        // 8 differs from the 3 the test starts with, so finding it proves that this override ran.
        // The flag depends on the company code, which shows that the argument arrived too.
        scelta.numero = 8;
        scelta.definitiva = azienda == 1;
        return true;
    }
    bool CreaFatturaElettronica(const records::TR_Azienda &, const services::reports::DatiFatturaElettronica &dati,
                                const QString &cartella, QString &file, QString &) override
    {
        // Joins both inputs, so "/tmp" and number 7 must give "/tmp/IT_7".
        file = cartella + u"/IT_"_qs + QString::number(dati.numero);
        return true;
    }
    // Needed only to complete the interface; no expectation here uses the frame.
    FrameFattura *CreaFrameFattura(QWidget *) override { return nullptr; }
};

} // namespace

TEST(ConsegnaFattura, UntilBillingIsInstalledTheCallsAreNotAvailable)
{
    // Has to exist before the first call, so that the message shown is recorded.
    test::RegistratoreMessaggi messaggi;
    records::TR_Stampe_Fattura_Opzioni opzioni;
    records::TR_Azienda azienda(core::tstrInsert);
    services::reports::DatiFatturaElettronica dati;
    dati.numero = 7;
    SceltaStampaFattura scelta;
    scelta.numero = 3;
    QString file, errore;
    EXPECT_FALSE(ApriStampaFatturaPrototipo(1, opzioni, scelta));
    // A refusal must leave the caller's choice as it was.
    EXPECT_EQ(scelta.numero, 3);
    EXPECT_EQ(messaggi.Testi(), QStringList{core::MessaggioFunzioneNonDisponibile});
    // Unlike the call above, this one hands its message back through errore.
    EXPECT_FALSE(CreaFatturaElettronica(azienda, dati, u"/tmp"_qs, file, errore));
    EXPECT_EQ(errore, core::MessaggioFunzioneNonDisponibile);

    ConsegnaRegistrata consegna;
    RegistraConsegnaFattura(&consegna);
    EXPECT_TRUE(ApriStampaFatturaPrototipo(1, opzioni, scelta));
    EXPECT_EQ(scelta.numero, 8);
    EXPECT_TRUE(scelta.definitiva);
    EXPECT_TRUE(CreaFatturaElettronica(azienda, dati, u"/tmp"_qs, file, errore));
    EXPECT_EQ(file, u"/tmp/IT_7"_qs);
    // The registry was given the address of a local object, so it is cleared before that object
    // goes out of scope.
    RegistraConsegnaFattura(nullptr);
    EXPECT_EQ(GetConsegnaFattura(), nullptr);
}
