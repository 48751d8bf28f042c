/*
 * Runs search filters against a test database and compares the keys of the selected rows with
 * those expected. A case fills a filter through its setters, turns it into a SQL condition with
 * CondizioneFiltro or CondizioneFiltroBase, and pairs that with a SELECT and the keys it must
 * return. The cases share one script of rows, so a row added or changed for one case can alter the
 * result of another on the same table. A second, smaller group brings its own CREATE TABLE
 * statements, for tables that the first script does not fill. Expected keys come either from K,
 * for numeric codes, or from a TabellaChiavi, which pairs a SELECT with text keys and is called
 * with row positions counted from 1.
 */
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/filters/tests/casifiltro.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::CasoFiltro;
using test::Con;
using test::K;

namespace {

// Rows on the template database: the code tables, places, activity codes, users and named
// texts of a new archive are emptied first, so that the cases see these rows alone. Tables
// without a one-column key are read by columns that tell these rows apart.
const QString RigheTabelle = uR"(
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (1, 'X', 0, 'NESSUNO', 'S', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (2, 'X', 1, 'ROSSI', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (3, 'X', 2, 'Rossi', 'N', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (4, 'X', 3, 'ROSSINI', 'S', NULL);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (5, 'Y', 1, 'rossi', 'N', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (6, 'X', 4, '50% SCONTO', 'S', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (7, 'X', 5, '500 SCONTO', 'S', 'N');

DELETE FROM COMUNI;
INSERT INTO COMUNI (COD_PRV, COD_COM, DESCRIZ, COD_IST, COD_BEL) VALUES (1, 1, 'ROMA', '058091', 'H501');
INSERT INTO COMUNI (COD_PRV, COD_COM, DESCRIZ, COD_IST, COD_BEL)
  VALUES (1, 2, 'ROMANO D''EZZELINO', '024084', 'H512');
INSERT INTO COMUNI (COD_PRV, COD_COM, DESCRIZ, COD_IST, COD_BEL) VALUES (1, 3, 'ROMAGNANO SESIA', '003130', 'H502');
INSERT INTO COMUNI (COD_PRV, COD_COM, DESCRIZ, COD_IST, COD_BEL)
  VALUES (1, 4, 'ROMANOXD''EZZELINO', '000000', 'Z000');
DELETE FROM PROVINCE;
INSERT INTO PROVINCE (COD_PRV, DESCRIZ) VALUES (1, 'ROMA');
INSERT INTO PROVINCE (COD_PRV, DESCRIZ) VALUES (2, 'MILANO');
DELETE FROM NAZIONI;
INSERT INTO NAZIONI (COD_NAZ, DESCRIZ, COD_BEL) VALUES (1, 'ITALIA', '');
INSERT INTO NAZIONI (COD_NAZ, DESCRIZ, COD_BEL) VALUES (2, 'IRLANDA', 'Z116');
INSERT INTO NAZIONI (COD_NAZ, DESCRIZ, COD_BEL) VALUES (3, 'ISLANDA', 'Z117');
INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (1, 12);
INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (2, 60);
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (10, 'T', 'O');
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (10, 'A', 'C');
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (11, 'T', 'R');
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (10, 7);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (11, 7);
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA) VALUES (10, 100, 5);
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA) VALUES (10, 101, 6);
INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA) VALUES (100, 1);
INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA) VALUES (101, 1);
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr Bianchi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr Neri');
DELETE FROM UTENTI;
INSERT INTO UTENTI (NOM_UTE, PSW_UTE) VALUES ('anna', 'h1');
INSERT INTO UTENTI (NOM_UTE, PSW_UTE) VALUES ('bruno', 'h2');
INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('AZIENDE', 5, 'anna', '05/10/2024 09:15:00');
INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('AZIENDE', 6, 'bruno', '05/11/2024');
INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('VISITE', 5, 'anna', '05/11/2024');
INSERT INTO APPUNTAMENTI (COD_APP, DAT_APP, ORA_APP, DESCRIZ) VALUES (1, '05/10/2024', '09:00', 'Visite');
INSERT INTO APPUNTAMENTI (COD_APP, DAT_APP, ORA_APP, DESCRIZ) VALUES (2, '05/11/2024', '10:00', 'Sopralluogo');
DELETE FROM NOTE_GENERICHE;
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT) VALUES (1, 'S', 'Base');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT) VALUES (2, '', 'Esteso');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT)
  VALUES (1, 'AS', 'ASL Roma 1', 'ROMA', 'RM', 'Via A');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT)
  VALUES (2, 'SE', 'SERT Roma', 'ROMA', 'RM', 'Via B');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT)
  VALUES (3, 'AS', 'ASL Milano', 'MILANO', 'MI', 'Via C');
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.01', 'I', 'Lista I', 2, 'Agenti fisici', '01', 'Rumore', 'Ipoacusia da rumore');
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.02', 'I', 'Lista I', 2, 'Agenti fisici', '02', 'Vibrazioni_mano', 'Sindrome di Raynaud');
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.03', 'I', 'Lista I', 2, 'Agenti fisici', '03', 'VibrazioniXmano', 'Angiopatia');
DELETE FROM ATECO_2007;
INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES ('01.11.10', 'Coltivazione di cereali');
INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES ('01.11.20', 'Coltivazione di semi');
INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES ('10.11.00', 'Lavorazione di carne');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA)
  VALUES (1, 1, 'S', '01/01/2024', '01/31/2024', '12/01/2023');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA)
  VALUES (2, 1, 'N', '02/01/2024', '02/29/2024', '12/01/2023');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA)
  VALUES (3, 2, 'N', '12/01/2023', '03/31/2024', '12/01/2023');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA)
  VALUES (4, 2, 'S', '03/01/2024', '03/31/2024', '12/01/2023');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD)
  VALUES (1, 'ROSSI MARIO', 'VISITA MEDICA', '01/15/2023', 'ANNUALE', '01/14/2024');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD)
  VALUES (2, 'ROSSI MARIO', 'VISITA MEDICA', '02/15/2023', 'ANNUALE', '02/14/2024');
