/*
 * Exercises the list of standard protocols, the dialog that edits one, and the picker that returns
 * one to its caller. A protocol is a PSS_STANDARD row of numbered exam and due term pairs, which
 * the grid spreads over several rows: the first carries the name, the others only an exam. The
 * actions depend on the current grid row, so the tests select a cell before each edit or delete.
 * Modal dialogs are driven by callbacks prepared before the call that opens them, and saved values
 * are read back with SQL.
 */
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/f_protocollostandardsingolo.h"
#include "forms/registry/tests/righe.h"
#include "forms/registry/tests/sudialogo.h"
#include "records/company/protocolli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::SulDialogo;

namespace {

class ProtocolliStandard : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Pairs refer to TABELLE by CODICE, not by ID, and 0 means empty. Protocol 1 fills pairs
        // 1, 2, 9 and 12, with no due term in pair 9. Protocol 2 has an explicit empty pair 1 and
        // fills only pair 3, as AUDIOMETRIA every two years.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'ESAMI', 1, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (2, 'ESAMI', 2, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (3, 'ESAMI', 3, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (4, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5, 'SCADENZE', 2, 'BIENNALE', 'S');
DELETE FROM PSS_STANDARD;
INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1, ESAME_2, SCADE_2, ESAME_9, SCADE_9, ESAME_12, SCADE_12)
  VALUES (1, 1, 1, 2, 2, 3, 0, 2, 1);
INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1, ESAME_3, SCADE_3) VALUES (2, 0, 0, 1, 2);
)SQL"_qs);
    }

    // The grid's rows, each as its three cells joined by "|".
    static QStringList righe(const TF_GestioneProtocolliStandard &f)
    {
        QStringList r;
        for (int i = 0; i < f.ASG_Tabelle2->rowCount(); ++i) {
            QStringList celle;
            // QTableWidget returns a null item for a cell that was never filled; such a cell
            // counts as empty text.
            for (int c = 0; c < 3; ++c)
                celle << (f.ASG_Tabelle2->item(i, c) ? f.ASG_Tabelle2->item(i, c)->text() : QString());
            r << celle.join(u'|');
        }
        return r;
    }
    // Nine values in fixed order: exam and term of pairs 1 and 2, the exams alone of pairs 3, 9
    // and 10, then exam and term of pair 12. Pair 12 is read to show that pairs the dialog does
    // not offer survive a save.
    QString coppie(int codice)
    {
        return test::Righe(t,
                           u"SELECT ESAME_1, SCADE_1, ESAME_2, SCADE_2, ESAME_3, ESAME_9, ESAME_10, ESAME_12, "
                           "SCADE_12 FROM PSS_STANDARD WHERE CODICE = "_qs
                               + QString::number(codice));
    }

    test::RegistratoreMessaggi messaggi;
};

TEST_F(ProtocolliStandard, ListShowsEachProtocolWithItsExamsOfPairsOneToTen)
{
    TF_GestioneProtocolliStandard f(TF_GestioneProtocolliStandard::Modo::Gestione);
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.windowTitle(), u"Gestione Protocolli Standard"_qs);
    // Pairs 3 to 8 of the first are empty and pair 12 is not listed; the second's first
    // exam is empty.
    EXPECT_EQ(righe(f),
              (QStringList{u"Protocollo 1|AUDIOMETRIA|ANNUALE"_qs, u"|SPIROMETRIA|BIENNALE"_qs, u"|VISITA MEDICA|"_qs,
                           u"Protocollo 2||"_qs, u"|AUDIOMETRIA|BIENNALE"_qs}));
    EXPECT_TRUE(f.ASG_Tabelle2->item(0, 0)->font().bold());
    // Rows 0 to 2 belong to protocol 1, rows 3 and 4 to protocol 2. Only the row with the name
    // yields a code, here 2; row 1 is an exam row and yields 0.
    f.ASG_Tabelle2->setCurrentCell(3, 1);
    EXPECT_EQ(f.CodiceCorrente(), 2);
    f.ASG_Tabelle2->setCurrentCell(1, 1);
    EXPECT_EQ(f.CodiceCorrente(), 0);

    t.Esegui(u"DELETE FROM PSS_STANDARD"_qs);
    ASSERT_TRUE(f.Carica());
    // With no protocols the grid still has one row, with three empty cells.
    EXPECT_EQ(righe(f), QStringList{u"||"_qs});
}

