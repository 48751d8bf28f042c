// A restore point undoes its own writes and leaves the unit of work it runs in going.

#include "core/db/myrecordlist.h"
#include "core/db/tests/recordditest.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

class PuntoDiRipristinoTest : public ::testing::Test
{
protected:
    static bool Inserisci(int codice, const QString &nome = u"x"_qs)
    {
        TMyRecordList l;
        return l.EseguiSQL(u"INSERT INTO RUBRICA (COD_RUB, NOME) VALUES (%1, '%2')"_qs.arg(codice).arg(nome));
    }
    QString Codici() { return t.Scalare(u"SELECT LIST(COD_RUB) FROM (SELECT COD_RUB FROM RUBRICA ORDER BY COD_RUB)"_qs).toString(); }

    test::DatabaseTemporaneo t{test::kSchemaRecord};
    test::ModuloDatiDiTest modulo{t.Percorso()};
};

const QString kTroppoLungo = u"un nome davvero troppo lungo per la colonna NOME"_qs;

TEST_F(PuntoDiRipristinoTest, AFailureInsideUndoesOnlyThePointAndTheOuterUnitCommits)
{
    {
        UnitOfWork esterna;
        ASSERT_TRUE(Inserisci(1));
        {
            // A failed statement: the point's earlier write goes, the failure stops there.
            PuntoDiRipristino punto;
            ASSERT_TRUE(Inserisci(2));
            EXPECT_FALSE(Inserisci(3, kTroppoLungo));
            EXPECT_TRUE(punto.Fallita());
            EXPECT_FALSE(Inserisci(4)); // nothing more runs in the failed point
            EXPECT_FALSE(punto.Commit());
            EXPECT_TRUE(punto.Errore().contains(u"truncation"_qs, Qt::CaseInsensitive)) << punto.Errore().toStdString();
        }
        EXPECT_FALSE(esterna.Fallita());
        {
            // A unit of work joined inside the point and rolled back by its destructor.
            PuntoDiRipristino punto;
            UnitOfWork interna;
            ASSERT_TRUE(Inserisci(5));
            EXPECT_FALSE(Inserisci(6, kTroppoLungo));
            EXPECT_FALSE(interna.Commit());
        }
        {
            // An exception that ends the point early.
            try {
                PuntoDiRipristino punto;
                ASSERT_TRUE(Inserisci(7));
                throw std::runtime_error("interrotto");
            } catch (const std::runtime_error &) {
            }
        }
        {
            PuntoDiRipristino punto;
            ASSERT_TRUE(Inserisci(8));
            {
                // A nested point that fails leaves the outer point's write.
                PuntoDiRipristino interno;
                ASSERT_TRUE(Inserisci(9));
                interno.Rollback();
            }
            ASSERT_TRUE(punto.Commit()) << punto.Errore().toStdString();
        }
        ASSERT_TRUE(Inserisci(10));
        EXPECT_FALSE(esterna.Fallita()) << esterna.Errore().toStdString();
        EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0); // nothing committed before the outer unit
        ASSERT_TRUE(esterna.Commit()) << esterna.Errore().toStdString();
    }
    EXPECT_EQ(Codici(), u"1,8,10"_qs);
}

TEST_F(PuntoDiRipristinoTest, OutsideAUnitItIsAUnitOfItsOwn)
{
    {
        PuntoDiRipristino punto;
        ASSERT_TRUE(Inserisci(1));
        EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0);
        ASSERT_TRUE(punto.Commit());
    }
    {
        PuntoDiRipristino punto;
        ASSERT_TRUE(Inserisci(2));
        EXPECT_FALSE(Inserisci(3, kTroppoLungo));
        EXPECT_FALSE(punto.Commit());
    }
    EXPECT_EQ(Codici(), u"1"_qs);
}

TEST_F(PuntoDiRipristinoTest, AFailureOutsideThePointStillFailsTheWholeUnit)
{
    {
        UnitOfWork esterna;
        ASSERT_TRUE(Inserisci(1));
        {
            PuntoDiRipristino punto;
            ASSERT_TRUE(Inserisci(2));
            ASSERT_TRUE(punto.Commit());
        }
        EXPECT_FALSE(Inserisci(3, kTroppoLungo));
        EXPECT_FALSE(esterna.Commit());
    }
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 0);
}

} // namespace
