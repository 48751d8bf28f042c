/*
 * Checks the bookmark list of an invoice: its full content, the amounts for different funds and
 * prices, the payment details, and the refusal of an unreadable percentage. The fixture adds the
 * invoice data to the archive, Opzioni prepares what is to be billed, and Popola loads the
 * company, calls PopolaSegnalibriFattura and expects it to succeed. A test of a failure must
 * therefore call the composer directly.
 */
#include "documents/composer/segnalibrifattura.h"

#include "core/base/listavalori.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/fatturaditest.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class SegnalibriFattura : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        // Added after the base set-up, since it extends that archive.
        t.Esegui(test::ArchivioFattura());
    }
    std::unique_ptr<records::TR_Stampe_Fattura_Opzioni> Opzioni()
    {
        auto p = std::make_unique<records::TR_Stampe_Fattura_Opzioni>(db());
        records::TR_Stampe_Fattura_Opzioni &o = *p;
        // The period covers the whole of 2025, so the fixture's visits of February and March fall
        // inside it.
        o.SetFatturaDaData(QDate(2025, 1, 1));
        o.SetFatturaAData(QDate(2025, 12, 31));
        o.SetConteggiaSopralluoghi(true);
        o.SetElaboraVaccinazioni(true);
        return p;
    }
    core::ListaValori Popola(const records::TR_Stampe_Fattura_Opzioni &o, int codice = 900, int numero = 7,
                             int anno = 2024)
    {
        auto azienda = CaricaAzienda(db(), codice);
        EXPECT_TRUE(azienda);
        core::ListaValori l;
        // A helper that returns a value cannot use ASSERT, which needs a void function. The
        // expectation above records the failure, and this return avoids using a null company.
        if (!azienda)
            return l;
        ContestoComposizione contesto(db());
        DatiFattura dati;
        const core::Esito e = PopolaSegnalibriFattura(*azienda, o, 0, numero, anno, QDate(2025, 6, 2), QDate(),
                                                      l, dati, contesto);
        EXPECT_TRUE(e) << e.messaggio.toStdString();
        return l;
    }
    static QStringList Importi(const core::ListaValori &l)
    {
        QStringList r;
        // The order of these keys is the order of the expected amounts in the tests: taxable
        // total, fund, VAT, withholding, stamp, invoice total.
        for (const char *k : {"totaleImponibile", "totaleCassa4", "totaleIVA", "ritenutaDAcconto", "bollo",
                              "totaleFattura"})
            r << l.Valore(QString::fromLatin1(k));
        return r;
    }
};

TEST_F(SegnalibriFattura, KeysOfTheFixtureInvoice)
{
    // Has to exist before Popola runs in order to collect the messages shown during composition.
    // An exam without a price gives such a message, yet the list is still filled.
    test::RegistratoreMessaggi messaggi;
    auto o = Opzioni();
    o->SetSommarioVisiteEffettuate(true);
    const core::ListaValori l = Popola(*o);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Esame senza prezzo nel listino dell'azienda: Audiometria tonale liminare con mascheramento"_qs});
    // The whole list is compared, order included. Its amounts add up: 490,00 + 85,80 VAT + 2,00
    // stamp = 577,80. The number joins the two arguments as 7/2024, independently of the invoice
    // date in 2025.
    const QStringList attese = {
        u"nomeDottore=Dr. Studio Medico Deidda"_qs,
        u"specializzazione=Medicina del lavoro"_qs,
        u"indirizzoStudio=Via Eleonora 1"_qs,
        u"capStudio=09170"_qs,
        u"comuneStudio=Oristano"_qs,
        u"provinciaStudio=OR"_qs,
        u"telefonoDottore="_qs,
        u"partitaIVADottore=09876543210"_qs,
        u"codiceFiscaleDottore=DDDMRA70A01G113X"_qs,
        u"ragioneSocialeAzienda=Officine Deidda"_qs,
        u"indirizzoSedeLegale=Via Roma 1"_qs,
        u"capSedeLegale=09100"_qs,
        u"comuneSedeLegale=Cagliari"_qs,
        u"provinciaSedeLegale=CA"_qs,
        u"partitaIVAAzienda=01234567890"_qs,
        u"numeroFattura=7/2024"_qs,
        u"dataFattura=02/06/2025"_qs,
        u"periodoFatturazione=01/01/2025 - 31/12/2025"_qs,
        u"totaleImponibile=490,00"_qs,
        u"totaleCassa4=0,00"_qs,
        u"totaleIVA=85,80"_qs,
        u"ritenutaDAcconto=0,00"_qs,
        u"bollo=2,00"_qs,
        u"totaleFattura=577,80"_qs,
        u"modalitaPagamento="_qs,
        u"intestazioneConto=Dr. Studio Medico Deidda"_qs,
        u"nomeBanca="_qs,
        u"codiceIBAN="_qs,
        u"dataScadenza="_qs,
        u"dettaglioVisite=\r\nAUDIOMETRIA TONALE LIMINARE CON MASCHERAMENTO\r\n\r\n 1)PISU ANNA 04/05/1980 - 01/02/2025\r\n"
        "\r\nVISITA MEDICA\r\n\r\n 1)PISU ANNA 04/05/1980 - 01/02/2025 (Periodica)\r\n 2)SANNA LUCA - 01/03/2025 (Preventiva)"
        "\r\n\r\nPreventive    :   1\r\nPeriodiche    :   1\r\nStraordinarie :   0\r\n"_qs,
        u"dettaglioVaccinazioni=PISU ANNA - 01/02/2025 (ANTITETANICA)\r\n"_qs,
    };
    EXPECT_EQ(l.Righe(), attese);
}

