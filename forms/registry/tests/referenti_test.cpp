/*
 * Checks the contacts window on a temporary database: listing, creating, editing and deleting.
 * Each test loads the window with Lista(), picks a row by name with Seleziona() and calls the
 * button handlers. The editor opens as a modal window inside those handlers, so a timer made by
 * Compila() beforehand fills and confirms it. Results are read in three places: the recorded
 * messages, the table REFERENTI and the window's model.
 */
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_referenti.h"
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

// Contact 1 is used by a company and by an invoice and contact 2 by nothing, so the delete test
// has one contact that must be refused and one that can go.
class FinestraReferenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO REFERENTI (COD_REF, NOM_REF, COM_LEG) VALUES (1, 'Studio Bianchi', 'Torino');
INSERT INTO REFERENTI (COD_REF, NOM_REF, COM_LEG) VALUES (2, 'Amministrazioni Srl', 'Asti');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_REF) VALUES (1, 'Edile Srl', 1);
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, COD_REF) VALUES (1, '15', 2023, '03/01/2023', 1);
)SQL"_qs);
    }
    std::unique_ptr<TF_Referenti> Lista()
    {
        // A failed load is reported without stopping, because a function that returns a value
        // cannot use the fatal ASSERT macros.
        auto f = std::make_unique<TF_Referenti>(db());
        EXPECT_TRUE(f->Carica());
        return f;
    }
    static void Seleziona(TF_Referenti &f, const QString &nome)
    {
        // Rows are sorted by name, so their numbers shift when a contact is added; looking the
        // name up avoids fixed row numbers. A name that is not listed leaves the current row as it
        // was.
        for (int r = 0; r < f.Modello->rowCount(); ++r)
            if (f.Modello->Testo(r, 0) == nome)
                f.Griglia->setCurrentIndex(f.Modello->index(r, 0));
    }
    // Fills the editor's fields when it opens, then confirms it (once; a refused
    // confirmation leaves it open and is then cancelled).
    std::unique_ptr<QTimer> Compila(QMap<QString, QString> campi, bool *aperto = nullptr)
    {
        // The callback can run more than once for the same editor. The property "provato" tells
        // the passes apart: unset, it reads as false and the fields are filled; on the next pass
        // the editor must have refused the confirmation, so it is cancelled and the waiting
        // handler can return. The mark sits on the editor, so a new editor starts afresh. campi is
        // copied into the callback, while the variable behind aperto must outlive the timer.
        return test::QuandoModale([this, campi, aperto](QWidget *w) {
            auto *e = qobject_cast<TF_Gestione_Referente *>(w);
            if (!e)
                return;
            if (e->property("provato").toBool()) {
                e->I_AnnullaClick();
                return;
            }
            e->setProperty("provato", true);
            // Read before the fields are written, so it tells how the editor opened: name enabled
            // for a new contact, disabled for an edit.
            if (aperto)
                *aperto = e->Campo(u"MLE_Nominativo"_qs)->isEnabled();
            for (auto i = campi.cbegin(); i != campi.cend(); ++i)
                e->Campo(i.key())->setText(i.value());
            e->I_Conferma->click();
        });
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraReferenti, ListsByNameWithTheCodeOnTheFirstCell)
{
    auto f = Lista();
    EXPECT_EQ(f->windowTitle(), u"Referenti"_qs);
    ASSERT_EQ(f->Modello->rowCount(), 2);
    EXPECT_EQ(f->Modello->Testo(0, 0), u"Amministrazioni Srl"_qs);
    EXPECT_EQ(f->Modello->Testo(0, 1), u"Asti"_qs);
    // Contact 2 comes first because of its name, so code 2 in row 0 shows that the code follows
    // the sorted row and not the order of insertion.
    EXPECT_EQ(f->Modello->Dato(0, 0, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(f->Modello->headerData(7, Qt::Horizontal).toString(), u"Email"_qs);

    // An empty table: the header and one empty row, on which an edit finds nothing.
    t.Esegui(u"DELETE FROM AZ_FATT; DELETE FROM AZIENDE; DELETE FROM REFERENTI"_qs);
    auto g = Lista();
    ASSERT_EQ(g->Modello->rowCount(), 1);
    EXPECT_TRUE(g->Modello->RigaVuota(0));
    g->Griglia->setCurrentIndex(g->Modello->index(0, 0));
    g->PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Referente non trovato."_qs});
}

TEST_F(FinestraReferenti, NewContactIsCheckedSavedAndSelected)
{
    auto f = Lista();
    {
        // Empty, then a stored name: refused, nothing written.
        const auto timer = Compila({{u"MLE_Nominativo"_qs, QString()}});
        f->PSB_NuovoClick();
    }
    {
        // The town differs from the stored one, so the name alone is enough for the refusal.
        const auto timer = Compila({{u"MLE_Nominativo"_qs, u"Studio Bianchi"_qs}, {u"MLE_ComLeg"_qs, u"Bra"_qs}});
        f->PSB_NuovoClick();
    }
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Nominativo non impostato.\r\n"_qs, u"Informazione già presente in archivio.\r\n"_qs}));
    EXPECT_EQ(t.Conta(u"REFERENTI"_qs), 2);

    messaggi.Pulisci();
    // Starts at the opposite of the expected value, so the check also fails if the editor never
    // opens. The edit test does the same with true.
    bool abilitato = false;
    {
        const auto timer = Compila(
            {{u"MLE_Nominativo"_qs, u"Contabili Spa"_qs}, {u"MLE_IBAN"_qs, u"IT60X0542811101000000123456"_qs}},
            &abilitato);
        f->PSB_NuovoClick();
    }
    EXPECT_TRUE(abilitato);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The new code is not known in advance; any code above the two inserted ones is the new
    // contact.
    EXPECT_EQ(test::Righe(t, u"SELECT NOM_REF, BANCA_IBAN FROM REFERENTI WHERE COD_REF > 2"_qs),
              u"Contabili Spa,IT60X0542811101000000123456"_qs);
    ASSERT_EQ(f->Modello->rowCount(), 3);
    // By name the new contact falls between the other two, so the window has to find its row again
    // after reloading.
    EXPECT_EQ(f->Modello->Testo(f->Griglia->currentIndex().row(), 0), u"Contabili Spa"_qs);
}

TEST_F(FinestraReferenti, EditKeepsTheNameAndAFailedSaveKeepsTheEditorOpen)
{
    // The database refuses one town (created first: a connection keeps the triggers it read).
    t.Esegui(u"CREATE EXCEPTION NO_REF 'referente bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER REF_BLOCCO FOR REFERENTI BEFORE UPDATE AS BEGIN IF (NEW.COM_LEG = 'Cuneo') THEN "
             "EXCEPTION NO_REF; END^"_qs);
    auto f = Lista();
    Seleziona(*f, u"Studio Bianchi"_qs);
    bool abilitato = true;
    {
        const auto timer = Compila({{u"MLE_ComLeg"_qs, u"Alba"_qs}}, &abilitato);
        f->PSB_ModificaClick();
    }
    EXPECT_FALSE(abilitato);
    EXPECT_EQ(test::Righe(t, u"SELECT NOM_REF, COM_LEG FROM REFERENTI WHERE COD_REF = 1"_qs),
              u"Studio Bianchi,Alba"_qs);
    EXPECT_EQ(f->Modello->Testo(f->Griglia->currentIndex().row(), 1), u"Alba"_qs);

    // A write the database refuses is told, and the editor is still there to cancel.
    int aperture = 0;
    // Counts the passes on the editor instead of using Compila. Pass 1 enters the refused town and
    // confirms; pass 2 can happen only if the editor is still open, and cancels it. A count of 2
    // is therefore the proof that the failed save did not close it.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *e = qobject_cast<TF_Gestione_Referente *>(w);
        if (!e)
            return;
        if (++aperture == 1) {
            e->Campo(u"MLE_ComLeg"_qs)->setText(u"Cuneo"_qs);
            e->I_ConfermaClick();
        }
        if (aperture == 2)
            e->I_AnnullaClick();
    });
    f->PSB_ModificaClick();
    EXPECT_EQ(aperture, 2);
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Errore durante la memorizzazione dei dati."_qs});
    // The general text goes to the user and the database's own error goes into the details.
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.contains(u"referente bloccato"_qs))
        << messaggi.Messaggi()[0].dettagli.toStdString();
}

