/*
 * Seeds the test archive from its constructor and records the messages shown. GoogleTest builds a
 * new fixture object for each test, so the seeding runs before every test body. The tests compare
 * exact names, codes and sort orders, so a changed row here changes what they must expect.
 */
#pragma once

// The fixture of the record pick lists and period dialogs: companies (one taken to the
// portable copy), sites, departments, doctors, notes, substances and occupational diseases.

#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

namespace vorkan::test {

class ProvaWidgetsRecord : public ProvaSuArchivio
{
protected:
    ProvaWidgetsRecord()
    {
        // The tables cleared first then hold just the rows below. Codes and names sort differently
        // on purpose of the checks: companies 1, 2, 3 come by name as 2, 3, 1. The doubled quote
        // is SQL escaping and stores Gamma L'Aquila. IPOACUSIA is in visits 10 and 11, which gives
        // a duplicate to merge, and the lower-case dermatite shows whether sorting ignores case.
        t.Esegui(uR"SQL(
DELETE FROM NOTE_GENERICHE;
DELETE FROM CANCEROGENI;
DELETE FROM DOTTORI;
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV) VALUES (1, 'Officine Beta', 'S', 'N', 'Dott. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV) VALUES (2, 'Alfa Portatile', 'S', 'S', 'Dott. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV) VALUES (3, 'Gamma L''Aquila', 'S', 'N', 'Dott.ssa Bianchi');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (10, 'Sede', 'ROMA', 'RM', 'Via Appia 1', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (11, 'Deposito', 'LATINA', 'LT', 'Via Roma 2', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (12, 'Altrove', 'MILANO', 'MI', 'Corso Como 3', 3);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (20, 1, 10, 'Officina');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (21, 1, 11, 'Magazzino');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (22, 3, 12, 'Uffici');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott.ssa Bianchi');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT, NOTE) VALUES (1, 'S', 'Cantiere', 'Ponteggi a norma');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT, NOTE) VALUES (2, 'S', 'Ufficio', 'Postazioni VDT');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT, NOTE) VALUES (3, '', 'Lettera', 'Gentile cliente');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ) VALUES (1, 'BENZENE');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ) VALUES (2, 'AMIANTO');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ) VALUES (3, 'CLORURO DI VINILE');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL) VALUES (10, 1, 'IPOACUSIA', '2024-01-10');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL) VALUES (10, 1, 'dermatite', '2024-02-10');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL) VALUES (11, 1, 'IPOACUSIA', '2024-03-10');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL) VALUES (11, 1, 'ASMA', '2024-04-10');
)SQL"_qs);
    }

    // Lives as long as the fixture, so comparing its whole list also catches a message too many.
    RegistratoreMessaggi messaggi;
};

} // namespace vorkan::test