TEST_F(ProtocolliStandard, NewAndEditSaveTheShownPairsAndKeepPairsElevenToFifteen)
{
    TF_GestioneProtocolliStandard f(TF_GestioneProtocolliStandard::Modo::Gestione);
    ASSERT_TRUE(f.Carica());
    {
        // The callback must be in place before the click opens the dialog, and the timer has to
        // live until then, hence the named variable. The callback also has to close the dialog, or
        // the click would not return.
        const auto timer = SulDialogo<TF_ProtocolloStandardSingolo>([](TF_ProtocolloStandardSingolo &d) {
            EXPECT_EQ(d.windowTitle(), u"Protocollo Standard"_qs);
            EXPECT_EQ(d.Coppie.MLCB_Esame[0]->currentIndex(), -1);
            d.Coppie.MLCB_Esame[0]->setCurrentIndex(d.Coppie.MLCB_Esame[0]->findText(u"VISITA MEDICA"_qs));
            // The combo arrays count from 0 and the columns from 1, so index 2 is ESAME_3. Pair 2
            // is left empty between two filled ones and must be stored that way, not closed up.
            d.Coppie.MLCB_Esame[2]->setCurrentIndex(d.Coppie.MLCB_Esame[2]->findText(u"SPIROMETRIA"_qs));
            d.Coppie.MLCB_Scadenza[2]->setCurrentIndex(d.Coppie.MLCB_Scadenza[2]->findText(u"ANNUALE"_qs));
            d.I_Conferma->click();
        });
        f.PSB_NuovoClick();
    }
    // The highest code plus one.
    EXPECT_EQ(coppie(3), u"3,0,0,0,2,0,0,0,0"_qs);
    // Five rows were listed before. The new protocol adds two: its name row, which already shows
    // pair 1, and one row for pair 3.
    EXPECT_EQ(f.ASG_Tabelle2->rowCount(), 7);

    // An exam row names no protocol.
    f.ASG_Tabelle2->setCurrentCell(1, 0);
    f.PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Protocollo non selezionato correttamente."_qs});

    f.ASG_Tabelle2->setCurrentCell(0, 0);
    {
        const auto timer = SulDialogo<TF_ProtocolloStandardSingolo>([](TF_ProtocolloStandardSingolo &d) {
            EXPECT_EQ(d.Coppie.MLCB_Esame[1]->currentText(), u"SPIROMETRIA"_qs);
            EXPECT_EQ(d.Coppie.MLCB_Scadenza[1]->currentText(), u"BIENNALE"_qs);
            EXPECT_EQ(d.Coppie.MLCB_Esame[8]->currentText(), u"VISITA MEDICA"_qs);
            d.Coppie.MLCB_Scadenza[0]->setCurrentIndex(d.Coppie.MLCB_Scadenza[0]->findText(u"BIENNALE"_qs));
            d.Coppie.MLCB_Esame[9]->setCurrentIndex(d.Coppie.MLCB_Esame[9]->findText(u"AUDIOMETRIA"_qs));
            d.I_Conferma->click();
        });
        f.PSB_ModificaClick();
    }
    // Pair 1 changes its term from 1 to 2 and pair 10 gains exam 1. Pair 12 was not on the dialog
    // and still holds 2 and 1.
    EXPECT_EQ(coppie(1), u"1,2,2,2,0,3,1,2,1"_qs);
    // The list is reloaded after the save and the edited protocol must be selected again.
    EXPECT_EQ(f.ASG_Tabelle2->currentRow(), 0);
    // Pair 10 has an exam but no due term, so it appears as a fourth row of protocol 1 and pushes
    // protocol 2 down to row 4.
    EXPECT_EQ(righe(f)[3], u"|AUDIOMETRIA|"_qs);
}

