#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;

TEST(Database, Smoke)
{
    test::DatabaseTemporaneo t(u"CREATE TABLE T (A INTEGER, B VARCHAR(10));"_qs);
    core::ComandoSql c;
    c.Testo(u"INSERT INTO T (A, B) VALUES ("_qs).Parametro(1).Testo(u","_qs).Parametro(u"x'y"_qs).Testo(u")"_qs);
    EXPECT_EQ(c.Letterale(), u"INSERT INTO T (A, B) VALUES (1,'x''y')"_qs);
    t.db().Esegui(c);
    EXPECT_EQ(t.Conta(u"T"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT B FROM T"_qs).toString(), u"x'y"_qs);
}
