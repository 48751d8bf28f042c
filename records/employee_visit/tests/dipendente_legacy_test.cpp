/*
 * Checks how rows of the legacy employee tables are found by employee code, converted column by
 * column, deleted, and reached from an employee record. The rows are written with raw SQL and read
 * back through CaricaPerDipendente with a filter from PerCodice, or through the employee's own
 * list getters. To delete a row, a test sets its state to tstrDelete and then calls Cancella,
 * which has to find the stored row by the key values it was loaded with.
 */
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_legacy.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"

#include "tests/support/attese.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using DipendenteLegacyTest = test::DipendentiVisiteTest;

// Sets the code and leaves the company of the filter alone, so the rows of an employee load from
// all companies.
TFiltroDipendente PerCodice(int codice)
{
    TFiltroDipendente f;
    f.SetCodice(codice);
    return f;
}

TEST_F(DipendenteLegacyTest, RowsLoadByEmployeeInAnyCompanyWithEveryKindOfColumn)
{
    // An archive whose address column is wider than the record keeps.
    t.Esegui(uR"SQL(
ALTER TABLE DIP_LEGACY ALTER IND_DIP TYPE VARCHAR(60);
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, IND_DIP, ANA_PAT, GRAVI, AVIS, HOBBY, VIB_MB)
  VALUES (5, 1, 'Via dei Mille 1234567890 1234567890 scala B', 'asma
infantile', 2, 'S', 'vela', '2,5');
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI, AVIS) VALUES (5, 2, 3, 'N');
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI) VALUES (6, 1, 9);
INSERT INTO DIP_NORMOPATOLOGIE_LEGACY (COD_DIP, COD_AZI, ASMA, TUN_CAR, MENISCE, CUF_ROT, ALTRO)
  VALUES (5, 1, 'S', 'DS', 'S', 'X', 'nota');
INSERT INTO DIP_LAV_PREC_LEGACY (COD_DIP, DAT_INI, DAT_FIN, PERIODO, AZIENDA, COD_AZI)
  VALUES (5, '01/01/2000', NULL, 'dieci anni', 'Fonderia', 1);
)SQL"_qs);
    TRL_Dip_Legacy legacy(db());
    VORKAN_ASSERT_OK(legacy.CaricaPerDipendente(PerCodice(5), false), legacy);
    ASSERT_EQ(legacy.Conta(), 2);
    // The order of two rows with the same COD_DIP is not relied on, so the row of company 1 is
    // picked by its company.
    const TR_Dip_Legacy *primo = legacy.Elemento(0)->GetCOD_AZI() == 1 ? legacy.Elemento(0) : legacy.Elemento(1);
    // The stored address is longer than the record keeps and is cut to its first 30 characters.
    EXPECT_EQ(primo->GetIND_DIP(), u"Via dei Mille 1234567890 12345"_qs);
    EXPECT_EQ(primo->GetANA_PAT(), u"asma\ninfantile"_qs);
    EXPECT_EQ(primo->GetGRAVI(), 2);
    EXPECT_TRUE(primo->GetAVIS());
    EXPECT_EQ(primo->GetHOBBY(), u"vela"_qs);
    EXPECT_EQ(primo->GetVIB_MB(), u"2,5"_qs);
    // Each row names itself by its own company.
    EXPECT_EQ(legacy.Elemento(0)->ValoreChiave(u"COD_AZI"_qs).toInt()
                  + legacy.Elemento(1)->ValoreChiave(u"COD_AZI"_qs).toInt(),
              3);
    // Code 0 names every employee's rows, in COD_DIP order.
    VORKAN_ASSERT_OK(legacy.CaricaPerDipendente(PerCodice(0), false), legacy);
    ASSERT_EQ(legacy.Conta(), 3);
    EXPECT_EQ(legacy.Elemento(2)->GetGRAVI(), 9);
    // With true the load asks for a single row. Employee 5 has two here, one for each company, so
    // it reports false.
    EXPECT_FALSE(legacy.CaricaPerDipendente(PerCodice(5), true));

    TRL_Dip_Normopatologia_Legacy normo(db());
    VORKAN_ASSERT_OK(normo.CaricaPerDipendente(PerCodice(5), true), normo);
    const TR_Dip_Normopatologia_Legacy *n = normo.GetCorrente();
    EXPECT_TRUE(n->GetASMA());
    EXPECT_FALSE(n->GetIPE_ART());
    // These columns hold a code, not a yes or no: 'DS' reads as 3 and 'S' as 2, while the same 'S'
    // in ASMA reads as true. The unknown 'X' gives 0.
    EXPECT_EQ(n->GetTUN_CAR(), 3);
    EXPECT_EQ(n->GetMENISCE(), 2);
    EXPECT_EQ(n->GetCUF_ROT(), 0);
    EXPECT_EQ(n->GetALTRO(), u"nota"_qs);

    // A key column without a value still finds its row.
    TRL_Dip_Lav_Prec_Legacy lavori(db());
    VORKAN_ASSERT_OK(lavori.CaricaPerDipendente(PerCodice(5), true), lavori);
    EXPECT_EQ(lavori.GetCorrente()->GetAZIENDA(), u"Fonderia"_qs);
    EXPECT_FALSE(lavori.GetCorrente()->GetDAT_FIN().isValid());
    lavori.GetCorrente()->SetStato(tstrDelete);
    // DAT_FIN is NULL in this row. In SQL a comparison with = NULL matches nothing, so a delete
    // built that way would leave the row and the count at 1.
    VORKAN_ASSERT_OK(lavori.GetCorrente()->Cancella(), lavori.GetCorrente());
    EXPECT_EQ(t.Conta(u"DIP_LAV_PREC_LEGACY"_qs), 0);
}

