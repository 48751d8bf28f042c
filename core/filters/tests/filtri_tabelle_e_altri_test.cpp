#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/filters/tests/casifiltro.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::CasoFiltro;
using test::Con;
using test::K;

namespace {

const QString Schema = uR"(
CREATE TABLE TABELLE (ID INTEGER, TABELLA VARCHAR(20), CODICE INTEGER, DESCRIZ VARCHAR(255), VISIBILE CHAR(1),
  AUDIO CHAR(1));
INSERT INTO TABELLE VALUES (1, 'X', 0, 'NESSUNO', 'S', 'N');
INSERT INTO TABELLE VALUES (2, 'X', 1, 'ROSSI', 'S', 'S');
INSERT INTO TABELLE VALUES (3, 'X', 2, 'Rossi', 'N', 'N');
INSERT INTO TABELLE VALUES (4, 'X', 3, 'ROSSINI', 'S', NULL);
INSERT INTO TABELLE VALUES (5, 'Y', 1, 'rossi', 'N', 'S');
INSERT INTO TABELLE VALUES (6, 'X', 4, '50% SCONTO', 'S', 'N');
INSERT INTO TABELLE VALUES (7, 'X', 5, '500 SCONTO', 'S', 'N');

CREATE TABLE COMUNI (COD_COM INTEGER, DESCRIZ VARCHAR(60), COD_IST VARCHAR(6), COD_BEL VARCHAR(4));
INSERT INTO COMUNI VALUES (1, 'ROMA', '058091', 'H501');
INSERT INTO COMUNI VALUES (2, 'ROMANO D''EZZELINO', '024084', 'H512');
INSERT INTO COMUNI VALUES (3, 'ROMAGNANO SESIA', '003130', 'H502');
INSERT INTO COMUNI VALUES (4, 'ROMANOXD''EZZELINO', '000000', 'Z000');
CREATE TABLE PROVINCE (COD_PRV INTEGER, DESCRIZ VARCHAR(60));
INSERT INTO PROVINCE VALUES (1, 'ROMA');
INSERT INTO PROVINCE VALUES (2, 'MILANO');
CREATE TABLE NAZIONI (COD_NAZ INTEGER, DESCRIZ VARCHAR(60), COD_BEL VARCHAR(4));
INSERT INTO NAZIONI VALUES (1, 'ITALIA', '');
INSERT INTO NAZIONI VALUES (2, 'IRLANDA', 'Z116');
INSERT INTO NAZIONI VALUES (3, 'ISLANDA', 'Z117');
CREATE TABLE CANCEROGENI (COD_SOS INTEGER, DESCRIZ VARCHAR(100));
INSERT INTO CANCEROGENI VALUES (1, 'Benzene');
INSERT INTO CANCEROGENI VALUES (2, 'Amianto');
CREATE TABLE VAC_SCADENZE (COD_VAC INTEGER);
INSERT INTO VAC_SCADENZE VALUES (1);
INSERT INTO VAC_SCADENZE VALUES (2);
CREATE TABLE MANSIONI_VACCINAZIONI (ID INTEGER, COD_MAN INTEGER, COD_VAC CHAR(1), TIP_OBB CHAR(1));
INSERT INTO MANSIONI_VACCINAZIONI VALUES (1, 10, 'T', 'O');
INSERT INTO MANSIONI_VACCINAZIONI VALUES (2, 10, 'A', 'C');
INSERT INTO MANSIONI_VACCINAZIONI VALUES (3, 11, 'T', 'R');
CREATE TABLE MANSIONI_RISCHI (ID INTEGER, COD_MAN INTEGER, COD_RIS INTEGER);
INSERT INTO MANSIONI_RISCHI VALUES (1, 10, 7);
INSERT INTO MANSIONI_RISCHI VALUES (2, 11, 7);
CREATE TABLE MANSIONI_ESAMI_SCADENZE (ID INTEGER, COD_MAN INTEGER, COD_ESA INTEGER, COD_SCA INTEGER);
INSERT INTO MANSIONI_ESAMI_SCADENZE VALUES (1, 10, 100, 5);
INSERT INTO MANSIONI_ESAMI_SCADENZE VALUES (2, 10, 101, 6);
CREATE TABLE DEF_MUL_VIS (COD_ESA INTEGER);
INSERT INTO DEF_MUL_VIS VALUES (100);
INSERT INTO DEF_MUL_VIS VALUES (101);
CREATE TABLE DOTTORI (ID INTEGER, NOM_DOT VARCHAR(60));
INSERT INTO DOTTORI VALUES (1, 'Dr Bianchi');
INSERT INTO DOTTORI VALUES (2, 'Dr Neri');
CREATE TABLE UTENTI (ID INTEGER, NOM_UTE VARCHAR(10), PSW_UTE VARCHAR(100));
INSERT INTO UTENTI VALUES (1, 'anna', 'h1');
INSERT INTO UTENTI VALUES (2, 'bruno', 'h2');
CREATE TABLE TABELLA_LOCK (ID INTEGER, TABELLA VARCHAR(50), CODICE INTEGER, UTENTE VARCHAR(50), DAT_LOCK DATE);
INSERT INTO TABELLA_LOCK VALUES (1, 'AZIENDE', 5, 'anna', '05/10/2024 09:15:00');
INSERT INTO TABELLA_LOCK VALUES (2, 'AZIENDE', 6, 'bruno', '05/11/2024');
INSERT INTO TABELLA_LOCK VALUES (3, 'VISITE', 5, 'anna', '05/11/2024');
CREATE TABLE RUBRICA (COD_RUB INTEGER);
INSERT INTO RUBRICA VALUES (1);
INSERT INTO RUBRICA VALUES (2);
CREATE TABLE NOTE (COD_NOT INTEGER);
INSERT INTO NOTE VALUES (1);
INSERT INTO NOTE VALUES (2);
CREATE TABLE APPUNTAMENTI (COD_APP INTEGER);
INSERT INTO APPUNTAMENTI VALUES (1);
INSERT INTO APPUNTAMENTI VALUES (2);
CREATE TABLE NOTE_GENERICHE (COD_NOT INTEGER, TIP_NOT VARCHAR(1));
INSERT INTO NOTE_GENERICHE VALUES (1, 'S');
INSERT INTO NOTE_GENERICHE VALUES (2, '');
CREATE TABLE ENTI (COD_ENT INTEGER, TIP_ENT VARCHAR(2), DES_ENT VARCHAR(50));
INSERT INTO ENTI VALUES (1, 'AS', 'ASL Roma 1');
INSERT INTO ENTI VALUES (2, 'SE', 'SERT Roma');
INSERT INTO ENTI VALUES (3, 'AS', 'ASL Milano');
CREATE TABLE MAL_PROF_DM_11_12_2011 (ID INTEGER, DES_AGE VARCHAR(255), DES_MAL VARCHAR(255));
INSERT INTO MAL_PROF_DM_11_12_2011 VALUES (1, 'Rumore', 'Ipoacusia da rumore');
INSERT INTO MAL_PROF_DM_11_12_2011 VALUES (2, 'Vibrazioni_mano', 'Sindrome di Raynaud');
INSERT INTO MAL_PROF_DM_11_12_2011 VALUES (3, 'VibrazioniXmano', 'Angiopatia');
CREATE TABLE ATECO_2007 (COD_ATE VARCHAR(10), DESCRIZ VARCHAR(255));
INSERT INTO ATECO_2007 VALUES ('01.11.10', 'Coltivazione di cereali');
INSERT INTO ATECO_2007 VALUES ('01.11.20', 'Coltivazione di semi');
INSERT INTO ATECO_2007 VALUES ('10.11.00', 'Lavorazione di carne');
CREATE TABLE SCADENZE (ID INTEGER, COD_AZI INTEGER, CHIUSA CHAR(1), DAT_INI_SCA DATE, DAT_FIN_SCA DATE);
INSERT INTO SCADENZE VALUES (1, 1, 'S', '01/01/2024', '01/31/2024');
INSERT INTO SCADENZE VALUES (2, 1, 'N', '02/01/2024', '02/29/2024');
INSERT INTO SCADENZE VALUES (3, 2, 'N', '12/01/2023', '03/31/2024');
INSERT INTO SCADENZE VALUES (4, 2, 'S', '03/01/2024', '03/31/2024');
CREATE TABLE SCADENZE_DETT (RIG INTEGER, ID INTEGER);
INSERT INTO SCADENZE_DETT VALUES (1, 1);
INSERT INTO SCADENZE_DETT VALUES (2, 2);
CREATE TABLE SCADENZE_ATT (RIG INTEGER, ID INTEGER, DAT_ATT DATE, TIP_ATT VARCHAR(1));
INSERT INTO SCADENZE_ATT VALUES (1, 1, '02/05/2024 16:00:00', 'E');
INSERT INTO SCADENZE_ATT VALUES (2, 1, '02/06/2024', 'T');
INSERT INTO SCADENZE_ATT VALUES (3, 2, '02/05/2024', 'S');
CREATE TABLE GIORNALE (RIG INTEGER, NOM_UTE VARCHAR(10), DAT_OPE DATE, ORA_OPE CHAR(12), TIP_OPE INTEGER);
INSERT INTO GIORNALE VALUES (1, 'anna', '05/10/2024', '10:00:00:000', 1);
INSERT INTO GIORNALE VALUES (2, 'anna', '05/11/2024 23:59:59', '23:59:59:999', 2);
INSERT INTO GIORNALE VALUES (3, 'bruno', '05/12/2024', '08:00:00:000', 1);
CREATE TABLE PSS_STANDARD (CODICE INTEGER, DESCRIZIONE VARCHAR(50));
INSERT INTO PSS_STANDARD VALUES (1, 'Base');
INSERT INTO PSS_STANDARD VALUES (2, 'Esteso');
)"_qs;

