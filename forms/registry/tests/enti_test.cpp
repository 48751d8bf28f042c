/*
 * Tests the list of bodies, split by kind, and the single editor used for both new and existing
 * ones. The fixture keeps one timer running for the whole test, and it answers each editor that
 * opens according to the text in descrizione: empty cancels, anything else is typed in and
 * confirmed. A test therefore sets descrizione before it calls a click handler, then checks the
 * table, the list, the editor titles and the recorded messages.
 */
#include "core/db/myrecord.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_ente_singolo.h"
#include "forms/registry/f_enti.h"
#include "forms/registry/tests/righe.h"
#include "records/company/enti.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class FinestraEnti : public test::ProvaSuArchivio
{
protected:
    // Kind 1 lists the rows with TIP_ENT 'AS' and kind 2 those with 'SE'. Body 101 is the one
    // named by a company (COD_ASL), so it cannot be deleted while that company exists.
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT, REF_ENT) VALUES (101, 'AS', 'ASL TO3', 'Collegno', 'TO', 'Via Martiri 3', 'Dr. Gallo');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (102, 'AS', 'ASL AL', 'Alessandria', 'AL', 'Via Venezia 6');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (103, 'SE', 'SERT Torino', 'Torino', 'TO', 'Via Nizza 1');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_ASL) VALUES (1, 'Edile Srl', 101);
)SQL"_qs);
        // The body's editor, filled as the user would (the text given as the description of a
        // new body and as the address) and confirmed; cancelled without a text.
        m_risposte = test::QuandoModale([this](QWidget *w) {
            // The timer fires for whatever dialog is active, and repeatedly for the same one. The
            // property marks an editor already answered, so it is filled in and its title noted
            // once.
            auto *d = qobject_cast<TF_Ente_Singolo *>(w);
            if (!d || d->property("risposto").toBool())
                return;
            d->setProperty("risposto", true);
            aperti << d->windowTitle();
            if (descrizione.isEmpty()) {
                d->reject();
                return;
            }
            // The description can be typed for a new body only; for a loaded one it is read-only,
            // and the text reaches the record through the address below.
            if (!d->MLE_Descrizione->isReadOnly())
                d->MLE_Descrizione->setText(descrizione);
            d->MLE_Comune->setText(u"Asti"_qs);
            d->MLE_Provincia->setText(u"AT"_qs);
            d->MLE_Indirizzo->setText(descrizione);
            d->I_Conferma->click();
            // Still visible means that the confirmation was refused. The failure is recorded and
            // the editor closed, or the click handler waiting on it would hang the test.
            if (d->isVisible()) {
                ADD_FAILURE() << "not confirmed";
                d->reject();
            }
        });
    }
    std::unique_ptr<TF_Enti> Lista(int tipo)
    {
        auto f = std::make_unique<TF_Enti>(tipo, db());
        EXPECT_TRUE(f->Carica());
        return f;
    }
    static QStringList Nomi(const TF_Enti &f)
    {
        QStringList nomi;
        for (int r = 0; r < f.Modello->rowCount(); ++r)
            nomi << f.Modello->Testo(r, 0);
        return nomi;
    }
    static void Seleziona(TF_Enti &f, const QString &nome)
    {
        f.Griglia->setCurrentIndex(f.Modello->index(int(Nomi(f).indexOf(nome)), 0));
    }
    QString descrizione; // typed in the editor
    QStringList aperti; // the editors' titles
    // Declared after the strings its callback uses, so it is destroyed before them.
    std::unique_ptr<QTimer> m_risposte;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraEnti, EachKindListsOnlyItsBodies)
{
    auto asl = Lista(1);
    EXPECT_EQ(asl->windowTitle(), u"Gestione Enti: ASL"_qs);
    EXPECT_EQ(Nomi(*asl), (QStringList{u"ASL AL"_qs, u"ASL TO3"_qs}));
    EXPECT_EQ(asl->Modello->Testo(1, 8), u"Dr. Gallo"_qs);
    // The code of the body travels with the name cell under UserRole, out of the user's sight.
    EXPECT_EQ(asl->Modello->Dato(1, 0, Qt::UserRole).toInt(), 101);
    auto sert = Lista(2);
    EXPECT_EQ(sert->windowTitle(), u"Gestione Enti: SERT"_qs);
    EXPECT_EQ(Nomi(*sert), QStringList{u"SERT Torino"_qs});

    // No body of the kind: the header and one empty row.
    t.Esegui(u"DELETE FROM ENTI WHERE TIP_ENT = 'SE'"_qs);
    EXPECT_EQ(Nomi(*Lista(2)), QStringList{QString()});
}

