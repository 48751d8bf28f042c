/*
 * Checks the dialog that asks for invoice number, date, period and department before printing, and
 * the print window that uses billing's delivery object. The dialog is never run modally: a test
 * builds it over an options object, sets its controls, clicks the confirm button and reads
 * result() and Scelta(). Options travel through the database, so what one object saves is looked
 * for through another. The proposed number and year come from PERSONALIZZAZIONI, while numbers
 * already used are looked up in AZ_FATT.
 */
#include "billing/widgets/f_stampafatturaprototipo.h"
#include "billing/widgets/finestrefatturazione.h"
#include "documents/output/stampe/f_stampafattura.h"

#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

// Fixture with two companies, where the invoice already on file belongs to the one that is not
// being billed.
class StampaFattura : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The proposed number 7 of 2025 is also the number of company 2's invoice, so confirming
        // the proposal unchanged is refused. The departments are inserted out of alphabetical
        // order, which lets the combo's order show that it is sorted by name and not by code.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (10, 1, 'Saldatura');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (11, 1, 'Amministrazione');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (2, '7', 2025, '2025-01-31');
UPDATE PERSONALIZZAZIONI SET NUM_FAT = 7, ANN_FAT = 2025
)SQL"_qs);
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(StampaFattura, OpensOnTheNextNumberAsATrialOfTheItemsStillToBill)
{
    {
        // Saved through an object that ends with this block; the dialog gets a new one, so the
        // values checked below must have come back from the database.
        records::TR_Stampe_Fattura_Opzioni opzioni(db());
        opzioni.SetFatturaDaData(QDate(2025, 1, 1));
        opzioni.SetFatturaAData(QDate(2025, 3, 31));
        opzioni.SetElaboraVaccinazioni(true);
        opzioni.SetAncoraDaFatturare(2);
        ASSERT_TRUE(opzioni.Salva()) << opzioni.GetUltimoErrore().toStdString();
    }
    records::TR_Stampe_Fattura_Opzioni opzioni(db());
    TF_StampaFatturaPrototipo f(1, opzioni);
    EXPECT_EQ(f.windowTitle(), u"Stampa Fattura"_qs);
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DaDataFattura"_qs)->LeggiData(), QDate(2025, 1, 1));
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(f, u"MLDTE_ADataFattura"_qs)->LeggiData(), QDate(2025, 3, 31));
    EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_ElaboraVaccinazioni"_qs)->isChecked());
    // This option was not set before saving and must come out unchecked.
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_StampaEsenteIva"_qs)->isChecked());
    EXPECT_TRUE(test::Controllo<QRadioButton>(f, u"MLRB_AncoraDaFatturare"_qs)->isChecked());
    // A trial is preselected, so a definitive invoice takes a deliberate choice.
    EXPECT_TRUE(test::Controllo<QRadioButton>(f, u"MLRB_Prova"_qs)->isChecked());
    // The number is proposed although it is already taken; the check happens on confirming, not on
    // opening.
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->text(), u"7"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"E_AnnFat"_qs)->text(), u"2025"_qs);
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DataFattura"_qs)->LeggiData(), core::Oggi());
    EXPECT_FALSE(test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DataScadenzaPagamento"_qs)->LeggiData().isValid());
    QStringList reparti;
    const auto *elenco = test::Controllo<QComboBox>(f, u"MLCB_Reparto"_qs);
    for (int i = 0; i < elenco->count(); ++i)
        reparti << elenco->itemText(i);
    // The leading blank entry stands for no department.
    EXPECT_EQ(reparti, (QStringList{QString(), u"Amministrazione"_qs, u"Saldatura"_qs}));
}

// A number and year never set (0) are the first invoice of this year.
TEST_F(StampaFattura, UnsetNumberAndYearShowTheFirstInvoiceOfThisYear)
{
    // Replaces the 7 and 2025 of SetUp, and must run before the window is built.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = 0, ANN_FAT = 0"_qs);
    records::TR_Stampe_Fattura_Opzioni opzioni(db());
    TF_StampaFatturaPrototipo f(1, opzioni);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->text(), u"1"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"E_AnnFat"_qs)->text(), QString::number(core::Oggi().year()));
}

// The invoice print window with billing's frame: every command says what it does, and the
// hidden due date takes its caption with it.
TEST_F(StampaFattura, ThePrintWindowNamesItsCommandsAndHidesTheDueDateWithItsCaption)
{
    // Registered by pointer, so it has to outlive the window. The inner block destroys the window
    // first, and the registration is then reset before this object goes out of scope.
    ConsegnaFatturaBilling consegna;
    documents::RegistraConsegnaFattura(&consegna);
    {
        documents::TF_StampaFattura f(nullptr, db());
        // isVisible is true only for widgets in a shown window, so without this the loop would
        // check nothing.
        f.show();
        for (const QAbstractButton *b : f.findChildren<QAbstractButton *>()) {
            // Buttons without an object name, such as those Qt creates inside its own widgets, are
            // skipped. A text equal to the object name means the button was never given a caption.
            if (b->isVisible() && !b->objectName().isEmpty()) {
                EXPECT_NE(b->text(), b->objectName()) << b->objectName().toStdString();
            }
        }
        const auto *griglia = f.findChild<QToolButton *>(u"Button2"_qs);
        ASSERT_TRUE(griglia);
        EXPECT_EQ(griglia->text(), u"Griglia 35"_qs);
        EXPECT_EQ(griglia->toolTip(), u"Fattura a griglia di 35 colonne (visite ed esami per dipendente)"_qs);
        const auto *didascalia = f.findChild<QLabel *>(u"L_DataScadenzaPagamento"_qs);
        ASSERT_TRUE(didascalia);
        EXPECT_FALSE(didascalia->isVisible());
        f.close();
    }
    documents::RegistraConsegnaFattura(nullptr);
}

