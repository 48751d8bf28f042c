/*
 * Drives the address book window against a temporary database holding two companies and checks
 * three results: the RUBRICA table, the grid and the recorded messages. A test first calls Carica
 * to fill the grid, then calls the click handlers directly. A handler that opens a modal dialog
 * blocks, so the timer that answers it is created beforehand.
 */
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_gestionerubrica.h"
#include "forms/registry/tests/righe.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class FinestraRubrica : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Zeta has the lower code but sorts after Alfa, so finding Alfa in row 0 proves that the
        // grid is ordered by name and not by code.
        t.Esegui(u"INSERT INTO RUBRICA (COD_RUB, NOMINATIVO, TELEFONO) VALUES (1, 'Zeta Srl', '011 1');\n"
                 "INSERT INTO RUBRICA (COD_RUB, NOMINATIVO, TELEFONO) VALUES (2, 'Alfa Spa', '011 2');"_qs);
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraRubrica, NewEntriesAreCheckedSavedAndSelectedByName)
{
    TF_GestioneRubrica f(db());
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.Modello->Testo(0, 0), u"Alfa Spa"_qs);
    EXPECT_EQ(f.Modello->Testo(0, 1), u"011 2"_qs);
    int volte = 0;
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *e = qobject_cast<TF_GestioneRubricaSingolo *>(w);
            if (!e)
                return;
            // The first pass confirms a form without a name, which gives the one expected message,
            // then fills it in. Any later pass goes straight to the confirm button.
            if (volte++ == 0) {
                e->I_ConfermaClick();
                e->Campo(u"MLE_Azienda"_qs)->setText(u"Media Snc"_qs);
                e->Campo(u"MLE_Email"_qs)->setText(u"info@media.it"_qs);
            }
            e->I_Conferma->click();
        });
        f.PSB_NuovoClick();
    }
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Azienda non impostata.\r\n"_qs});
    EXPECT_EQ(test::Righe(t, u"SELECT NOMINATIVO, EMAIL FROM RUBRICA WHERE COD_RUB = 3"_qs),
              u"Media Snc,info@media.it"_qs);
    EXPECT_EQ(f.Modello->Testo(f.Griglia->currentIndex().row(), 0), u"Media Snc"_qs);
}

TEST_F(FinestraRubrica, DeleteAsksItsQuestionThenSelectsTheFirstRow)
{
    TF_GestioneRubrica f(db());
    ASSERT_TRUE(f.Carica());
    f.PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stata selezionata un'azienda valida."_qs});
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    // Row 1 is Zeta in name order, so Alfa is the company that must remain.
    f.Griglia->setCurrentIndex(f.Modello->index(1, 0));
    f.PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Sei sicuro di voler cancellare l'azienda corrente dalla rubrica?"_qs,
                           u"Cancellazione avvenuta con successo."_qs}));
    EXPECT_EQ(test::Righe(t, u"SELECT NOMINATIVO FROM RUBRICA"_qs), u"Alfa Spa"_qs);
    EXPECT_EQ(f.Griglia->currentIndex().row(), 0);
}

} // namespace
