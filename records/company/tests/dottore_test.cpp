/*
 * Takes one doctor through insert, load by name, rename, reference lookup and copy. The steps
 * build on the same DOTTORI row: the lookups use the name given by the rename, and the final copy
 * collides with the row still stored, so their order matters.
 */
#include "records/company/dottore.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Dottori = test::ProvaAziende;

TEST_F(Dottori, ApostropheRenameAndReferences)
{
    TR_Dottore d(tstrInsert, db());
    d.SetNOM_DOT(u"Dott. D'Amico"_qs);
    d.SetSPE_DOT(u"Medicina del lavoro"_qs);
    d.SetCODICE(12);
    d.SetSESSO(2);
    VORKAN_ASSERT_OK(SalvaRecord(&d, false, false), d);
    // The record holds a number and the column a letter: 2 is stored as F and is read back below
    // as 2.
    EXPECT_EQ(t.Scalare(u"SELECT SESSO FROM DOTTORI"_qs).toString(), u"F"_qs);

    TR_Dottore letto(tstrUpdate, db());
    TFiltroDottori filtro;
    filtro.SetNOM_DOT(u"Dott. D'Amico"_qs);
    ASSERT_TRUE(letto.Carica(filtro));
    EXPECT_EQ(letto.GetCODICE(), 12);
    EXPECT_EQ(letto.GetSESSO(), 2);
    EXPECT_FALSE(letto.GetDAT_NAS().isValid());
    letto.SetNOM_DOT(u"Dott.ssa D'Amico"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&letto, false, false), letto);
    // The renamed field is the key, yet the count stays 1: the save changes the loaded row and
    // adds no second one.
    EXPECT_EQ(t.Conta(u"DOTTORI"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DOT FROM DOTTORI"_qs).toString(), u"Dott.ssa D'Amico"_qs);
    EXPECT_FALSE(letto.Carica(filtro));

    // Any doctor slot and any user who is the doctor refer to him.
    QStringList aziende;
    // True means that nothing refers to the doctor.
    EXPECT_TRUE(TR_Dottore::ControllaReferenze(u"Dott.ssa D'Amico"_qs, aziende, db()));
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LA5) VALUES (1, 'Quinta', 'Dott.ssa D''Amico');\n"
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (2, 'Prima', 'Dott.ssa D''Amico');\n"
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LA2) VALUES (3, 'Altra', 'Dott. Rossi');\n"
             "INSERT INTO UTENTI (NOM_UTE, NOM_DOT) VALUES ('damico', 'Dott.ssa D''Amico')"_qs);
    EXPECT_FALSE(TR_Dottore::ControllaReferenze(u"Dott.ssa D'Amico"_qs, aziende, db()));
    // Prima precedes Quinta although it was inserted later and has the higher code; the user
    // follows the companies with a prefix. Altra names another doctor and stays out.
    EXPECT_EQ(aziende, (QStringList{u"Prima"_qs, u"Quinta"_qs, u"Utente damico"_qs}));

    TRL_Dottori lista(db());
    ASSERT_TRUE(lista.Carica(TFiltroDottori(), u"NOM_DOT"_qs, true));
    TR_Dottore copia(tstrInsert, db());
    copia.CreaCopia(*lista.GetCorrente());
    EXPECT_EQ(copia.GetSPE_DOT(), u"Medicina del lavoro"_qs);
    EXPECT_FALSE(SalvaRecord(&copia, false, false)); // the name is the key
}

} // namespace
