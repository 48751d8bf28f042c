/*
 * Checks which rows the filters on medical visits and their sub-records select, including due
 * dates and normopathology checklists. Plain criteria are tables of cases run by VerificaCasi on a
 * shared script of rows. The due-date and checklist tests use fixtures instead: SetUpTestSuite
 * builds one database, the tests only read it through the static s_db, and TearDownTestSuite
 * releases it. Those fixtures generate rows from ElencoPeriodicita and ColonneNormopatologie, the
 * lists that the tests loop over, so a new entry in a list is tested without a new case.
 */
#include "core/base/costanti.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/tests/casifiltro.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::CasoFiltro;
using test::Con;
using test::K;

namespace {

// Visits of three employees: 4 and 5 are on the same latest day, 7 is older than 6. Rows
// on the template database; tables without a one-column key are read by columns that tell
// these rows apart.
const QString RigheVisite = uR"(
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA) VALUES (1, 1, 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA) VALUES (2, 1, 2);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA) VALUES (3, 2, 3);

INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (1, 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (2, 1, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (3, 2, 3);

INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (1, 1, 10, 1, '01/10/2023 09:00:00', 0, 'S', '5', 2023, 'Dr Bianchi');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (2, 1, 10, 1, '03/31/2023 16:00:00', 0, 'N', '', 0, 'Dr Neri');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (3, 1, 11, 1, '02/15/2023', 0, 'S', NULL, NULL, 'Dr O''Brien');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (4, 2, 10, 1, '03/31/2023 08:00:00', 0, 'N', '', 0, 'Dr 100% sano');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (5, 2, 10, 1, '03/31/2023 18:00:00', 0, 'N', '', 0, 'Dr 1000');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (6, 3, 10, 2, '01/05/2023', 0, 'S', '5', 2024, 'Dr_Rossi');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (7, 3, 10, 2, '12/01/2022', 0, 'N', NULL, NULL, 'Dr Rossi');

INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (1, 1, 7);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (1, 1, 8);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (2, 1, 7);
INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (1, 1, 3);
INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (1, 1, 4);
INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS) VALUES (1, 1, 3);
INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS) VALUES (2, 1, 3);
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL) VALUES (1, 1, 3);
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL) VALUES (1, 1, 4);
INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS) VALUES (1, 1, 3);
INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS) VALUES (1, 2, 3);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 100, 5);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 100, 6);
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF) VALUES (1, 1, '04/02/2021 11:00:00', 'Caduta');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF) VALUES (1, 1, '04/02/2021', 'Taglio');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT) VALUES (1, 1, 'Ipoacusia', '05/05/2020', 'I.2.01');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT) VALUES (1, 1, 'Ipoacusia', '06/06/2020', 'I.2.02');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO) VALUES (1, 1, '01/01/2010', '12/31/2015', '');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO)
  VALUES (1, 1, '12/30/1899', '12/30/1899', 'dal 2000 al 2005');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA, PER_VAC, FATTUR, NUM_FAT, ANN_FAT)
  VALUES (1, 1, 3, '03/15/2023 10:00:00', '03/15/2024', 'I dose', 'S', '4', 2023);
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA, PER_VAC, FATTUR, NUM_FAT, ANN_FAT)
  VALUES (1, 1, 3, '04/15/2023', '12/30/1899', 'II dose', 'N', '', 0);
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA, PER_VAC, FATTUR, NUM_FAT, ANN_FAT)
  VALUES (2, 1, 4, '03/20/2023', '03/20/2033', 'Richiamo', 'S', NULL, NULL);

INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (1, 1, 'P', '');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (2, 1, 'N', 'Non idoneo alla guida');
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (3, 1, 'N', NULL);
INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (4, 2, '', '');
)"_qs;

// Signatures are matched from the start, with "%" and "_" taken as characters. The rows come in
// pairs that would expose a wildcard: "Dr 100%" must find visit 4 but not 5 ('Dr 1000'), and "Dr_"
// must find visit 6 but not 7 ('Dr Rossi').
const QString Visite = u"SELECT COD_VIS FROM VISITE"_qs;
const test::TabellaChiavi Rischi{u"SELECT COD_VIS || '/' || COD_RIS FROM VIS_RISCHI"_qs,
                                 {u"1/7"_qs, u"1/8"_qs, u"2/7"_qs}};
