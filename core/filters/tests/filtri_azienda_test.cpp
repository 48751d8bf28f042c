/*
 * Runs the conditions built by the company-side filters as real WHERE clauses and compares the
 * keys they return with expected lists. Two scripts hold the fixture rows, the selections say how
 * a row is named, and each case table pairs a filter setup with the rows it must find. Both tests
 * hand one script and one table to VerificaCasi, so the cases of a table share the same data and a
 * new or changed row can alter the expected keys of many cases. The key tables must stay defined
 * above the case tables, whose initialisers already call them to work out the expected texts.
 */
#include "core/filters/filtri_azienda.h"
#include "core/filters/tests/casifiltro.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::CasoFiltro;
using test::Con;
using test::K;

namespace {

// Rows on the template database. Tables without a one-column key are read by columns that
// tell these rows apart.
const QString RigheAziende = uR"(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (1, 'ROSSI SRL', 'S', 'N', 'Dr Bianchi', '', '', '', '', 'RSSMRA80A01H501U', '01234567890', 'MILANO');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (2, 'VERDI SPA', 'N', 'S', '', '', '', '', 'Dr Bianchi', '', '', 'ROMA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (3, 'ROSSINI E C.', 'N', 'S', '', '', 'Dr Neri', '', '', '', '', '');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (4, '100% ACCIAIO', 'S', 'N', '', 'Dr Neri', '', '', '', '', '', '');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (5, 'ACCIAIO_INOX', 'S', NULL, '', '', '', '', '', '', '', '');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (6, 'L''OFFICINA', 'S', 'N', '', '', '', '', '', '', '', '');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (7, 'ACCIAIOXINOX', 'S', 'N', '', '', '', '', '', '', '', '');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE, MED_LAV, MED_LA2, MED_LA3, MED_LA4, MED_LA5, COD_FIS, PAR_IVA,
  COM_LEG) VALUES (8, '1000 ACCIAIO', 'S', 'N', '', '', '', '', '', '', '', '');

INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'SEDE', 'MILANO', 'MI');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 1, 'MAGAZZINO', 'MILANO', 'MI');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 2, 'SEDE', 'ROMA', 'RM');

INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (1, 5, '03/10/2023 09:30:00', '12', 2023, 'Dr Bianchi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (1, 6, '03/31/2023 17:00:00', '', 0, 'Dr Bxanchi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (2, 5, '04/01/2023', NULL, NULL, 'Dr Neri');

INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, COD_STA, DAT_SOP, NUM_FAT, ANN_FAT) VALUES (1, 1, '12/31/2022 15:00:00', '', 0);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, COD_STA, DAT_SOP, NUM_FAT, ANN_FAT) VALUES (1, 2, '01/01/2023', '7', 2023);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, COD_STA, DAT_SOP, NUM_FAT, ANN_FAT)
  VALUES (2, 3, '06/15/2023 10:00:00', NULL, NULL);

INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, STATO) VALUES (1, '1', 2023, '01/15/2023', 'N');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, STATO) VALUES (1, '2', 2023, '02/15/2023', 'P');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, STATO) VALUES (2, '1', 2024, '01/31/2024 12:00:00', 'A');

INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (1, 'Studio Alfa');
INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (2, 'Beta');

INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (1, 1, 'PRODUZIONE', 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (2, 1, 'UFFICI', 2);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (3, 2, 'PRODUZIONE', 3);

INSERT INTO REP_MANSIONI (COD_REP, COD_AZI, COD_MAN) VALUES (1, 1, 10);
INSERT INTO REP_MANSIONI (COD_REP, COD_AZI, COD_MAN) VALUES (1, 1, 11);
INSERT INTO REP_MANSIONI (COD_REP, COD_AZI, COD_MAN) VALUES (3, 2, 10);

INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (1, 10, 100, 5, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (1, 10, 101, 6, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (3, 10, 100, 6, 2);

INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (1, 10, 7, 1);
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (3, 10, 7, 2);
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (1, 11, 8, 1);

INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (1, 10, 'T', 'O', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (1, 10, 'C', 'R', 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (1, 11, 'B', 'C', 1);
)"_qs;

// Selections stop before WHERE because the condition under test is appended to them, and only
// their first column is compared. The unfiltered case expects exactly keys 1 to 8, so the template
// database must bring no AZIENDE rows of its own.
const QString Aziende = u"SELECT COD_AZI FROM AZIENDE"_qs;
// The site code tells the rows apart across companies: sites 1 and 2 belong to company 1, site 3
// to company 2.
const QString Stabilimenti = u"SELECT COD_STA FROM AZ_STABILIMENTI"_qs;
// Calling the table with row numbers gives the expected texts: Servizi({1, 3}) stands for "1/5"
// and "2/5". Numbers count from 1 in the order of the INSERT statements, so a row added in the
// middle of the script needs its text at the same place here and shifts the numbers used by the
// cases.
const test::TabellaChiavi Servizi{u"SELECT COD_AZI || '/' || COD_SER FROM AZ_SERVIZI"_qs,
                                  {u"1/5"_qs, u"1/6"_qs, u"2/5"_qs}};
// An inspection is named by its site, which works only while each fixture site has a single
// inspection. A second one for the same site would return the same key twice and hide which row
// matched.
const QString Sopralluoghi = u"SELECT COD_STA FROM AZ_SOPRALLUOGHI"_qs;
// The number alone would be ambiguous, since invoice 1 exists in both 2023 and 2024. The keys are
// sorted as texts, not by insert order: rows 1, 2 and 3 come back as "1/2023", "1/2024", "2/2023".
const test::TabellaChiavi Fatture{u"SELECT NUM_FAT || '/' || ANN_FAT FROM AZ_FATT"_qs,
                                  {u"1/2023"_qs, u"2/2023"_qs, u"1/2024"_qs}};
const QString Referenti = u"SELECT COD_REF FROM REFERENTI"_qs;
const QString Reparti = u"SELECT COD_REP FROM REPARTI"_qs;
// Role 10 occurs in departments 1 and 3, so the department has to be part of the text.
const test::TabellaChiavi RepMansioni{u"SELECT COD_REP || '/' || COD_MAN FROM REP_MANSIONI"_qs,
                                      {u"1/10"_qs, u"1/11"_qs, u"3/10"_qs}};
// The role is left out of the text because all three rows have role 10. A fixture row with another
// role but the same department, exam and periodicity would need COD_MAN in the selection too.
const test::TabellaChiavi RepManPrgSrvSan{
    u"SELECT COD_REP || '/' || COD_ESA || '/' || COD_SCA FROM REP_MAN_PRG_SRV_SAN"_qs,
    {u"1/100/5"_qs, u"1/101/6"_qs, u"3/100/6"_qs}};
// The insert order is not the sorted order here: row 2 is "3/10/7", the one of department 3, and
// row 3 is "1/11/8".
const test::TabellaChiavi RepManRis{u"SELECT COD_REP || '/' || COD_MAN || '/' || COD_RIS FROM REP_MAN_RIS"_qs,
                                    {u"1/10/7"_qs, u"3/10/7"_qs, u"1/11/8"_qs}};
// The department is left out since these rows all belong to department 1. The vaccine appears as
// the letter stored in the column, while the filter's setter takes a number.
const test::TabellaChiavi RepManVac{u"SELECT COD_MAN || '/' || COD_VAC FROM REP_MAN_VAC"_qs,
                                    {u"10/T"_qs, u"10/C"_qs, u"11/B"_qs}};

using test::D;

// Con keeps only the setup, so a filter is built anew when its case runs, not while this table is
// initialised. An empty list of keys means that no row may match. The partial names check that
// LIKE characters are taken literally: "100%" must find company 4 and not 8, whose name starts
// with "1000", and "O_I" must find 5 and not 7, which has an X where 5 has the underscore. The
// apostrophe is doubled only in the script; the filter receives it single.
const CasoFiltro CasiAziende[] = {
    // Companies.
    {"azienda_vuoto", Aziende, Con<TFiltroAzienda>([](auto &) {}), K({1, 2, 3, 4, 5, 6, 7, 8})},
    {"azienda_codice", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetCodice(3); }), K({3})},
    {"azienda_codice_zero", Aziende, Con<TFiltroAzienda>([](auto &f) {
         // The code is set first so that the case proves a reset: a filter that merely ignored a
         // zero would keep 3 and return one company instead of eight.
         f.SetCodice(3);
         // Zero means no criterion, not a search for a company with code 0.
         f.SetCodice(0);
     }),
     K({1, 2, 3, 4, 5, 6, 7, 8})},
    {"azienda_nome_esatto", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetDescrizione(u"VERDI SPA"_qs); }), K({2})},
    {"azienda_nome_vuoto", Aziende, Con<TFiltroAzienda>([](auto &f) {
         // Same proof for the name: a value is set and then taken back. If the empty text were
         // compared with NOM_AZI, no company would be found, as all eight have a name.
         f.SetDescrizione(u"VERDI SPA"_qs);
         f.SetDescrizione({});
     }),
     K({1, 2, 3, 4, 5, 6, 7, 8})},
    {"azienda_nome_parziale", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetNomeParziale(u"ROSSI"_qs); }), K({1, 3})},
    {"azienda_parziale_percento", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetNomeParziale(u"100%"_qs); }), K({4})},
    {"azienda_parziale_trattino_basso", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetNomeParziale(u"O_I"_qs); }),
     K({5})},
    {"azienda_parziale_apostrofo", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetNomeParziale(u"L'OFF"_qs); }),
     K({6})},
    {"azienda_parziale_lungo",
     Aziende,
     Con<TFiltroAzienda>([](auto &f) { f.SetNomeParziale(test::TestoLungo()); }),
     {}},
    {"azienda_nome_esatto_lungo",
     Aziende,
     Con<TFiltroAzienda>([](auto &f) { f.SetDescrizione(test::TestoLungo()); }),
     {}},
    {"azienda_attiva", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetATTIVA(true); }), K({1, 4, 5, 6, 7, 8})},
    {"azienda_offline", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetOFFLINE(true); }), K({2, 3})},
    {"azienda_attiva_e_nome", Aziende, Con<TFiltroAzienda>([](auto &f) {
         // Criteria narrow each other: the partial name alone finds 1 and 3, and 3 drops out
         // because its ATTIVA is 'N'. The physician cases that follow work the other way round, as
         // one name is looked for in several columns: it must find company 1 through MED_LAV and 2
         // through MED_LA5, then 3 through MED_LA3 and 4 through MED_LA2.
         f.SetATTIVA(true);
         f.SetNomeParziale(u"ROSSI"_qs);
     }),
     K({1})},
    {"azienda_medico_primo_e_quinto_posto", Aziende,
     Con<TFiltroAzienda>([](auto &f) { f.SetMED_LAV(u"Dr Bianchi"_qs); }), K({1, 2})},
    {"azienda_medico_secondo_e_terzo_posto", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetMED_LAV(u"Dr Neri"_qs); }),
     K({3, 4})},
    {"azienda_codice_fiscale", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetCOD_FIS(u"RSSMRA80A01H501U"_qs); }),
     K({1})},
    {"azienda_partita_iva", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetPAR_IVA(u"01234567890"_qs); }), K({1})},
    {"azienda_comune_sede", Aziende, Con<TFiltroAzienda>([](auto &f) { f.SetCOM_LEG(u"ROMA"_qs); }), K({2})},

    // Sites.
    {"stabilimento_azienda", Stabilimenti, Con<TFiltroAziendaStabilimento>([](auto &f) { f.SetCOD_AZI(1); }),
     K({1, 2})},
    {"stabilimento_codice", Stabilimenti, Con<TFiltroAziendaStabilimento>([](auto &f) { f.SetCOD_STA(3); }), K({3})},
    {"stabilimento_nome_e_azienda", Stabilimenti, Con<TFiltroAziendaStabilimento>([](auto &f) {
         // Two sites share this description, 1 in company 1 and 3 in company 2, so the result
         // shows that both criteria are applied.
         f.SetCOD_AZI(1);
         f.SetDES_STA(u"SEDE"_qs);
     }),
     K({1})},

    // Services.
    {"servizi_azienda", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) { f.SetCOD_AZI(1); }),
     Servizi({1, 2})},
    {"servizi_codice_come_azienda", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) { f.SetCodice(2); }),
     Servizi({3})},
    {"servizi_servizio", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) { f.SetCOD_SER(5); }),
     Servizi({1, 3})},
    {"servizi_intervallo_fino_a_sera", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) {
         // D takes the day first, while the script's dates are written month first: '03/31/2023'
         // is D(31, 3, 2023).
         f.SetDAT_SER_DA(D(1, 3, 2023));
         // The last day counts up to its end. Row 2 is stamped 17:00 on 31 March and would be lost
         // by a comparison with midnight of that day; row 3, at midnight of 1 April, must stay
         // out.
         f.SetDAT_SER_A(D(31, 3, 2023));
     }),
     Servizi({1, 2})},
    {"servizi_intervallo_un_estremo", Servizi.selezione,
     Con<TFiltroAziendaServizi>([](auto &f) { f.SetDAT_SER_DA(D(1, 4, 2023)); }), Servizi({1, 2, 3})},
    {"servizi_intervallo_rovesciato", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) {
         // A reversed range is dropped rather than answered with no rows, so all three services
         // come back. The case above shows the same for a range with one end only: applied as an
         // open range, 1 April would have left just row 3.
         f.SetDAT_SER_DA(D(1, 4, 2023));
         f.SetDAT_SER_A(D(1, 3, 2023));
     }),
     Servizi({1, 2, 3})},
    {"servizi_fattura", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) {
         // Number and year identify an invoice together. The next case gives the number without
         // the year and expects all three rows, so an incomplete pair adds no criterion.
         f.SetNUM_FAT(u"12"_qs);
         // Billing can also be asked for by state, in the cases below: 2 finds row 1, which has an
         // invoice number, and 1 finds the others. Both forms of a missing invoice must count
         // there, the empty number with year 0 in row 2 and the NULLs in row 3.
         f.SetANN_FAT(2023);
     }),
     Servizi({1})},
    {"servizi_fattura_senza_anno", Servizi.selezione,
     Con<TFiltroAziendaServizi>([](auto &f) { f.SetNUM_FAT(u"12"_qs); }), Servizi({1, 2, 3})},
    {"servizi_non_fatturati", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) { f.SetStatoFatturazione(1); }),
     Servizi({2, 3})},
    {"servizi_fatturati", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) { f.SetStatoFatturazione(2); }),
     Servizi({1})},
    // The signer's pattern is the caller's: its wildcards stay wildcards.
    {"servizi_firma_modello_del_chiamante", Servizi.selezione,
     Con<TFiltroAziendaServizi>([](auto &f) { f.SetFIRMA(u"Dr B_anchi"_qs); }), Servizi({1, 2})},
    {"servizi_firma_esatta", Servizi.selezione, Con<TFiltroAziendaServizi>([](auto &f) { f.SetFIRMA(u"Dr Neri"_qs); }),
     Servizi({3})},
    {"servizi_firma_lunga",
     Servizi.selezione,
     Con<TFiltroAziendaServizi>([](auto &f) { f.SetFIRMA(test::TestoLungo()); }),
     {}},

    // Inspections.
    {"sopralluoghi_anno_fino_a_sera", Sopralluoghi, Con<TFiltroAziendaSopralluogo>([](auto &f) { f.SetAnno(2022); }),
     K({1})},
    {"sopralluoghi_anno", Sopralluoghi, Con<TFiltroAziendaSopralluogo>([](auto &f) { f.SetAnno(2023); }), K({2, 3})},
    {"sopralluoghi_giorno_con_ora", Sopralluoghi,
     Con<TFiltroAziendaSopralluogo>([](auto &f) { f.SetDAT_SOP(D(15, 6, 2023)); }), K({3})},
    {"sopralluoghi_intervallo", Sopralluoghi, Con<TFiltroAziendaSopralluogo>([](auto &f) {
         // Both ends belong to the range. Row 1 is stamped 15:00 on the first day and row 2
         // midnight on the last one; row 3, in June, is the one left out.
         f.SetDAT_SOP_DA(D(31, 12, 2022));
         // Times matter in the cases above as well: the year 2022 must reach 15:00 on 31 December,
         // and the search for the single day 15 June 2023 must find a row stamped 10:00.
         f.SetDAT_SOP_A(D(1, 1, 2023));
     }),
     K({1, 2})},
    {"sopralluoghi_stabilimento", Sopralluoghi, Con<TFiltroAziendaSopralluogo>([](auto &f) { f.SetCOD_STA(2); }),
     K({2})},
    {"sopralluoghi_fattura", Sopralluoghi, Con<TFiltroAziendaSopralluogo>([](auto &f) {
         // Only the inspection of site 2 carries an invoice. The other two, one with an empty
         // number and year 0 and one with NULLs, are what the unbilled case below expects, as for
         // the services.
         f.SetNUM_FAT(u"7"_qs);
         f.SetANN_FAT(2023);
     }),
     K({2})},
    {"sopralluoghi_non_fatturati", Sopralluoghi,
     Con<TFiltroAziendaSopralluogo>([](auto &f) { f.SetStatoFatturazione(1); }), K({1, 3})},

    // Invoices.
    {"fatture_numero", Fatture.selezione, Con<TFiltroAziendaFatt>([](auto &f) { f.SetNUM_FAT(u"1"_qs); }),
     Fatture({1, 3})},
    {"fatture_anno", Fatture.selezione, Con<TFiltroAziendaFatt>([](auto &f) { f.SetANN_FAT(2023); }), Fatture({1, 2})},
    {"fatture_intervallo", Fatture.selezione, Con<TFiltroAziendaFatt>([](auto &f) {
         // The range spans two calendar years on purpose, so it cannot be answered by the year
         // column alone.
         f.SetDAT_FAT_DA(D(1, 1, 2023));
         // Invoice 1/2024 is stamped 12:00 on this last day and still belongs to the range. In the
         // two cases below the state is given as a number and stored as a letter: 2 must find the
         // row with 'P' and 3 the row with 'A'.
         f.SetDAT_FAT_A(D(31, 1, 2024));
     }),
     Fatture({1, 2, 3})},
    {"fatture_pagate", Fatture.selezione, Con<TFiltroAziendaFatt>([](auto &f) { f.SetSTATO(2); }), Fatture({2})},
    {"fatture_acconto", Fatture.selezione, Con<TFiltroAziendaFatt>([](auto &f) { f.SetSTATO(3); }), Fatture({3})},

    // Billing contacts.
    {"referenti_codice", Referenti, Con<TFiltroReferente>([](auto &f) { f.SetCodice(2); }), K({2})},
    {"referenti_nome", Referenti, Con<TFiltroReferente>([](auto &f) { f.SetDescrizione(u"Studio Alfa"_qs); }), K({1})},

    // Departments.
    {"reparti_codice", Reparti, Con<TFiltroReparto>([](auto &f) { f.SetCodice(2); }), K({2})},
    {"reparti_nome", Reparti, Con<TFiltroReparto>([](auto &f) { f.SetDescrizione(u"PRODUZIONE"_qs); }), K({1, 3})},
    {"reparti_stabilimento", Reparti, Con<TFiltroReparto>([](auto &f) { f.SetCOD_STA(2); }), K({2})},
    {"reparti_lista_stabilimenti_e_azienda", Reparti, Con<TFiltroReparto>([](auto &f) {
         // The listed sites are alternatives, and the company narrows them: sites 1 and 3 give
         // departments 1 and 3, then company 1 leaves only department 1.
         f.SetCOD_AZI(1);
         f.SetListaCOD_STA({1, 3});
     }),
     K({1})},

    // Department job roles and their protocol rows.
    {"rep_mansioni", RepMansioni.selezione, Con<TFiltroRepMansioni>([](auto &f) {
         // Role 10 alone would match rows 1 and 3; the company picks the second of them.
         f.SetCOD_MAN(10);
         f.SetCOD_AZI(2);
     }),
     RepMansioni({3})},
    {"rep_mansioni_reparto", RepMansioni.selezione, Con<TFiltroRepMansioni>([](auto &f) { f.SetCOD_REP(1); }),
     RepMansioni({1, 2})},
    {"rep_man_prg_srv_san", RepManPrgSrvSan.selezione, Con<TFiltroRepManPrgSrvSan>([](auto &f) {
         // Exam 100 is in the protocols of both companies, rows 1 and 3, so the company must take
         // part in the condition. The case below shows that COD_SCA is a criterion of this filter:
         // 6 finds rows 2 and 3.
         f.SetCOD_ESA(100);
         f.SetCOD_AZI(1);
     }),
     RepManPrgSrvSan({1})},
    {"rep_man_prg_srv_san_periodicita", RepManPrgSrvSan.selezione,
     Con<TFiltroRepManPrgSrvSan>([](auto &f) { f.SetCOD_SCA(6); }), RepManPrgSrvSan({2, 3})},
    {"rep_man_ris", RepManRis.selezione, Con<TFiltroRepManRis>([](auto &f) {
         // Risk 7 is found in departments 1 and 3. Adding department 3 leaves "3/10/7", which is
         // row 2 in insert order.
         f.SetCOD_RIS(7);
         f.SetCOD_REP(3);
     }),
     RepManRis({2})},
    {"rep_man_vac_vaccino", RepManVac.selezione, Con<TFiltroRepManVac>([](auto &f) { f.SetCOD_VAC(10); }),
     RepManVac({2})},
    {"rep_man_vac_obbligo", RepManVac.selezione, Con<TFiltroRepManVac>([](auto &f) { f.SetTIP_OBB(3); }),
     RepManVac({3})},
    {"rep_man_vac_mansione_e_antitetanica", RepManVac.selezione, Con<TFiltroRepManVac>([](auto &f) {
         // Role 10 has two vaccines, 'T' and 'C', so the vaccine must decide between rows 1 and 2.
         f.SetCOD_MAN(10);
         // The number is turned into the stored letter: 1 finds 'T' here and 10 finds 'C' in the
         // vaccine case above. The letter 'C' also stands in TIP_OBB of row 3, which is what
         // obligation 3 must find, so mixing up the two columns would return the wrong row.
         f.SetCOD_VAC(1);
     }),
     RepManVac({1})},
};

