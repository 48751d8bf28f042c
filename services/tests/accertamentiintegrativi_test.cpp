/*
 * Checks that the linked exam visits of a visit are looked up by company as well as by code, on
 * two companies that share the codes 10 and 11.
 */
#include "services/accertamentiintegrativi.h"

#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services;

namespace {

// Company 1's visit 10 is linked to its exam visit 11; company 2 holds the same codes
// after an import, its visit 10 linked to its exam visits 11 and 12.
TEST(AccertamentiIntegrativi, TheLinksAreTheCompanysOwnVisit)
{
    test::ArchivioDiTest t;
    // The result texts tell the companies apart: code 11 is ALFA in company 1 and BETA in company
    // 2, and only company 2 links visit 12.
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, VAL_RIS) VALUES (10, 1, 1, '2025-01-10', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, VAL_RIS) VALUES (11, 1, 1, '2025-01-20', 'ALFA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, VAL_RIS) VALUES (10, 2, 1, '2025-02-10', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, VAL_RIS) VALUES (11, 2, 1, '2025-02-20', 'BETA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, VAL_RIS) VALUES (12, 2, 1, '2025-02-21', 'BETA');
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (1, 10, 11);
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (2, 10, 11);
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (2, 10, 12)
)SQL"_qs);
    for (const int azienda : {1, 2}) {
        SCOPED_TRACE(azienda);
        QList<AccertamentoIntegrativo> righe;
        ASSERT_TRUE(ElencaAccertamentiIntegrativi(azienda, 10, righe, &t.db()));
        QStringList risultati;
        // Joining code and result, as in "11 ALFA", exposes both a link too many and a row read
        // from the other company.
        for (const AccertamentoIntegrativo &a : righe)
            risultati << QString::number(a.codice) + u' ' + a.risultato;
        // The comparison is ordered, so company 2 must list 11 before 12.
        const QStringList attese = azienda == 1 ? QStringList{u"11 ALFA"_qs} : QStringList{u"11 BETA"_qs, u"12 BETA"_qs};
        EXPECT_EQ(risultati, attese);
    }
}

} // namespace