// Both protections belong to visit 1, so their own code is the key. For the carcinogens below it
// is the reverse: substance 3 is on two visits, and the visit is the key.
const QString Protezioni = u"SELECT COD_PRO FROM VIS_PROTEZIONI"_qs;
const QString Cancerogeni = u"SELECT COD_VIS FROM VIS_CANCEROGENI"_qs;
const QString Allergie = u"SELECT COD_ALL FROM VIS_ALLERGIE"_qs;
// The two rows have the same visit and substance and differ only in the company, which therefore
// serves as the key.
const QString Sostanze = u"SELECT COD_AZI FROM VIS_SOST_STUP"_qs;
// Visit, company and exam are the same in both rows; only the deadline code tells them apart.
const QString Programma = u"SELECT COD_SCA FROM VIS_PRG_SRV_SAN"_qs;
const test::TabellaChiavi Infortuni{u"SELECT DES_INF FROM VIS_INFORTUNI"_qs, {u"Caduta"_qs, u"Taglio"_qs}};
const test::TabellaChiavi Malattie{u"SELECT IDENT FROM VIS_MAL_PRO"_qs, {u"I.2.01"_qs, u"I.2.02"_qs}};
// The start year is enough to name a row: the first job has real dates, and the second has
// 12/30/1899 in both date columns and its period as text.
const test::TabellaChiavi LavoriPrecedenti{u"SELECT EXTRACT(YEAR FROM DAT_INI) FROM VIS_LAV_PREC"_qs,
                                           {u"2010"_qs, u"1899"_qs}};
const test::TabellaChiavi Vaccinazioni{u"SELECT PER_VAC FROM VIS_VACCINAZIONI"_qs,
                                       {u"I dose"_qs, u"II dose"_qs, u"Richiamo"_qs}};

using test::D;

