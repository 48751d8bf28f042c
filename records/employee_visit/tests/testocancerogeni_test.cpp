/*
 * Checks the text that lists the carcinogenic agents of a visit. Each test has the fixture write a
 * visit by SQL and hand back a record with the same keys, then passes that record to the two
 * functions under test. GeneraTestoCancerogeni adds lines to a list, while
 * AggiungiTestoCancerogeni joins heading and lines to a text.
 */
#include "records/employee_visit/testocancerogeni.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::records;

namespace {

class TestoCancerogeni : public test::DipendentiVisiteTest
{
protected:
    // The record is not loaded from the row: it carries only the visit, company and exam codes,
    // which must match those just inserted.
    std::unique_ptr<TR_Visita> Visita(int codice, int esame)
    {
        t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (%1, 1, 1, %2, '06/15/2023')"_qs
                     .arg(codice)
                     .arg(esame));
        auto v = std::make_unique<TR_Visita>(core::tstrUpdate, db());
        v->SetCOD_VIS(codice);
        v->SetCOD_AZI(1);
        v->SetCOD_ESA(esame);
        return v;
    }
};

// Two agents, the second written first: lines sorted, a time only with its unit.
TEST_F(TestoCancerogeni, LinesOfTheVisitsAgentsAfterTheHeading)
{
    t.Esegui(u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (7, 'Benzene', '71-43-2');\n"
             "INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (8, 'Amianto', '1332-21-4');\n"
             "INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS, TIP_SOS, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM)"
             " VALUES (60, 1, 7, 1, %1, '85', %2, 8);\n"
             "INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS, TIP_SOS, VAL_RIS)"
             " VALUES (60, 1, 8, 3, '2')"_qs.arg(test::kUnitaDecibel)
                 .arg(test::kUnitaOre));
    auto visita = Visita(60, test::kEsameVisitaMedica);
    const QString benzene = u"Benzene CAS: 71-43-2  Tipo: "_qs + core::GetDescrizioneTipoCancerogeno(1)
        + u" Esposizione: 85 dB(A) per 8 ORE"_qs;
    // Without units the line ends in a space after the value and has no "per" part.
    const QString amianto =
        u"Amianto CAS: 1332-21-4  Tipo: "_qs + core::GetDescrizioneTipoCancerogeno(3) + u" Esposizione: 2 "_qs;
    // "prima" sorts after both agents yet stays first: only the new lines are sorted, and the
    // existing ones are kept.
    QStringList righe{u"prima"_qs};
    GeneraTestoCancerogeni(*visita, righe);
    EXPECT_EQ(righe, (QStringList{u"prima"_qs, amianto, benzene}));

    EXPECT_EQ(AggiungiTestoCancerogeni(*visita, u"Anamnesi"_qs),
              u"Anamnesi\r\n\r\nAGENTI CANCEROGENI E MUTAGENI, D.Lgs 81/2008 TITOLO VIII CAPO II:\r\n"_qs + amianto
                  + u"\r\n"_qs + benzene);
}

TEST_F(TestoCancerogeni, AVisitWithoutAgentsLeavesTheTextAsItIs)
{
    auto visita = Visita(61, test::kEsameVisitaMedica);
    EXPECT_EQ(AggiungiTestoCancerogeni(*visita, u"Anamnesi"_qs), u"Anamnesi"_qs);
    // With no agents not even a heading is produced.
    QStringList righe;
    GeneraTestoCancerogeni(*visita, righe);
    EXPECT_TRUE(righe.isEmpty());
}

} // namespace
