/*
 * Saves bodies of two kinds in ENTI, loads them by code or kind, and looks up the companies that
 * refer to them. The kind is a number in the record and a letter pair in the table, and it also
 * decides which company column the reference lookup searches.
 */
#include "records/company/enti.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Enti = test::ProvaAziende;

TEST_F(Enti, KeysFromTheGeneratorAndKindLetters)
{
    // The kind is given at construction: 1 is stored as AS, as the query below shows.
    TR_Enti asl(tstrInsert, 1, db());
    asl.SetDES_ENT(u"ASL D'ALTRO"_qs);
    asl.SetCOM_ENT(u"MILANO"_qs);
    asl.SetPRO_ENT(u"MI"_qs);
    asl.SetIND_ENT(u"Via Roma 1"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&asl, false, false), asl);
    EXPECT_GT(asl.GetCOD_ENT(), 0); // a plain insert learns its new code
    EXPECT_EQ(t.Scalare(u"SELECT TIP_ENT FROM ENTI WHERE COD_ENT = "_qs + QString::number(asl.GetCOD_ENT())).toString(),
              u"AS"_qs);

    TR_Enti sert(tstrInsert, 2, db());
    sert.SetCOD_ENT(900);
    sert.SetDES_ENT(u"SERT"_qs);
    sert.SetCOM_ENT(u"ROMA"_qs);
    sert.SetPRO_ENT(u"RM"_qs);
    sert.SetIND_ENT(u"Via Po"_qs);
    // Here the code is set beforehand and the save is called with true: the row is stored under
    // 900.
    VORKAN_ASSERT_OK(SalvaRecord(&sert, true, false), sert);
    EXPECT_EQ(t.Conta(u"ENTI WHERE COD_ENT = 900"_qs), 1);

    // A stored kind other than the two reads as none.
    t.Esegui(
        u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (901, 'XX', 'Altro', 'ROMA', 'RM', 'Via')"_qs);
    TR_Enti letto(tstrUpdate, db());
    TFiltroEnti f;
    f.SetCOD_ENT(901);
    ASSERT_TRUE(letto.Carica(f));
    EXPECT_EQ(letto.GetTIP_ENT(), 0);
    // The same record is loaded a second time, so the kind 0 left by the XX row must be
    // overwritten with 1.
    f.SetCOD_ENT(asl.GetCOD_ENT());
    ASSERT_TRUE(letto.Carica(f));
    EXPECT_EQ(letto.GetDES_ENT(), u"ASL D'ALTRO"_qs);
    EXPECT_EQ(letto.GetTIP_ENT(), 1);
    // A code of 0 lifts the condition on the code, leaving the kind alone to select. Of the three
    // rows, just 900 has kind 2.
    f.SetCOD_ENT(0);
    f.SetTIP_ENT(2);
    TRL_Enti lista(db());
    ASSERT_TRUE(lista.Carica(f, u"DES_ENT"_qs, false));
    EXPECT_EQ(lista.Conta(), 1);
    EXPECT_EQ(lista.GetCorrente()->GetCOD_ENT(), 900);
}

TEST_F(Enti, ReferencesOnlyInTheColumnOfTheKind)
{
    // Code 8 appears in both columns, as the second kind for Uno and as the first for Due, so a
    // lookup in the wrong column would return the wrong company.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_ASL, COD_SERT) VALUES (1, 'Uno', 7, 8);\n"
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_ASL, COD_SERT) VALUES (2, 'Due', 8, 0)"_qs);
    struct Caso {
        int codice, tipo;
        QStringList aziende;
    };
    const Caso casi[] = {
        {7, 1, {u"Uno"_qs}}, {7, 2, {}}, {8, 2, {u"Uno"_qs}},
        {8, 1, {u"Due"_qs}}, {8, 0, {}}, // no kind, no column to look in
    };
    for (const Caso &c : casi) {
        // A fresh list for each case keeps the names found by one lookup out of the next
        // comparison.
        QStringList trovate;
        // The result is true exactly when no company is expected: 7 with kind 1 gives false and
        // Uno, 7 with kind 2 gives true and an empty list.
        EXPECT_EQ(TR_Enti::ControllaReferenze(c.codice, c.tipo, trovate, db()), c.aziende.isEmpty())
            << c.codice << ' ' << c.tipo;
        EXPECT_EQ(trovate, c.aziende) << c.codice << ' ' << c.tipo;
    }
}

} // namespace
