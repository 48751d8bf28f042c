/*
 * Exercises three dialogs that edit stored defaults: the slots of a multiple visit, the anamnesis
 * and the normal findings. A test usually fills the table by SQL, calls Carica, changes some
 * controls, clicks I_Conferma and compares the table with the expected text. The dialogs are
 * driven without being shown, except in the last test, which goes through the opener. Messages
 * land in a recorder shared by the steps of a test, so it has to be cleared between a refusal and
 * a later check.
 */
#include "forms/registry/f_default_anamnesi_fisiologica.h"
#include "forms/registry/f_defaultvisitemultiple.h"
#include "forms/registry/f_gestione_normopatologie.h"
#include "forms/registry/tests/righe.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class DefaultVisite : public test::ProvaSuArchivio
{
protected:
    // Codes 901 and 902 are reused in several lists, so their meaning depends on the column: 901
    // is the medical visit as COD_ESA and the yearly period as COD_SCA. Ex fumatore is stored with
    // VISIBILE 'N', which the anamnesis test relies on. The doubled quotes in 'CAFFE''' store the
    // list name with its apostrophe.
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'ESAMI', 901, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'ESAMI', 902, 'AUDIOMETRIA PROVA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9003, 'SCADENZE', 901, 'ANNUALE PROVA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9004, 'SCADENZE', 902, 'BIENNALE PROVA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9005, 'FUMATORE', 901, 'Ex fumatore', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9006, 'FUMATORE', 902, 'Non fumatore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9007, 'CAFFE''', 901, 'Moderato', 'S');
)SQL"_qs);
    }
    // Selects by text and fails when the text is missing; without the check, index -1 would
    // quietly clear the list. ASSERT_GE leaves only this function, so the calling test goes on
    // after the failure.
    static void Scegli(QComboBox *combo, const QString &testo)
    {
        const int i = combo->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        combo->setCurrentIndex(i);
    }
    // Gives the result as one string, with commas between columns and semicolons between rows.
    QString Righe(const QString &sql) { return test::Righe(t, sql); }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(DefaultVisite, MultipleVisitSlotsLoadAndSaveWithTheVisitKindBlock)
{
    // The higher exam code is inserted first, and slot 0 is expected to show it: the slots follow
    // the order of the rows, not that of the codes.
    t.Esegui(
        u"INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER, MOT_PER) VALUES (902, 901, 2, 4, 'altro');\n"
        u"INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER, MOT_PER) VALUES (901, 902, 2, 4, 'altro');\n"_qs);
    TF_DefaultVisiteMultipla f;
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.MLCB_Esame[0]->currentText(), u"AUDIOMETRIA PROVA"_qs);
    EXPECT_EQ(f.MLCB_Periodicita[0]->currentText(), u"ANNUALE PROVA"_qs);
    EXPECT_EQ(f.MLCB_Esame[1]->currentText(), u"VISITA MEDICA"_qs);
    // The dialog is never shown, so isVisible() would be false here; isVisibleTo tells whether the
    // control would appear along with it.
    EXPECT_TRUE(f.MLCB_TipoVisita->isVisibleTo(&f));
    EXPECT_EQ(f.SlotBlocco(), 1);
    EXPECT_EQ(f.MLCB_TipoVisita->currentText(), u"Periodica"_qs);
    EXPECT_EQ(f.MLCB_MotivoVisita->currentText(), u"fine rapporto di lavoro"_qs);
    EXPECT_EQ(f.MLE_AltroMotivoVisita->text(), u"altro"_qs);
    EXPECT_EQ(f.MLCB_Esame[2]->currentIndex(), -1);

    // The block follows the slot that chooses the medical visit, and stays when it changes.
    Scegli(f.MLCB_Esame[3], u"VISITA MEDICA"_qs);
    // Slot 1 still holds the medical visit too; the latest choice decides where the block goes.
    EXPECT_EQ(f.SlotBlocco(), 3);
    Scegli(f.MLCB_Esame[3], u"AUDIOMETRIA PROVA"_qs);
    EXPECT_EQ(f.SlotBlocco(), 3);
    EXPECT_TRUE(f.MLCB_TipoVisita->isVisibleTo(&f));
    // An exam without a period would be refused on confirming, so slot 3 gets one as well.
    Scegli(f.MLCB_Periodicita[3], u"BIENNALE PROVA"_qs);

    // Another kind keeps a reason of the same text; this one has none.
    Scegli(f.MLCB_TipoVisita, u"Straordinaria"_qs);
    EXPECT_EQ(f.MLCB_MotivoVisita->currentText(), u"fine rapporto di lavoro"_qs);
    // The same text has code 3 under this kind, where it was stored as 4 under the former one, so
    // the code has to be looked up again when the kind changes.
    EXPECT_EQ(f.MLCB_MotivoVisita->currentData().toInt(), 3);
    f.I_Conferma->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The audiometry of slot 4 is left out: slot 1 chose it first.
    EXPECT_EQ(Righe(u"SELECT COD_ESA, COD_SCA, TIP_VIS, TIP_PER, MOT_PER FROM DEF_MUL_VIS ORDER BY COD_ESA"_qs),
              u"901,902,3,3,altro;902,901,3,3,altro"_qs);
}