// The dialog is left on its default trial choice in each case, so a used number is refused even
// when nothing would be registered.
TEST_F(StampaFattura, AUsedNumberIsRefusedForATrialTooAndAFreeOneConfirms)
{
    struct Caso {
        QString numero, anno;
        QString messaggio; // empty: confirmed
        bool senzaData = false;
    } casi[] = {
        {u"7"_qs, u"2025"_qs,
         u"Attenzione!!! Problemi riscontrati: \r\nEsistono già fatture con questo numero ed anno per l'azienda : Altra"_qs},
        {u"007"_qs, u"2025"_qs,
         u"Attenzione!!! Problemi riscontrati: \r\nEsistono già fatture con questo numero ed anno per l'azienda : Altra"_qs},
        {u""_qs, u"2025"_qs, u"Numero fattura non valido."_qs},
        {u"7"_qs, u"duemila"_qs, u"Numero fattura non valido."_qs},
        {u"7"_qs, u"2026"_qs, u"Data fattura non impostata."_qs, true},
        {u"7"_qs, u"2026"_qs, u""_qs},
    };
    // Number and year are compared together and as numbers: "007" of 2025 clashes with the stored
    // '7', while 7 of 2026 is free. An empty number and a year in letters get the same message.
    // Each case gets a new dialog, so no result carries over.
    for (const Caso &c : casi) {
        messaggi.Pulisci();
        records::TR_Stampe_Fattura_Opzioni opzioni(db());
        TF_StampaFatturaPrototipo f(1, opzioni);
        test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->setText(c.numero);
        test::Controllo<core::TML_Edit>(f, u"E_AnnFat"_qs)->setText(c.anno);
        // The date field opens on today, so it must be emptied to reach the missing date message.
        if (c.senzaData)
            test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DataFattura"_qs)->SetText(QString());
        test::Controllo<QPushButton>(f, u"I_Conferma"_qs)->click();
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
            EXPECT_EQ(f.result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
            // A refusal does not close the dialog, so the result keeps its initial 0.
            EXPECT_EQ(f.result(), 0);
        }
    }
}

// Confirms once with everything chosen and once with just a number, and checks both the returned
// choice and the options left in the database.
TEST_F(StampaFattura, ConfirmationSavesTheOptionsAndGivesTheChoice)
{
    {
        records::TR_Stampe_Fattura_Opzioni opzioni(db());
        TF_StampaFatturaPrototipo f(1, opzioni);
        // Leading zeros are dropped: "008" is returned as 8. The year is left at the proposed
        // 2025.
        test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->setText(u"008"_qs);
        test::Controllo<QRadioButton>(f, u"MLRB_Definitiva"_qs)->setChecked(true);
        test::Controllo<QRadioButton>(f, u"MLRB_FatturatiSiaSiCheNo"_qs)->setChecked(true);
        test::Controllo<QCheckBox>(f, u"MLChB_StampaEsenteIva"_qs)->setChecked(true);
        test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DataScadenzaPagamento"_qs)->ImpostaData(QDate(2025, 7, 31));
        // Chosen by its text, but the choice must carry the department's code, 10.
        test::ScegliTesto(test::Controllo<QComboBox>(f, u"MLCB_Reparto"_qs), u"Saldatura"_qs);
        test::Controllo<QPushButton>(f, u"I_Conferma"_qs)->click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
        const SceltaStampaFattura &s = f.Scelta();
        EXPECT_TRUE(s.definitiva);
        EXPECT_EQ(s.numero, 8);
        EXPECT_EQ(s.anno, 2025);
        EXPECT_EQ(s.reparto, 10);
        EXPECT_EQ(s.scadenza, QDate(2025, 7, 31));
        EXPECT_EQ(s.data, core::Oggi());
    }
    records::TR_Stampe_Fattura_Opzioni salvate(db());
    ASSERT_TRUE(salvate.Carica());
    EXPECT_TRUE(salvate.GetEsenteIva());
    // The radio button for items billed or not is stored as 0, whereas the one for items still to
    // bill was stored as 2 in the opening test.
    EXPECT_EQ(salvate.GetAncoraDaFatturare(), 0);
    // No department chosen: none given.
    records::TR_Stampe_Fattura_Opzioni opzioni(db());
    TF_StampaFatturaPrototipo f(1, opzioni);
    test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->setText(u"9"_qs);
    test::Controllo<QPushButton>(f, u"I_Conferma"_qs)->click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.Scelta().reparto.has_value());
    // The earlier definitive choice is not remembered: a new dialog starts again as a trial.
    EXPECT_FALSE(f.Scelta().definitiva);
}