INSERT INTO SCADENZE_ATT (ID, DAT_ATT, TIP_ATT) VALUES (1, '02/05/2024 16:00:00', 'E');
INSERT INTO SCADENZE_ATT (ID, DAT_ATT, TIP_ATT) VALUES (1, '02/06/2024', 'T');
INSERT INTO SCADENZE_ATT (ID, DAT_ATT, TIP_ATT) VALUES (2, '02/05/2024', 'S');
INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE)
  VALUES ('anna', '05/10/2024', '10:00:00:000', 1, '', 'PC');
INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE)
  VALUES ('anna', '05/11/2024 23:59:59', '23:59:59:999', 2, '', 'PC');
INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE)
  VALUES ('bruno', '05/12/2024', '08:00:00:000', 1, '', 'PC');
INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1) VALUES (1, 100, 5);
INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1) VALUES (2, 101, 6);
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ) VALUES (1, 'Benzene');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ) VALUES (2, 'Amianto');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO, FOR_EMA)
  VALUES ('A', 1, 0, 'SC', 'a@x.it', 's@x.it', '03/05/2026 16:00:00', '10:00:00', 'e1', 'E');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO, FOR_EMA)
  VALUES ('D', 1, 7, 'DO', 'd@x.it', 's@x.it', '03/05/2026', '10:00:00', 'e2', 'E');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO, FOR_EMA)
  VALUES ('D', 1, 7, 'DO', 'd@x.it', 's@x.it', '03/05/2026', '11:30:00', 'e3', 'H');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO, FOR_EMA)
  VALUES ('D', 2, 7, 'SC', 'd@x.it', 's@x.it', '03/06/2026', '10:00:00', 'e4', 'E');
)"_qs;

// ID is the key because CODICE repeats between kinds: rows 2 and 5 both have code 1, under 'X' and
// 'Y'. The case tabelle_tipo relies on this, as code 1 with kind Y must give row 5 alone.
const QString Tabelle = u"SELECT ID FROM TABELLE"_qs;
// The four towns share province 1, so the town code alone tells them apart. Town 4 differs from
// town 2 in its name only by an X where the other has a space: if "_" worked as a wildcard, the
// search for names starting with "ROMANO_" would find both instead of none. TFiltroComune adds no
// condition for Codice, which is why SetCodice(2) still returns the four towns.
const QString Comuni = u"SELECT COD_COM FROM COMUNI"_qs;
const QString Nazioni = u"SELECT COD_NAZ FROM NAZIONI"_qs;
// Neither column is unique here, as job 10 and vaccine 'T' both appear twice, so the two are
// joined into one text. The list follows the order of the INSERTs, and MansioniVaccinazioni({3})
// therefore stands for "11/T".
const test::TabellaChiavi MansioniVaccinazioni{u"SELECT COD_MAN || '/' || COD_VAC FROM MANSIONI_VACCINAZIONI"_qs,
                                               {u"10/T"_qs, u"10/A"_qs, u"11/T"_qs}};
