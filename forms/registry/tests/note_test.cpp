/*
 * Drives the note editor and the note list against a test archive, while a recorder collects the
 * message boxes and supplies the answers to them. Before each test the archive holds exactly one
 * note, code 1 of type S, so the tests can predict the next code and the one listed row. Results
 * are checked first in the widgets or the recorded texts, then in NOTE_GENERICHE itself.
 */
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_gestionenote.h"
#include "forms/registry/tests/righe.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class FinestraNote : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The template's own inspection texts go: the codes below are the test's.
        t.Esegui(u"DELETE FROM NOTE_GENERICHE"_qs);
        t.Esegui(
            u"INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT, NOTE) VALUES (1, 'S', 'Cantiere', 'Testo');"_qs);
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraNote, ANoteNeedsItsTypeWhichAStoredNoteKeeps)
{
    {
        TF_GestioneNoteSingolo e(0, db());
        EXPECT_TRUE(e.MLCB_Tipologia->isEnabled());
        // Index 0 counts as no type. The confirm reports it together with the empty content in one
        // message, although a name is given.
        e.MLCB_Tipologia->setCurrentIndex(0);
        e.MLE_Nome->setText(u"Officina"_qs);
        e.I_ConfermaClick();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Tipologia non impostata.\r\nContenuto non impostato.\r\n"_qs});
        messaggi.Pulisci();
        e.MLCB_Tipologia->setCurrentIndex(1);
        e.MLM_Contenuto->setPlainText(u"Ambienti rumorosi"_qs);
        e.I_ConfermaClick();
        EXPECT_TRUE(messaggi.Testi().isEmpty());
        // The refused confirm used up no code: the stored note has 1, so this one gets 2.
        EXPECT_EQ(e.Codice(), 2);
    }
    EXPECT_EQ(test::Righe(t, u"SELECT TIP_NOT, NOM_NOT, NOTE FROM NOTE_GENERICHE WHERE COD_NOT = 2"_qs),
              u"S,Officina,Ambienti rumorosi"_qs);

    TF_GestioneNoteSingolo stored(1, db());
    EXPECT_FALSE(stored.MLCB_Tipologia->isEnabled());
    EXPECT_EQ(stored.MLCB_Tipologia->currentText(), u"Sopralluoghi"_qs);
    EXPECT_EQ(stored.MLM_Contenuto->toPlainText(), u"Testo"_qs);
}

TEST_F(FinestraNote, ListShowsTheTypeAndDeleteAsksItsQuestion)
{
    TF_GestioneNote f(db());
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.Modello->Testo(0, 0), u"Sopralluoghi"_qs);
    EXPECT_EQ(f.Modello->Testo(0, 1), u"Cantiere"_qs);
    f.Griglia->setCurrentIndex(f.Modello->index(0, 0));
    // The answer must be set before the click, because the question is put and answered inside
    // PSB_CancellaClick.
    messaggi.ImpostaRisposta(core::mbSi);
    f.PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Sei sicuro di voler cancellare la nota corrente?"_qs,
                           u"Cancellazione avvenuta con successo."_qs}));
    EXPECT_EQ(t.Conta(u"NOTE_GENERICHE"_qs), 0);
    EXPECT_EQ(f.Modello->rowCount(), 0);
}

} // namespace
