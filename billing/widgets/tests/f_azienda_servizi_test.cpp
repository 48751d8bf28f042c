/*
 * Drives the window that edits one service rendered to a company and checks it through its named
 * controls. Each test builds the window from the fixture's record, fills the fields as text, then
 * looks at the labels, at the lines returned by Verifica, or at the record that Leggi fills. Texts
 * are typed and expected in Italian notation, so the locale is set before a window exists. The
 * window must be created before the fixture's helpers are called, because they reach the controls
 * through it.
 */
#include "billing/widgets/f_azienda_servizi.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/servizi.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/localediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

// Holds the record, the locale and the window that the tests share. The window is left empty here
// because its content comes from the record, which some tests fill further first.
class ServiziAzienda : public test::ProvaSuArchivio
{
protected:
    // Without the Italian locale the expected texts, such as "80,00", could not match, so the test
    // is skipped instead of failing. GTEST_SKIP returns from SetUp, and the test body does not
    // run.
    void SetUp() override
    {
        if (!locale.Imposta("it_IT.UTF-8"))
            GTEST_SKIP() << "it_IT.UTF-8 assente";
        const QString servizi = test::Tabella(core::TipoTabella::ServizioAzienda);
        // Only service 1 has a price of type 'S' for company 1. Service 2 is priced 99 with IVA 4
        // twice, once for company 1 under type 'E' and once for company 2 under type 'S'. A lookup
        // that ignored the type or the company would therefore show 99.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = '%1';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, '%1', 1, 'Formazione', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, '%1', 2, 'Consulenza', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'S', 80, 10);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 2, 'E', 99, 4);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (2, 2, 'S', 99, 4)
)SQL"_qs.arg(servizi));
        servizio.SetCOD_AZI(1);
    }
    // Fills the whole form, then has the total recomputed. The service is chosen before amount and
    // IVA are written, because a choice may propose its own price and would overwrite the values
    // of the case.
    void Compila(QString data, int codice, const QString &numero, const QString &ore, const QString &importo,
                 const QString &iva)
    {
        test::Controllo<QLineEdit>(*f, u"MLDTE_Data"_qs)->setText(data);
        ScegliServizio(codice);
        test::Controllo<QLineEdit>(*f, u"MLE_Numero"_qs)->setText(numero);
        test::Controllo<QLineEdit>(*f, u"MLE_Ore"_qs)->setText(ore);
        test::Controllo<QLineEdit>(*f, u"MLE_Importo"_qs)->setText(importo);
        test::Controllo<QLineEdit>(*f, u"MLE_Iva"_qs)->setText(iva);
        f->AggiornaTotale();
    }
    // Selects by the code kept as item data, not by position. A code with no item makes findData
    // return -1, and setCurrentIndex(-1) leaves the combo without a choice, which is how a case
    // asks for a missing service.
    void ScegliServizio(int codice) const
    {
        auto *servizi = test::Controllo<QComboBox>(*f, u"MLCB_Servizio"_qs);
        servizi->setCurrentIndex(servizi->findData(codice));
    }
    test::LocaleDiProva locale;
    records::TR_Azi_Servizi servizio{core::tstrInsert};
    // Declared last, so the window is destroyed before the record and the locale above it.
    std::unique_ptr<TF_Azienda_Servizi> f;
};

TEST_F(ServiziAzienda, ChoosingAServiceProposesTheCompanysPriceOnly)
{
    f = std::make_unique<TF_Azienda_Servizi>(servizio);
    // Service 1 has a price for this company, so the choice writes 80 and 10 into the two fields.
    ScegliServizio(1);
    EXPECT_EQ(test::Controllo<QLineEdit>(*f, u"MLE_Importo"_qs)->text(), u"80,00"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(*f, u"MLE_Iva"_qs)->text(), u"10"_qs);
    // Service 2 has no entry in this company's list of services: the fields stay.
    ScegliServizio(2);
    EXPECT_EQ(test::Controllo<QLineEdit>(*f, u"MLE_Importo"_qs)->text(), u"80,00"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(*f, u"MLE_Iva"_qs)->text(), u"10"_qs);
    // The window is not shown in this test, so isVisible would be false for any label. isHidden
    // tells whether the label itself was hidden, as expected for a service without an invoice.
    EXPECT_TRUE(test::Controllo<QLabel>(*f, u"L_Fattura"_qs)->isHidden());
}

TEST_F(ServiziAzienda, TotalCountsEmptyOrZeroAsOne)
{
    f = std::make_unique<TF_Azienda_Servizi>(servizio);
    // The total is number by hours by amount, with an empty, zero or unreadable factor among the
    // first two taken as 1. So 3 and "0" at 10 give 30,00, and 2 by 1,5 by 80,25 gives 240,75. An
    // unreadable amount counts as 0 instead. In "1.234,50" the point is read as a thousands
    // separator, but the label shows the result without one.
    struct Caso {
        QString numero, ore, importo, totale;
    } casi[] = {
        {u""_qs, u"2,5"_qs, u"10"_qs, u"25,00"_qs},     {u"3"_qs, u"0"_qs, u"10"_qs, u"30,00"_qs},
        {u"0"_qs, u"0,00"_qs, u"10"_qs, u"10,00"_qs},   {u"2"_qs, u"1,5"_qs, u"80,25"_qs, u"240,75"_qs},
        {u"2"_qs, u""_qs, u"abc"_qs, u"0,00"_qs},       {u"x"_qs, u"y"_qs, u"1.234,50"_qs, u"1234,50"_qs},
    };
    for (const Caso &c : casi) {
        Compila(u"01/02/2025"_qs, 1, c.numero, c.ore, c.importo, u"22"_qs);
        EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Totale"_qs)->text(),
                  u"Importo complessivo: "_qs + c.totale + u" €"_qs)
            << c.numero.toStdString() << " " << c.ore.toStdString();
    }
}