TEST_F(FinestraEnti, NewAndEditGoThroughTheOneEditor)
{
    auto sert = Lista(2);
    descrizione = u"SERT Asti"_qs;
    sert->PSB_NuovoClick();
    // The seeded codes start at 101, so the condition picks out the new row, whose code is below
    // 100. Its kind comes from the list it was created in.
    EXPECT_EQ(test::Righe(t, u"SELECT TIP_ENT, DES_ENT FROM ENTI WHERE COD_ENT < 100"_qs), u"SE,SERT Asti"_qs);
    EXPECT_EQ(Nomi(*sert), (QStringList{u"SERT Asti"_qs, u"SERT Torino"_qs}));
    // The new body sorts before the existing one, so the selection has moved to row 0 with it.
    EXPECT_EQ(sert->Griglia->currentIndex().row(), 0);

    Seleziona(*sert, u"SERT Torino"_qs);
    // A loaded body keeps its description: the address typed is saved and listed.
    descrizione = u"Via Nizza 9"_qs;
    sert->PSB_ModificaClick();
    EXPECT_EQ(test::Righe(t, u"SELECT DES_ENT, IND_ENT FROM ENTI WHERE COD_ENT = 103"_qs), u"SERT Torino,Via Nizza 9"_qs);
    EXPECT_EQ(sert->Modello->Testo(sert->Griglia->currentIndex().row(), 3), u"Via Nizza 9"_qs);
    // The title ends with the description of the loaded body, and with nothing for a new one.
    EXPECT_EQ(aperti, (QStringList{u"Gestione Ente: "_qs, u"Gestione Ente: SERT Torino"_qs}));

    // Cancelled: nothing changes; gone since listed: told.
    aperti.clear();
    descrizione.clear();
    sert->PSB_NuovoClick();
    // Three seeded rows and the one added above: the cancelled editor saved nothing.
    EXPECT_EQ(t.Conta(u"ENTI"_qs), 4);
    t.Esegui(u"DELETE FROM ENTI WHERE COD_ENT = 103"_qs);
    // The cancelled editor left the current row where it was, so this acts on the body just
    // deleted. The titles checked below hold the cancelled editor alone, so none was opened for
    // the missing body.
    sert->PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Ente non trovato."_qs});
    EXPECT_EQ(aperti, QStringList{u"Gestione Ente: "_qs});
}

TEST_F(FinestraEnti, DeleteAsksAndRefusesABodyInUse)
{
    auto asl = Lista(1);
    messaggi.ImpostaRisposta(core::mbSi);
    Seleziona(*asl, u"ASL TO3"_qs);
    asl->PSB_CancellaClick();
    // The question and then the refusal, whose details name the company using the body. ASSERT,
    // because both are read by index.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Testi()[0], u"Sei sicuro di voler cancellare il record corrente?"_qs);
    EXPECT_EQ(messaggi.Messaggi()[1].dettagli, u"Edile Srl"_qs);
    EXPECT_EQ(t.Conta(u"ENTI"_qs), 3);

    messaggi.Pulisci();
    Seleziona(*asl, u"ASL AL"_qs);
    asl->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi().value(1), u"Cancellazione avvenuta con successo"_qs);
    EXPECT_EQ(Nomi(*asl), QStringList{u"ASL TO3"_qs});

    // A failed delete is told and keeps the row.
    t.Esegui(u"CREATE EXCEPTION NO_ENTE 'ente bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER ENTE_BLOCCO FOR ENTI BEFORE DELETE AS BEGIN EXCEPTION NO_ENTE; END^"_qs);
    // With the company gone the body is no longer in use, so the deletion gets past that check and
    // reaches the trigger.
    t.Esegui(u"DELETE FROM AZIENDE"_qs);
    auto altra = Lista(1);
    messaggi.Pulisci();
    Seleziona(*altra, u"ASL TO3"_qs);
    altra->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi().value(1), u"Errore durante la cancellazione del record."_qs);
    // The row must stay listed, since it is still in the table.
    EXPECT_EQ(Nomi(*altra), QStringList{u"ASL TO3"_qs});
}

} // namespace