TEST_F(DefaultVisite, MultipleVisitSlotHalfFilledIsRefusedAndEmptySlotsEmptyTheTable)
{
    t.Esegui(u"INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER) VALUES (902, 901, 0, 0);\n"_qs);
    TF_DefaultVisiteMultipla f;
    ASSERT_TRUE(f.Carica());
    EXPECT_FALSE(f.MLCB_TipoVisita->isVisibleTo(&f));
    // Code 0 is the blank choice. The exam stays selected, so the slot is now half filled.
    f.MLCB_Periodicita[0]->setCurrentIndex(f.MLCB_Periodicita[0]->findData(0));
    f.I_Conferma->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Contrallare le impostazioni degli esami"_qs});
    EXPECT_NE(f.result(), QDialog::Accepted);
    // The refusal happens before anything is written: the stored row is still there.
    EXPECT_EQ(t.Conta(u"DEF_MUL_VIS"_qs), 1);

    // The first message would otherwise still be in the recorder and fail the check for silence
    // below.
    messaggi.Pulisci();
    f.MLCB_Esame[0]->setCurrentIndex(f.MLCB_Esame[0]->findData(0));
    f.I_Conferma->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(t.Conta(u"DEF_MUL_VIS"_qs), 0);
}

TEST_F(DefaultVisite, AnamnesisShowsStoredCodesKeepsInvisibleOnesAndMapsTheDonor)
{
    t.Esegui(u"INSERT INTO DEF_ANAM_PER (FUMAT, CAFFE, AVIS, USO_DRO) VALUES (901, 901, 'N', 'S');\n"_qs);
    TF_Default_Anamnesi_Fisiologica f;
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.MLCB_Donatore->currentText(), u"No"_qs);
    EXPECT_EQ(f.MLCB_UsoDroghe->currentText(), u"Sì"_qs);
    EXPECT_EQ(f.Lista(u"MLCB_Caffe"_qs)->currentText(), u"Moderato"_qs);
    // Made invisible after it was chosen: still shown, and kept.
    EXPECT_EQ(f.Lista(u"MLCB_Fumatore"_qs)->currentText(), u"Ex fumatore"_qs);
    // PARTO was not set in the stored row, so its list has no selection; confirming turns that
    // into 0.
    EXPECT_EQ(f.Lista(u"MLCB_Parto"_qs)->currentIndex(), -1);

    Scegli(f.MLCB_Donatore, QString());
    f.I_Conferma->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // COALESCE makes a NULL and an empty AVIS read alike, so either passes for the blank donor.
    EXPECT_EQ(Righe(u"SELECT FUMAT, CAFFE, COALESCE(AVIS, ''), USO_DRO, PARTO FROM DEF_ANAM_PER"_qs),
              u"901,901,,S,0"_qs);
}

