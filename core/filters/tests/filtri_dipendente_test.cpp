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
// them. Code 2 of another kind says "ATTIVO": the state's kind must count.
const QString Schema = uR"(
CREATE TABLE TABELLE (ID INTEGER, TABELLA VARCHAR(20), CODICE INTEGER, DESCRIZ VARCHAR(255));
INSERT INTO TABELLE VALUES (1, 'STATO DEL DIPENDENTE', 1, 'ATTIVO');
INSERT INTO TABELLE VALUES (2, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO');
INSERT INTO TABELLE VALUES (3, 'STATO DEL DIPENDENTE', 3, 'SOSPESO');
INSERT INTO TABELLE VALUES (4, 'STATO DEL DIPENDENTE', 4, 'PENSIONATO');
INSERT INTO TABELLE VALUES (5, 'STATO DEL DIPENDENTE', 5, 'DECEDUTO');
INSERT INTO TABELLE VALUES (6, 'STATO DEL DIPENDENTE', 6, 'DIMESSO');
INSERT INTO TABELLE VALUES (7, 'STATO DEL DIPENDENTE', 7, 'CESSATO');
INSERT INTO TABELLE VALUES (8, 'STATO DEL DIPENDENTE', 8, 'IN FORZA');
INSERT INTO TABELLE VALUES (9, 'STATO DEL DIPENDENTE', 9, 'ATTIVO PENSIONANDO');
INSERT INTO TABELLE VALUES (10, 'SESSO', 2, 'ATTIVO');
INSERT INTO TABELLE VALUES (11, 'SESSO', 10, 'ATTIVO');

CREATE TABLE REPARTI (COD_REP INTEGER, COD_AZI INTEGER, COD_STA INTEGER);
INSERT INTO REPARTI VALUES (1, 1, 1);
INSERT INTO REPARTI VALUES (2, 1, 2);
INSERT INTO REPARTI VALUES (3, 2, 3);

CREATE TABLE DIPENDENTI (COD_DIP INTEGER, COD_AZI INTEGER, COD_REP INTEGER, NOM_DIP VARCHAR(80), STATO INTEGER,
  DAT_NAS DATE, DAT_SCAD_1V DATE, COD_FIS VARCHAR(16));
INSERT INTO DIPENDENTI VALUES (1, 1, 1, 'ROSSI MARIO', 1, '05/10/1980 08:00:00', '03/15/2024', 'RSSMRA80E10H501X');
INSERT INTO DIPENDENTI VALUES (2, 1, 2, 'BIANCHI ANNA', 2, '01/01/1990', NULL, '');
INSERT INTO DIPENDENTI VALUES (3, 1, 1, 'VERDI LUCA', 3, NULL, NULL, '');
INSERT INTO DIPENDENTI VALUES (4, 1, 2, 'NERI PIA', 4, NULL, '02/29/2024', '');
INSERT INTO DIPENDENTI VALUES (5, 1, 1, 'GIALLI UGO', 5, NULL, NULL, '');
INSERT INTO DIPENDENTI VALUES (6, 1, 1, 'BLU ADA', 6, NULL, NULL, '');
INSERT INTO DIPENDENTI VALUES (7, 1, 1, 'ROSA EVA', 7, NULL, NULL, '');
INSERT INTO DIPENDENTI VALUES (8, 1, 2, 'VIOLA IDA', 8, NULL, '03/31/2024 18:00:00', '');
INSERT INTO DIPENDENTI VALUES (9, 2, 3, 'ARANCIO ELIO', 1, NULL, '03/20/2024', '');
INSERT INTO DIPENDENTI VALUES (10, 1, 1, 'MARRONE SARA', 9, NULL, NULL, '');
INSERT INTO DIPENDENTI VALUES (11, 1, 1, 'GRIGIO LEO', 10, NULL, NULL, '');
INSERT INTO DIPENDENTI VALUES (12, 2, 3, 'BIANCO NINO', 1, NULL, NULL, '');

CREATE TABLE VISITE (COD_VIS INTEGER, COD_DIP INTEGER);
INSERT INTO VISITE VALUES (1, 9);

CREATE TABLE DIP_STORICO (ID INTEGER, COD_DIP INTEGER, COD_AZI INTEGER, DAT_STO DATE);
INSERT INTO DIP_STORICO VALUES (1, 1, 1, '01/01/2020');
INSERT INTO DIP_STORICO VALUES (2, 1, 1, '06/01/2022 10:00:00');
INSERT INTO DIP_STORICO VALUES (3, 1, 1, '01/01/2024');
INSERT INTO DIP_STORICO VALUES (4, 2, 1, '03/01/2023');
INSERT INTO DIP_STORICO VALUES (5, 1, 2, '01/01/2021');

CREATE TABLE DIP_RIS (ID INTEGER, COD_DIP INTEGER, COD_AZI INTEGER, COD_RIS INTEGER);
INSERT INTO DIP_RIS VALUES (1, 1, 1, 7);
INSERT INTO DIP_RIS VALUES (2, 1, 1, 8);
INSERT INTO DIP_RIS VALUES (3, 1, 2, 7);
INSERT INTO DIP_RIS VALUES (4, 2, 1, 7);

CREATE TABLE DIP_PRG_SRV_SAN (ID INTEGER, COD_DIP INTEGER, COD_AZI INTEGER, COD_ESA INTEGER);
INSERT INTO DIP_PRG_SRV_SAN VALUES (1, 1, 1, 100);
INSERT INTO DIP_PRG_SRV_SAN VALUES (2, 1, 1, 101);

CREATE TABLE DIP_VAC (ID INTEGER, COD_DIP INTEGER, COD_AZI INTEGER, COD_VAC CHAR(1));
INSERT INTO DIP_VAC VALUES (1, 1, 1, 'T');
INSERT INTO DIP_VAC VALUES (2, 1, 1, 'B');
)"_qs;

