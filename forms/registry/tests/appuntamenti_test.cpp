/*
 * Tests the appointments list and its editor on a temporary archive holding two appointments of
 * the same day. The editor is either filled and confirmed directly, to check its messages, or
 * opened from the list's buttons and answered by a callback armed beforehand. Results are read
 * from the grid's model, from the recorded messages and from the table itself.
 */
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_gestioneappuntamenti.h"
#include "forms/registry/tests/righe.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class FinestraAppuntamenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The database reads a slashed date as month/day/year, so '03/02/2026' is 2 March and the
        // grid shows 02/03/2026. The lower code has the later time, so a list ordered by code
        // instead of time would fail the first test.
        t.Esegui(uR"SQL(
INSERT INTO APPUNTAMENTI (COD_APP, DAT_APP, ORA_APP, DESCRIZ) VALUES (1, '03/02/2026', '10:30', 'Sopralluogo Edile');
INSERT INTO APPUNTAMENTI (COD_APP, DAT_APP, ORA_APP, DESCRIZ) VALUES (2, '03/02/2026', '08:15', 'Visite Alfa');
)SQL"_qs);
    }
    std::unique_ptr<TF_GestioneAppuntamenti> Lista()
    {
        auto f = std::make_unique<TF_GestioneAppuntamenti>(db());
        EXPECT_TRUE(f->Carica());
        return f;
    }
    // The editor's faults for a date, a time and a description.
    QStringList Controlla(const QString &data, const QString &ora, const QString &descrizione)
    {
        // Each call clears the earlier messages and builds a new editor on code 0, so accepted
        // values add a row to the table.
        messaggi.Pulisci();
        TF_GestioneAppuntamentiSingolo e(0, db());
        e.MLDTE_DataApp->SetText(data);
        e.ME_OraApp->setText(ora);
        e.MLE_Descrizione->setText(descrizione);
        e.I_ConfermaClick();
        return messaggi.Testi();
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraAppuntamenti, ListsByDateAndTime)
{
    auto f = Lista();
    ASSERT_EQ(f->Modello->rowCount(), 2);
    EXPECT_EQ(f->Modello->Testo(0, 0), u"02/03/2026"_qs);
    EXPECT_EQ(f->Modello->Testo(0, 1), u"08:15"_qs);
    EXPECT_EQ(f->Modello->Testo(1, 2), u"Sopralluogo Edile"_qs);
}

TEST_F(FinestraAppuntamenti, TheTimeAndTheDateAreChecked)
{
    const QString nonCorretta = u"Ora non impostata correttamente.\r\n"_qs;
    EXPECT_EQ(Controlla(u"05/03/2026"_qs, u"24:00"_qs, u"x"_qs), QStringList{nonCorretta});
    EXPECT_EQ(Controlla(u"05/03/2026"_qs, u"12:60"_qs, u"x"_qs), QStringList{nonCorretta});
    // Hour and minute need two digits each: "9:5" is refused, "09:05" passes below.
    EXPECT_EQ(Controlla(u"05/03/2026"_qs, u"9:5"_qs, u"x"_qs), QStringList{nonCorretta});
    EXPECT_EQ(Controlla(u"05/03/2026"_qs, QString(), u"x"_qs), QStringList{u"Ora non impostata.\r\n"_qs});
    // Several faults come as one message, a line for each, the date before the description.
    EXPECT_EQ(Controlla(QString(), u"09:05"_qs, QString()),
              QStringList{u"Data non impostata.\r\nDescrizione non impostata.\r\n"_qs});
    // The five refused attempts stored nothing.
    EXPECT_EQ(t.Conta(u"APPUNTAMENTI"_qs), 2);
    EXPECT_TRUE(Controlla(u"05/03/2026"_qs, u"09:05"_qs, u"Visite Beta"_qs).isEmpty());
    EXPECT_TRUE(Controlla(u"05/03/2026"_qs, u"23:59"_qs, u"Visite Gamma"_qs).isEmpty());
    EXPECT_EQ(test::Righe(t, u"SELECT ORA_APP, DESCRIZ FROM APPUNTAMENTI WHERE COD_APP > 2 ORDER BY COD_APP"_qs),
              u"09:05,Visite Beta;23:59,Visite Gamma"_qs);
}