// Two rows alike are one for the delete: the first removes both, the second finds
// nothing, and neither is a failure.
TEST_F(DipendenteLegacyTest, RowsAlikeGoTogether)
{
    // The first two rows differ in TEM_ESP and still count as alike, so that column takes no part
    // in finding the row to delete.
    t.Esegui(u"INSERT INTO DIP_RISCHI_LEGACY (COD_DIP, COD_RIS, TEM_ESP, COD_AZI) VALUES (5, 7, 1, 1);\n"
             "INSERT INTO DIP_RISCHI_LEGACY (COD_DIP, COD_RIS, TEM_ESP, COD_AZI) VALUES (5, 7, 2, 1);\n"
             "INSERT INTO DIP_RISCHI_LEGACY (COD_DIP, COD_RIS, TEM_ESP, COD_AZI) VALUES (5, 7, 3, 2);"_qs);
    TRL_Dip_Rischio_Legacy rischi(db());
    VORKAN_ASSERT_OK(rischi.CaricaPerDipendente(PerCodice(5), false), rischi);
    ASSERT_EQ(rischi.Conta(), 3);
    for (int i = 0; i < rischi.Conta(); ++i) {
        TR_Dip_Rischio_Legacy *r = rischi.Elemento(i);
        r->SetStato(tstrDelete);
        VORKAN_EXPECT_OK(r->Cancella(), r);
        if (r->GetCOD_AZI() == 1) {
            EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIP_RISCHI_LEGACY WHERE COD_AZI = 1"_qs).toInt(), 0);
        }
    }
    EXPECT_EQ(t.Conta(u"DIP_RISCHI_LEGACY"_qs), 0);
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 0);
}

// The employee's lists: empty without rows (not a failure); reloaded on every call.
TEST_F(DipendenteLegacyTest, EmployeeListsAreReloadedByCode)
{
    TR_Dipendente d(tstrUpdate, db());
    d.SetCOD_DIP(5);
    d.SetCOD_AZI(1);
    EXPECT_EQ(d.GetDipLegacy()->Conta(), 0);
    EXPECT_EQ(d.GetVaccinazioniLegacy()->Conta(), 0);
    EXPECT_TRUE(d.GetUltimoErrore().isEmpty());
    // The row belongs to company 3 and the employee to company 1: the lists go by the employee's
    // code alone.
    t.Esegui(u"INSERT INTO DIP_VACCINAZIONI_LEGACY (COD_DIP, COD_VAC, DAT_VAC, COD_AZI, NOT_VAC)"
             " VALUES (5, 1, '06/06/2006', 3, 'richiamo');"_qs);
    TRL_Dip_Vaccinazione_Legacy *vaccinazioni = d.GetVaccinazioniLegacy();
    ASSERT_EQ(vaccinazioni->Conta(), 1);
    EXPECT_EQ(vaccinazioni->GetCorrente()->GetDAT_VAC(), QDate(2006, 6, 6));
    EXPECT_EQ(vaccinazioni->GetCorrente()->GetNOT_VAC(), u"richiamo"_qs);
    // Both calls hand out the same list object, so a caller that keeps the pointer sees its
    // contents reloaded by the next call.
    EXPECT_EQ(vaccinazioni, d.GetVaccinazioniLegacy());
}

} // namespace