// SoloUltima keeps the latest day for each employee and exam: visit 3 stays beside the later visit
// 2 because its exam is 11 and not 10, and visits 4 and 5 both stay because they share a day. For
// invoicing, state 1 is not invoiced and 2 is invoiced; visit 3 is billable but its number is
// NULL, and it counts as not invoiced, just like an empty number.
const CasoFiltro CasiVisite[] = {
    {"vuoto", Visite, Con<TFiltroVisita>([](auto &) {}), K({1, 2, 3, 4, 5, 6, 7})},
    {"codice", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCodice(3); }), K({3})},
    {"dipendente", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_DIP(1); }), K({1, 2, 3})},
    {"tipo_esame", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_ESA(11); }), K({3})},
    {"azienda", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_AZI(2); }), K({6, 7})},
    {"date_fino_a_sera", Visite, Con<TFiltroVisita>([](auto &f) {
         f.SetDAT_VIS_DA(D(1, 3, 2023));
         // The last day runs to its end. Visits 2, 4 and 5 are on 31 March at 16:00, 08:00 and
         // 18:00, and a comparison with midnight at the start of that day would lose all three.
         f.SetDAT_VIS_A(D(31, 3, 2023));
     }), K({2, 4, 5})},
    {"date_solo_inizio", Visite, Con<TFiltroVisita>([](auto &f) { f.SetDAT_VIS_DA(D(1, 3, 2023)); }),
     K({1, 2, 3, 4, 5, 6, 7})},
    {"date_rovesciate", Visite, Con<TFiltroVisita>([](auto &f) {
         // A reversed range adds no condition, and neither does a start without an end, as the
         // case above shows. Both return the seven visits.
         f.SetDAT_VIS_DA(D(31, 3, 2023));
         f.SetDAT_VIS_A(D(1, 3, 2023));
     }), K({1, 2, 3, 4, 5, 6, 7})},
    {"reparto", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_REP(2); }), K({4, 5})},
    {"stabilimento", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_STA(3); }), K({6, 7})},
    {"lista_stabilimenti", Visite, Con<TFiltroVisita>([](auto &f) { f.SetListaCOD_STA({1, 2}); }), K({1, 2, 3, 4, 5})},
    {"solo_ultima_per_giorno", Visite, Con<TFiltroVisita>([](auto &f) { f.SetSoloUltima(true); }), K({2, 3, 4, 5, 6})},
    {"fatturabili", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFATTURA(1); }), K({1, 3, 6})},
    {"non_fatturabili", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFATTURA(2); }), K({2, 4, 5, 7})},
    {"fattura", Visite, Con<TFiltroVisita>([](auto &f) {
         f.SetNUM_FAT(u"5"_qs);
         // Number '5' is on visit 1 for 2023 and on visit 6 for 2024, so an invoice is identified
         // only together with its year.
         f.SetANN_FAT(2023);
     }), K({1})},
    {"non_fatturate", Visite, Con<TFiltroVisita>([](auto &f) { f.SetStatoFatturazione(1); }), K({2, 3, 4, 5, 7})},
    {"fatturate", Visite, Con<TFiltroVisita>([](auto &f) { f.SetStatoFatturazione(2); }), K({1, 6})},
    {"firma_inizio", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr B"_qs); }), K({1})},
    {"firma_apostrofo", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr O'"_qs); }), K({3})},
    {"firma_percento", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr 100%"_qs); }), K({4})},
    {"firma_trattino_basso", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(u"Dr_"_qs); }), K({6})},
    {"firma_lunga", Visite, Con<TFiltroVisita>([](auto &f) { f.SetFIRMA(test::TestoLungo()); }), {}},
    // Read only by their own lists.
    {"intervallo_codici_e_diagnosi_ignorati", Visite, Con<TFiltroVisita>([](auto &f) {
         // If CondizioneFiltro read this range, visits 2 and 3 alone would come back. The seven
         // rows show that these setters have no effect on this condition.
         f.SetCOD_VIS_DA(2);
         f.SetCOD_VIS_A(3);
         f.SetConDiagnosi(true);
     }), K({1, 2, 3, 4, 5, 6, 7})},

    // Sub-records. The keyed filters take the visit from Codice, except vaccinations.
    {"sotto_record", Rischi.selezione, [] {
         TFiltroVisita f;
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         // No row has employee 99, so the case passes only if the condition uses the visit and the
         // company and leaves the employee out.
         f.SetCOD_DIP(99);
         return CondizioneSottoRecordVisita(f);
     }, Rischi({1, 2})},
    {"rischio", Rischi.selezione, Con<TFiltroVisitaRischio>([](auto &f) {
         f.SetCodice(1);
         f.SetCOD_RIS(7);
     }), Rischi({1})},
    {"rischio_visita_per_ricerche", Rischi.selezione, Con<TFiltroVisitaRischio>([](auto &f) {
         // For risks COD_VIS adds no condition, and the three rows come back. A caller that wants
         // the risks of one visit has to set Codice, as the case above does.
         f.SetCOD_VIS(2);
     }), Rischi({1, 2, 3})},
    {"protezione", Protezioni, Con<TFiltroVisitaProtezione>([](auto &f) {
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         f.SetCOD_PRO(4);
     }), K({4})},
    {"cancerogeni", Cancerogeni, Con<TFiltroVisitaCancerogeni>([](auto &f) {
         f.SetCodice(2);
         f.SetCOD_SOS(3);
     }), K({2})},
    {"allergia", Allergie, Con<TFiltroVisitaAllergia>([](auto &f) { f.SetCOD_ALL(3); }), K({3})},
    {"sostanze", Sostanze, Con<TFiltroVisitaSostStup>([](auto &f) {
         // Substance 3 is on both rows, so the company alone decides which one is found.
         f.SetCOD_AZI(2);
         f.SetCOD_SOS(3);
     }), K({2})},
    {"programma", Programma, Con<TFiltroVisitaPrgSrvSan>([](auto &f) {
         f.SetCOD_ESA(100);
         f.SetCOD_SCA(6);
     }), K({6})},
    {"infortunio_giorno_e_descrizione", Infortuni.selezione, Con<TFiltroVisitaInfortunio>([](auto &f) {
         // Both injuries are on 2 April, one of them at 11:00, so the day finds the two and the
         // description picks 'Caduta'. PER_INF is set to a text that no row contains, to show that
         // it adds no condition.
         f.SetDAT_INF(D(2, 4, 2021));
         f.SetDES_INF(u"Caduta"_qs);
         f.SetPER_INF(u"non usato"_qs);
     }), Infortuni({1})},
    {"malattia", Malattie.selezione, Con<TFiltroVisitaMalattiaProfessionale>([](auto &f) {
         f.SetDES_MAL(u"Ipoacusia"_qs);
         // The two rows have the same disease name, and IDENT is what separates them.
         f.SetIDENT(u"I.2.02"_qs);
     }), Malattie({2})},
    {"malattia_giorno", Malattie.selezione, Con<TFiltroVisitaMalattiaProfessionale>([](auto &f) {
         f.SetDAT_MAL(D(5, 5, 2020));
     }), Malattie({1})},
    {"lavoro_precedente_date", LavoriPrecedenti.selezione, Con<TFiltroVisitaLavoroPrecedente>([](auto &f) {
         f.SetDAT_INI(D(1, 1, 2010));
         f.SetDAT_FIN(D(31, 12, 2015));
         // No row has this company name, so the match on the dates would be lost if AZIENDA became
         // part of the condition.
         f.SetAZIENDA(u"non usato"_qs);
     }), LavoriPrecedenti({1})},
    {"lavoro_precedente_periodo", LavoriPrecedenti.selezione, Con<TFiltroVisitaLavoroPrecedente>([](auto &f) {
         f.SetPERIODO(u"dal 2000 al 2005"_qs);
     }), LavoriPrecedenti({2})},
    {"vaccinazione_visita_propria", Vaccinazioni.selezione, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetCOD_VIS(2);
         // The two setters disagree on purpose: visit 1 has the two doses and visit 2 the
         // 'Richiamo'. Getting the latter proves that vaccinations follow COD_VIS and ignore
         // Codice.
         f.SetCodice(1);
     }), Vaccinazioni({3})},
    {"vaccinazione_vaccino_e_giorno", Vaccinazioni.selezione, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetCOD_VAC(3);
         // Vaccine 3 was given twice, and the day chooses the first dose although it is stored
         // with the time 10:00.
         f.SetDAT_VAC(D(15, 3, 2023));
     }), Vaccinazioni({1})},
    {"vaccinazione_date", Vaccinazioni.selezione, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetDAT_VAC_DA(D(15, 3, 2023));
         // Both ends are included: the first dose is on 15 March and the 'Richiamo' on 20 March.
         // The second dose, on 15 April, is outside.
         f.SetDAT_VAC_A(D(20, 3, 2023));
     }), Vaccinazioni({1, 3})},
    {"vaccinazione_scadenze", Vaccinazioni.selezione, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         // The second dose has 12/30/1899 as its due date, which lies before the range, so it is
         // not listed among the deadlines.
         f.SetDAT_SCA_DA(D(1, 1, 2024));
         f.SetDAT_SCA_A(D(31, 12, 2040));
     }), Vaccinazioni({1, 3})},
    {"vaccinazione_periodo", Vaccinazioni.selezione, Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetPER_VAC(u"II dose"_qs);
     }), Vaccinazioni({2})},
    {"vaccinazione_fatturabili_non_fatturate", Vaccinazioni.selezione,
     Con<TFiltroVisitaVaccinazione>([](auto &f) {
         f.SetFATTUR(1);
         // Billable gives rows 1 and 3, and not invoiced gives rows 2 and 3. Row 3 meets both
         // because its NULL invoice number counts as no invoice.
         f.SetStatoFatturazione(1);
     }), Vaccinazioni({3})},

    // Allegato 3B outcomes: a NULL alcohol text counts only through the drug outcome.
    {"esiti_azienda", u"SELECT COD_VIS FROM VIS_ESITI_A3B"_qs,
     Con<TFiltro_Esiti_All_3B>([](auto &f) { f.SetCOD_AZI(1); }),
     K({1, 2, 3})},
    {"esiti_positivi", u"SELECT COD_VIS FROM VIS_ESITI_A3B"_qs,
     Con<TFiltro_Esiti_All_3B>([](auto &f) { f.SetSoloPositivi(true); }), K({1, 2})},
    {"esiti_positivi_azienda", u"SELECT COD_VIS FROM VIS_ESITI_A3B"_qs, Con<TFiltro_Esiti_All_3B>([](auto &f) {
         f.SetSoloPositivi(true);
         // The positives are visits 1 (drug outcome 'P') and 2 (a non-empty alcohol text), both of
         // company 1. Company 2 has only visit 4, where both columns are empty, so combining the
         // two criteria leaves nothing.
         f.SetCOD_AZI(2);
     }), {}},
};

