#include "core/codes/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dipendentiditest.h"

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

TEST(SchemaDipendentiTest, TriggersDrawKeysOnlyForZeroOrNull)
{
    test::DatabaseTemporaneo t(test::kSchemaTabelle + test::SchemaDipendentiVisiteDiTest());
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
    for (const char *tabella : {"DIP_RIS", "DIP_PRG_SRV_SAN", "DIP_VAC", "VIS_RISCHI", "VIS_PRG_SRV_SAN",
                                "VIS_VACCINAZIONI", "VIS_LAV_PREC", "VIS_MAL_PRO", "VIS_ANAM_PER"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 0) << tabella;
}

} // namespace
