/*
 * Checks the window that edits one issued invoice: its amounts, payments, state and the list of
 * billed items. The fixture prepares one invoice record, and each test adjusts it before building
 * a window, since the window takes its fields from the record. Values then return through Leggi,
 * problems through Verifica, and the details through a second, modal window. Amounts are formatted
 * by Qt's default locale, which is shared by the whole process, so the fixture restores it after
 * each test.
 */
#include "billing/widgets/f_gestioneaziendafattura.h"

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/fatture.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

// Supplies an invoice that passes every check as it stands; the tests spoil or change single
// fields of it.
class GestioneFattura : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The contact is reached by code 3, so its name in the window proves the lookup. The
        // inspection carries the same number and year as the invoice, 7 of 2025, which links it to
        // the details.
        t.Esegui(uR"SQL(
INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (3, 'Studio Contabile Pau');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, NUM_FAT, ANN_FAT) VALUES (1, '2025-02-03', '7', 2025)
)SQL"_qs);
        fattura.SetCOD_AZI(1);
        fattura.SetNUM_FAT(u"7"_qs);
        fattura.SetANN_FAT(2025);
        fattura.SetDAT_FAT(QDate(2025, 6, 30));
        // In ten-thousandths, so 12345000 is 1234.50 and the 5000000 paid below is 500.00.
        fattura.SetIMP_FAT(core::Money::FromUnits(12345000));
        fattura.SetCOD_REF(3);
        fattura.SetIMP_PA1(core::Money::FromUnits(5000000));
        fattura.SetDAT_PA1(QDate(2025, 7, 15));
        fattura.SetTIP_PA1(1);
        // State 3 is the one shown by the "Acconto" button; 2 is read back when "Pagato" is
        // chosen.
        fattura.SetSTATO(3);
        fattura.SetDETTAGLI(true);
    }
    // The windows follow Qt's default locale, put back after the test.
    void TearDown() override { QLocale::setDefault(m_locale); }
    records::TR_Azi_Fattura fattura{core::tstrUpdate};

private:
    // A default-constructed QLocale takes the default in force at that moment. It is built with
    // the fixture, before a test can change the default, so it holds the value to restore.
    QLocale m_locale;
};

TEST_F(GestioneFattura, AmountsReadBackWithTheLocaleThatShowedThem)
{
    // The same amounts written in two notations. Comma and point swap roles between them, so text
    // shown in one locale and read with the other would give a different amount.
    struct Caso {
        const char *locale;
        QString importo, pagato, nuovo;
    } casi[] = {
        {"it_IT", u"1.234,50"_qs, u"500,00"_qs, u"2.000,25"_qs},
        {"en_US", u"1,234.50"_qs, u"500.00"_qs, u"2,000.25"_qs},
    };
    for (const Caso &c : casi) {
        // The default must be set before the window is built, because the constructor already
        // formats the amounts.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        TF_GestioneAziendaFattura f(fattura);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Importo"_qs)->text(), c.importo);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_ImportoPagato1"_qs)->text(), c.pagato);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Referente"_qs)->text(), u"Studio Contabile Pau"_qs);
        EXPECT_FALSE(test::Controllo<core::TML_Edit>(f, u"MLE_Numero"_qs)->isEnabled());
        EXPECT_TRUE(test::Controllo<QRadioButton>(f, u"RB_Acconto"_qs)->isChecked());
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_TipoPagamento1"_qs)->currentText(), u"Bonifico"_qs);
        // The record has no second payment, so its type must stay unchosen and not fall on the
        // first entry.
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_TipoPagamento2"_qs)->currentIndex(), -1);
        // An empty record, so what is compared afterwards comes from the window's fields.
        records::TR_Azi_Fattura letta(core::tstrUpdate);
        f.Leggi(letta);
        // Nothing was edited yet: showing an amount and reading it back must not change it.
        EXPECT_EQ(letta.GetIMP_FAT(), core::Money::FromUnits(12345000)) << c.locale;
        EXPECT_EQ(letta.GetIMP_PA1(), core::Money::FromUnits(5000000)) << c.locale;
        // A change: the second payment and the state.
        test::Controllo<core::TML_Edit>(f, u"MLE_Importo"_qs)->setText(c.nuovo);
        test::Controllo<core::TML_Edit>(f, u"MLE_ImportoPagato2"_qs)->setText(c.nuovo);
        test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DataPagamento2"_qs)->ImpostaData(QDate(2025, 8, 1));
        test::ScegliTesto(test::Controllo<QComboBox>(f, u"MLCB_TipoPagamento2"_qs), u"Contanti"_qs);
        test::Controllo<QRadioButton>(f, u"RB_Pagato"_qs)->setChecked(true);
        f.Leggi(letta);
        // Both "2.000,25" and "2,000.25" must become 20002500 units.
        EXPECT_EQ(letta.GetIMP_FAT(), core::Money::FromUnits(20002500)) << c.locale;
        EXPECT_EQ(letta.GetIMP_PA2(), core::Money::FromUnits(20002500));
        EXPECT_EQ(letta.GetDAT_PA2(), QDate(2025, 8, 1));
        EXPECT_EQ(letta.GetTIP_PA2(), 2);
        EXPECT_EQ(letta.GetSTATO(), 2);
        // The number field is disabled, yet number and year still have to reach the record.
        EXPECT_EQ(letta.GetNUM_FAT(), u"7"_qs);
        EXPECT_EQ(letta.GetANN_FAT(), 2025);
    }
}