// Each row of the table on one copy of the template database.
TEST(FiltriVisita, Casi) { test::VerificaCasi(RigheVisite, CasiVisite); }

// An import can give company 2 an employee of company 1's code: his department, site and
// later visit are his company's alone (visit 8, company 2's employee 1 in department 3).
const CasoFiltro CasiStessoCodiceVisite[] = {
    {"reparto", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_REP(1); }), K({1, 2, 3})},
    {"stabilimento", Visite, Con<TFiltroVisita>([](auto &f) { f.SetCOD_STA(3); }), K({6, 7, 8})},
    {"solo_ultima", Visite, Con<TFiltroVisita>([](auto &f) { f.SetSoloUltima(true); }), K({2, 3, 4, 5, 6, 8})},
};

// Employees have to be matched on company and code together. Matching on the code alone would add
// visit 8 to department 1, bring visits 1 to 3 into site 3, and let visit 8, which is later and
// has the same exam 10, hide visit 2 from the latest ones.
TEST(FiltriVisita, AnotherCompanysEmployeeOfTheSameCodeIsNotHim)
{
    test::VerificaCasi(RigheVisite + uR"(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (1, 2, 3);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA, FATTURA, NUM_FAT, ANN_FAT, FIRMA)
  VALUES (8, 1, 10, 2, '06/01/2024', 0, 'N', '', 0, '');
)"_qs,
                       CasiStessoCodiceVisite);
}

