/*
 * Runs the conditions built for employees, their history and their sub-records against fixture
 * rows and compares the keys returned. The main filter type feeds three different builders: the
 * employee list, the history rows and the rows of a dependent table, and the cases show which
 * criteria each of them honours. One script serves both tests; the second adds a single visit to
 * it, so a change to the script must be checked against both tables.
 */
#include "core/filters/filtri_dipendente.h"
#include "core/filters/tests/casifiltro.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::CasoFiltro;
using test::Con;
using test::K;

namespace {

// Employee states: the six words that end the employment, and states that only look like
// them. Code 2 of another kind says "ATTIVO": the state's kind must count. Rows on the
// template database, whose own code-table entries are of other kinds; tables without a
// one-column key are read by columns that tell these rows apart.
const QString RigheDipendenti = uR"(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10001, 'STATO DEL DIPENDENTE', 1, 'ATTIVO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10002, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10003, 'STATO DEL DIPENDENTE', 3, 'SOSPESO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10004, 'STATO DEL DIPENDENTE', 4, 'PENSIONATO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10005, 'STATO DEL DIPENDENTE', 5, 'DECEDUTO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10006, 'STATO DEL DIPENDENTE', 6, 'DIMESSO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10007, 'STATO DEL DIPENDENTE', 7, 'CESSATO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10008, 'STATO DEL DIPENDENTE', 8, 'IN FORZA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10009, 'STATO DEL DIPENDENTE', 9, 'ATTIVO PENSIONANDO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10010, 'SESSO', 2, 'ATTIVO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (10011, 'SESSO', 10, 'ATTIVO');

INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA) VALUES (1, 1, 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA) VALUES (2, 1, 2);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA) VALUES (3, 2, 3);

INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (1, 1, 1, 'ROSSI MARIO', 1, '05/10/1980 08:00:00', '03/15/2024', 'RSSMRA80E10H501X');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (2, 1, 2, 'BIANCHI ANNA', 2, '01/01/1990', NULL, '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (3, 1, 1, 'VERDI LUCA', 3, NULL, NULL, '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (4, 1, 2, 'NERI PIA', 4, NULL, '02/29/2024', '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (5, 1, 1, 'GIALLI UGO', 5, NULL, NULL, '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (6, 1, 1, 'BLU ADA', 6, NULL, NULL, '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (7, 1, 1, 'ROSA EVA', 7, NULL, NULL, '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (8, 1, 2, 'VIOLA IDA', 8, NULL, '03/31/2024 18:00:00', '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (9, 2, 3, 'ARANCIO ELIO', 1, NULL, '03/20/2024', '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (10, 1, 1, 'MARRONE SARA', 9, NULL, NULL, '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (11, 1, 1, 'GRIGIO LEO', 10, NULL, NULL, '');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_NAS, DAT_SCAD_1V, COD_FIS)
  VALUES (12, 2, 3, 'BIANCO NINO', 1, NULL, NULL, '');

INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (1, 2, 9);

INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO) VALUES (1, 1, '01/01/2020');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO) VALUES (1, 1, '06/01/2022 10:00:00');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO) VALUES (1, 1, '01/01/2024');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO) VALUES (2, 1, '03/01/2023');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO) VALUES (1, 2, '01/01/2021');

INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS) VALUES (1, 1, 7);
INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS) VALUES (1, 1, 8);
INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS) VALUES (1, 2, 7);
INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS) VALUES (2, 1, 7);

INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 100, 5);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 101, 6);

INSERT INTO DIP_VAC (COD_DIP, COD_AZI, COD_VAC, TIP_OBB) VALUES (1, 1, 'T', 'O');
INSERT INTO DIP_VAC (COD_DIP, COD_AZI, COD_VAC, TIP_OBB) VALUES (1, 1, 'B', 'O');
)"_qs;

// Here the employee code is enough as a key, since the twelve fixture employees have different
// codes. The dependent tables also hold rows for code 1 in company 2, so there the company belongs
// to the identity.
const QString Dipendenti = u"SELECT COD_DIP FROM DIPENDENTI"_qs;
// The year is enough to tell the dates apart because no employee of a company has two history rows
// in the same year. Sorting is by text: rows 3, 4 and 5 come back as "1/1/2024", "1/2/2021",
// "2/1/2023".
const test::TabellaChiavi Storico{
    u"SELECT COD_DIP || '/' || COD_AZI || '/' || EXTRACT(YEAR FROM DAT_STO) FROM DIP_STORICO"_qs,
    {u"1/1/2020"_qs, u"1/1/2022"_qs, u"1/1/2024"_qs, u"2/1/2023"_qs, u"1/2/2021"_qs}};
