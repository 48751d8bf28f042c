#pragma once

#include "documents/output/stampe/stampadocumento.h"

#include <QString>

namespace vorkan::test {

// Company 1, its employee 10 and the employee's visit 100 in department 3.
inline const QString kArchivioStampe = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI MARIO');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, TIP_VIS) VALUES (100, 1, 10, '2024-03-05', 2);
)SQL"_qs;

// A request of the kind for that selection.
inline documents::RichiestaStampaDocumento RichiestaDiProva(int tipo, int azienda = 1, int visita = 100)
{
    documents::RichiestaStampaDocumento r;
    r.tipo = tipo;
    r.azienda = azienda;
    r.reparto = 3;
    r.dipendente = 10;
    r.visita = visita;
    return r;
}

} // namespace vorkan::test
