/*
 * Exercises the price lists of companies and tariffs on a temporary database: saving one entry,
 * refusing bad input, importing a tariff and deleting. Entries are told apart by owner, kind and
 * code, and both sorts of owner share one table, companies with positive codes and tariffs with
 * negative ones. Each test starts from the rows inserted by SetUp, calls the billing functions and
 * compares the owner's whole list as text, so a change to a neighbouring entry shows up too.
 */
#include "billing/prezziario.h"

#include "core/base/codici.h"
#include "core/db/database.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

namespace {

// The billing functions take the kind as an int. In the rows below the same kinds appear as the
// letters E, S and V.
constexpr int kEsami = int(core::TipoTabella::Esame);
constexpr int kServizi = int(core::TipoTabella::ServizioAzienda);
constexpr int kVaccinazioni = int(core::TipoTabella::Vaccinazione);

// Company 1 prices exam 1 and exam 5, service 1 (the same code as the exam) and its
// vaccinations; tariff 2 prices exams 1 and 7 and no service.
const QString kPrezzi = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'E', 50, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 5, 'E', 20, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'S', 80, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'V', 30, 0);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (-2, 1, 'E', 45, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (-2, 7, 'E', 12.5, 10)
)SQL"_qs;

} // namespace

class Prezziario : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kPrezzi); }
    // The owner's entries as "TIPO CODICE PREZZO IVA", in key order.
    QString Voci(int proprietario)
    {
        QStringList voci;
        const auto rs = db()->Seleziona(core::ComandoSql::ConParametri(
            u"SELECT TIPO, CODICE, PREZZO, IVA FROM AZ_PREZZIARIO WHERE COD_AZI = ? ORDER BY TIPO, CODICE"_qs,
            {core::Valore(proprietario)}));
        // Prices are written with two decimals and no grouping, so 1234.5 reads 1234,50 in the
        // expected lists.
        for (int r = 0; r < rs.ContaRighe(); ++r)
            voci << u"%1 %2 %3 %4"_qs.arg(rs.valore(r, 0).toString().trimmed(), rs.valore(r, 1).toString(),
                                          core::Money::FromDoubleRounded(rs.valore(r, 2).toDouble()).ToText(2),
                                          rs.valore(r, 3).toString());
        return voci.join(u"; "_qs);
    }
};

TEST_F(Prezziario, SingleEntryReplacesOnlyItsOwnKey)
{
    struct Caso {
        const char *nome;
        // In order: owner, kind, code of the entry being edited or 0 for a new one, code chosen
        // for a new entry, then price and IVA as typed text.
        PrezzoSingolo prezzo;
        // The code the entry ends up under: the chosen one when new, the existing one when edited,
        // and 1 for vaccinations even though both codes are 0.
        int codiceAtteso;
        QString voci;
    };
    const Caso casi[] = {
        {"new exam", {1, kEsami, 0, 9, u"12,5"_qs, u"22"_qs}, 9,
         u"E 1 50,00 22; E 5 20,00 22; E 9 12,50 22; S 1 80,00 22; V 1 30,00 0"_qs},
        {"new on an item already priced replaces it", {1, kEsami, 0, 1, u"1.234,50"_qs, u"10"_qs}, 1,
         u"E 1 1234,50 10; E 5 20,00 22; E 9 12,50 22; S 1 80,00 22; V 1 30,00 0"_qs},
        {"edit of the exam leaves the service of the same code", {1, kEsami, 5, 0, u"25"_qs, u"4"_qs}, 5,
         u"E 1 1234,50 10; E 5 25,00 4; E 9 12,50 22; S 1 80,00 22; V 1 30,00 0"_qs},
        {"vaccinations keep code 1", {1, kVaccinazioni, 0, 0, u"35"_qs, u"0"_qs}, 1,
         u"E 1 1234,50 10; E 5 25,00 4; E 9 12,50 22; S 1 80,00 22; V 1 35,00 0"_qs},
        {"new service", {1, kServizi, 0, 3, u"100"_qs, u"22"_qs}, 3,
         u"E 1 1234,50 10; E 5 25,00 4; E 9 12,50 22; S 1 80,00 22; S 3 100,00 22; V 1 35,00 0"_qs},
    };
    // The cases run on the same data and build on each other: exam 9, added by the first, appears
    // in every later list. Reordering them or inserting one means updating the expected lists that
    // follow.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        int codice = 0;
        QStringList errori;
        ASSERT_TRUE(SalvaPrezzoSingolo(c.prezzo, codice, errori, db())) << errori.join(u'\n').toStdString();
        EXPECT_EQ(codice, c.codiceAtteso);
        EXPECT_EQ(Voci(1), c.voci);
    }
    // A tariff's list is edited the same way.
    int codice = 0;
    QStringList errori;
    // Owner -1 has no entries at the start, so its list holds just the one saved here.
    ASSERT_TRUE(SalvaPrezzoSingolo({-1, kEsami, 0, 4, u"60"_qs, u"22"_qs}, codice, errori, db()));
    EXPECT_EQ(Voci(-1), u"E 4 60,00 22"_qs);
}

