#pragma once

// The exam visits of the reports' tests, on the composer's archive: spirometry visit 130
// (20/03/2024) between the medical visits 110 (10/03/2024: 170 cm, 60 Kg, ex smoker) and
// 120 (15/03/2025: 172 cm, 64 Kg, non-smoker); the audiometry of visit 111 (10/03/2024),
// whose day's medical visit 110 carries the noise value 80 (the right-ear bone value at
// 250 Hz left empty).

#include "documents/composer/tests/certificatoditest.h"

namespace vorkan::test {

inline QString VociRefertiDiTest()
{
    return VoceTabella(9201, core::TipoTabella::Fumatore, 3, u"Ex fumatore"_qs)
        + VoceTabella(9203, core::TipoTabella::Fumatore, 1, u"Non fumatore"_qs)
        + VoceTabella(9202, core::TipoTabella::Spirometria, 1, u"Nella norma"_qs)
        + u"UPDATE TABELLE SET AUDIO = 'S' WHERE ID = 9112;\n"_qs;
}

// The values cover a comma, a point, a non-number, a missing and a zero predicted value.
inline const QString kVisiteReferti = uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, FIRMA, NOTE)
  VALUES (130, 7, 50, 2, '03/20/2024', 1, 'Rossi Anna', 'eseguita a riposo');
INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FVC_M, M_FVC_T, M_FEV1_M, M_FEV1_T, FVC_M, FVC_T, FEV1_FVC_M, FEV1_FVC_T,
                       PEF_M, PEF_2575_M, PEF_2575_T, FEF_25_M, FEF_25_T, FEF_75_M, FEF_75_T, ESITO)
  VALUES (130, 7, '4,20', '4,00', '3,1', '4,0', '4.20', '4.00', 'abc', '80', '7,5', '3,0', '0', '5,10', '5,00', '2,5',
          '2,0', 1);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT) VALUES (110, 7, 170, 3);
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT) VALUES (120, 7, 172, 1);
UPDATE VISITE SET PESO = 60 WHERE COD_VIS = 110;
UPDATE VISITE SET PESO = 64 WHERE COD_VIS = 120;
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1, DD2, DD3, DD4, DD5, DD6, DD7, DD8, DS1, DS2, DS3, DS4, DS5, DS6, DS7, DS8,
                       DDO2, DDO3, DDO4, DDO5, DDO6, DDO7, DDO8, DSO1, DSO2, DSO3, DSO4, DSO5, DSO6, DSO7, DSO8,
                       AMBIENTE, RAFFREDDORE, TAPPO_CERUME, RIP_ACU, ORE_RIP_ACU, VA_VO, DIAGN)
  VALUES (111, 7, '10', '10', '15', '15', '20', '25', '30', '35', '5', '10', '10', '15', '20', '30', '40', '45',
          '5', '5', '10', '15', '20', '25', '30', '0', '5', '10', '10', '15', '25', '35', '50',
          0, 'S', 'SSN', 'S', 12, 'S', 'Normoacusia bilaterale');
)SQL"_qs;

} // namespace vorkan::test
