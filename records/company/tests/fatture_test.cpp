/*
 * Covers a company's invoices from the table to the exchange file: saving, ordering, filters,
 * letter codes, replacing the whole set, XML and deletion. The fixture builds invoices for company
 * 1 and turns a filter into a list of "number/year" strings, so a test can compare contents and
 * order at once. Replacement and deletion touch several rows and are each tried with a failing
 * step first, to show that the earlier state comes back, and then with one that succeeds.
 */
#include "records/company/fatture.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Fatture : public test::ProvaAziende
{
protected:
    // The date is 1 March of the given year, so a date range over one year selects exactly that
    // year's invoices.
    std::unique_ptr<TR_Azi_Fattura> fattura(const QString &numero, int anno)
    {
        auto f = std::make_unique<TR_Azi_Fattura>(tstrInsert, db());
        f->SetCOD_AZI(1);
        f->SetNUM_FAT(numero);
        f->SetANN_FAT(anno);
        f->SetDAT_FAT(QDate(anno, 3, 1));
        return f;
    }
    // A failed load and an empty result both give an empty list; the check on the error text is
    // what tells them apart.
    QStringList numeri(const TFiltroAziendaFatt &filtro)
    {
        TRL_Azi_Fattura lista(db());
        QStringList n;
        if (lista.Carica(filtro, false))
            for (int i = 0; i < lista.Conta(); ++i)
                n << lista.Elemento(i)->GetNUM_FAT() + u'/' + QString::number(lista.Elemento(i)->GetANN_FAT());
        EXPECT_EQ(lista.GetUltimoErrore(), QString());
        return n;
    }
};

TEST_F(Fatture, RoundTrip)
{
    // Fills the columns, changes one amount and supplies the query that finds the row again. Money
    // counts ten-thousandths, so 12345678 units are 1234.5678 and use all four decimals.
    test::ProvaSalvataggio(test::CasoDi<TR_Azi_Fattura, TRL_Azi_Fattura>(
                               "TR_Azi_Fattura", u"AZ_FATT"_qs,
                               [](TR_Azi_Fattura &f) {
                                   test::Riempimento v;
                                   test::RiempiColonne(f, v);
                               },
                               [](TR_Azi_Fattura &f) { f.SetIMP_PA2(Money::FromUnits(12345678)); },
                               [](TRL_Azi_Fattura &l, const TR_Azi_Fattura &f) {
                                   // Company, number and year together identify the invoice.
                                   TFiltroAziendaFatt filtro;
                                   filtro.SetCOD_AZI(f.GetCOD_AZI());
                                   filtro.SetNUM_FAT(f.GetNUM_FAT());
                                   filtro.SetANN_FAT(f.GetANN_FAT());
                                   return l.Carica(filtro, true);
                               }),
                           t, db());
}

TEST_F(Fatture, OrderByYearThenNumberAndLetters)
{
    // Inserted out of order, so the expected sequence cannot come from the order of insertion.
    for (const auto &[n, anno] :
         {std::pair{"2", 2024}, {"10", 2024}, {"B", 2024}, {"9", 2024}, {"A1", 2024}, {"1", 2025}}) {
        auto f = fattura(QString::fromLatin1(n), anno);
        VORKAN_ASSERT_OK(SalvaRecord(f.get(), false, false), *f);
    }
    TFiltroAziendaFatt f;
    f.SetCOD_AZI(1);
    // Digits compare as numbers, giving 2, 9, 10 where text order would give 10, 2, 9. Numbers
    // with letters follow, and the year outranks both: 1/2025 comes last.
    EXPECT_EQ(numeri(f),
              (QStringList{u"2/2024"_qs, u"9/2024"_qs, u"10/2024"_qs, u"A1/2024"_qs, u"B/2024"_qs, u"1/2025"_qs}));
    f.SetDAT_FAT_DA(QDate(2025, 1, 1)); // only the from-date: no date term
    EXPECT_EQ(numeri(f).size(), 6);
    // With both ends set the range applies, and just the invoice of 1 March 2025 falls in it.
    f.SetDAT_FAT_A(QDate(2025, 12, 31));
    EXPECT_EQ(numeri(f), QStringList{u"1/2025"_qs});
}