// Each row of the table on one copy of the template database.
TEST(FiltriAzienda, Casi) { test::VerificaCasi(RigheAziende, CasiAziende); }

// The company's persons and price list.
const QString RighePersonePrezzi = uR"(
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (1, 'PP', 'Mario', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (1, 'AN', 'Luigi', 'N');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (2, 'SL', 'Mario', 'S');

INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO) VALUES (1, 10, 'E');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO) VALUES (1, 10, 'S');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO) VALUES (2, 11, 'V');
)"_qs;

// Company 1 has two persons, so the kind completes the text. The first name could not do it, as
// rows 1 and 3 share it.
const test::TabellaChiavi Persone{u"SELECT COD_AZI || '/' || TIP_PRS FROM AZ_PERSONE"_qs,
                                  {u"1/PP"_qs, u"1/AN"_qs, u"2/SL"_qs}};
// Item 10 of company 1 is priced twice, once with kind 'E' and once with 'S'; without the kind the
// two rows would look the same.
const test::TabellaChiavi Prezziario{u"SELECT COD_AZI || '/' || CODICE || '/' || TIPO FROM AZ_PREZZIARIO"_qs,
                                     {u"1/10/E"_qs, u"1/10/S"_qs, u"2/11/V"_qs}};

// Kinds go in as numbers and are compared as stored codes: for persons 1 finds 'PP' and 7 finds
// 'SL', for prices 24, 49 and 69 find 'E', 'S' and 'V'. A price kind without a code, such as 2,
// adds no criterion and returns the whole list. The active flag of a person is passed as its
// stored text, unlike the company's, which is a bool.
const CasoFiltro CasiPersonePrezzi[] = {
    // Persons: the kind travels as its stored code.
    {"persone_azienda", Persone.selezione, Con<TFiltroAziendaPersone>([](auto &f) { f.SetCOD_AZI(1); }),
     Persone({1, 2})},
    {"persone_tipo_primo", Persone.selezione, Con<TFiltroAziendaPersone>([](auto &f) { f.SetTIP_PRS(1); }),
     Persone({1})},
    {"persone_tipo_ultimo", Persone.selezione, Con<TFiltroAziendaPersone>([](auto &f) { f.SetTIP_PRS(7); }),
     Persone({3})},
    {"persone_nome", Persone.selezione, Con<TFiltroAziendaPersone>([](auto &f) { f.SetNOME(u"Mario"_qs); }),
     Persone({1, 3})},
    {"persone_attivo", Persone.selezione, Con<TFiltroAziendaPersone>([](auto &f) { f.SetATTIVO(u"N"_qs); }),
     Persone({2})},

    // Prices: the kind is the item's code-table kind.
    {"prezziario_codice", Prezziario.selezione, Con<TFiltroAziendaPrezziario>([](auto &f) { f.SetCODICE(10); }),
     Prezziario({1, 2})},
    {"prezziario_esami", Prezziario.selezione, Con<TFiltroAziendaPrezziario>([](auto &f) { f.SetTIPO(24); }),
     Prezziario({1})},
    {"prezziario_servizi", Prezziario.selezione, Con<TFiltroAziendaPrezziario>([](auto &f) { f.SetTIPO(49); }),
     Prezziario({2})},
    {"prezziario_vaccinazioni", Prezziario.selezione, Con<TFiltroAziendaPrezziario>([](auto &f) { f.SetTIPO(69); }),
     Prezziario({3})},
    {"prezziario_tipo_sconosciuto", Prezziario.selezione, Con<TFiltroAziendaPrezziario>([](auto &f) { f.SetTIPO(2); }),
     Prezziario({1, 2, 3})},
};

// These rows go on a database copy of their own, without the companies inserted for the other
// test, so the two tables can be changed independently.
TEST(FiltriAzienda, PersoneEPrezzi) { test::VerificaCasi(RighePersonePrezzi, CasiPersonePrezzi); }

} // namespace
