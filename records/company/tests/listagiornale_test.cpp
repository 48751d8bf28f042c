/*
 * Exercises loading the log table GIORNALE through TRL_Giornale, over four rows inserted with
 * plain SQL. A filter picks the rows, a string names the order and a flag asks for exactly one
 * match; the rows are then read by index or as the current one.
 */
#include "records/company/listagiornale.h"
#include "records/company/tests/provaaziende.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Giornale = test::ProvaAziende;

TEST_F(Giornale, LoadsByFilterInTheOrderAsked)
{
    // Dates are written month first: '03/02/2024' has to read as 2 March 2024 for the date filter
    // below.
    t.Esegui(
        u"INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES ('anna', '03/02/2024', '10:00:00:000', 1, 'b', 'PC1');\n"
        "INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES ('anna', '03/01/2024', '11:00:00:000', 2, 'a', 'PC1');\n"
        "INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE, DETAIL) VALUES ('anna', '03/05/2024', '09:00:00:000', 1, 'c', 'PC2', 'log');\n"
        "INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES ('bruno', '03/02/2024', '10:00:00:000', 1, 'd', 'PC3')"_qs);
    const auto descrizioni = [&](const TFiltroGiornale &f, const QString &ordine) {
        TRL_Giornale lista(db());
        QStringList d;
        if (lista.Carica(f, ordine, false))
            for (int i = 0; i < lista.Conta(); ++i)
                d << lista.Elemento(i)->GetDES_OPE();
        return d;
    };
    TFiltroGiornale f;
    f.SetNOM_UTE(u"anna"_qs);
    EXPECT_EQ(descrizioni(f, u"DAT_OPE"_qs), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_EQ(descrizioni(f, u"ORA_OPE"_qs), (QStringList{u"c"_qs, u"b"_qs, u"a"_qs}));
    // Both ends of the range count: b on 2 March and c on 5 March stay, a falls out by date and by
    // kind, d by its user.
    f.SetDAT_OPE_DA(QDate(2024, 3, 2));
    f.SetDAT_OPE_A(QDate(2024, 3, 5));
    f.SetTIP_OPE(1);
    EXPECT_EQ(descrizioni(f, u"DAT_OPE"_qs), (QStringList{u"b"_qs, u"c"_qs}));

    TRL_Giornale lista(db());
    f.SetDAT_OPE_DA(QDate(2024, 3, 5));
    ASSERT_TRUE(lista.Carica(f, {}, true));
    EXPECT_EQ(lista.GetCorrente()->GetDETAIL(), u"log"_qs);
    EXPECT_EQ(lista.GetCorrente()->GetPC_OPE(), u"PC2"_qs);
    EXPECT_EQ(lista.GetCorrente()->GetDAT_OPE(), QDate(2024, 3, 5));
    f.Pulisci();
    EXPECT_FALSE(lista.Carica(f, {}, true)); // four rows are not exactly one
    // The row loaded before is gone too: a refused load leaves the list empty.
    EXPECT_EQ(lista.Conta(), 0);
}

} // namespace