const QString Tabelle = u"SELECT ID FROM TABELLE"_qs;
const QString Comuni = u"SELECT COD_COM FROM COMUNI"_qs;
const QString Nazioni = u"SELECT COD_NAZ FROM NAZIONI"_qs;
const QString Scadenze = u"SELECT ID FROM SCADENZE"_qs;
const QString Giornale = u"SELECT RIG FROM GIORNALE"_qs;

QDate D(int g, int m, int a) { return QDate(a, m, g); }

// A code-table condition of a filter that imposta fills in, on the kind given.
template <typename Imposta>
std::function<ComandoSql()> DiTabella(Imposta imposta, const QString &tipo = {})
{
    return [imposta, tipo] {
        TFiltroTabelle f;
        imposta(f);
        return CondizioneFiltro(f, tipo);
    };
}

const CasoFiltro Casi[] = {
    // Code tables. 0 is a valid code: the unset code is -2, also after Pulisci.
    {"tabelle_nuovo_filtro_ogni_codice", Tabelle, DiTabella([](auto &) {}), K({1, 2, 3, 4, 5, 6, 7})},
    {"tabelle_codice_zero", Tabelle, DiTabella([](auto &f) { f.SetCODICE(0); }), K({1})},
    {"tabelle_dopo_pulisci_ogni_codice", Tabelle, DiTabella([](auto &f) {
         f.SetCODICE(0);
         f.SetDESCRIZ(u"ROSSI"_qs);
         f.Pulisci();
     }), K({1, 2, 3, 4, 5, 6, 7})},
    {"tabelle_tipo", Tabelle, DiTabella([](auto &f) { f.SetCODICE(1); }, u"Y"_qs), K({5})},
    {"tabelle_descrizione_anche_maiuscola", Tabelle, DiTabella([](auto &f) { f.SetDESCRIZ(u"rossi"_qs); }), K({2, 3, 5})},
    {"tabelle_descrizione_e_tipo", Tabelle, DiTabella([](auto &f) { f.SetDESCRIZ(u"Rossi"_qs); }, u"X"_qs), K({2, 3})},
    {"tabelle_parziale", Tabelle, DiTabella([](auto &f) {
         f.SetDESCRIZ(u"ossi"_qs);
         f.SetRicercaParziale(true);
     }), K({2, 3, 4, 5})},
    {"tabelle_parziale_percento", Tabelle, DiTabella([](auto &f) {
         f.SetDESCRIZ(u"50%"_qs);
         f.SetRicercaParziale(true);
     }), K({6})},
    {"tabelle_parziale_lunga", Tabelle, DiTabella([](auto &f) {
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
         f.SetCOD_BEL(u"Z117"_qs);
     }), K({3})},
    {"nazioni_nome_lungo", Nazioni, Con<TFiltroNazione>([](auto &f) { f.SetInizioNome(test::TestoLungo()); }), {}},

    // Reference tables.
    {"cancerogeni", u"SELECT COD_SOS FROM CANCEROGENI"_qs, Con<TFiltroCancerogeni>([](auto &f) {
         f.SetDESCRIZ(u"Amianto"_qs);
     }), K({2})},
    {"cancerogeni_codice", u"SELECT COD_SOS FROM CANCEROGENI"_qs, Con<TFiltroCancerogeni>([](auto &f) { f.SetCOD_SOS(1); }),
     K({1})},
    {"vaccinazioni_scadenze", u"SELECT COD_VAC FROM VAC_SCADENZE"_qs,
     Con<TFiltroVaccinazioniScadenze>([](auto &f) { f.SetCOD_VAC(2); }), K({2})},
    {"mansioni_vaccinazioni", u"SELECT ID FROM MANSIONI_VACCINAZIONI"_qs, Con<TFiltroMansioniVaccinazioni>([](auto &f) {
         f.SetCOD_MAN(10);
         f.SetCOD_VAC(1);
     }), K({1})},
    {"mansioni_vaccinazioni_obbligo", u"SELECT ID FROM MANSIONI_VACCINAZIONI"_qs,
     Con<TFiltroMansioniVaccinazioni>([](auto &f) { f.SetTIP_OBB(2); }), K({3})},
    {"mansioni_rischi", u"SELECT ID FROM MANSIONI_RISCHI"_qs, Con<TFiltroMansioniRischi>([](auto &f) {
         f.SetCOD_RIS(7);
         f.SetCOD_MAN(11);
     }), K({2})},
    {"mansioni_esami", u"SELECT ID FROM MANSIONI_ESAMI_SCADENZE"_qs, Con<TFiltroMansioniEsamiScadenze>([](auto &f) {
         f.SetCOD_MAN(10);
         f.SetCOD_SCA(6);
     }), K({2})},
    {"mansioni_esami_esame", u"SELECT ID FROM MANSIONI_ESAMI_SCADENZE"_qs,
     Con<TFiltroMansioniEsamiScadenze>([](auto &f) { f.SetCOD_ESA(100); }), K({1})},
    {"visite_multiple", u"SELECT COD_ESA FROM DEF_MUL_VIS"_qs, Con<TFiltroDefVisMul>([](auto &f) { f.SetCOD_ESA(101); }),
     K({101})},
    {"dottori", u"SELECT ID FROM DOTTORI"_qs, Con<TFiltroDottori>([](auto &f) { f.SetNOM_DOT(u"Dr Neri"_qs); }), K({2})},
    {"utenti", u"SELECT ID FROM UTENTI"_qs, Con<TFiltroUtenti>([](auto &f) {
         f.SetNOM_UTE(u"anna"_qs);
         f.SetPSW_UTE(u"h1"_qs);
     }), K({1})},
    {"utenti_password_errata", u"SELECT ID FROM UTENTI"_qs, Con<TFiltroUtenti>([](auto &f) {
         f.SetNOM_UTE(u"anna"_qs);
         f.SetPSW_UTE(u"h2"_qs);
     }), {}},
    {"utenti_nome_lungo", u"SELECT ID FROM UTENTI"_qs, Con<TFiltroUtenti>([](auto &f) { f.SetNOM_UTE(test::TestoLungo()); }),
     {}},
    {"lock_tabella_e_codice", u"SELECT ID FROM TABELLA_LOCK"_qs, Con<TFiltroLock>([](auto &f) {
         f.SetTABELLA(u"AZIENDE"_qs);
         f.SetCODICE(5);
     }), K({1})},
    {"lock_utente_e_giorno", u"SELECT ID FROM TABELLA_LOCK"_qs, Con<TFiltroLock>([](auto &f) {
         f.SetUTENTE(u"anna"_qs);
         f.SetDAT_LOCK(D(10, 5, 2024));
     }), K({1})},
    {"rubrica", u"SELECT COD_RUB FROM RUBRICA"_qs, Con<TFiltroRubrica>([](auto &f) { f.SetCOD_RUB(2); }), K({2})},
    {"appunti", u"SELECT COD_NOT FROM NOTE"_qs, Con<TFiltroAppunti>([](auto &f) { f.SetCOD_NOT(2); }), K({2})},
    {"appuntamenti", u"SELECT COD_APP FROM APPUNTAMENTI"_qs, Con<TFiltroAppuntamenti>([](auto &f) { f.SetCOD_APP(1); }),
     K({1})},
    {"note_generiche_tipo", u"SELECT COD_NOT FROM NOTE_GENERICHE"_qs,
     Con<TFiltroNoteGeneriche>([](auto &f) { f.SetTIP_NOT(1); }), K({1})},
    {"note_generiche_codice", u"SELECT COD_NOT FROM NOTE_GENERICHE"_qs,
     Con<TFiltroNoteGeneriche>([](auto &f) { f.SetCOD_NOT(2); }), K({2})},
    {"enti_tipo", u"SELECT COD_ENT FROM ENTI"_qs, Con<TFiltroEnti>([](auto &f) { f.SetTIP_ENT(1); }), K({1, 3})},
    {"enti_sert_e_nome", u"SELECT COD_ENT FROM ENTI"_qs, Con<TFiltroEnti>([](auto &f) {
         f.SetTIP_ENT(2);
         f.SetDES_ENT(u"SERT Roma"_qs);
     }), K({2})},
    {"enti_codice", u"SELECT COD_ENT FROM ENTI"_qs, Con<TFiltroEnti>([](auto &f) { f.SetCOD_ENT(3); }), K({3})},
    {"malattie_agente", u"SELECT ID FROM MAL_PROF_DM_11_12_2011"_qs, Con<TFiltroMalattieProfessionali>([](auto &f) {
         f.SetDES_AGE(u"umor"_qs);
     }), K({1})},
    {"malattie_agente_trattino_basso", u"SELECT ID FROM MAL_PROF_DM_11_12_2011"_qs,
     Con<TFiltroMalattieProfessionali>([](auto &f) { f.SetDES_AGE(u"i_m"_qs); }), K({2})},
    {"malattie_agente_e_malattia", u"SELECT ID FROM MAL_PROF_DM_11_12_2011"_qs,
     Con<TFiltroMalattieProfessionali>([](auto &f) {
         f.SetDES_AGE(u"Vibrazioni"_qs);
         f.SetDES_MAL(u"Raynaud"_qs);
     }), K({2})},
    {"ateco_codice", u"SELECT COD_ATE FROM ATECO_2007"_qs, Con<TFiltroAteco2007>([](auto &f) { f.SetCOD_ATE(u".11."_qs); }),
     {u"01.11.10"_qs, u"01.11.20"_qs, u"10.11.00"_qs}},
    {"ateco_descrizione", u"SELECT COD_ATE FROM ATECO_2007"_qs, Con<TFiltroAteco2007>([](auto &f) {
         f.SetCOD_ATE(u"01."_qs);
         f.SetDESCRIZ(u"semi"_qs);
     }), {u"01.11.20"_qs}},
    {"ateco_codice_lungo", u"SELECT COD_ATE FROM ATECO_2007"_qs,
     Con<TFiltroAteco2007>([](auto &f) { f.SetCOD_ATE(test::TestoLungo()); }), {}},

    // Deadline campaigns: the period selects those that start or end in it or span it.
    {"scadenze_periodo_interno", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         f.SetPeriodoDa(D(10, 2, 2024));
         f.SetPeriodoA(D(20, 2, 2024));
     }), K({2, 3})},
    {"scadenze_periodo_a_cavallo", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         f.SetPeriodoDa(D(31, 1, 2024));
         f.SetPeriodoA(D(1, 2, 2024));
     }), K({1, 2, 3})},
    {"scadenze_periodo_rovesciato", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         f.SetPeriodoDa(D(1, 2, 2024));
         f.SetPeriodoA(D(31, 1, 2024));
     }), K({1, 2, 3, 4})},
    {"scadenze_chiuse", Scadenze, Con<TFiltroScadenze>([](auto &f) { f.SetCHIUSA(1); }), K({1, 4})},
    {"scadenze_aperte_azienda", Scadenze, Con<TFiltroScadenze>([](auto &f) {
         f.SetCHIUSA(2);
         f.SetCOD_AZI(2);
     }), K({3})},
    {"scadenze_id", Scadenze, Con<TFiltroScadenze>([](auto &f) { f.SetID(4); }), K({4})},
    {"scadenze_dettaglio", u"SELECT RIG FROM SCADENZE_DETT"_qs, Con<TFiltroScadenzeDettaglio>([](auto &f) { f.SetID(2); }),
     K({2})},
    {"scadenze_attivita_giorno", u"SELECT RIG FROM SCADENZE_ATT"_qs, Con<TFiltroScadenzeAttivita>([](auto &f) {
         f.SetDAT_ATT(D(5, 2, 2024));
     }), K({1, 3})},
    {"scadenze_attivita_tipo", u"SELECT RIG FROM SCADENZE_ATT"_qs, Con<TFiltroScadenzeAttivita>([](auto &f) {
         f.SetID(1);
         f.SetTIP_ATT(2);
     }), K({2})},

    // Journal.
    {"giornale_utente", Giornale, Con<TFiltroGiornale>([](auto &f) { f.SetNOM_UTE(u"bruno"_qs); }), K({3})},
    {"giornale_giorni", Giornale, Con<TFiltroGiornale>([](auto &f) {
         f.SetDAT_OPE_DA(D(10, 5, 2024));
         f.SetDAT_OPE_A(D(11, 5, 2024));
     }), K({1, 2})},
    {"giornale_solo_inizio", Giornale, Con<TFiltroGiornale>([](auto &f) { f.SetDAT_OPE_DA(D(12, 5, 2024)); }),
     K({1, 2, 3})},
    {"giornale_ore", Giornale, Con<TFiltroGiornale>([](auto &f) {
         f.SetORA_OPE_DA(u"09:00:00:000"_qs);
         f.SetORA_OPE_A(u"23:59:59:999"_qs);
     }), K({1, 2})},
    {"giornale_ora_sola", Giornale, Con<TFiltroGiornale>([](auto &f) { f.SetORA_OPE_DA(u"09:00:00:000"_qs); }),
     K({1, 2, 3})},
    {"giornale_operazione", Giornale, Con<TFiltroGiornale>([](auto &f) { f.SetTIP_OPE(1); }), K({1, 3})},

    // A table with the base criteria alone.
    {"solo_criteri_base", u"SELECT CODICE FROM PSS_STANDARD"_qs, [] {
         TFiltroBase f;
         f.SetCodice(2);
         return CondizioneFiltroBase(f, u"CODICE"_qs);
     }, K({2})},
    {"solo_criteri_base_descrizione", u"SELECT CODICE FROM PSS_STANDARD"_qs, [] {
         TFiltroBase f;
         f.SetDescrizione(u"Base"_qs);
         return CondizioneFiltroBase(f, u"CODICE"_qs, u"DESCRIZIONE"_qs);
     }, K({1})},
};

// Each row of the table on one fixture database.
TEST(FiltriTabelleEAltri, Casi)
{
    test::VerificaCasi(Schema, Casi);
}

} // namespace
