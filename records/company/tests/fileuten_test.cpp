/*
 * Loads and saves the owner's row in databases whose FILEUTEN table may lack later columns. An old
 * schema and the current template go through the same steps: a missing column reads as an empty
 * value and is skipped on saving, without making either operation fail. The last test fixes how
 * many rows a load accepts.
 */
#include "records/company/fileuten.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

using records::TR_FileUten;
using records::TRL_FileUten;

// A database of the oldest release (its owner table without the later columns), with
// the owner's row.
class ArchivioVecchio : public DatabaseTemporaneo
{
public:
    // The base class receives the schema and the owner's row as one script, so the table is filled
    // once construction ends. The doubled quote is SQL's way of writing the one in D'Amico.
    ArchivioVecchio()
        : DatabaseTemporaneo(SchemaBase(u"impostazioni.sql"_qs)
                             + u"INSERT INTO FILEUTEN (NOM_UTE, SPE_UTE, COM_UTE)"
                               " VALUES ('Studio D''Amico', 'Medicina del lavoro', 'MILANO');"_qs)
    { }
};

TEST(FileUten, OldTableLoadsWithoutTheLaterColumns)
{
    ArchivioVecchio db;
    TRL_FileUten lista(&db.db());
    // The first argument is the sort column, empty here; true demands exactly one row.
    VORKAN_ASSERT_OK(lista.Carica({}, true), lista);
    const TR_FileUten *r = lista.GetCorrente();
    EXPECT_EQ(r->GetNOM_UTE(), u"Studio D'Amico"_qs);
    EXPECT_EQ(r->GetSPE_UTE(), u"Medicina del lavoro"_qs);
    // Columns that the table lacks read as empty text, an invalid date or false, and the load
    // reports no error.
    EXPECT_TRUE(r->GetVER_DB().isEmpty());
    EXPECT_TRUE(r->GetIND_STU().isEmpty());
    EXPECT_FALSE(r->GetDAT_NAS().isValid());
    EXPECT_FALSE(r->GetSLAVE());
}

// The later columns are written where the table has them and left out where it has not;
// the save succeeds either way.
TEST(FileUten, SavesOnlyTheColumnsTheTableHas)
{
    ArchivioVecchio vecchio;
    ArchivioDiTest attuale;
    // Gives the template's row the speciality that the old archive already has, so the last check
    // of the loop holds for both.
    attuale.Esegui(u"UPDATE FILEUTEN SET SPE_UTE = 'Medicina del lavoro'"_qs);
    const struct {
        const char *nome;
        DatabaseTemporaneo *db;
        bool colonne;
    } casi[] = {{"oldest release", &vecchio, false}, {"template", &attuale, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        TRL_FileUten lista(&c.db->db());
        ASSERT_TRUE(lista.Carica({}, true));
        // The record belongs to the list, which must stay alive until the save is done.
        TR_FileUten *r = lista.GetCorrente();
        r->SetVER_DB(u"1.1.4"_qs);
        r->SetCOM_NAS(u"ROMA"_qs);
        r->SetDAT_NAS(QDate(1970, 5, 3));
        r->SetIBAN(u"IT00"_qs);
        VORKAN_ASSERT_OK(core::SalvaRecord(r, false, false), r);
        // A second list reads the row afresh; the first still holds the values just set and would
        // hide a column that was not written.
        TRL_FileUten riletta(&c.db->db());
        ASSERT_TRUE(riletta.Carica({}, true));
        const TR_FileUten *l = riletta.GetCorrente();
        EXPECT_EQ(l->GetVER_DB(), c.colonne ? u"1.1.4"_qs : QString());
        EXPECT_EQ(l->GetCOM_NAS(), c.colonne ? u"ROMA"_qs : QString());
        EXPECT_EQ(l->GetDAT_NAS(), c.colonne ? QDate(1970, 5, 3) : QDate());
        EXPECT_EQ(l->GetIBAN(), c.colonne ? u"IT00"_qs : QString());
        // This column exists in both tables and was not changed: leaving out missing columns must
        // not disturb it.
        EXPECT_EQ(l->GetSPE_UTE(), u"Medicina del lavoro"_qs);
    }
}

TEST(FileUten, ExactlyOneRowIsRequiredWhenAsked)
{
    ArchivioDiTest db;
    db.Esegui(u"INSERT INTO FILEUTEN (NOM_UTE) VALUES ('Altro')"_qs);
    TRL_FileUten lista(&db.db());
    // The template already has an owner, so the added row makes two and the strict load fails.
    EXPECT_FALSE(lista.Carica({}, true));
    EXPECT_TRUE(lista.Carica(u"NOM_UTE"_qs, false));
    EXPECT_EQ(lista.Conta(), 2);
    // Altro was added last but comes first, so the rows are sorted by the given column.
    EXPECT_EQ(lista.Elemento(0)->GetNOM_UTE(), u"Altro"_qs);
    db.Esegui(u"DELETE FROM FILEUTEN"_qs);
    // Without the strict flag several rows are accepted, but an empty table still fails.
    EXPECT_FALSE(lista.Carica({}, false));
}

} // namespace
} // namespace vorkan::test