const QString Dipendenti = u"SELECT COD_DIP FROM DIPENDENTI"_qs;
const QString Storico = u"SELECT ID FROM DIP_STORICO"_qs;

QDate D(int g, int m, int a) { return QDate(a, m, g); }

// A history condition of a filter that imposta fills in.
template <typename Imposta>
std::function<ComandoSql()> Storia(Imposta imposta)
{
    return [imposta] {
        TFiltroDipendente f;
        imposta(f);
        return CondizioneStoricoDipendente(f);
    };
}

const CasoFiltro Casi[] = {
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
         f.SetSoloAttivi(true);
         f.SetCOD_AZI(1);
     }), K({1, 8, 10})},
    {"data_nascita_con_ora", Dipendenti, Con<TFiltroDipendente>([](auto &f) { f.SetDAT_NAS(D(10, 5, 1980)); }), K({1})},
    // 9 falls due in the range but has a visit already.
    {"scadenza_prima_visita", Dipendenti, Con<TFiltroDipendente>([](auto &f) {
         f.SetDAT_SCAD_1V_DA(D(1, 3, 2024));
         f.SetDAT_SCAD_1V_A(D(31, 3, 2024));
     }), K({1, 8})},
    {"scadenza_prima_visita_un_estremo", Dipendenti, Con<TFiltroDipendente>([](auto &f) {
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
         f.SetDAT_STO(D(1, 1, 2020));
         f.SetDataValidita(D(1, 1, 2020));
     }), K({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},

    // History: the exact day, and the rows valid on a day (one per employee and company).
    {"storico_giorno", Storico, Storia([](auto &f) { f.SetDAT_STO(D(1, 6, 2022)); }), K({2})},
    {"storico_valido_al", Storico, Storia([](auto &f) { f.SetDataValidita(D(1, 6, 2022)); }), K({2, 5})},
    {"storico_valido_al_per_dipendente_e_azienda", Storico, Storia([](auto &f) {
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         f.SetDataValidita(D(31, 12, 2023));
     }), K({2})},
    {"storico_valido_oggi", Storico, Storia([](auto &f) { f.SetDataValidita(D(1, 1, 2025)); }), K({3, 4, 5})},

    // Sub-records: the employee comes from Codice; the filters' own COD_DIP is for searches.
    {"sotto_record", u"SELECT ID FROM DIP_RIS"_qs, [] {
         TFiltroDipendente f;
         f.SetCodice(1);
         f.SetCOD_AZI(1);
         return CondizioneSottoRecordDipendente(f);
     }, K({1, 2})},
    {"rischio", u"SELECT ID FROM DIP_RIS"_qs, Con<TFiltroDipendenteRischio>([](auto &f) {
         f.SetCodice(1);
         f.SetCOD_RIS(7);
     }), K({1, 3})},
    {"rischio_dipendente_per_ricerche", u"SELECT ID FROM DIP_RIS"_qs,
     Con<TFiltroDipendenteRischio>([](auto &f) { f.SetCOD_DIP(2); }), K({1, 2, 3, 4})},
    {"pss", u"SELECT ID FROM DIP_PRG_SRV_SAN"_qs, Con<TFiltroDipendentePSS>([](auto &f) {
         f.SetCOD_AZI(1);
         f.SetCOD_ESA(101);
         f.SetCOD_SCA(9);
     }), K({2})},
    {"vaccinazione_lettera", u"SELECT ID FROM DIP_VAC"_qs, Con<TFiltroDipendenteVaccinazione>([](auto &f) {
         f.SetCodice(1);
         f.SetCOD_VAC(3);
     }), K({2})},
};

// Each row of the table on one fixture database.
TEST(FiltriDipendente, Casi)
{
    test::VerificaCasi(Schema, Casi);
}

} // namespace