// Rows 1 and 3 have the same employee code and risk and differ only by company, so all three
// columns are needed.
const test::TabellaChiavi RischiDipendenti{u"SELECT COD_DIP || '/' || COD_AZI || '/' || COD_RIS FROM DIP_RIS"_qs,
                                           {u"1/1/7"_qs, u"1/1/8"_qs, u"1/2/7"_qs, u"2/1/7"_qs}};
// Both programme rows belong to employee 1 of company 1, so the exam alone names them.
const QString ProgrammaDipendenti = u"SELECT COD_ESA FROM DIP_PRG_SRV_SAN"_qs;
const test::TabellaChiavi VaccinazioniDipendenti{u"SELECT COD_VAC FROM DIP_VAC"_qs, {u"T"_qs, u"B"_qs}};

using test::D;

// A history condition of a filter that imposta fills in.
template<typename Imposta> std::function<ComandoSql()> Storia(Imposta imposta)
{
    // Con cannot be used for these cases: it goes through CondizioneFiltro, which leaves the
    // history dates out for this filter. As in Con, the filter is created at each call, so no
    // criterion passes from one case to another.
    return [imposta] {
        TFiltroDipendente f;
        imposta(f);
        return CondizioneStoricoDipendente(f);
    };
}

// The site cases find employees through their department: site 2 is that of department 2, hence
// employees 2, 4 and 8, and adding site 3 brings in 9 and 12 of department 3. An unknown code in a
// list, like 99, simply matches nothing. The names-from case is a lower bound in alphabetical
// order, not a prefix search, so it also returns 3 and 8, whose names begin with V.
const CasoFiltro CasiDipendenti[] = {
    {"vuoto", Dipendenti, Con<TFiltroDipendente>([](auto &) {}), K({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
    {"codice", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetCodice(4); }), K({4})},
    {"nome_esatto", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetDescrizione(u"NERI PIA"_qs); }), K({4})},
    {"azienda", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetCOD_AZI(2); }), K({9, 12})},
    {"reparto", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetCOD_REP(2); }), K({2, 4, 8})},
    {"stabilimento_del_reparto", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetCOD_STA(2); }), K({2, 4, 8})},
    {"lista_stabilimenti", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetListaCOD_STA({2, 3}); }),
     K({2, 4, 8, 9, 12})},
    // Excluded: the six words, and a state without its entry of the state kind.
    {"solo_attivi", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetSoloAttivi(true); }), K({1, 8, 9, 10, 12})},
    {"solo_attivi_e_azienda", Dipendenti, Con<TFiltroDipendente>([](auto &f) {
         // State descriptions are compared whole: employee 10 stays in although the description of
         // state 9 begins much like one of the excluded words.
         f.SetSoloAttivi(true);
         // The company removes 9 and 12 from the five active employees and must not bring back any
         // of those excluded by state.
         f.SetCOD_AZI(1);
     }), K({1, 8, 10})},
    {"data_nascita_con_ora", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetDAT_NAS(D(10, 5, 1980)); }), K({1})},
    // 9 falls due in the range but has a visit already.
    {"scadenza_prima_visita", Dipendenti, Con<TFiltroDipendente>([](auto &f) {
         // Employee 4 falls due on 29 February, the day before the range, and employees without a
         // due date never match.
         f.SetDAT_SCAD_1V_DA(D(1, 3, 2024));
         // The last day counts in full: employee 8 is due on 31 March at 18:00.
         f.SetDAT_SCAD_1V_A(D(31, 3, 2024));
     }), K({1, 8})},
    {"scadenza_prima_visita_un_estremo", Dipendenti, Con<TFiltroDipendente>([](auto &f) {
         // With one end missing the whole criterion goes, including its test on visits: employee
         // 9, who has one, and the employees with a NULL date are all returned.
         f.SetDAT_SCAD_1V_DA(D(1, 3, 2024));
     }), K({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
    {"codice_fiscale", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetCOD_FIS(u"RSSMRA80E10H501X"_qs); }), K({1})},
    {"lista_dipendenti", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetListaCOD_DIP({2, 5, 99}); }), K({2, 5})},
    {"nomi_da", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetNOM_DIP_DA(u"ROSA"_qs); }), K({1, 3, 7, 8})},
    {"nomi_da_lungo", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetNOM_DIP_DA(test::TestoLungo(u'T')); }),
     K({3, 8})},
    {"nome_esatto_lungo", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetDescrizione(test::TestoLungo()); }), {}},
    // The history dates are not criteria of the employee list.
    {"date_storico_ignorate", Dipendenti, Con<TFiltroDipendente>([](auto &f) {
         // The same setters do select rows in the history cases below, so the function that builds
         // the condition decides whether they count.
         f.SetDAT_STO(D(1, 1, 2020));
         f.SetDataValidita(D(1, 1, 2020));
     }), K({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},

    // History: the exact day, and the rows valid on a day (one per employee and company).
    {"storico_giorno", Storico.selezione, Storia([](auto &f) { f.SetDAT_STO(D(1, 6, 2022)); }), Storico({2})},
    {"storico_valido_al", Storico.selezione, Storia([](auto &f) { f.SetDataValidita(D(1, 6, 2022)); }),
     Storico({2, 5})},
    {"storico_valido_al_per_dipendente_e_azienda", Storico.selezione, Storia([](auto &f) {
         // Code and company go together, as history rows with code 1 exist for companies 1 and 2.
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         // The valid row is the latest one not after the day: of 2020, 2022 and 2024, the last day
         // of 2023 gives 2022. The case above asks for 1 June 2022 and must accept row 2, stamped
         // 10:00 that day, together with row 5 for company 2, while employee 2 has no row yet.
         f.SetDataValidita(D(31, 12, 2023));
     }), Storico({2})},
    {"storico_valido_oggi", Storico.selezione, Storia([](auto &f) { f.SetDataValidita(D(1, 1, 2025)); }),
     Storico({3, 4, 5})},

    // Sub-records: the employee comes from Codice; the filters' own COD_DIP is for searches.
    {"sotto_record", RischiDipendenti.selezione, [] {
         // This builder takes the plain employee filter and is called directly. Code and company
         // together leave rows 1 and 2; row 3 has the same code in company 2 and row 4 is another
         // employee.
         TFiltroDipendente f;
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         return CondizioneSottoRecordDipendente(f);
     }, RischiDipendenti({1, 2})},
    {"rischio", RischiDipendenti.selezione, Con<TFiltroDipendenteRischio>([](auto &f) {
         // No company is set, so risk 7 is found for code 1 in both companies. In the next case
         // COD_DIP alone adds no criterion, and all four rows return.
         f.SetCodice(1);
         f.SetCOD_RIS(7);
     }), RischiDipendenti({1, 3})},
    {"rischio_dipendente_per_ricerche", RischiDipendenti.selezione,
     Con<TFiltroDipendenteRischio>([](auto &f) { f.SetCOD_DIP(2); }), RischiDipendenti({1, 2, 3, 4})},
    // The rows' periodicities are not 9: the programme filter has no periodicity criterion.
    {"pss", ProgrammaDipendenti, Con<TFiltroDipendentePSS>([](auto &f) {
         // Exam 101 is what selects the row; used as a criterion, the periodicity set below would
         // leave none. The department programme filter does apply its COD_SCA.
         f.SetCOD_AZI(1);
         f.SetCOD_ESA(101);
         f.SetCOD_SCA(9);
     }), K({101})},
    {"vaccinazione_lettera", VaccinazioniDipendenti.selezione, Con<TFiltroDipendenteVaccinazione>([](auto &f) {
         f.SetCodice(1);
         // The number stands for the stored letter: 3 must find 'B', the second row.
         f.SetCOD_VAC(3);
     }), VaccinazioniDipendenti({2})},
};

// Each row of the table on one copy of the template database.
TEST(FiltriDipendente, Casi) { test::VerificaCasi(RigheDipendenti, CasiDipendenti); }

// A visit of company 2's employee 1 is not company 1's employee 1's: his first visit stays due.
const CasoFiltro CasiStessoCodiceDipendenti[] = {
    {"scadenza_prima_visita", Dipendenti, Con<TFiltroDipendente>([](auto &f) {
         // Same range and same expected keys as in the main table, but run with one more visit. A
         // check on COD_DIP alone would take that visit for employee 1's and return only 8.
         f.SetDAT_SCAD_1V_DA(D(1, 3, 2024));
         f.SetDAT_SCAD_1V_A(D(31, 3, 2024));
     }), K({1, 8})},
};

// Employee codes repeat between companies, so the test for an existing visit has to match both
// COD_AZI and COD_DIP.
TEST(FiltriDipendente, AnotherCompanysVisitOfTheSameCodeIsNotHis)
{
    // The visit is appended after the shared rows and takes code 2, as the script already uses 1.
    // Employee 9's own visit stays in place, so 9 is still left out of the result.
    test::VerificaCasi(RigheDipendenti + u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (2, 2, 1);"_qs,
                       CasiStessoCodiceDipendenti);
}

} // namespace