TEST_F(FinestraReferenti, DeleteAsksAndRefusesAContactInUse)
{
    auto f = Lista();
    Seleziona(*f, u"Studio Bianchi"_qs);
    messaggi.ImpostaRisposta(core::mbNo);
    f->PSB_CancellaClick();
    // After "No" the question is the one message, so nothing was attempted.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sei sicuro di voler cancellare il record corrente?"_qs});
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, (QList<int>{core::mbNo, core::mbSi}));

    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    f->PSB_CancellaClick();
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_TRUE(messaggi.Testi()[1].startsWith(u"Non è stato possibile cancellare il record selezionato"_qs));
    // The details list what uses the contact: the company by name, then the invoice as
    // number/year, from NUM_FAT '15' and ANN_FAT 2023.
    EXPECT_EQ(messaggi.Messaggi()[1].dettagli, u"Edile Srl\r\nFattura n. 15/2023"_qs);
    EXPECT_EQ(t.Conta(u"REFERENTI"_qs), 2);

    messaggi.Pulisci();
    // The reply mbSi is still in force, since Pulisci clears the recorded messages and not the
    // reply.
    Seleziona(*f, u"Amministrazioni Srl"_qs);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Sei sicuro di voler cancellare il record corrente?"_qs,
                           u"Cancellazione avvenuta con successo"_qs}));
    EXPECT_EQ(t.Conta(u"REFERENTI"_qs), 1);
    EXPECT_EQ(f->Modello->rowCount(), 1);

    // Gone since it was listed.
    messaggi.Pulisci();
    t.Esegui(u"DELETE FROM AZ_FATT; DELETE FROM AZIENDE; DELETE FROM REFERENTI"_qs);
    // The window was not reloaded, so it still lists the contact that the database no longer has.
    // The missing record is told without the delete question being asked first.
    Seleziona(*f, u"Studio Bianchi"_qs);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Record non trovato."_qs});
    EXPECT_EQ(f->Modello->rowCount(), 1);
}

} // namespace
