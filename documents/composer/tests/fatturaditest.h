/*
 * Supplies the SQL that fills a test archive with two companies and the work to be invoiced to
 * them. The function only builds the text, and a test has to run it on its archive. The table
 * entries come first, and the inserts after them refer to those entries by code.
 */
#pragma once

#include "documents/composer/tests/certificatoditest.h"

namespace vorkan::test {

// Company 900: two medical visits at 50,00 without VAT, an exam with no price-list row,
// a service of 3 x 1,5 hours at 40,00, two inspections and a vaccination at 30,00, the
// last three at 22 %. Company 901 holds one service that the cases rewrite.
inline QString ArchivioFattura()
{
    using core::TipoTabella;
    // Codes 901 to 904 tie these entries to the COD_ESA, COD_SER and COD_VAC columns below, so a
    // code has to change in both places. Exam 902 is the one left out of AZ_PREZZIARIO, while
    // vaccination 904 gets its price from the row of type V with code 0. For company 900 the
    // amounts at 22 % are 3 x 1.5 x 40 = 180 for the service, 60 + 120 for the inspections and 30
    // for the vaccination, 390 in all; the two visits add 100 without VAT.
    return test::VoceTabella(39001, TipoTabella::Esame, 901, u"VISITA MEDICA"_qs)
           + test::VoceTabella(39002, TipoTabella::Esame, 902, u"Audiometria tonale liminare con mascheramento"_qs)
           + test::VoceTabella(39003, TipoTabella::ServizioAzienda, 903, u"Formazione"_qs)
           + test::VoceTabella(39004, TipoTabella::Vaccinazione, 904, u"ANTITETANICA"_qs) + uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, IND_LEG, CAP_LEG, COM_LEG, PRO_LEG, PAR_IVA, COD_REF, EMAIL, COD_DES)
  VALUES (900, 'Officine Deidda', 'Via Roma 1', '09100', 'Cagliari', 'CA', '01234567890', 0, 'uffici@deidda.it', 'ABC1234');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (901, 'Servizi Sulcis');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (9001, 900, 'PISU ANNA', '1980-05-04');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (9002, 900, 'SANNA LUCA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, FATTURA) VALUES (9001, 900, 9001, 901, '2025-02-01', 2, 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, FATTURA) VALUES (9002, 900, 9002, 901, '2025-03-01', 1, 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (9003, 900, 9001, 902, '2025-02-01', 'S');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (900, 901, 'E', 50, 0);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (900, 0, 'V', 30, 22);
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (9001, 900, 904, '2025-02-01', 'S');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, ORE_SER, PRZ_SER, IVA_SER) VALUES (900, 903, '2025-02-02', 3, 1.5, 40, 22);
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, PRZ_SER, IVA_SER) VALUES (901, 903, '2025-02-02', 1, 100, 22);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, PRZ_SOP, IVA_SOP) VALUES (900, '2025-01-10', 60, 22);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, PRZ_SOP, IVA_SOP) VALUES (900, '2025-03-05', 120, 22);
)SQL"_qs;
}

} // namespace vorkan::test
