/*
 * Tests the memo editor and the memo list on a temporary archive: which fields a memo needs, what
 * is stored once they are there, and that a print without an office suite ends in a message, with
 * no file made or opened.
 */
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_gestioneappunti.h"
#include "forms/registry/tests/righe.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class FinestraAppunti : public test::ProvaSuArchivio
{
protected:
    // The row count of 1 and the unconditional SELECT below need a table with nothing else in it.
    void SetUp() override { t.Esegui(u"DELETE FROM NOTE"_qs); }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraAppunti, AMemoNeedsDateNameAndDescription)
{
    {
        TF_GestioneAppuntiSingolo e(0, db());
        e.MLE_Nome->setText(u"Ordine"_qs);
        e.I_ConfermaClick();
        // The name is filled in, so the one message speaks of the other two fields.
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Data non impostata.\r\nDescrizione non impostata.\r\n"_qs});
        messaggi.Pulisci();
        e.MLDTE_DataApp->SetText(u"10/03/2026"_qs);
        e.MLE_Descrizione->setText(u"Guanti"_qs);
        e.M_Note->setPlainText(u"Cento paia"_qs);
        e.I_ConfermaClick();
        EXPECT_TRUE(messaggi.Testi().isEmpty());
        // The editor was built on code 0; a positive code shows that the insert handed the new one
        // back to it.
        EXPECT_GT(e.Codice(), 0);
    }
    TF_GestioneAppunti f(db());
    ASSERT_TRUE(f.Carica());
    ASSERT_EQ(f.Modello->rowCount(), 1);
    EXPECT_EQ(f.Modello->Testo(0, 0), u"10/03/2026"_qs);
    EXPECT_EQ(f.Modello->Testo(0, 1), u"Ordine"_qs);
    EXPECT_EQ(test::Righe(t, u"SELECT NOME, DESCRIZIONE, NOTE FROM NOTE"_qs), u"Ordine,Guanti,Cento paia"_qs);
}

TEST_F(FinestraAppunti, WithoutAnOfficeSuiteTheMemoPrintTellsWhereToSetIt)
{
    test::PersonalizzazioniDiProva impostazioni; // no office suite
    test::RegistratoreAperture aperture;
    // Listed before the print and compared afterwards, so files other tests left in the folder do
    // not matter.
    const QStringList prima = QDir(core::GetCartellaTemp()).entryList(QDir::Files);
    TF_GestioneAppuntiSingolo e(0, db());
    e.M_Note->setPlainText(u"Cento paia"_qs);
    e.SB_StampaClick();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Tipo Office non impostato controllare in Utilità -> Personalizzazioni -> Scheda 2."_qs});
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
    EXPECT_EQ(QDir(core::GetCartellaTemp()).entryList(QDir::Files), prima);
}

} // namespace
