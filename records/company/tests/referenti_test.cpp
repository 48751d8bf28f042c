/*
 * Checks the contact records: a full save and reload, generated and kept codes, loading by name,
 * the entries offered for choice, and the test for whether a contact may be deleted. That last
 * test also returns the names of the records that still refer to the contact, which are compared
 * in order.
 */
#include "records/company/referenti.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Referenti = test::ProvaAziende;

TEST_F(Referenti, RoundTrip)
{
    test::ProvaSalvataggio(test::CasoDi<TR_Referente, TRL_Referenti>(
                               "TR_Referente", u"REFERENTI"_qs,
                               [](TR_Referente &r) {
                                   test::Riempimento v;
                                   test::RiempiColonne(r, v);
                               },
                               [](TR_Referente &r) { r.SetPEC(u"pec@esempio.it"_qs); },
                               [](TRL_Referenti &l, const TR_Referente &r) {
                                   TFiltroReferente f;
                                   // The reload uses the code the save gave the record, and asks
                                   // for exactly one match.
                                   f.SetCodice(r.GetCOD_REF());
                                   return l.Carica(f, true);
                               }),
                           t, db());
}

TEST_F(Referenti, GeneratedCodeKeptCodeAndLoadByName)
{
    TR_Referente primo(tstrInsert, db());
    primo.SetNOM_REF(u"Studio Rossi"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&primo, false, false), primo);
    // Generated codes start at 1001 in the fresh copy of the database, and the tests below rely on
    // that number.
    EXPECT_EQ(primo.GetCOD_REF(), 1001);
    TR_Referente proprio(tstrInsert, db());
    proprio.SetCOD_REF(555);
    proprio.SetNOM_REF(u"Importato"_qs);
    // With true as second argument the record keeps its own code 555 instead of receiving the next
    // generated one.
    VORKAN_ASSERT_OK(SalvaRecord(&proprio, true, false), proprio);
    EXPECT_EQ(t.Scalare(u"SELECT COD_REF FROM REFERENTI WHERE NOM_REF = 'Importato'"_qs).toInt(), 555);

    TR_Referente letto(tstrUpdate, db());
    TFiltroReferente f;
    f.SetDescrizione(u"Studio Rossi"_qs);
    ASSERT_TRUE(letto.Carica(f));
    // The filter had only a name, so the code must come from the loaded row. The save that follows
    // depends on it to find that row.
    EXPECT_EQ(letto.GetCOD_REF(), 1001);
    letto.SetFAX(u"06 1234"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&letto, false, false), letto);
    EXPECT_EQ(t.Scalare(u"SELECT FAX FROM REFERENTI WHERE COD_REF = 1001"_qs).toString(), u"06 1234"_qs);
    f.SetDescrizione(u"Nessuno"_qs);
    EXPECT_FALSE(letto.Carica(f));
    // A load that finds nothing returns false and leaves the earlier contents in place, so callers
    // must check the result before they use the fields.
    EXPECT_EQ(letto.GetNOM_REF(), u"Studio Rossi"_qs);

    // A contact without a name is stored but not offered.
    TR_Referente senzaNome(tstrInsert, db());
    VORKAN_ASSERT_OK(SalvaRecord(&senzaNome, false, false), senzaNome);
    TRL_Referenti lista(db());
    QList<QPair<QString, int>> voci;
    ASSERT_TRUE(lista.VociControllo(voci));
    // Each entry pairs the name shown with its code. Importato comes first although it was saved
    // second, and the nameless contact is left out.
    EXPECT_EQ(voci, (QList<QPair<QString, int>>{{u"Importato"_qs, 555}, {u"Studio Rossi"_qs, 1001}}));
}

TEST_F(Referenti, ReferencesCompanyFirst)
{
    // The company and both invoices refer to code 1001, the first one generated. Invoice 7 of 2024
    // and invoice 2 of 2025 are numbered so that ordering by number and by year would differ.
    t.Esegui(uR"SQL(
INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (0, 'Paga');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_REF) VALUES (1, 'Alfa', 1001);
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, COD_REF) VALUES (1, '7', 2024, '03/01/2024', 1001);
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, COD_REF) VALUES (1, '2', 2025, '01/10/2025', 1001);
)SQL"_qs);
    QStringList righe;
    EXPECT_FALSE(TR_Referente::IsEliminabile(1001, righe, db()));
    // The company leads, then the invoices by year: 7/2024 comes before 2/2025.
    EXPECT_EQ(righe, (QStringList{u"Alfa"_qs, u"Fattura n. 7/2024"_qs, u"Fattura n. 2/2025"_qs}));
    righe.clear();
    // No row refers to 1002, so nothing prevents its deletion.
    EXPECT_TRUE(TR_Referente::IsEliminabile(1002, righe, db()));
}

} // namespace