// The deadline search finds what the deadline lists show: the due-date rule (add the
// months, clamp to the month's end, take one day off), not the visit date plus days.
class ScadenzeVisite : public ::testing::Test
{
protected:
    // One visit per periodicity (COD_VIS = index + 1), all on 31 January at 10:30, when
    // month-end clamping matters. Descriptions are stored in lower case but for the first:
    // they are compared upper-cased.
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<test::ArchivioDiTest>();
        // The script is reused for its departments and employees. Its seven visits are deleted
        // because the loop below gives out visit codes from 1 again.
        s_db->Esegui(RigheVisite + u"DELETE FROM VISITE;"_qs);
        // Code-table entries above the template's own IDs.
        for (size_t i = 0; i < ElencoPeriodicita.size(); ++i) {
            QString nome = QString::fromUtf16(ElencoPeriodicita[i].Descrizione);
            if (i > 0)
                nome = nome.toLower();
            // The marker %2 fills the periodicity code, the visit code and the visit's COD_SCA, so
            // visit n has periodicity n. Each arg call replaces the lowest marker left, which ties
            // the order of the calls to the numbering. The list must stay shorter than 50 entries,
            // because the extra rows below take codes 50 and 60.
            s_db->Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (%1, 'SCADENZE', %2, '%3');"
                         "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA)"
                         " VALUES (%2, 1, 10, 1, '01/31/2023 10:30:00', %2);"_qs.arg(10000 + i + 1)
                             .arg(i + 1)
                             .arg(nome));
        }
        // A code of another kind, and a periodicity that is not one of the list.
        s_db->Esegui(uR"(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10100, 'ESAMI', 50, 'ANNUALE');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA) VALUES (50, 1, 10, 1, '01/31/2023', 50);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10101, 'SCADENZE', 60, 'A CHIAMATA');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_ESA, COD_AZI, DAT_VIS, COD_SCA) VALUES (60, 1, 10, 1, '01/31/2023', 60);
)"_qs);
    }
    static void TearDownTestSuite() { s_db.reset(); }

    // Returns the codes of the visits that fall due between the two days, both included. Passing
    // the same day twice asks for the deadlines of that day alone.
    static QStringList Scadono(const QDate &da, const QDate &a)
    {
        TFiltroVisita f;
        f.SetScadenzaDa(da);
        f.SetScadenzaA(a);
        return test::Chiavi(s_db->db(), Visite, CondizioneFiltro(f));
    }

    // Static because SetUpTestSuite runs once, before a fixture object exists. The tests share
    // these rows, so a test that changed them would affect those run after it.
    static std::unique_ptr<test::ArchivioDiTest> s_db;
};