// Code 5 is locked in two tables, AZIENDE and VISITE, so the table name has to be part of the key.
const test::TabellaChiavi Lock{u"SELECT TABELLA || '/' || CODICE FROM TABELLA_LOCK"_qs,
                               {u"AZIENDE/5"_qs, u"AZIENDE/6"_qs, u"VISITE/5"_qs}};
const test::TabellaChiavi MalattieTabella{u"SELECT IDENT FROM MAL_PROF_DM_11_12_2011"_qs,
                                          {u"I.2.01"_qs, u"I.2.02"_qs, u"I.2.03"_qs}};
const QString Scadenze = u"SELECT ID FROM SCADENZE"_qs;
// Campaign 1 has two activities, so its ID needs the type beside it to name one row.
const test::TabellaChiavi Attivita{u"SELECT ID || '/' || TIP_ATT FROM SCADENZE_ATT"_qs,
                                   {u"1/E"_qs, u"1/T"_qs, u"2/S"_qs}};
// The pair of user and operation is unique only among these three rows. A new journal row that
// repeats a pair, for example a second "anna/1", would make two rows share a key and needs a
// different expression here.
const test::TabellaChiavi Giornale{u"SELECT NOM_UTE || '/' || TIP_OPE FROM GIORNALE"_qs,
                                   {u"anna/1"_qs, u"anna/2"_qs, u"bruno/1"_qs}};

// The subjects e1 to e4 serve purely as row labels. The other columns repeat on purpose: employee
// 7 occurs in two companies, and three messages went out on the same day.
const test::TabellaChiavi Email{u"SELECT OGGETTO FROM EMAILS"_qs, {u"e1"_qs, u"e2"_qs, u"e3"_qs, u"e4"_qs}};

using test::D;

// A code-table condition of a filter that imposta fills in, on the kind given.
template<typename Imposta> std::function<ComandoSql()> DiTabella(Imposta imposta, const QString &tipo = {})
{
    // Both values are captured by copy because the lambda runs after DiTabella has returned. tipo
    // is a reference and is often bound to a temporary, such as the default argument, so capturing
    // it by reference would leave it dangling.
    return [imposta, tipo] {
        // A new filter is built at each call, so nothing set by one run is carried into the next
        // and the defaults of an untouched filter are tested too.
        TFiltroTabelle f;
        imposta(f);
        return CondizioneFiltro(f, tipo);
    };
}