TEST_F(SegnalibriFattura, AmountsAgreeWithThePrintedInvoice)
{
    struct Caso {
        const char *caso;
        int azienda;
        const char *cassa; // PERC_CASSA_PREV with the fund on; nullptr off
        const char *prezzo;
        QStringList importi;
    };
    // The fund enters the base for VAT: 100,00 + 4,00 = 104,00, of which 22% is 22,88, for a total
    // of 126,88. In the last row 22% of 1.011,93 is 222,6246, rounded to 222,62, and the total of
    // 1.234,55 also shows the thousands separator.
    const Caso casi[] = {
        {"fissa", 900, nullptr, "100", {u"490,00"_qs, u"0,00"_qs, u"85,80"_qs, u"0,00"_qs, u"2,00"_qs, u"577,80"_qs}},
        {"cassa_4", 901, "4", "100", {u"100,00"_qs, u"4,00"_qs, u"22,88"_qs, u"0,00"_qs, u"0,00"_qs, u"126,88"_qs}},
        {"migliaia", 901, nullptr, "1011.93", {u"1.011,93"_qs, u"0,00"_qs, u"222,62"_qs, u"0,00"_qs, u"0,00"_qs, u"1.234,55"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Both columns are written in every round, so a row without the fund also clears the
        // percentage left by the row before.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_CASSA_PREV = '%1', PERC_CASSA_PREV = '%2'"_qs.arg(
            c.cassa ? u"S"_qs : u"N"_qs, QString::fromLatin1(c.cassa ? c.cassa : "")));
        // Touches company 901 alone; the row for company 900 keeps the prices of the fixture.
        t.Esegui(u"UPDATE AZ_SERVIZI SET PRZ_SER = %1 WHERE COD_AZI = 901"_qs.arg(QString::fromLatin1(c.prezzo)));
        EXPECT_EQ(Importi(Popola(*Opzioni(), c.azienda)), c.importi);
    }
}

TEST_F(SegnalibriFattura, PaymentDetailAndBadPercentage)
{
    t.Esegui(u"UPDATE AZIENDE SET TIP_PAG = 'I', BANCA_NOME = 'Banca Sarda', ABI = '01015', CAB = '04800'"
             " WHERE COD_AZI = 900"_qs);
    auto o = Opzioni();
    o->SetElaboraVaccinazioni(false);
    // With names alone the detail loses dates, kinds of visit, headings and the closing counts, as
    // the expected text below shows.
    o->SetSommarioVisiteSoloNomiDipendente(true);
    ScriviTitolare({{u"VarianteDettaglioVisiteSenzaDataNascita"_qs, u"true"_qs}});
    // Zero is printed like any other number, giving "0/0" and not an empty value.
    const core::ListaValori l = Popola(*o, 900, 0, 0);
    EXPECT_EQ(l.Valore(u"numeroFattura"_qs), u"0/0"_qs);
    EXPECT_EQ(l.Valore(u"modalitaPagamento"_qs), u"RIBA"_qs);
    // With payment type 'I' the account holder stays empty and the IBAN key carries the ABI and
    // CAB codes instead.
    EXPECT_EQ(l.Valore(u"intestazioneConto"_qs), QString());
    EXPECT_EQ(l.Valore(u"nomeBanca"_qs), u"Banca Sarda"_qs);
    EXPECT_EQ(l.Valore(u"codiceIBAN"_qs), u"ABI 01015 CAB 04800"_qs);
    EXPECT_EQ(l.Valore(u"dettaglioVisite"_qs), u"\r\nPISU ANNA\r\nSANNA LUCA\r\n\r\n"_qs);
    EXPECT_EQ(l.Valore(u"dettaglioVaccinazioni"_qs), QString());

    // The percentage is a stored text, so it can hold something that is not a number.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_CASSA_PREV = 'S', PERC_CASSA_PREV = 'tre'"_qs);
    auto azienda = CaricaAzienda(db(), 900);
    ASSERT_TRUE(azienda);
    ContestoComposizione contesto(db());
    DatiFattura dati;
    core::ListaValori vuota;
    const core::Esito e =
        PopolaSegnalibriFattura(*azienda, *Opzioni(), 0, 1, 2025, QDate(), QDate(), vuota, dati, contesto);
    EXPECT_FALSE(e);
    EXPECT_EQ(e.messaggio, u"Percentuale cassa previdenza non valida nelle personalizzazioni: tre"_qs);
    // The error comes back in the Esito with the offending text, and the list stays empty, so the
    // caller does not receive a half-filled invoice.
    EXPECT_TRUE(vuota.IsVuota());
}

} // namespace
