#include "records/company/fileuten.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

using records::TR_FileUten;
using records::TRL_FileUten;

const QString kVecchia = uR"SQL(
CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100) NOT NULL PRIMARY KEY, SPE_UTE VARCHAR(100), SEC_UTE VARCHAR(100),
  IND_UTE VARCHAR(100), COM_UTE VARCHAR(60), PRO_UTE VARCHAR(2), CAP_UTE VARCHAR(5), TEL_UTE VARCHAR(30),
  FAX_UTE VARCHAR(30), EMA_UTE VARCHAR(100), SIT_UTE VARCHAR(100), COF_UTE VARCHAR(16), PIV_UTE VARCHAR(16));
INSERT INTO FILEUTEN (NOM_UTE, SPE_UTE, COM_UTE) VALUES ('Studio D''Amico', 'Medicina del lavoro', 'MILANO');
)SQL"_qs;

TEST(FileUten, OldTableLoadsWithoutTheLaterColumns)
{
    DatabaseTemporaneo db(kVecchia);
    TRL_FileUten lista(&db.db());
    ASSERT_TRUE(lista.Carica({}, true)) << lista.GetUltimoErrore().toStdString();
    const TR_FileUten *r = lista.GetCorrente();
    EXPECT_EQ(r->GetNOM_UTE(), u"Studio D'Amico"_qs);
    EXPECT_EQ(r->GetSPE_UTE(), u"Medicina del lavoro"_qs);
    EXPECT_TRUE(r->GetVER_DB().isEmpty());
    EXPECT_TRUE(r->GetIND_STU().isEmpty());
    EXPECT_FALSE(r->GetDAT_NAS().isValid());
    EXPECT_FALSE(r->GetSLAVE());
}

TEST(FileUten, SavesOnlyTheColumnsTheTableHas)
{
    DatabaseTemporaneo db(kVecchia + u"ALTER TABLE FILEUTEN ADD VER_DB VARCHAR(15);"
                                     u"ALTER TABLE FILEUTEN ADD COM_NAS VARCHAR(50); ALTER TABLE FILEUTEN ADD DAT_NAS DATE;"_qs);
    TRL_FileUten lista(&db.db());
    ASSERT_TRUE(lista.Carica({}, true));
    TR_FileUten *r = lista.GetCorrente();
    r->SetVER_DB(u"1.1.4"_qs);
    r->SetCOM_NAS(u"ROMA"_qs);
    r->SetDAT_NAS(QDate(1970, 5, 3));
    r->SetIBAN(u"IT00"_qs); // no column yet: not written
    ASSERT_TRUE(core::SalvaRecord(r, false, false)) << r->GetUltimoErrore().toStdString();
    TRL_FileUten riletta(&db.db());
    ASSERT_TRUE(riletta.Carica({}, true));
    EXPECT_EQ(riletta.GetCorrente()->GetVER_DB(), u"1.1.4"_qs);
    EXPECT_EQ(riletta.GetCorrente()->GetCOM_NAS(), u"ROMA"_qs);
    EXPECT_EQ(riletta.GetCorrente()->GetDAT_NAS(), QDate(1970, 5, 3));
    EXPECT_EQ(riletta.GetCorrente()->GetSPE_UTE(), u"Medicina del lavoro"_qs);
}

TEST(FileUten, ExactlyOneRowIsRequiredWhenAsked)
{
    DatabaseTemporaneo db(kVecchia + u"INSERT INTO FILEUTEN (NOM_UTE) VALUES ('Altro');"_qs);
    TRL_FileUten lista(&db.db());
    EXPECT_FALSE(lista.Carica({}, true));
    EXPECT_TRUE(lista.Carica(u"NOM_UTE"_qs, false));
    EXPECT_EQ(lista.Conta(), 2);
    EXPECT_EQ(lista.Elemento(0)->GetNOM_UTE(), u"Altro"_qs);
    db.Esegui(u"DELETE FROM FILEUTEN"_qs);
    EXPECT_FALSE(lista.Carica({}, false));
}

} // namespace
} // namespace vorkan::test