// An entry holds the case name, the SELECT, the function that builds the condition and the
// expected keys; an empty list means that no row may match. Yes/no criteria take 1 for 'S' and 2
// for 'N': SetVISIBILE(2) finds rows 3 and 5, and SetAUDIO(1) finds rows 2 and 5, while the NULL
// of row 4 does not count as 'S'.
const CasoFiltro CasiTabelle[] = {
    {"cancerogeni", u"SELECT COD_SOS FROM CANCEROGENI"_qs, Con<TFiltroCancerogeni>([](auto &f) {
         f.SetDESCRIZ(u"Amianto"_qs);
     }), K({2})},
    {"cancerogeni_codice", u"SELECT COD_SOS FROM CANCEROGENI"_qs,
     Con<TFiltroCancerogeni>([](auto &f) { f.SetCOD_SOS(1); }),
     K({1})},
    // Code tables. 0 is a valid code: the unset code is -2, also after Pulisci.
    {"tabelle_nuovo_filtro_ogni_codice", Tabelle, DiTabella([](auto &) {}), K({1, 2, 3, 4, 5, 6, 7})},
    {"tabelle_codice_zero", Tabelle, DiTabella([](auto &f) { f.SetCODICE(0); }), K({1})},
    {"tabelle_dopo_pulisci_ogni_codice", Tabelle, DiTabella([](auto &f) {
         // Code and description are both set before Pulisci so that either one left behind would
         // show. A code reset to 0 instead of -2 would return row 1 alone, and a description left
         // in place would return rows 2, 3 and 5.
         f.SetCODICE(0);
         f.SetDESCRIZ(u"ROSSI"_qs);
         f.Pulisci();
     }), K({1, 2, 3, 4, 5, 6, 7})},
    {"tabelle_tipo", Tabelle, DiTabella([](auto &f) { f.SetCODICE(1); }, u"Y"_qs), K({5})},
    {"tabelle_descrizione_anche_maiuscola", Tabelle, DiTabella([](auto &f) { f.SetDESCRIZ(u"rossi"_qs); }),
     K({2, 3, 5})},
    {"tabelle_descrizione_e_tipo", Tabelle, DiTabella([](auto &f) { f.SetDESCRIZ(u"Rossi"_qs); }, u"X"_qs), K({2, 3})},
    {"tabelle_parziale", Tabelle, DiTabella([](auto &f) {
         // The text is found inside the description and without regard to case: "ossi" is in
         // 'ROSSI', 'Rossi', 'ROSSINI' and 'rossi', that is rows 2 to 5. An exact search for
         // "rossi" leaves out row 4.
         f.SetDESCRIZ(u"ossi"_qs);
         f.SetRicercaParziale(true);
     }), K({2, 3, 4, 5})},
    {"tabelle_parziale_percento", Tabelle, DiTabella([](auto &f) {
         // The percent sign has to be matched as a character. As a wildcard it would also accept
         // '500 SCONTO', and row 7 would come back beside row 6.
         f.SetDESCRIZ(u"50%"_qs);
         f.SetRicercaParziale(true);
     }), K({6})},
    {"tabelle_parziale_lunga", Tabelle, DiTabella([](auto &f) {
         // A text that no description contains must give an empty result. Dropping the criterion
         // instead would return the seven rows, which is what the empty list guards against.
         f.SetDESCRIZ(test::TestoLungo());
         f.SetRicercaParziale(true);
     }), {}},
    {"tabelle_esatta_lunga", Tabelle, DiTabella([](auto &f) { f.SetDESCRIZ(test::TestoLungo()); }), {}},
    {"tabelle_non_visibili", Tabelle, DiTabella([](auto &f) { f.SetVISIBILE(2); }), K({3, 5})},
    {"tabelle_audio", Tabelle, DiTabella([](auto &f) { f.SetAUDIO(1); }), K({2, 5})},

    // Places.
    {"comuni_nome_esatto", Comuni, Con<TFiltroComune>([](auto &f) { f.SetDescrizione(u"ROMA"_qs); }), K({1})},
    {"comuni_inizio_nome", Comuni, Con<TFiltroComune>([](auto &f) { f.SetInizioNome(u"ROMA"_qs); }), K({1, 2, 3, 4})},
    {"comuni_inizio_nome_apostrofo", Comuni, Con<TFiltroComune>([](auto &f) { f.SetInizioNome(u"ROMANO D'"_qs); }),
     K({2})},
    {"comuni_inizio_nome_trattino_basso", Comuni, Con<TFiltroComune>([](auto &f) { f.SetInizioNome(u"ROMANO_"_qs); }),
     {}},
    {"comuni_istat", Comuni, Con<TFiltroComune>([](auto &f) { f.SetCOD_IST(u"003130"_qs); }), K({3})},
    {"comuni_catastale", Comuni, Con<TFiltroComune>([](auto &f) { f.SetCOD_BEL(u"H512"_qs); }), K({2})},
    {"comuni_codice_non_usato", Comuni, Con<TFiltroComune>([](auto &f) { f.SetCodice(2); }), K({1, 2, 3, 4})},
    {"province", u"SELECT COD_PRV FROM PROVINCE"_qs, Con<TFiltroProvincia>([](auto &f) { f.SetCodice(2); }), K({2})},
    {"province_nome", u"SELECT COD_PRV FROM PROVINCE"_qs, Con<TFiltroProvincia>([](auto &f) {
         f.SetDescrizione(u"ROMA"_qs);
     }), K({1})},
    {"nazioni_codice", Nazioni, Con<TFiltroNazione>([](auto &f) { f.SetCodice(3); }), K({3})},
    {"nazioni_inizio_nome", Nazioni, Con<TFiltroNazione>([](auto &f) { f.SetInizioNome(u"I"_qs); }), K({1, 2, 3})},
    {"nazioni_inizio_e_catastale", Nazioni, Con<TFiltroNazione>([](auto &f) {
         f.SetInizioNome(u"I"_qs);
         // The prefix "I" fits the three countries, so this second criterion does the selecting.
         // Criteria set on one filter are joined with AND, and only ISLANDA has 'Z117'.
         f.SetCOD_BEL(u"Z117"_qs);
     }), K({3})},
    {"nazioni_nome_lungo", Nazioni, Con<TFiltroNazione>([](auto &f) { f.SetInizioNome(test::TestoLungo()); }), {}},

    // Reference tables.
    {"vaccinazioni_scadenze_senza_antitetanica", u"SELECT COD_VAC FROM VAC_SCADENZE_NO_TETAN"_qs,
     Con<TFiltroVaccinazioniScadenze>([](auto &f) { f.SetCOD_VAC(2); }), K({2})},
    {"mansioni_vaccinazioni", MansioniVaccinazioni.selezione, Con<TFiltroMansioniVaccinazioni>([](auto &f) {
         f.SetCOD_MAN(10);
         // The filter takes a number where the column stores a letter: 1 selects 'T'. That removes
         // 10/A, and the job code removes 11/T. The next case does the same with the obligation,
         // where 2 finds the 'R' of the third row.
         f.SetCOD_VAC(1);
     }), MansioniVaccinazioni({1})},
    {"mansioni_vaccinazioni_obbligo", MansioniVaccinazioni.selezione,
     Con<TFiltroMansioniVaccinazioni>([](auto &f) { f.SetTIP_OBB(2); }), MansioniVaccinazioni({3})},
    {"mansioni_rischi", u"SELECT COD_MAN FROM MANSIONI_RISCHI"_qs, Con<TFiltroMansioniRischi>([](auto &f) {
         f.SetCOD_RIS(7);
         // Risk 7 belongs to both jobs, so the result depends on the job code being applied as
         // well.
         f.SetCOD_MAN(11);
     }), K({11})},
    {"mansioni_esami", u"SELECT COD_ESA FROM MANSIONI_ESAMI_SCADENZE"_qs,
     Con<TFiltroMansioniEsamiScadenze>([](auto &f) {
         f.SetCOD_MAN(10);
         // Both rows belong to job 10, and the deadline code is what separates exam 101 from exam
         // 100.
         f.SetCOD_SCA(6);
     }), K({101})},
    {"mansioni_esami_esame", u"SELECT COD_ESA FROM MANSIONI_ESAMI_SCADENZE"_qs,
     Con<TFiltroMansioniEsamiScadenze>([](auto &f) { f.SetCOD_ESA(100); }), K({100})},
    {"visite_multiple", u"SELECT COD_ESA FROM DEF_MUL_VIS"_qs,
     Con<TFiltroDefVisMul>([](auto &f) { f.SetCOD_ESA(101); }),
     K({101})},
    {"dottori", u"SELECT NOM_DOT FROM DOTTORI"_qs, Con<TFiltroDottori>([](auto &f) { f.SetNOM_DOT(u"Dr Neri"_qs); }),
     {u"Dr Neri"_qs}},
    {"utenti", u"SELECT NOM_UTE FROM UTENTI"_qs, Con<TFiltroUtenti>([](auto &f) {
         f.SetNOM_UTE(u"anna"_qs);
         // The value is compared with the text stored in PSW_UTE, so the case passes 'h1' exactly
         // as the row holds it.
         f.SetPSW_UTE(u"h1"_qs);
     }), {u"anna"_qs}},
    {"utenti_password_errata", u"SELECT NOM_UTE FROM UTENTI"_qs, Con<TFiltroUtenti>([](auto &f) {
         f.SetNOM_UTE(u"anna"_qs);
         // 'h2' does exist, but on bruno's row. Name and password must match on the same row, so
         // nothing is returned; joining them with OR would return both users.
         f.SetPSW_UTE(u"h2"_qs);
     }), {}},
    {"utenti_nome_lungo", u"SELECT NOM_UTE FROM UTENTI"_qs,
     Con<TFiltroUtenti>([](auto &f) { f.SetNOM_UTE(test::TestoLungo()); }), {}},
    {"lock_tabella_e_codice", Lock.selezione, Con<TFiltroLock>([](auto &f) {
         f.SetTABELLA(u"AZIENDE"_qs);
         // AZIENDE alone would give two locks and code 5 alone would give two others; only the
         // pair leads to a single row.
         f.SetCODICE(5);
     }), Lock({1})},
    {"lock_utente_e_giorno", Lock.selezione, Con<TFiltroLock>([](auto &f) {
         f.SetUTENTE(u"anna"_qs);
         // D takes day, month and year, while the SQL rows write the month first: D(10, 5, 2024)
         // is the '05/10/2024' of the script. The lock was taken at 09:15, so the criterion has to
         // cover the whole day and not just midnight. Anna's other lock is on the following day.
         f.SetDAT_LOCK(D(10, 5, 2024));
     }), Lock({1})},
    {"appuntamenti", u"SELECT COD_APP FROM APPUNTAMENTI"_qs, Con<TFiltroAppuntamenti>([](auto &f) { f.SetCOD_APP(1); }),
     K({1})},
    {"note_generiche_tipo", u"SELECT COD_NOT FROM NOTE_GENERICHE"_qs,
     Con<TFiltroNoteGeneriche>([](auto &f) { f.SetTIP_NOT(1); }), K({1})},
    {"note_generiche_codice", u"SELECT COD_NOT FROM NOTE_GENERICHE"_qs,
     Con<TFiltroNoteGeneriche>([](auto &f) { f.SetCOD_NOT(2); }), K({2})},
    {"enti_tipo", u"SELECT COD_ENT FROM ENTI"_qs, Con<TFiltroEnti>([](auto &f) { f.SetTIP_ENT(1); }), K({1, 3})},
    {"enti_sert_e_nome", u"SELECT COD_ENT FROM ENTI"_qs, Con<TFiltroEnti>([](auto &f) {
         // Body types are numbers in the filter and letters in the table: 1 finds the two 'AS'
         // rows in the case above, and 2 finds the 'SE' row.
         f.SetTIP_ENT(2);
         f.SetDES_ENT(u"SERT Roma"_qs);
     }), K({2})},
    {"enti_codice", u"SELECT COD_ENT FROM ENTI"_qs, Con<TFiltroEnti>([](auto &f) { f.SetCOD_ENT(3); }), K({3})},
    {"malattie_agente", MalattieTabella.selezione, Con<TFiltroMalattieProfessionali>([](auto &f) {
         // The agent is searched for anywhere in the text, so "umor" finds 'Rumore' although it is
         // neither the start nor the whole of it.
         f.SetDES_AGE(u"umor"_qs);
     }), MalattieTabella({1})},
    // The published lists take "%" and "_" as wildcards, unlike every other search.
    {"malattie_agente_trattino_basso_jolly", MalattieTabella.selezione,
     Con<TFiltroMalattieProfessionali>([](auto &f) { f.SetDES_AGE(u"i_m"_qs); }), MalattieTabella({2, 3})},
    {"malattie_malattia_percento_jolly", MalattieTabella.selezione,
     Con<TFiltroMalattieProfessionali>([](auto &f) { f.SetDES_MAL(u"Ipo%rumore"_qs); }), MalattieTabella({1})},
    {"malattie_agente_e_malattia", MalattieTabella.selezione, Con<TFiltroMalattieProfessionali>([](auto &f) {
         f.SetDES_AGE(u"Vibrazioni"_qs);
         // "Vibrazioni" fits rows 2 and 3; the disease name keeps row 2, since row 3 is
         // 'Angiopatia'.
         f.SetDES_MAL(u"Raynaud"_qs);
     }), MalattieTabella({2})},
    {"ateco_codice", u"SELECT COD_ATE FROM ATECO_2007"_qs,
     Con<TFiltroAteco2007>([](auto &f) { f.SetCOD_ATE(u".11."_qs); }),
     {u"01.11.10"_qs, u"01.11.20"_qs, u"10.11.00"_qs}},
    {"ateco_descrizione", u"SELECT COD_ATE FROM ATECO_2007"_qs, Con<TFiltroAteco2007>([](auto &f) {
         // The code is matched as a fragment. "01." occurs in the two 01.11 codes but not in
         // 10.11.00, and "semi" then picks 01.11.20.
         f.SetCOD_ATE(u"01."_qs);
         f.SetDESCRIZ(u"semi"_qs);
     }), {u"01.11.20"_qs}},
    {"ateco_codice_percento_jolly", u"SELECT COD_ATE FROM ATECO_2007"_qs,
     Con<TFiltroAteco2007>([](auto &f) { f.SetCOD_ATE(u"01.%.20"_qs); }), {u"01.11.20"_qs}},
    {"ateco_descrizione_trattino_basso_jolly", u"SELECT COD_ATE FROM ATECO_2007"_qs,
     Con<TFiltroAteco2007>([](auto &f) { f.SetDESCRIZ(u"di _emi"_qs); }), {u"01.11.20"_qs}},
    {"ateco_codice_lungo", u"SELECT COD_ATE FROM ATECO_2007"_qs,
     Con<TFiltroAteco2007>([](auto &f) { f.SetCOD_ATE(test::TestoLungo()); }), {}},

    // Deadline campaigns: the period selects those that start or end in it or span it.
    {"scadenze_periodo_interno", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         // Campaigns 2 (1 to 29 February) and 3 (1 December to 31 March) neither start nor end
         // between the 10th and the 20th. They are found only because they span the period, so a
         // test on start and end dates alone would return nothing.
         f.SetPeriodoDa(D(10, 2, 2024));
         f.SetPeriodoA(D(20, 2, 2024));
     }), K({2, 3})},
    {"scadenze_periodo_a_cavallo", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         // Both ends of the period count. Campaign 1 ends on 31 January and campaign 2 starts on 1
         // February, so each touches the period by a single day; campaign 3 spans it, and campaign
         // 4 starts in March.
         f.SetPeriodoDa(D(31, 1, 2024));
         f.SetPeriodoA(D(1, 2, 2024));
     }), K({1, 2, 3})},
    {"scadenze_periodo_rovesciato", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         // With the start after the end the period adds no condition, so the four campaigns come
         // back rather than none.
         f.SetPeriodoDa(D(1, 2, 2024));
         f.SetPeriodoA(D(31, 1, 2024));
     }), K({1, 2, 3, 4})},
    {"scadenze_chiuse", Scadenze, Con<TFiltroScadenze>([](auto &f) { f.SetCHIUSA(1); }), K({1, 4})},
    {"scadenze_aperte_azienda", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         f.SetCHIUSA(2);
         // Campaigns 2 and 3 are open, and company 2 has 3 and 4, which leaves campaign 3.
         f.SetCOD_AZI(2);
     }), K({3})},
    {"scadenze_id", Scadenze, Con<TFiltroScadenze>([](auto &f) { f.SetID(4); }), K({4})},
    {"scadenze_dettaglio", u"SELECT ID FROM SCADENZE_DETT"_qs,
     Con<TFiltroScadenzeDettaglio>([](auto &f) { f.SetID(2); }),
     K({2})},
    {"scadenze_attivita_giorno", Attivita.selezione, Con<TFiltroScadenzeAttivita>([](auto &f) {
         // The day matches whatever the time: the first activity is at 16:00 and the third has no
         // time, and both are on 5 February. The second is on the 6th.
         f.SetDAT_ATT(D(5, 2, 2024));
     }), Attivita({1, 3})},
    {"scadenze_attivita_tipo", Attivita.selezione, Con<TFiltroScadenzeAttivita>([](auto &f) {
         f.SetID(1);
         // Type 2 stands for the stored 'T'. Campaign 1 also has an 'E' activity, which the type
         // leaves out.
         f.SetTIP_ATT(2);
     }), Attivita({2})},

    // Journal.
    {"giornale_utente", Giornale.selezione, Con<TFiltroGiornale>([](auto &f) { f.SetNOM_UTE(u"bruno"_qs); }),
     Giornale({3})},
    {"giornale_giorni", Giornale.selezione, Con<TFiltroGiornale>([](auto &f) {
         f.SetDAT_OPE_DA(D(10, 5, 2024));
         // The last day is included up to its end, since the second entry is dated 11 May at
         // 23:59:59. The period needs both days: in the next case a start of 12 May alone still
         // returns the entries of the 10th and 11th.
         f.SetDAT_OPE_A(D(11, 5, 2024));
     }), Giornale({1, 2})},
    {"giornale_solo_inizio", Giornale.selezione, Con<TFiltroGiornale>([](auto &f) { f.SetDAT_OPE_DA(D(12, 5, 2024)); }),
     Giornale({1, 2, 3})},
    {"giornale_ore", Giornale.selezione, Con<TFiltroGiornale>([](auto &f) {
         f.SetORA_OPE_DA(u"09:00:00:000"_qs);
         // The hours select by time of day, whatever the date, and both bounds are included: the
         // second entry is at exactly 23:59:59:999, while the one at 08:00 is left out. As with
         // the days, a lone start adds no condition.
         f.SetORA_OPE_A(u"23:59:59:999"_qs);
     }), Giornale({1, 2})},
    {"giornale_ora_sola", Giornale.selezione,
     Con<TFiltroGiornale>([](auto &f) { f.SetORA_OPE_DA(u"09:00:00:000"_qs); }),
     Giornale({1, 2, 3})},
    {"giornale_operazione", Giornale.selezione, Con<TFiltroGiornale>([](auto &f) { f.SetTIP_OPE(1); }),
     Giornale({1, 3})},

    // Sent e-mails.
    {"email_tutte", Email.selezione, Con<TFiltroEmail>([](auto &) {}), Email({1, 2, 3, 4})},
    {"email_destinatario", Email.selezione, Con<TFiltroEmail>([](auto &f) { f.SetTIP_DST(2); }), Email({2, 3, 4})},
    {"email_azienda_dipendente", Email.selezione, Con<TFiltroEmail>([](auto &f) {
         f.SetCOD_AZI(1);
         // Employee codes repeat between companies, and e4 is for employee 7 of company 2. Without
         // the company it would be returned too.
         f.SetCOD_DIP(7);
     }), Email({2, 3})},
    {"email_giorno", Email.selezione, Con<TFiltroEmail>([](auto &f) { f.SetDT_INVI(D(5, 3, 2026)); }),
     Email({1, 2, 3})},
    {"email_ora", Email.selezione, Con<TFiltroEmail>([](auto &f) { f.SetORA_INV(u"10:00:00"_qs); }),
     Email({1, 2, 4})},

    // A table with the base criteria alone.
    {"solo_criteri_base", u"SELECT CODICE FROM PSS_STANDARD"_qs, [] {
         TFiltroBase f;
         f.SetCodice(2);
         // TFiltroBase is used here without a filter type of its own, so the call has to name the
         // column that Codice is compared with. No description column is passed, as this case
         // searches by code alone.
         return CondizioneFiltroBase(f, u"CODICE"_qs);
     }, K({2})},
    {"solo_criteri_base_descrizione", u"SELECT COD_NOT FROM NOTE_GENERICHE"_qs, [] {
         TFiltroBase f;
         f.SetDescrizione(u"Base"_qs);
         // The third argument names the column for Descrizione. Codice is left unset and must add
         // nothing, otherwise the note named 'Base' would not be found.
         return CondizioneFiltroBase(f, u"COD_NOT"_qs, u"NOM_NOT"_qs);
     }, K({1})},
};