TEST_F(ServiziAzienda, BadInputsAreCollected)
{
    f = std::make_unique<TF_Azienda_Servizi>(servizio);
    // Each case lists the exact lines expected, in field order. Number and hours share one
    // "missing" line, given when neither is above zero, so hours of 2,5 alone are enough. Text
    // that is no number, such as "2x", gets its own line and not the shared one as well.
    struct Caso {
        QString data;
        int codice;
        QString numero, ore, importo, iva, righe;
    } casi[] = {
        {u""_qs, 0, u""_qs, u""_qs, u""_qs, u""_qs,
         u"Data non impostata.\r\nServizio non impostato.\r\nNumero o Ore non impostate.\r\nImporto non impostato.\r\n"
         "Iva non impostata.\r\n"_qs},
        {u"01/02/2025"_qs, 1, u"0"_qs, u"0"_qs, u"10"_qs, u"22"_qs, u"Numero o Ore non impostate.\r\n"_qs},
        {u"01/02/2025"_qs, 1, u"2x"_qs, u""_qs, u"10"_qs, u"22"_qs, u"Numero impostato non correttamente.\r\n"_qs},
        {u"01/02/2025"_qs, 1, u""_qs, u"2,5,1"_qs, u"10"_qs, u"22"_qs, u"Ore impostate non correttamente.\r\n"_qs},
        {u"01/02/2025"_qs, 1, u"2"_qs, u""_qs, u"1,2,3"_qs, u"2a"_qs,
         u"Importo impostato non correttamente.\r\nIva impostata non correttamente.\r\n"_qs},
        {u"01/02/2025"_qs, 1, u""_qs, u"2,5"_qs, u"10"_qs, u"22"_qs, u""_qs},
    };
    // One window serves all the cases, so a line left over from an earlier case would show up in
    // the next comparison.
    for (const Caso &c : casi) {
        Compila(c.data, c.codice, c.numero, c.ore, c.importo, c.iva);
        EXPECT_EQ(f->Verifica(), c.righe) << c.righe.toStdString();
    }
    // A refusal shows the lines and keeps the window open.
    test::RegistratoreMessaggi messaggi;
    // Only the date is missing here, so the refusal has a single cause.
    Compila(u""_qs, 1, u"1"_qs, u""_qs, u"10"_qs, u"22"_qs);
    test::Controllo<QAbstractButton>(*f, u"I_Conferma"_qs)->click();
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
    // 0 is the result of a dialog that was not accepted; an accepted one would give 1.
    EXPECT_EQ(f->result(), 0);
}

TEST_F(ServiziAzienda, InvoicedServiceKeepsItsInvoiceOnConfirmation)
{
    servizio.SetCOD_SER(1);
    servizio.SetDAT_SER(QDate(2025, 2, 1));
    servizio.SetNUM_SER(2);
    servizio.SetORE_SER(1.5);
    // Money counts ten-thousandths: 802500 units are 80,25, the text expected in the field below.
    servizio.SetPRZ_SER(core::Money::FromUnits(802500));
    servizio.SetIVA_SER(22);
    servizio.SetNUM_FAT(u"7"_qs);
    servizio.SetANN_FAT(2025);
    servizio.SetFIRMA(u"Dott. Pisu"_qs);
    f = std::make_unique<TF_Azienda_Servizi>(servizio);
    EXPECT_FALSE(test::Controllo<QLabel>(*f, u"L_Fattura"_qs)->isHidden());
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Fattura"_qs)->text(), u"Numero fattura 7 anno 2025"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(*f, u"MLE_Importo"_qs)->text(), u"80,25"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(*f, u"MLE_Ore"_qs)->text(), u"1,50"_qs);
    // 2 by 1,5 by 80,25 is 240,75, computed on opening without any field being touched.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Totale"_qs)->text(), u"Importo complessivo: 240,75 €"_qs);
    // The proposal follows a choice, not the opening: the stored amount stays.
    EXPECT_EQ(test::Controllo<QLineEdit>(*f, u"MLE_Iva"_qs)->text(), u"22"_qs);
    // Two edits made before reading back, so that the record shows both changed and unchanged
    // fields.
    test::Controllo<QLineEdit>(*f, u"MLE_Ore"_qs)->setText(u"3"_qs);
    test::Controllo<QPlainTextEdit>(*f, u"MLM_Note"_qs)->setPlainText(u"Corso antincendio"_qs);
    // A fresh record, so the service, date, number and price checked below can only come from the
    // window. Invoice number and year are the exception: they are set beforehand and must come
    // through Leggi unchanged.
    records::TR_Azi_Servizi letto(core::tstrInsert);
    letto.SetNUM_FAT(u"7"_qs);
    letto.SetANN_FAT(2025);
    f->Leggi(letto);
    EXPECT_EQ(letto.GetCOD_SER(), 1);
    EXPECT_EQ(letto.GetDAT_SER(), QDate(2025, 2, 1));
    EXPECT_EQ(letto.GetNUM_SER(), 2);
    EXPECT_DOUBLE_EQ(letto.GetORE_SER(), 3.0);
    EXPECT_EQ(letto.GetPRZ_SER(), core::Money::FromUnits(802500));
    EXPECT_EQ(letto.GetNOT_SER(), u"Corso antincendio"_qs);
    EXPECT_EQ(letto.GetNUM_FAT(), u"7"_qs);
    EXPECT_EQ(letto.GetANN_FAT(), 2025);
    // One doctor: no doctor is stored.
    EXPECT_EQ(letto.GetFIRMA(), QString());
}
