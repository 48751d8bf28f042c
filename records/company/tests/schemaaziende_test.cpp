#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using vorkan::test::ArchivioDiTest;

// What the company records count on in every practice database: the key triggers number
// only rows that come without a key, sites from 1001 on, and the tables start empty.
TEST(SchemaAziende, TriggersNumberOnlyRowsWithoutKey)
{
    ArchivioDiTest db;
    db.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (0, 'A');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (50, 'B');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (0, 'S', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (1, 'Stabilimento principale', 'ROMA', 'RM', 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (0, 1, 'R');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (1, '01/02/2024', NULL);
)SQL"_qs);
    EXPECT_EQ(db.Scalare(u"SELECT MIN(COD_AZI) FROM AZIENDE"_qs).toInt(), 1);
    EXPECT_EQ(db.Scalare(u"SELECT MAX(COD_AZI) FROM AZIENDE"_qs).toInt(), 50);
    EXPECT_EQ(db.Scalare(u"SELECT MAX(COD_STA) FROM AZ_STABILIMENTI"_qs).toInt(), 1001);
    EXPECT_EQ(db.Scalare(u"SELECT MIN(COD_STA) FROM AZ_STABILIMENTI"_qs).toInt(), 1);
    EXPECT_EQ(db.Scalare(u"SELECT COD_REP FROM REPARTI"_qs).toInt(), 1);
    EXPECT_EQ(db.Conta(u"AZ_SOPRALLUOGHI"_qs), 1);
    EXPECT_EQ(db.Conta(u"DOTTORI"_qs), 0);
    EXPECT_EQ(db.Conta(u"MANSIONI_VACCINAZIONI"_qs), 0);
    EXPECT_EQ(db.Conta(u"DIP_STORICO"_qs), 0);
}
