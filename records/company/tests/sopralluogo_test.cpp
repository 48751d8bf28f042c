#include "records/company/sopralluogo.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Sopralluoghi : public test::ProvaAziende
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (5, 'Sede', 'ROMA', 'RM', 1);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (1, '12/31/2023', 5, '', 0);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (1, '01/01/2024', 5, NULL, 0);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (1, '12/31/2024', 5, '7', 2025);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (2, '06/01/2024', NULL);
)SQL"_qs);
    }
    QList<QDate> date(const TFiltroAziendaSopralluogo &filtro)
    {
        TRL_Azi_Sopralluogo lista(db());
        QList<QDate> d;
        if (lista.Carica(filtro, false)) {
            for (int i = 0; i < lista.Conta(); ++i)
                d << lista.Elemento(i)->GetDAT_SOP();
        }
        return d;
    }
};

TEST_F(Sopralluoghi, FilterTermsAndOrder)
{
    TFiltroAziendaSopralluogo f;
    f.SetCOD_AZI(1);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 12, 31), QDate(2024, 1, 1), QDate(2023, 12, 31)}));
    f.SetAnno(2024);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 12, 31), QDate(2024, 1, 1)}));
    f.SetAnno(0);
    f.SetDAT_SOP_DA(QDate(2024, 6, 1));
    f.SetDAT_SOP_A(QDate(2024, 1, 1)); // reversed: no range term
    EXPECT_EQ(date(f).size(), 3);
    f.SetDAT_SOP_DA({});
    f.SetDAT_SOP_A({});
    f.SetStatoFatturazione(1);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 1, 1), QDate(2023, 12, 31)}));
    f.SetStatoFatturazione(2);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 12, 31)}));
}

TEST_F(Sopralluoghi, RoundTripUpdateAndDeleteByKey)
{
    TR_Azi_Sopralluogo s(tstrInsert, db());
    s.SetCOD_AZI(3);
    s.SetDAT_SOP(QDate(2024, 5, 2));
    s.SetCOD_STA(5);
    s.SetNOT_SOP(u"Note con l'apostrofo\nsu due righe"_qs);
    s.SetLUOGO(u"Capannone"_qs);
    s.SetFATTURA(true);
    s.SetPRZ_SOP(Money::FromUnits(1505000)); // 150.50
    s.SetIVA_SOP(22);
    VORKAN_ASSERT_OK(SalvaRecord(&s, false, false), s);
    EXPECT_EQ(
        t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 3 AND DAT_SCA = '12/30/1899'"_qs).toInt(), 1);

    TRL_Azi_Sopralluogo lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(3);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    TR_Azi_Sopralluogo *letto = lista.GetCorrente();
    EXPECT_EQ(letto->GetNOT_SOP(), u"Note con l'apostrofo\nsu due righe"_qs);
    EXPECT_TRUE(letto->GetFATTURA());
    EXPECT_EQ(letto->GetPRZ_SOP(), Money::FromUnits(1505000));
    EXPECT_EQ(letto->GetIVA_SOP(), 22);
    EXPECT_FALSE(letto->GetDAT_SCA().isValid());
    ASSERT_NE(letto->GetStabilimento(), nullptr);
    EXPECT_EQ(letto->GetStabilimento()->GetDES_STA(), u"Sede"_qs);

    TFiltroAziendaSopralluogo cerca;
    cerca.SetCOD_AZI(3);
    cerca.SetDAT_SOP(QDate(2024, 5, 2));
    cerca.SetCOD_STA(5);
    EXPECT_EQ(lista.Cerca(cerca), letto);

    // The company's three inspections: one update touches one row, the delete removes all.
    TFiltroAzienda prima;
    prima.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(prima, false));
    lista.Elemento(1)->SetLUOGO(u"Uffici"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(lista.Elemento(1), false, false), lista.Elemento(1));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE LUOGO = 'Uffici'"_qs).toInt(), 1);
    EXPECT_TRUE(lista.EliminaPerAzienda(prima));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 1"_qs).toInt(), 0);
    EXPECT_FALSE(lista.EliminaPerAzienda(TFiltroAzienda()));
    EXPECT_EQ(t.Conta(u"AZ_SOPRALLUOGHI"_qs), 2);
}

TEST_F(Sopralluoghi, RowWithoutSiteIsStillFoundByKey)
{
    TRL_Azi_Sopralluogo lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(2);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    TR_Azi_Sopralluogo *s = lista.GetCorrente();
    EXPECT_EQ(s->GetCOD_STA(), 0);
    EXPECT_EQ(s->GetStabilimento(), nullptr);
    s->SetLUOGO(u"Cortile"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(s, false, false), s);
    EXPECT_EQ(t.Scalare(u"SELECT LUOGO FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 2"_qs).toString(), u"Cortile"_qs);

    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    t.Esegui(u"UPDATE AZ_SOPRALLUOGHI SET COD_STA = NULL WHERE COD_AZI = 2"_qs);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    EXPECT_TRUE(lista.EliminaPerAzienda(azienda));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 2"_qs).toInt(), 0);
}

} // namespace