// Each row of the table on one copy of the template database.
TEST(FiltriTabelleEAltri, Casi) { test::VerificaCasi(RigheTabelle, CasiTabelle); }

// The vaccination deadlines, the address book and the notes: their tables arrive with
// their records.
const QString SchemaSenzaArchivio = uR"(
CREATE TABLE VAC_SCADENZE (COD_VAC INTEGER);
INSERT INTO VAC_SCADENZE VALUES (1);
INSERT INTO VAC_SCADENZE VALUES (2);
CREATE TABLE RUBRICA (COD_RUB INTEGER);
INSERT INTO RUBRICA VALUES (1);
INSERT INTO RUBRICA VALUES (2);
CREATE TABLE NOTE (COD_NOT INTEGER);
INSERT INTO NOTE VALUES (1);
INSERT INTO NOTE VALUES (2);
)"_qs;

// TFiltroVaccinazioniScadenze is the type already used on VAC_SCADENZE_NO_TETAN; its condition
// holds on this table too because both have a COD_VAC column. The tables here have just the key
// column, so a condition that named another column would be an SQL error.
const CasoFiltro CasiSenzaArchivio[] = {
    {"vaccinazioni_scadenze", u"SELECT COD_VAC FROM VAC_SCADENZE"_qs,
     Con<TFiltroVaccinazioniScadenze>([](auto &f) { f.SetCOD_VAC(2); }), K({2})},
    {"rubrica", u"SELECT COD_RUB FROM RUBRICA"_qs, Con<TFiltroRubrica>([](auto &f) { f.SetCOD_RUB(2); }), K({2})},
    {"appunti", u"SELECT COD_NOT FROM NOTE"_qs, Con<TFiltroAppunti>([](auto &f) { f.SetCOD_NOT(2); }), K({2})},
};

// The script creates its tables before filling them, so it goes through VerificaCasiSuSchema,
// whereas VerificaCasi above is given rows for tables that are already there.
TEST(FiltriTabelleEAltri, CasiSenzaArchivio) { test::VerificaCasiSuSchema(SchemaSenzaArchivio, CasiSenzaArchivio); }

} // namespace
