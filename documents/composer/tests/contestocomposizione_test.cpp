// The practice settings of a composition: a run of documents builds the row's record once
// and every composition of the run shares it, until the run's connection writes.

#include "documents/composer/contestocomposizione.h"

#include "core/db/lettureinblocco.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class ContestoPersonalizzazioni : public test::ProvaSuArchivio
{
protected:
    // "S"/"N" for the San Marino flag the composition sees, "-" without a settings row.
    QString SanMarino()
    {
        ContestoComposizione contesto(db());
        const records::TR_Personalizzazioni *p = contesto.PersonalizzazioniAttuali();
        return p ? (p->GetIS_RSM() ? u"S"_qs : u"N"_qs) : u"-"_qs;
    }
};

TEST_F(ContestoPersonalizzazioni, ARunSharesTheRowUntilItsConnectionWrites)
{
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = 'N'"_qs);
    const core::LettureInBlocco blocco(db());
    ContestoComposizione primo(db());
    ContestoComposizione secondo(db());
    ASSERT_NE(primo.PersonalizzazioniAttuali(), nullptr);
    EXPECT_EQ(primo.PersonalizzazioniAttuali(), secondo.PersonalizzazioniAttuali());
    EXPECT_EQ(SanMarino(), u"N"_qs);
    // Another workstation's change waits for the next run, as every reading of a run does.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = 'S'"_qs);
    EXPECT_EQ(SanMarino(), u"N"_qs);
    // A write of the run's own connection is seen at once, and a missing row is not kept.
    db()->Esegui(u"DELETE FROM PERSONALIZZAZIONI"_qs);
    EXPECT_EQ(SanMarino(), u"-"_qs);
    EXPECT_EQ(SanMarino(), u"-"_qs);
    db()->Esegui(u"INSERT INTO PERSONALIZZAZIONI (IS_RSM) VALUES ('S')"_qs);
    EXPECT_EQ(SanMarino(), u"S"_qs);
    // The composition that read the row first keeps what it read.
    EXPECT_FALSE(primo.PersonalizzazioniAttuali()->GetIS_RSM());
}

TEST_F(ContestoPersonalizzazioni, OutsideARunEveryCompositionReadsTheRowAfresh)
{
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = 'N'"_qs);
    EXPECT_EQ(SanMarino(), u"N"_qs);
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = 'S'"_qs);
    EXPECT_EQ(SanMarino(), u"S"_qs);
}

} // namespace