TEST_F(Prezziario, BadEntriesAreRefusedWithEveryLine)
{
    struct Caso {
        PrezzoSingolo prezzo;
        QStringList righe;
    };
    // Problems are collected, not cut off at the first, and come in the order item, price, IVA.
    // Blank text counts as not set, while 2a counts as wrongly set. A service without a code gets
    // the same line as an exam, and vaccinations get none because they need no choice of item.
    const Caso casi[] = {
        {{1, kEsami, 0, 0, u""_qs, u""_qs},
         {u"Esame non impostato."_qs, u"Importo non impostato."_qs, u"Iva non impostata."_qs}},
        {{1, kServizi, 0, 0, u"abc"_qs, u"22"_qs}, {u"Esame non impostato."_qs, u"Importo impostato non correttamente."_qs}},
        {{1, kEsami, 0, 2, u"10"_qs, u"2a"_qs}, {u"Iva impostata non correttamente."_qs}},
        {{1, kEsami, 0, 2, u"10"_qs, u" "_qs}, {u"Iva non impostata."_qs}},
        {{1, kVaccinazioni, 0, 0, u"10"_qs, u""_qs}, {u"Iva non impostata."_qs}},
    };
    const QString prima = Voci(1);
    for (const Caso &c : casi) {
        // A value that no save would return, so the check below proves that a refused entry leaves
        // the caller's code alone.
        int codice = -7;
        QStringList errori;
        EXPECT_FALSE(SalvaPrezzoSingolo(c.prezzo, codice, errori, db()));
        EXPECT_EQ(errori, c.righe);
        EXPECT_EQ(codice, -7);
    }
    EXPECT_EQ(Voci(1), prima);
}

TEST_F(Prezziario, ImportReplacesTheCompanysKindWhole)
{
    QString errore;
    // The tariff prices exams 1 and 7. Exam 1 goes from 50 to 45, exam 7 is added and exam 5,
    // which the tariff lacks, disappears. Service and vaccination entries stay.
    ASSERT_TRUE(ImportaTariffario(1, kEsami, -2, errore, db())) << errore.toStdString();
    EXPECT_EQ(Voci(1), u"E 1 45,00 22; E 7 12,50 10; S 1 80,00 22; V 1 30,00 0"_qs);
    EXPECT_EQ(Voci(-2), u"E 1 45,00 22; E 7 12,50 10"_qs);
    // A tariff without entries of the kind empties the company's list of that kind.
    ASSERT_TRUE(ImportaTariffario(1, kServizi, -2, errore, db())) << errore.toStdString();
    EXPECT_EQ(Voci(1), u"E 1 45,00 22; E 7 12,50 10; V 1 30,00 0"_qs);
    // Only into a company, only from a tariff.
    EXPECT_FALSE(ImportaTariffario(-3, kEsami, -2, errore, db()));
    // The source is refused because 2 is positive: tariff 2 must be passed as -2.
    EXPECT_FALSE(ImportaTariffario(1, kEsami, 2, errore, db()));
    EXPECT_EQ(Voci(1), u"E 1 45,00 22; E 7 12,50 10; V 1 30,00 0"_qs);
}

TEST_F(Prezziario, DeleteTakesTheEntryOfItsKindOnly)
{
    QString errore;
    // Service 1 and vaccination 1 share the code of the deleted exam and must remain.
    ASSERT_TRUE(EliminaPrezzo(1, kEsami, 1, errore, db())) << errore.toStdString();
    EXPECT_EQ(Voci(1), u"E 5 20,00 22; S 1 80,00 22; V 1 30,00 0"_qs);
    // Deleting an entry that does not exist is reported as a failure, not as a silent success.
    EXPECT_FALSE(EliminaPrezzo(1, kEsami, 1, errore, db())); // gone already
}
