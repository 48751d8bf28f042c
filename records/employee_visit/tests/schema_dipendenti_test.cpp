#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// The insert triggers of the schema path draw a key only for a row without one, so that a
// copied or imported row keeps its own code, and write nothing else.
TEST(SchemaDipendentiTest, TriggersDrawKeysOnlyForZeroOrNull)
{
    test::ArchivioDiTest t;
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (0, 1, 'A');"
             "INSERT INTO DIPENDENTI (COD_AZI, NOM_DIP) VALUES (1, 'B');"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (500, 1, 'C');"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (0, 1, 1);"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (77, 1, 1);"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT COD_DIP FROM DIPENDENTI WHERE NOM_DIP = 'A'"_qs).toInt(), 1);
    EXPECT_EQ(t.Scalare(u"SELECT COD_DIP FROM DIPENDENTI WHERE NOM_DIP = 'B'"_qs).toInt(), 2);
    EXPECT_EQ(t.Scalare(u"SELECT COD_DIP FROM DIPENDENTI WHERE NOM_DIP = 'C'"_qs).toInt(), 500);
    EXPECT_EQ(t.Scalare(u"SELECT MIN(COD_VIS) FROM VISITE"_qs).toInt(), 1);
    EXPECT_EQ(t.Scalare(u"SELECT MAX(COD_VIS) FROM VISITE"_qs).toInt(), 77);
    // A kept code leaves the generator where it was.
    EXPECT_EQ(t.Scalare(u"SELECT GEN_ID(GEN_DIPENDENTE, 0) FROM RDB$DATABASE"_qs).toInt(), 2);
    EXPECT_EQ(t.Scalare(u"SELECT GEN_ID(GEN_VISITA, 0) FROM RDB$DATABASE"_qs).toInt(), 1);
    for (const char *tabella :
         {"DIP_STORICO", "DIP_RIS", "DIP_PRG_SRV_SAN", "DIP_VAC", "VIS_RISCHI", "VIS_PRG_SRV_SAN", "VIS_VACCINAZIONI",
          "VIS_LAV_PREC", "VIS_MAL_PRO", "VIS_ANAM_PER", "GIORNALE", "OPE_SLAVE"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 0) << tabella;
}

} // namespace