TEST_F(ProtocolliStandard, DeleteAsksAndTellsAFailure)
{
    TF_GestioneProtocolliStandard f(TF_GestioneProtocolliStandard::Modo::Gestione);
    ASSERT_TRUE(f.Carica());
    f.ASG_Tabelle2->setCurrentCell(3, 0);
    messaggi.ImpostaRisposta(core::mbNo);
    f.PSB_CancellaClick();
    EXPECT_EQ(t.Conta(u"PSS_STANDARD"_qs), 2);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sei sicuro di voler cancellare il protocollo selezionato?"_qs});

    // SET TERM changes the statement terminator, so the semicolons inside the trigger body do not
    // end it early. The trigger blocks only code 1, which lets the same test show a delete that
    // works and one that fails.
    t.Esegui(u"CREATE EXCEPTION PROTOCOLLO_BLOCCATO 'protocollo bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER PSS_BLOCCATO FOR PSS_STANDARD BEFORE DELETE AS BEGIN"
             " IF (OLD.CODICE = 1) THEN EXCEPTION PROTOCOLLO_BLOCCATO; END^"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    messaggi.Pulisci();
    // No cell is selected again: after the answer no, row 3 is still current, so this deletes
    // protocol 2.
    f.PSB_CancellaClick();
    EXPECT_EQ(t.Conta(u"PSS_STANDARD"_qs), 1);
    EXPECT_EQ(
        righe(f),
        (QStringList{u"Protocollo 1|AUDIOMETRIA|ANNUALE"_qs, u"|SPIROMETRIA|BIENNALE"_qs, u"|VISITA MEDICA|"_qs}));

    messaggi.Pulisci();
    f.ASG_Tabelle2->setCurrentCell(0, 0);
    f.PSB_CancellaClick();
    EXPECT_EQ(t.Conta(u"PSS_STANDARD"_qs), 1);
    // The first message is the question, the second the failure, which must carry the text raised
    // by the database.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_TRUE(messaggi.Messaggi()[1].testo.startsWith(u"Cancellazione terminata con errori : "_qs));
    EXPECT_TRUE(messaggi.Messaggi()[1].testo.contains(u"protocollo bloccato"_qs));
    EXPECT_EQ(messaggi.Messaggi()[1].tipo, core::TipoMessaggio::Errore);
}

TEST_F(ProtocolliStandard, AFailedSaveIsToldAndReportedAsNotSaved)
{
    // The trigger stops updates only, so the dialog can still load protocol 2 and the failure
    // comes at the save.
    t.Esegui(
        u"CREATE EXCEPTION PROTOCOLLO_BLOCCATO 'protocollo bloccato';\n"
        "SET TERM ^;\n"
        "CREATE TRIGGER PSS_BLOCCATO FOR PSS_STANDARD BEFORE UPDATE AS BEGIN EXCEPTION PROTOCOLLO_BLOCCATO; END^"_qs);
    const auto timer = SulDialogo<TF_ProtocolloStandardSingolo>([](TF_ProtocolloStandardSingolo &d) {
        d.Coppie.MLCB_Esame[0]->setCurrentIndex(d.Coppie.MLCB_Esame[0]->findText(u"SPIROMETRIA"_qs));
        d.I_Conferma->click();
    });
    EXPECT_FALSE(ApriProtocolloStandard(2));
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo, u"Errori occorsi durante il salvataggio dei dati."_qs);
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.contains(u"protocollo bloccato"_qs));
    // The exam chosen in the dialog must not have reached the row: pair 1 stays empty and pair 3
    // keeps exam 1.
    EXPECT_EQ(test::Righe(t, u"SELECT ESAME_1, ESAME_3 FROM PSS_STANDARD WHERE CODICE = 2"_qs), u"0,1"_qs);
}

TEST_F(ProtocolliStandard, PickerTakesOnlyAProtocolRow)
{
    {
        const auto timer = SulDialogo<TF_GestioneProtocolliStandard>([&](TF_GestioneProtocolliStandard &f) {
            EXPECT_FALSE(f.P_Top->isVisible());
            // The argument is the grid row. Row 4 is an exam row, so the picker gives its hint and
            // stays open; row 3 names protocol 2 and ends the choice.
            f.ASG_Tabelle2DblClick(4);
            EXPECT_EQ(messaggi.Testi(),
                      QStringList{u"Selezionare un protocollo posizionandosi sulla riga col nome del protocollo"_qs});
            EXPECT_TRUE(f.isVisible());
            f.ASG_Tabelle2DblClick(3);
        });
        // The caller owns the returned record. The ASSERT comes before its use because the pointer
        // is null when nothing was chosen.
        const std::unique_ptr<records::TR_Protocolli_Standard> scelto = ScegliProtocolloStandard();
        ASSERT_TRUE(scelto);
        EXPECT_EQ(scelto->GetCODICE(), 2);
        // The record counts its pairs from 1, unlike the combo arrays of the dialog, so 3 is the
        // pair stored in ESAME_3 and SCADE_3.
        EXPECT_EQ(scelto->GetEsame(3), 1);
        EXPECT_EQ(scelto->GetPeriodicita(3), 2);
    }
    // Closing the picker without a choice must give a null pointer, not an empty record.
    const auto timer = SulDialogo<TF_GestioneProtocolliStandard>([](TF_GestioneProtocolliStandard &f) { f.reject(); });
    EXPECT_FALSE(ScegliProtocolloStandard());
}

} // namespace