TEST_F(Fatture, PaymentLettersBothWays)
{
    t.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, STATO, TIP_PA1, TIP_PA2)"
             " VALUES (1, '1', 2024, '01/02/2024', 'X', 'D', 'C')"_qs);
    TRL_Azi_Fattura lista(db());
    TFiltroAzienda a;
    a.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(a, true));
    TR_Azi_Fattura *f = lista.GetCorrente();
    // X is no known state and reads as 0, while the payment letters D and C read as 4 and 2.
    EXPECT_EQ(f->GetSTATO(), 0);
    EXPECT_EQ(f->GetTIP_PA1(), 4);
    EXPECT_EQ(f->GetTIP_PA2(), 2);
    f->SetSTATO(3);
    VORKAN_ASSERT_OK(SalvaRecord(f, false, false), *f);
    // State 3 is written as A; the payment types, loaded but not changed, go back as the same
    // letters.
    EXPECT_EQ(t.Scalare(u"SELECT STATO || TIP_PA1 || TIP_PA2 FROM AZ_FATT"_qs).toString(), u"ADC"_qs);
    // No company is set, so the state alone selects.
    TFiltroAziendaFatt perStato;
    perStato.SetSTATO(3);
    EXPECT_EQ(numeri(perStato), QStringList{u"1/2024"_qs});
}

TEST_F(Fatture, WholeSaveIsAllOrNothing)
{
    auto vecchia = fattura(u"1"_qs, 2023);
    VORKAN_ASSERT_OK(SalvaRecord(vecchia.get(), false, false), *vecchia);
    auto a = fattura(u"5"_qs, 2024);
    auto b = fattura(u"5"_qs, 2024);
    TRL_Azi_Fattura lista(db());
    // Both invoices are 5/2024 for company 1, so the set cannot be stored. The 2023 invoice must
    // survive, which means that its removal is undone along with the failed insert.
    EXPECT_FALSE(lista.SostituisciPerAzienda(1, {a.get(), b.get()}));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    TFiltroAziendaFatt f;
    f.SetCOD_AZI(1);
    EXPECT_EQ(numeri(f), QStringList{u"1/2023"_qs});
    // The same object is passed again, so a failed replacement must leave its records fit for
    // another insert.
    VORKAN_ASSERT_OK(lista.SostituisciPerAzienda(1, {a.get()}), lista);
    EXPECT_EQ(numeri(f), QStringList{u"5/2024"_qs});
}

// The exchange reads and writes the same in every locale.
using FattureXml = test::InOgniLocale<Fatture>;
VORKAN_IN_OGNI_LOCALE(FattureXml);

