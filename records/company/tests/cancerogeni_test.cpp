/*
 * Tests carcinogen records and their list against a test archive: code assignment, text widths,
 * filtering and reloading. Records are built in insert state, written through SalvaRecord and read
 * back through a list loaded with a filter, or through plain SQL where the stored value itself
 * matters. The second argument of SalvaRecord decides whether the record's own code is written or
 * a new one is taken at the insert.
 */
#include "records/company/cancerogeni.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Cancerogeni = test::ProvaSuArchivio;

TEST_F(Cancerogeni, NewCodesAreTheHighestPlusOne)
{
    // The codes 1 and 2 expected below hold only if the table starts empty.
    ASSERT_EQ(t.Conta(u"CANCEROGENI"_qs), 0);
    TR_Cancerogeni prima(tstrInsert, db());
    TR_Cancerogeni seconda(tstrInsert, db());
    EXPECT_EQ(prima.GetCOD_SOS(), 1); // empty table
    EXPECT_EQ(seconda.GetCOD_SOS(), 1);
    // The code shown before saving is only a proposal: the getter already answers 1 while the key
    // value stays 0 until the insert.
    EXPECT_EQ(prima.ValoreChiave(u"COD_SOS"_qs).toInt(), 0);
    prima.SetDESCRIZ(u"AMIANTO"_qs);
    seconda.SetDESCRIZ(u"BENZENE"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&prima, false, false), prima);
    // Both made before either was saved: the second takes its code at its insert, and holds it.
    VORKAN_ASSERT_OK(SalvaRecord(&seconda, false, false), seconda);
    EXPECT_EQ(seconda.GetCOD_SOS(), 2);
    EXPECT_EQ(seconda.ValoreChiave(u"COD_SOS"_qs).toInt(), 2);
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM CANCEROGENI WHERE COD_SOS = 2"_qs).toString(), u"BENZENE"_qs);

    // With the key kept the record's own code is written; the next one follows it.
    TR_Cancerogeni propria(tstrInsert, db());
    // The next code follows the highest one, not the first gap: with 1, 2 and 40 stored it is 41,
    // and 3 to 39 stay unused.
    propria.SetCOD_SOS(40);
    propria.SetDESCRIZ(u"CROMO ESAVALENTE"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&propria, true, false), propria);
    EXPECT_EQ(TR_Cancerogeni(tstrInsert, db()).GetCOD_SOS(), 41);
    // Other states show no code until one is loaded.
    EXPECT_EQ(TR_Cancerogeni(tstrUpdate, db()).GetCOD_SOS(), 0);
}

TEST_F(Cancerogeni, TextsAreCutToTheirWidths)
{
    TR_Cancerogeni s(tstrInsert, db());
    // The cut happens in the setter, before any save, and counts characters: 300 accented letters
    // become 255.
    s.SetDESCRIZ(QString(300, u'à'));
    s.SetCAS(u"0000071-43-2 e altri numeri"_qs);
    EXPECT_EQ(s.GetDESCRIZ(), QString(255, u'à'));
    EXPECT_EQ(s.GetCAS(), u"0000071-43-2 e altri"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&s, false, false), s);
    TRL_Cancerogeni lista(db());
    ASSERT_TRUE(lista.Carica(TFiltroCancerogeni(), {}, true));
    EXPECT_EQ(lista.GetCorrente()->GetDESCRIZ(), QString(255, u'à'));
    EXPECT_EQ(lista.GetCorrente()->GetCAS(), u"0000071-43-2 e altri"_qs);
}

TEST_F(Cancerogeni, FilterByCodeOrWholeNameInNameOrder)
{
    // Codes run against the name order on purpose, and one name begins with another, so neither
    // code order nor a prefix match could pass.
    t.Esegui(u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (1, 'BENZENE', '71-43-2');"
             u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (2, 'AMIANTO DI CRISOTILO', '12001-29-5');"
             u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (3, 'AMIANTO', '1332-21-4');"
             u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (4, 'OLIO D''ANTRACENE', '90640-80-5')"_qs);
    const auto codici = [this](const TFiltroCancerogeni &f) {
        TRL_Cancerogeni lista(db());
        QList<int> out;
        if (lista.Carica(f, {}, false))
            for (int i = 0; i < lista.Conta(); ++i)
                out << lista.Elemento(i)->GetCOD_SOS();
        return out;
    };
    TFiltroCancerogeni nome;
    nome.SetDESCRIZ(u"AMIANTO"_qs);
    TFiltroCancerogeni apostrofo;
    apostrofo.SetDESCRIZ(u"OLIO D'ANTRACENE"_qs);
    TFiltroCancerogeni codice;
    codice.SetCOD_SOS(2);
    // Starts as a copy holding code 2, whose name is AMIANTO DI CRISOTILO; adding the name of code
    // 3 leaves no row that meets both.
    TFiltroCancerogeni entrambi = codice;
    entrambi.SetDESCRIZ(u"AMIANTO"_qs);
    const struct {
        const char *nome;
        TFiltroCancerogeni filtro;
        QList<int> attesi;
    } casi[] = {
        {"no criterion: every row by name", TFiltroCancerogeni(), {3, 2, 1, 4}},
        {"the whole name only", nome, {3}},
        {"a name with an apostrophe", apostrofo, {4}},
        {"the code", codice, {2}},
        {"code and name together", entrambi, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // The lists compare element by element, so this checks the order of the rows as well as
        // which ones were found.
        EXPECT_EQ(codici(c.filtro), c.attesi);
    }
}

TEST_F(Cancerogeni, RoundTripByCode)
{
    test::ProvaSalvataggio(test::CasoDi<TR_Cancerogeni, TRL_Cancerogeni>(
                               "TR_Cancerogeni", u"CANCEROGENI"_qs,
                               [](TR_Cancerogeni &s) {
                                   test::Riempimento v;
                                   test::RiempiColonne(s, v);
                               },
                               [](TR_Cancerogeni &s) { s.SetCAS(u"7440-43-9"_qs); },
                               [](TRL_Cancerogeni &l, const TR_Cancerogeni &s) {
                                   // The code is taken from the record at load time, so the lookup
                                   // follows whatever code the record holds by then.
                                   TFiltroCancerogeni f;
                                   f.SetCOD_SOS(s.GetCOD_SOS());
                                   return l.Carica(f, {}, true);
                               }),
                           t, db());
}

} // namespace