std::unique_ptr<test::ArchivioDiTest> ScadenzeVisite::s_db;

TEST_F(ScadenzeVisite, OgniPeriodicitaSegueLaRegolaDellaScadenza)
{
    const QDate visita(2023, 1, 31);
    for (size_t i = 0; i < ElencoPeriodicita.size(); ++i) {
        const TPeriodicita &p = ElencoPeriodicita[i];
        SCOPED_TRACE(QString::fromUtf16(p.Descrizione).toStdString());
        // The months are added first and the day is taken off afterwards. For one month, 31
        // January becomes 28 February by clamping and then 27 February; the opposite order would
        // go through 30 January and end on 28 February.
        const QDate scadenza = visita.addMonths(p.Mesi).addDays(-1);
        const QStringList sola{QString::number(i + 1)};
        // The answer must be this visit and no other, so the list may not hold two periodicities
        // with the same deadline from 31 January 2023.
        EXPECT_EQ(Scadono(scadenza, scadenza), sola);
        // On the following day nothing may fall due, which catches a rule that forgets to take the
        // day off. It also requires that no other periodicity ends on that day.
        EXPECT_TRUE(Scadono(scadenza.addDays(1), scadenza.addDays(1)).isEmpty());
        // Where adding the days gives another day, that day is not the deadline.
        const QDate perGiorni = visita.addDays(p.Giorni);
        // When both calculations give the same day, the visit is rightly found there, so the check
        // below would contradict the one above.
        if (perGiorni != scadenza) {
            // Only this visit has to be absent. Another periodicity may really fall due on that
            // day, so the list is not required to be empty.
            EXPECT_FALSE(Scadono(perGiorni, perGiorni).contains(sola.first()));
        }
    }
}

TEST_F(ScadenzeVisite, IntervalloEAltriCodici)
{
    // Monthly to bimonthly deadlines: 27 February and 30 March 2023.
    EXPECT_EQ(Scadono(QDate(2023, 2, 1), QDate(2023, 3, 30)), K({1, 2}));
    // A one-sided or reversed range adds no condition.
    TFiltroVisita f;
    f.SetScadenzaDa(QDate(2023, 2, 27));
    // The condition text itself is checked here: with the end missing it must be empty, not merely
    // select many rows.
    EXPECT_TRUE(CondizioneFiltro(f).isEmpty());
    // The same days in the right order give two visits. More than two shows that the range was
    // dropped, not swapped into order or applied as an impossible one.
    EXPECT_TRUE(Scadono(QDate(2023, 3, 30), QDate(2023, 2, 1)).size() > 2);
    // Neither a code of another kind nor an unlisted periodicity ever falls due.
    const QStringList tutte = Scadono(QDate(1900, 1, 1), QDate(2100, 1, 1));
    // The range is wide enough to take in the deadline of every listed periodicity. A count equal
    // to the list's size means that each was found once and that nothing else was.
    EXPECT_EQ(tutte.size(), qsizetype(ElencoPeriodicita.size()));
    EXPECT_FALSE(tutte.contains(u"50"_qs));
    EXPECT_FALSE(tutte.contains(u"60"_qs));
}