TEST_P(FattureXml, XmlWithContactByName)
{
    t.Esegui(u"INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (0, 'Paga Srl')"_qs);
    auto f = fattura(u"12"_qs, 2024);
    f->SetIMP_FAT(Money::FromUnits(1234500)); // 123,45
    // The contact travels by name: code 1001 is written as "Paga Srl", and reading looks that name
    // up to get 1001 back.
    f->SetCOD_REF(1001);
    f->SetTIP_PA2(2);
    f->SetSTATO(2);
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("fattura");
    f->ScriviXML(e);
    // Joining names and values in document order makes one comparison check the order of the
    // elements as well as their contents.
    std::string figli;
    for (pugi::xml_node n : e.children())
        figli += std::string(n.name()) + "=" + n.text().get() + ";";
    // Unset fields are still written: a missing date as 30/12/1899, an amount as 0, a payment type
    // as an empty element.
    EXPECT_EQ(figli,
              "numero=12;anno=2024;dataFat=01/03/2024;importo=123,45;referente=Paga Srl;"
              "dataPagamento1=30/12/1899;importoPagato1=0;tipoPagamento1=;dataPagamento2=30/12/1899;"
              "importoPagato2=0;tipoPagamento2=Contanti;statoFattura=Pagata;dettagli=N;");
    // The element carries no company code; the caller gives it, so an invoice written for company
    // 1 is read into company 3.
    auto letta = TR_Azi_Fattura::LeggiXML(e, 3, db());
    EXPECT_EQ(letta->GetCOD_AZI(), 3);
    EXPECT_EQ(letta->GetCOD_REF(), 1001);
    EXPECT_EQ(letta->GetIMP_FAT(), Money::FromUnits(1234500));
    EXPECT_EQ(letta->GetTIP_PA2(), 2);
    EXPECT_EQ(letta->GetSTATO(), 2);
    // 30/12/1899 stands for no date and turns back into an invalid one.
    EXPECT_FALSE(letta->GetDAT_PA1().isValid());

    // A point as separator, a contact by another name (names are unique: IDX_REF_1), a bad amount.
    e.child("importo").text().set("99.5");
    e.child("importoPagato1").text().set("molto");
    e.child("referente").text().set("paga srl");
    letta = TR_Azi_Fattura::LeggiXML(e, 3, db());
    // 99.5 is 995000 ten-thousandths, the same result in every locale although the writer uses a
    // comma.
    EXPECT_EQ(letta->GetIMP_FAT(), Money::FromUnits(995000));
    EXPECT_EQ(letta->GetIMP_PA1(), Money());
    // The name lookup distinguishes case: "paga srl" finds nothing and gives 0.
    EXPECT_EQ(letta->GetCOD_REF(), 0);
    // Neither the unreadable amount nor the unknown contact counts as an error; both simply read
    // as zero.
    EXPECT_TRUE(letta->GetUltimoErrore().isEmpty());

    // An amount no column holds: the reader tells the first such element.
    e.child("importoPagato1").text().set("1e300");
    e.child("importoPagato2").text().set("NaN");
    letta = TR_Azi_Fattura::LeggiXML(e, 3, db());
    EXPECT_TRUE(letta->GetUltimoErrore().contains(u"\"importoPagato1\": 1e300"_qs)) << letta->GetUltimoErrore().toStdString();
    // The amount that was refused stays zero beside the error.
    EXPECT_EQ(letta->GetIMP_PA1(), Money());
}

// Deleting an invoice frees the company's items of that number and year only, or, when a
// statement fails, changes nothing.
TEST_F(Fatture, DeletingAnInvoiceFreesItsItemsOrNothing)
{
    // The second and third service rows differ from the invoice in year and in company, to catch a
    // condition that is too wide. The trigger makes updates of AZ_SOPRALLUOGHI fail; SET TERM is
    // needed because its body contains semicolons.
    t.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (1, '7', 2024, '05/02/2024');\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT) VALUES (1, 4, '01/01/2024', '7', 2024);\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT) VALUES (1, 5, '01/01/2024', '7', 2023);\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT) VALUES (2, 4, '01/01/2024', '7', 2024);\n"
             u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (1, '03/01/2024', 0, '7', 2024);\n"
             u"CREATE EXCEPTION SOPRALLUOGO_BLOCCATO 'sopralluogo bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER SOPRALLUOGHI_BLOCCATI FOR AZ_SOPRALLUOGHI BEFORE UPDATE AS BEGIN"
             " EXCEPTION SOPRALLUOGO_BLOCCATO; END^"_qs);
    // LIST gives null when no row qualifies, which reads as an empty string: no service has been
    // freed.
    const QString liberi = u"SELECT LIST(COD_AZI || '/' || COD_SER) FROM AZ_SERVIZI WHERE NUM_FAT IS NULL"_qs;
    QString errore;
    // The trigger's message reaches the caller, while the invoice and the links of the services
    // stay as they were.
    EXPECT_FALSE(EliminaFatturaAzienda(1, u"7"_qs, 2024, errore, db()));
    EXPECT_TRUE(errore.contains(u"sopralluogo bloccato"_qs)) << errore.toStdString();
    EXPECT_EQ(t.Conta(u"AZ_FATT"_qs), 1);
    EXPECT_EQ(t.Scalare(liberi).toString(), QString());

    (void)db()->Esegui(ComandoSql(u"DROP TRIGGER SOPRALLUOGHI_BLOCCATI"_qs));
    EXPECT_TRUE(EliminaFatturaAzienda(1, u"7"_qs, 2024, errore, db())) << errore.toStdString();
    EXPECT_EQ(t.Conta(u"AZ_FATT"_qs), 0);
    // Of the services, company 1's item 4 alone is freed; 1/5 belongs to 2023 and 2/4 to another
    // company.
    EXPECT_EQ(t.Scalare(liberi).toString(), u"1/4"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE NUM_FAT IS NULL"_qs).toInt(), 1);
}

} // namespace
