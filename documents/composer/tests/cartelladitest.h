#pragma once

// What the medical record's tests add to the composer's archive (certificatoditest.h).

#include <QString>

namespace vorkan::test {

// The employee's family doctor and domicile, the company's activity and hiring date, and
// three previous jobs of visit 120: one with a complete description, one with both dates
// and every item, one with a lower-case period and a risk text of 120 characters.
inline const QString kDatiCartella = uR"SQL(
UPDATE DIP_STORICO SET MED_CUR = 'Sanna Luigi', MED_COM = 'Oristano', MED_PRV = 'OR', MED_VIA = 'Via Cagliari 3',
  MED_TEL = '0783 111222', COM_DIP = 'Cabras', PRO_DIP = 'OR', IND_DIP = 'Via Mare 8', TELEFON = '333 1234567'
  WHERE COD_DIP = 50;
UPDATE DIPENDENTI SET DAT_ASS = '01/02/2024' WHERE COD_DIP = 50;
UPDATE VISITE SET ESP_PRE = 'S' WHERE COD_VIS = 120;
UPDATE AZIENDE SET ATT_ESE2 = 'Carpenteria metallica' WHERE COD_AZI = 7;
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES, DESCRIZ)
  VALUES (120, 7, '12/30/1899', '12/30/1899', '', 'Bar Centrale', 'barista', 'Barista stagionale dal 2019 al 2021');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, REPARTO, MAN_DES, CONTRATTO, RISCHI)
  VALUES (120, 7, '03/01/2022', '12/31/2023', '', 'Edil', 'Cantieri', 'manovale', 'Tempo determinato', 'Rumore');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES, RISCHI)
  VALUES (120, 7, '01/01/2018', '12/30/1899', 'estate 2018', 'Campeggio Sole', 'animatrice', '%1');
)SQL"_qs.arg(QString(50, u'a') + QString(50, u'b') + QString(20, u'c'));

} // namespace vorkan::test