TEST_F(GestioneFattura, ARowWithoutItsKeyOrStateCannotBeConfirmed)
{
    // The expected lines follow a fixed order: year, number, date, state. A number of "0" counts
    // as missing just as an empty one does, and state 0 stands for no state chosen.
    struct Caso {
        int anno;
        QString numero;
        QDate data;
        int stato;
        QString righe;
    } casi[] = {
        {2025, u"7"_qs, QDate(2025, 6, 30), 1, u""_qs},
        {0, u""_qs, QDate(), 0,
         u"Anno non impostato.\r\nNumero non impostato.\r\nData fattura non impostata.\r\nStato fattura non impostato.\r\n"_qs},
        {2025, u"0"_qs, QDate(2025, 6, 30), 2, u"Numero non impostato.\r\n"_qs},
    };
    for (const Caso &c : casi) {
        fattura.SetANN_FAT(c.anno);
        fattura.SetNUM_FAT(c.numero);
        fattura.SetDAT_FAT(c.data);
        fattura.SetSTATO(c.stato);
        TF_GestioneAziendaFattura f(fattura);
        EXPECT_EQ(f.Verifica(), c.righe);
    }
    // The last case left the number at "0", so with year 0 the record now has two faults. They
    // must still arrive in a single message.
    fattura.SetANN_FAT(0);
    test::RegistratoreMessaggi messaggi;
    TF_GestioneAziendaFattura f(fattura);
    test::Controllo<QPushButton>(f, u"I_Conferma"_qs)->click();
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(f.result(), 0);
}

TEST_F(GestioneFattura, DetailsOnlyForAnInvoiceWhoseItemsAreMarked)
{
    fattura.SetDETTAGLI(false);
    // The temporary window lives until the end of the full expression, so the button found in it
    // is still there when isEnabled is called.
    EXPECT_FALSE(test::Controllo<QPushButton>(TF_GestioneAziendaFattura(fattura), u"PSB_Dettagli"_qs)->isEnabled());
    fattura.SetDETTAGLI(true);
    TF_GestioneAziendaFattura f(fattura);
    // A click on a disabled button does nothing, so the test stops here instead of failing later
    // on an empty text.
    ASSERT_TRUE(test::Controllo<QPushButton>(f, u"PSB_Dettagli"_qs)->isEnabled());
    QString letto;
    {
        // Set up before the click, because the click returns only once the modal window is closed.
        // The callback copies the text first and then rejects the window; without the reject the
        // test would hang.
        auto timer = test::QuandoModale([&letto](QWidget *w) {
            if (auto *d = qobject_cast<TF_DettaglioFattura *>(w)) {
                letto = d->Testo();
                d->reject();
            }
        });
        test::Controllo<QPushButton>(f, u"PSB_Dettagli"_qs)->click();
    }
    // Only the inspections section is expected, as no other kind of item was stored for this
    // invoice. The stored date 2025-02-03 appears day first.
    EXPECT_EQ(letto, u"\n============\nSOPRALLUOGHI\n============\n\nSopralluogo del 03/02/2025"_qs);
}