TEST_F(DefaultVisite, AnamnesisSavesOneRowIntoAnEmptyOrDoubledTable)
{
    for (const bool doppia : {false, true}) {
        SCOPED_TRACE(doppia);
        // Also removes the row that the first pass saved.
        t.Esegui(u"DELETE FROM DEF_ANAM_PER"_qs);
        if (doppia)
            t.Esegui(u"INSERT INTO DEF_ANAM_PER (FUMAT, AVIS) VALUES (902, 'S');\n"
                     u"INSERT INTO DEF_ANAM_PER (FUMAT, AVIS) VALUES (901, 'N');\n"_qs);
        TF_Default_Anamnesi_Fisiologica f;
        ASSERT_TRUE(f.Carica());
        // With two different rows, which one is shown is not fixed, so the initial state is
        // checked for the empty table only.
        if (!doppia) {
            EXPECT_EQ(f.Lista(u"MLCB_Fumatore"_qs)->currentIndex(), -1);
            EXPECT_EQ(f.MLCB_Donatore->currentIndex(), -1);
        }
        Scegli(f.Lista(u"MLCB_Fumatore"_qs), u"Non fumatore"_qs);
        Scegli(f.MLCB_Donatore, u"Sì"_qs);
        f.I_Conferma->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        // There is no WHERE on purpose of the check: a second row left behind would add a
        // semicolon and its values to the text.
        EXPECT_EQ(Righe(u"SELECT FUMAT, AVIS FROM DEF_ANAM_PER"_qs), u"902,S"_qs);
    }
}

TEST_F(DefaultVisite, NormalFindingsAreSavedIntoOneRow)
{
    for (const int righe : {0, 1, 2}) {
        SCOPED_TRACE(righe);
        t.Esegui(u"DELETE FROM NORMOPATOLOGIE"_qs);
        // Only APP_CAR differs between the rows; ALTRO is the same, so the expected result depends
        // on the row shown through that one column.
        for (int i = 0; i < righe; ++i)
            t.Esegui(u"INSERT INTO NORMOPATOLOGIE (APP_CAR, ALTRO) VALUES ('cuore %1', 'altro')"_qs.arg(i));
        TF_Gestione_Normopatologie f;
        ASSERT_TRUE(f.Carica());
        // The table has no key, so of two rows either may be the one shown; the one shown is kept.
        const QString mostrata = f.MemoDi(u"MLM_Cardiovascolare"_qs)->toPlainText();
        if (righe == 2)
            EXPECT_TRUE(mostrata == u"cuore 0"_qs || mostrata == u"cuore 1"_qs) << mostrata.toStdString();
        else
            EXPECT_EQ(mostrata, righe ? u"cuore 0"_qs : QString());
        f.MemoDi(u"MLM_Organi_Ipocondriaci"_qs)->setPlainText(u"fegato nella norma"_qs);
        f.I_Conferma->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        // One stored row gives "cuore 0,fegato nella norma,altro"; an empty table gives ",fegato
        // nella norma,". Fields that were not edited must survive the saving.
        EXPECT_EQ(Righe(u"SELECT APP_CAR, APP_IPO, ALTRO FROM NORMOPATOLOGIE"_qs),
                  righe ? mostrata + u",fegato nella norma,altro"_qs : u",fegato nella norma,"_qs);
    }
}

TEST_F(DefaultVisite, OpenersReturnTheConfirmation)
{
    for (const bool conferma : {true, false}) {
        // Has to be armed before the opener, which returns only once its dialog is closed. The
        // cast skips any other modal window.
        const auto timer = test::QuandoModale([conferma](QWidget *w) {
            if (auto *d = qobject_cast<TF_Gestione_Normopatologie *>(w))
                (conferma ? d->I_Conferma : d->I_Annulla)->click();
        });
        EXPECT_EQ(ApriNormopatologie(), conferma);
    }
    // Confirming an untouched dialog in the first pass stores a row; cancelling in the second
    // neither adds nor removes one.
    EXPECT_EQ(t.Conta(u"NORMOPATOLOGIE"_qs), 1);
}

} // namespace
