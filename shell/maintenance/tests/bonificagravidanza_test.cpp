#include "core/db/database.h"
#include "shell/maintenance/bonificagravidanza.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

class BonificaGravidanza : public test::ProvaSuArchivio
{
protected:
    BonificaGravidanza()
    {
        // Employee 10 with two legacy rows (the last one counts), 11 without any, 12 with 0.
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20001, 'ESAMI', 901, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20002, 'ESAMI', 902, 'AUDIOMETRIA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (11, 1, 'VERDI LAURA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (12, 1, 'BIANCHI ELISA');
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI) VALUES (10, 1, 2);
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI) VALUES (10, 2, 3);
INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI) VALUES (12, 1, 0);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (100, 1, 10, 901);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (101, 1, 10, 901);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (102, 1, 10, 902);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (103, 1, 10, 901);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (110, 1, 11, 901);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (120, 1, 12, 901);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI) VALUES (100, 1, 0);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI) VALUES (101, 1, 7);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI) VALUES (102, 1, 0);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI) VALUES (110, 1, 0);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI) VALUES (120, 1, 4);
)SQL"_qs);
    }
    int Gravi(int visita)
    {
        return t.Scalare(QStringLiteral("SELECT GRAVI FROM VIS_ANAM_PER WHERE COD_VIS = %1").arg(visita)).toInt();
    }
};

TEST_F(BonificaGravidanza, EmptyCodesOfMedicalVisitsTakeTheLegacyOneOnce)
{
    EXPECT_FALSE(BonificaGravidanzaEffettuata(db()));
    const EsitoBonificaGravidanza e = EseguiBonificaGravidanza({}, {}, db());
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_FALSE(e.giaEffettuata);
    EXPECT_EQ(e.visiteAggiornate, 1);
    const std::pair<int, int> attesi[] = {
        {100, 3}, // filled from the last legacy row
        {101, 7}, // a code of its own is kept
        {102, 0}, // not a medical visit
        {110, 0}, // no legacy row
        {120, 4}, // legacy 0 clears nothing
    };
    for (const auto &[visita, gravi] : attesi)
        EXPECT_EQ(Gravi(visita), gravi) << visita;
    // A medical visit without a history row gets none.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_ANAM_PER WHERE COD_VIS = 103"_qs).toInt(), 0);

    EXPECT_TRUE(BonificaGravidanzaEffettuata(db()));
    t.Esegui(u"UPDATE VIS_ANAM_PER SET GRAVI = 0 WHERE COD_VIS = 100;"_qs);
    const EsitoBonificaGravidanza ancora = EseguiBonificaGravidanza({}, {}, db());
    EXPECT_TRUE(ancora.ok);
    EXPECT_TRUE(ancora.giaEffettuata);
    EXPECT_EQ(Gravi(100), 0);
}

} // namespace
