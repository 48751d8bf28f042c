#pragma once

#include <QString>

namespace vorkan::test {

// Two companies' Allegato 3B outcomes of 2025: a positive drug test with its laboratory
// (visit 1, signed by DR A), an alcohol unfitness with a negative drug test (2, DR B), a
// negative drug test alone (3), a positive without laboratory data at the other company
// (4, DR A) and an outcome whose visit is gone (9).
inline const QString kArchivioPositivi = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Cantieri Navali');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 1, 'PIRAS ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (3, 2, 'MELIS LUCA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (1, 1, 1, '2025-02-01', 'DR A');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (2, 1, 2, '2025-06-01', 'DR B');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (3, 1, 1, '2025-03-01', 'DR A');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (4, 2, 3, '2025-09-01', 'DR A');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, DRO_DAT_LAB, DRO_LABORAT) VALUES (1, 1, 'P', '2025-02-05', 'LAB');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (2, 1, 'N', 'Carrellista');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO) VALUES (3, 1, 'N');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO) VALUES (4, 2, 'P');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO) VALUES (9, 1, 'P')
)SQL"_qs;

} // namespace vorkan::test