TEST_F(FinestraAppuntamenti, NewAndEditSelectTheirRowAndAFailedSaveKeepsTheEditor)
{
    // The trigger looks at updates alone: adding "Primo" goes through, while changing a
    // description to "no" fails. SET TERM lets the trigger's body contain semicolons.
    t.Esegui(u"CREATE EXCEPTION NO_APP 'appuntamento bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER APP_BLOCCO FOR APPUNTAMENTI BEFORE UPDATE AS BEGIN IF (NEW.DESCRIZ = 'no') THEN "
             "EXCEPTION NO_APP; END^"_qs);
    auto f = Lista();
    {
        // Armed before the click, because the modal editor opens and closes inside PSB_NuovoClick.
        const auto timer = test::QuandoModale([](QWidget *w) {
            if (auto *e = qobject_cast<TF_GestioneAppuntamentiSingolo *>(w)) {
                e->MLDTE_DataApp->SetText(u"01/01/2026"_qs);
                e->ME_OraApp->setText(u"07:00"_qs);
                e->MLE_Descrizione->setText(u"Primo"_qs);
                e->I_Conferma->click();
            }
        });
        f->PSB_NuovoClick();
    }
    ASSERT_EQ(f->Modello->rowCount(), 3);
    // 1 January comes before the two appointments of 2 March, so the new row is the first: the
    // selection follows the appointment and not the end of the list.
    EXPECT_EQ(f->Griglia->currentIndex().row(), 0);
    EXPECT_EQ(f->Modello->Testo(0, 2), u"Primo"_qs);

    // Row 2 is now the appointment of 10:30, after "Primo" and the one of 08:15.
    f->Griglia->setCurrentIndex(f->Modello->index(2, 0));
    int volte = 0;
    QString descrizione;
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *e = qobject_cast<TF_GestioneAppuntamentiSingolo *>(w);
            if (!e)
                return;
            // The callback runs again when the editor is still there after the failed save; the
            // second time it notes the text kept and cancels.
            if (volte++ == 0) {
                EXPECT_EQ(e->ME_OraApp->text(), u"10:30"_qs);
                e->MLE_Descrizione->setText(u"no"_qs);
                e->I_ConfermaClick();
            } else {
                descrizione = e->MLE_Descrizione->text();
                e->I_AnnullaClick();
            }
        });
        f->PSB_ModificaClick();
    }
    EXPECT_EQ(descrizione, u"no"_qs);
    ASSERT_EQ(messaggi.Testi(),
              QStringList{u"Sono occorsi errori durante l'inserimento / aggiornamento del record nel database."_qs});
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.contains(u"appuntamento bloccato"_qs));
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM APPUNTAMENTI WHERE COD_APP = 1"_qs).toString(), u"Sopralluogo Edile"_qs);
}

TEST_F(FinestraAppuntamenti, DeleteAsksItsQuestion)
{
    auto f = Lista();
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato selezionato un appuntamento valido."_qs});

    messaggi.Pulisci();
    f->Griglia->setCurrentIndex(f->Modello->index(1, 0));
    messaggi.ImpostaRisposta(core::mbNo);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sei sicuro di voler cancellare l'appuntamento corrente?"_qs});
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, (QList<int>{core::mbNo, core::mbSi}));
    EXPECT_EQ(t.Conta(u"APPUNTAMENTI"_qs), 2);

    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    f->PSB_CancellaClick();
    // Message 0 is the question, message 1 the outcome.
    EXPECT_EQ(messaggi.Testi().value(1), u"Cancellazione avvenuta con successo."_qs);
    // Row 1 was the 10:30 appointment with code 1, so code 2 remains.
    EXPECT_EQ(test::Righe(t, u"SELECT COD_APP FROM APPUNTAMENTI"_qs), u"2"_qs);
    EXPECT_EQ(f->Modello->rowCount(), 1);
    EXPECT_EQ(f->Griglia->currentIndex().row(), 0);
}

} // namespace
