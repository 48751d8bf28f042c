#include "core/base/globali.h"
#include "core/db/colonne.h"
#include "core/db/ripristinosalvataggio.h"

#include "core/db/tests/recordditest.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// A company row over the column table, its key numbered by the generator.
class TR_AziendaColonne : public RecordConColonne<TR_AziendaColonne>
{
public:
    explicit TR_AziendaColonne(TStatoRecord stato)
        : RecordConColonne(stato)
    {
        SetTabella(u"AZIENDE"_qs);
        SetGeneratore(u"GEN_AZIENDA"_qs);
        DichiaraChiavi();
    }
    static const TabellaColonne<TR_AziendaColonne> &Colonne()
    {
        using T = TabellaColonne<TR_AziendaColonne>;
        static const T colonne = {
            T::Intero("COD_AZI", &TR_AziendaColonne::m_COD_AZI).Chiave().Numerata(),
            T::Testo("NOM_AZI", &TR_AziendaColonne::m_NOM_AZI, 60),
        };
        return colonne;
    }
    int m_COD_AZI = 0;
    QString m_NOM_AZI;
};

class RipristinoTest : public ::testing::Test
{
protected:
    void SetUp() override { UtenteCorrente = u"medico"_qs; }

    // Saves a new company and the update of an existing one in one unit; the second insert
    // fails (a name too long) when fallisce is set, so the unit rolls back.
    void Salva(TR_AziendaColonne &nuova, TR_AziendaColonne &esistente, bool fallisce)
    {
        UnitOfWork uow;
        RipristinoSalvataggio ripristino(uow);
        ripristino.Ricorda(&nuova);
        ripristino.Ricorda(&esistente);
        ASSERT_TRUE(SalvaRecord(&nuova, false, false));
        esistente.m_NOM_AZI = fallisce ? QString(70, u'x') : u"Rinominata"_qs;
        (void)SalvaRecord(&esistente, false, false);
        (void)uow.Commit();
    }

    test::DatabaseTemporaneo t{test::kSchemaRecord};
    test::ModuloDatiDiTest modulo{t.Percorso()};
};

TEST_F(RipristinoTest, RolledBackSaveLeavesTheRecordsAsBefore)
{
    TR_AziendaColonne esistente(tstrInsert);
    esistente.m_NOM_AZI = u"Prima"_qs;
    ASSERT_TRUE(SalvaRecord(&esistente, false, false));
    ASSERT_EQ(esistente.m_COD_AZI, 1);

    TR_AziendaColonne nuova(tstrInsert);
    nuova.m_NOM_AZI = u"Nuova"_qs;
    Salva(nuova, esistente, true);
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 1);
    // The new company is new again, with no key, so the next save inserts it.
    EXPECT_EQ(nuova.GetStato(), tstrInsert);
    EXPECT_EQ(nuova.m_COD_AZI, 0);
    EXPECT_EQ(nuova.ValoreChiave(u"COD_AZI"_qs).toInt64(), 0);
    EXPECT_EQ(esistente.GetStato(), tstrUpdate);
    EXPECT_EQ(esistente.m_COD_AZI, 1);

    esistente.m_NOM_AZI = u"Prima"_qs;
    Salva(nuova, esistente, false);
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 2);
    EXPECT_EQ(nuova.GetStato(), tstrUpdate);
    EXPECT_GT(nuova.m_COD_AZI, 1);
    EXPECT_EQ(nuova.ValoreChiave(u"COD_AZI"_qs).toInt64(), nuova.m_COD_AZI);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM AZIENDE WHERE COD_AZI = 1"_qs).toString(), u"Rinominata"_qs);
}

TEST_F(RipristinoTest, ScopeEndingBeforeTheCommitRestoresAndAnInnerUnitFollowsItsFailure)
{
    TR_AziendaColonne nuova(tstrInsert);
    {
        UnitOfWork uow;
        RipristinoSalvataggio ripristino(uow);
        ripristino.Ricorda(&nuova);
        ASSERT_TRUE(SalvaRecord(&nuova, false, false));
        ripristino.Ricorda(&nuova); // the first picture stays
    }
    EXPECT_EQ(nuova.GetStato(), tstrInsert);
    EXPECT_EQ(nuova.m_COD_AZI, 0);

    UnitOfWork esterna;
    {
        UnitOfWork interna;
        RipristinoSalvataggio ripristino(interna);
        ripristino.Ricorda(&nuova);
        ASSERT_TRUE(SalvaRecord(&nuova, false, false));
        ASSERT_TRUE(interna.Commit());
    }
    // Joined and still well: the outer unit decides later.
    EXPECT_EQ(nuova.GetStato(), tstrUpdate);
    ASSERT_TRUE(esterna.Commit());
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 1);
}

} // namespace