// Normopathology checklists: one fixture row per filterable column (company 9), and a few
// rows that combine them.
class FiltriNormopatologie : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<test::ArchivioDiTest>();
        // Visits exist only for checklists 3 and 5, whose employees are in departments 3 and 4 of
        // the same company. That lets a department search be told apart from a company search,
        // while company and flag searches must also work on checklists without a visit.
        s_db->Esegui(uR"(
INSERT INTO REPARTI (COD_REP, COD_AZI) VALUES (3, 2);
INSERT INTO REPARTI (COD_REP, COD_AZI) VALUES (4, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (30, 2, 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (31, 2, 4);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI) VALUES (3, 30, 2);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI) VALUES (5, 31, 2);
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, ASMA, TUN_CAR) VALUES (1, 1, 'S', 'S', 'D');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR) VALUES (2, 1, 'S', 'DS');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, ASMA, COLON_IRR) VALUES (3, 2, 'S', 'S');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, ASMA) VALUES (4, 1, 'N', 's');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI) VALUES (5, 2);
)"_qs);
        for (size_t i = 0; i < ColonneNormopatologie.size(); ++i) {
            const ColonnaNormopatologia &c = ColonneNormopatologie[i];
            // Generated rows get codes from 100 up, clear of the hand-written 1 to 5, and 'S' in a
            // single column. The column name is converted with its length because a string view
            // need not end with a zero, which fromUtf16 would otherwise look for.
            s_db->Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, %1) VALUES (%2, 9, 'S');"_qs
                             .arg(QString::fromUtf16(c.nome.data(), qsizetype(c.nome.size())))
                             .arg(100 + i));
        }
    }
    static void TearDownTestSuite() { s_db.reset(); }

    static QStringList Righe(const TFiltroVisitaNormopatologie &f)
    {
        return test::Chiavi(s_db->db(), u"SELECT COD_VIS FROM VIS_NORMOPATOLOGIE"_qs, CondizioneFiltro(f));
    }

    static std::unique_ptr<test::ArchivioDiTest> s_db;
};

std::unique_ptr<test::ArchivioDiTest> FiltriNormopatologie::s_db;

TEST_F(FiltriNormopatologie, OgniColonnaChiedeIlSuoValore)
{
    // A flag asks for 'S'; a side of 2 (left) for the stored 'S'.
    for (size_t i = 0; i < ColonneNormopatologie.size(); ++i) {
        // The name is copied character by character into a narrow string, which is enough for
        // plain ASCII column names and tells which column failed.
        SCOPED_TRACE(std::string(ColonneNormopatologie[i].nome.begin(), ColonneNormopatologie[i].nome.end()));
        TFiltroVisitaNormopatologie f;
        // Company 9 has only the generated rows. Without this criterion the ASMA entry, for one,
        // would also find checklists 1 and 3.
        f.SetCOD_AZI(9);
        // The criterion is addressed by its position in ColonneNormopatologie, the same index that
        // numbered the rows. A criterion tied to the wrong column would therefore return another
        // row's code.
        f.SetCriterio(int(i), ColonneNormopatologie[i].lato ? 2 : 1);
        EXPECT_EQ(Righe(f), QStringList{QString::number(100 + i)});
    }
}

TEST_F(FiltriNormopatologie, CriteriCombinati)
{
    // One filter is used throughout, and its criteria add up until Pulisci clears them. The order
    // of the steps matters, since each expected list depends on what was set before it.
    TFiltroVisitaNormopatologie f;
    f.SetCOD_AZI(1);
    EXPECT_EQ(Righe(f), K({1, 2, 4}));
    // The flag asks for 'S', so checklist 4 drops out although its IPE_ART is filled: it holds
    // 'N'.
    f.SetIPE_ART(true);
    EXPECT_EQ(Righe(f), K({1, 2}));
    // Two flags: the rows that have both.
    f.SetASMA(true);
    EXPECT_EQ(Righe(f), K({1}));

    // A side matches exactly: right does not select both sides.
    f.Pulisci();
    // Side 1 is stored as 'D' and side 3, for both, as 'DS'. A search for texts starting with 'D'
    // would return checklist 2 here as well.
    f.SetTUN_CAR(1);
    EXPECT_EQ(Righe(f), K({1}));
    // Setting a side again replaces the earlier value, with no need for Pulisci in between.
    f.SetTUN_CAR(3);
    EXPECT_EQ(Righe(f), K({2}));

    // The department selects the checklists of visits whose employee is in it, not every
    // checklist of the company that owns it.
    f.Pulisci();
    // The path goes from the checklist to visit 3, from there to employee 30, and on to department
    // 3. Checklist 5 belongs to the same company but leads to employee 31 in department 4.
    f.SetCOD_REP(3);
    EXPECT_EQ(Righe(f), K({3}));
    f.SetCOD_REP(4);
    EXPECT_EQ(Righe(f), K({5}));
    // Department 4 is still set and visit 3 belongs to department 3, so the two criteria exclude
    // each other. A visit code does not override the department.
    f.SetCOD_VIS(3);
    EXPECT_TRUE(Righe(f).isEmpty());
}

} // namespace
